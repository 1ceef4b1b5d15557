/*
 * Runs an input screen that edits one certificate per page of the controller's data list. Each
 * page loads the entry at m_Index and shows it through the item table's rows. Before any page
 * move, addition or completion, the fields are gathered, verified by the controller, then stored
 * and committed. Connect wires the buttons, page combos, focus-time input modes and keys once from
 * the Setup's ids, and most steps run under Guarded. m_Index is the zero-based entry shown and
 * m_Page its one-based page; SwitchPage reads the entry at m_Index, so callers move m_Index first.
 * Derived screens code other kinds through LoadItem, GatherItem and ClearItem, and hook the page
 * cycle through OnRecordRead, OnPageFilled, OnPageCleared and OnPageDeleted.
 */
#include "views/framework/ZqIInputView.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCUtil.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCSelectionPasteFilter.h"
#include "views/framework/ZqCViewController.h"

namespace {

// Message numbers handed to ShowConfirmMessage through Confirm: one for leaving with the entry's
// edits, one for deleting what the setup's deleteNoun names.
constexpr int kDiscardEdits = 42;
constexpr int kDiscardNoun = 44;

// "%s" in `format` takes the values in order.
std::string formatLabel(const char* formatUtf8, const std::vector<std::string>& values) {
    // The format is converted first, so that the values are spliced into text of the same coding.
    std::string format = mb(formatUtf8);
    std::string out;
    std::size_t next = 0;
    for (std::size_t pos = 0; pos < format.size(); ++pos) {
        // A "%s" with no value left is copied as it stands: "%s-%s" with the one value "5" gives
        // "5-%s".
        if (format.compare(pos, 2, "%s") == 0 && next < values.size()) {
            out += values[next++];
            // Skips the 's' of the pair just replaced.
            ++pos;
        } else {
            out += format[pos];
        }
    }
    return out;
}

}  // namespace

ZqIInputView::ZqIInputView(Setup setup, const std::vector<platform::ControlRow>& controls,
                           std::vector<ScreenItemDef> items)
    : ZqCView(setup.screenId, setup.markerId), m_Setup(std::move(setup)), m_ItemTable(std::move(items)) {
    // The controls are built before Connect binds handlers to their ids.
    build(controls);
    Connect();
}

std::string ZqIInputView::HandlerName(const std::string& method) const {
    return std::string(m_Setup.className) + "::" + method;
}

// completed is set only after body returns, so a body that does not return normally makes the
// result false, and callers such as Complete treat that as not done.
bool ZqIInputView::Guarded(const char* method, int line, const std::function<void()>& body) {
    const std::string name = HandlerName(method);
    bool completed = false;
    platform::runGuarded({name.c_str(), m_Setup.className, line}, [&] {
        body();
        completed = true;
    });
    return completed;
}

void ZqIInputView::Connect() {
    const Ids& ids = m_Setup.ids;
    // Handler names take the setup's code: with code "7" a button handler is named
    // "OnBnClickedB7Complete"; with no code it is "OnBnClickedComplete". Combo handlers are
    // "OnCbnSelchange" plus the code.
    const std::string code = m_Setup.handlerCode;
    const std::string button = "OnBnClicked" + (code.empty() ? "" : "B" + code);
    const std::string combo = "OnCbnSelchange" + code;
    auto on = [&](int id, const std::string& method, std::function<void()> handler) {
        onClicked(id, HandlerName(method).c_str(), std::move(handler), m_Setup.className);
    };
    on(ids.complete, button + "Complete", [this] { OnBnClickedComplete(); });
    on(ids.backConfirmList, button + "ConfirmList", [this] { OnBnClickedConfirmList(); });
    on(ids.backCreateList, button + "CreateList", [this] { OnBnClickedCreateList(); });
    on(ids.backMain, button + "Main", [this] { OnBnClickedMain(); });
    on(ids.remove, button + "DelSyoumei", [this] { OnBnClickedDelSyoumei(); });
    on(ids.add, button + "AddSyoumei", [this] { OnBnClickedAddSyoumei(); });
    // The top (side 0) and bottom (side 1) page bars share the same handlers; each combo's handler
    // is told which combo changed, so that it reads that combo's selection.
    for (int side = 0; side < 2; ++side) {
        on(ids.nextPage[side], button + "NextPage", [this] { MovePage(1); });
        on(ids.prevPage[side], button + "PrevPage", [this] { MovePage(-1); });
        const int id = ids.pageCombo[side];
        onSelChange(
            id, HandlerName(combo + (side == 0 ? "PageTop" : "PageBottom")).c_str(),
            [this, id] { OnCbnSelchangePage(id); }, m_Setup.className);
    }
    for (const auto& [id, mode] : m_Setup.imeModes)
        onFocusIn(
            id, HandlerName("OnEnSetfocus").c_str(), [mode] { ZqCUtil::SetImeMode(mode); },
            m_Setup.className);
    // Enter in a guarded free-text field is dropped before the field sees it; Tab may jump.
    setKeyHook(
        [this](int key, Qt::KeyboardModifiers modifiers, int controlId) {
            // A field with inner parts takes Tab first (TabIntoWidget); otherwise a target from
            // TabJumpTarget gets the focus, and a target of 0 returns false, which leaves the key
            // to the default handling.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                // Key_Backtab counts as backwards, as does Tab with Shift held.
                const bool backwards = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
                if (TabIntoWidget(controlId, backwards)) return true;
                const int target = TabJumpTarget(controlId, backwards);
                if (target) setFocusTo(target);
                return target != 0;
            }
            // Apart from Tab, only Enter in a guarded field is swallowed; every other key returns
            // false.
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            const auto& guarded = m_Setup.enterGuarded;
            return std::find(guarded.begin(), guarded.end(), controlId) != guarded.end();
        },
        HandlerName("PreTranslateMessage").c_str(), m_Setup.className);
}

void ZqIInputView::OnInitialUpdate() {
    Guarded("OnInitialUpdate", __LINE__, [this] {
        // Edit rows with a positive maxLength limit their first control; a maxLength of 0 sets no
        // limit.
        for (const ScreenItemDef& row : m_ItemTable)
            if (row.kind == INPUTKIND_EDIT && row.maxLength > 0)
                setLimit(row.controls.front(), row.maxLength);
        PrepareControls();
        // Each Enter-guarded field gets the selection paste filter when the setup asks for it, and
        // the edit subclass otherwise.
        for (int id : m_Setup.enterGuarded) {
            if (m_Setup.pasteAtSelection) {
                ZqCSelectionPasteFilter::Install(control(id));
            } else {
                SubclassEditControl(control(id));
            }
        }
    });
}

void ZqIInputView::InitView(int index) {
    // An index of -1 starts a new entry appended after the last (AddPage(0)); any other index
    // shows that stored entry on page index + 1.
    PrepareEntry();
    if (index == -1) {
        AddPage(0);
        return;
    }
    // m_Index is set before SwitchPage, which reads the record at m_Index.
    m_Index = index;
    SwitchPage(index + 1);
    // A correction of one stored certificate: it can only be completed or left.
    if (m_FromView == kConfirmationList) ShowPageControls(false);
}

void ZqIInputView::ResetState() {
    ZqCView::ResetState();
    // Page 0 and index -1 mean that no entry is shown.
    m_Page = 0;
    m_Index = -1;
    ClearErrorHighlight();
}

// Whether one more entry fits. A positive anyUnit applies whatever the file unit; otherwise unit 0
// uses perCertificate and unit 1 perContractor, and any other unit (-1 until the main screen sets
// one) allows none. E.g. with anyUnit 0, unit 1 and perContractor 5, a count of 4 allows another
// and 5 does not.
bool ZqIInputView::CanAdd(int count) const {
    const PageLimit& limit = m_Setup.limit;
    if (limit.anyUnit > 0) return count < limit.anyUnit;
    switch (m_pViewController->GetFileUnit()) {
        case 0:
            return count < limit.perCertificate;
        case 1:
            return count < limit.perContractor;
        default:
            return false;
    }
}

// Both page bars and the add and delete buttons are shown or hidden together.
void ZqIInputView::ShowPageControls(bool shown) {
    const Ids& ids = m_Setup.ids;
    for (int side = 0; side < 2; ++side)
        for (int id : {ids.pageLabel[side], ids.pageCombo[side], ids.prevPage[side], ids.nextPage[side]})
            setShown(id, shown);
    setShown(ids.add, shown);
    setShown(ids.remove, shown);
}

bool ZqIInputView::SwitchPage(int page) {
    // A derived screen may take the switch over (HandOverPage); nothing below then runs, and the
    // result is true.
    if (HandOverPage(page)) return true;
    return Guarded("SwitchPage", __LINE__, [this, page] {
        const Ids& ids = m_Setup.ids;
        scrollToTop();
        ClearErrorHighlight();
        // ClearPage also shows the page controls and hides every back button, so the back button,
        // and InitView's hiding of the page controls, must come after it.
        ClearPage();
        const int count = m_pRezodeCtrl->getDeduclListCount();
        setEnabled(ids.add, CanAdd(count));
        for (int side = 0; side < 2; ++side) {
            const int combo = ids.pageCombo[side];
            // Each combo lists every entry as "i/count" ("1/3", "2/3", "3/3") and selects page -
            // 1.
            for (int i = 1; i <= count; ++i)
                insertItem(combo, -1, std::to_string(i) + "/" + std::to_string(count));
            setCurrentIndex(combo, page - 1);
            // Prev is enabled from page 2 on and Next up to page count - 1; with a single entry
            // both stay off.
            setEnabled(ids.prevPage[side], count > 1 && page > 1);
            setEnabled(ids.nextPage[side], count > 1 && page < count);
        }
        // Only the button back to the calling screen is shown; an unknown caller (0) shows none.
        if (const int back = BackButton()) setShown(back, true);

        DataKeyMap record;
        // A failed read stops here with m_Page unchanged, and the page keeps the fields ClearPage
        // emptied.
        if (!m_pRezodeCtrl->getDeduclListData(m_Index, record)) return;
        OnRecordRead(record);
        // An empty record leaves the cleared fields; the common labels and OnPageFilled run either
        // way.
        if (!record.empty()) FillPage(record);
        ShowCommonLabels();
        OnPageFilled(record);
        m_Page = page;
        setFocusTo(PageFocus(page));
    });
}

void ZqIInputView::FillPage(const DataKeyMap& record) {
    // Each row fills its first control. An absent item gives blank text, an unchecked box and the
    // list's first choice.
    for (const ScreenItemDef& row : m_ItemTable) {
        auto it = record.find(row.item);
        const int id = row.controls.front();
        switch (row.kind) {
            case INPUTKIND_EDIT:
                setText(id, it == record.end() ? std::string() : it->second);
                break;
            case INPUTKIND_CHECK:
                // A stored text that is no number ends the display through the catch-all, unless
                // the codec compares whole texts.
                setChecked(id, it != record.end() &&
                                   (m_Setup.check.exact ? it->second == "1" : std::stoi(it->second) == 1));
                break;
            case INPUTKIND_LIST:
                setCurrentIndex(id, it == record.end() ? 0 : StoredListIndex(id, it->second));
                break;
            default:
                // Other kinds reach LoadItem only when the item is present; otherwise they keep
                // what ClearItem left.
                if (it != record.end()) LoadItem(row, it->second);
                break;
        }
    }
}

int ZqIInputView::StoredListIndex(int id, const std::string& stored) const {
    // Without unknownIsBlank the stored text is taken as the index, and text that is no number
    // throws. With it, only a whole decimal within the list's choices is used, else choice 0: in a
    // 3-choice list "2" gives 2, while "3", "2a" or "-1" give 0.
    if (!m_Setup.list.unknownIsBlank) return std::stoi(stored);
    int index = 0;
    const char* end = stored.data() + stored.size();
    const auto [last, error] = std::from_chars(stored.data(), end, index);
    return error == std::errc() && last == end && index >= 0 && index < itemCount(id) ? index : 0;
}

void ZqIInputView::ShowCommonLabels() {
    DataKeyMap common;
    m_pRezodeCtrl->getCommonData(common);
    // Each label's format takes the common data's items in the order the label lists them.
    for (const CommonLabel& label : m_Setup.commonLabels) {
        std::vector<std::string> values;
        // An item the main screen did not store ends the display through the catch-all, unless the
        // label reads it as blank.
        for (DATA_KEY key : label.items) {
            auto it = common.find(key);
            values.push_back(it == common.end() && label.missingIsBlank ? std::string() : common.at(key));
        }
        setText(label.id, formatLabel(label.format, values));
    }
}

void ZqIInputView::AddPage(int where) {
    Guarded("AddPage", __LINE__, [this, where] {
        // A where of 1 inserts right after the shown entry, and any other value appends after the
        // last. E.g. with index 2 and 5 entries, where 1 gives index 3 and an append gives 5.
        m_Index = where == 1 ? m_Index + 1 : m_pRezodeCtrl->getDeduclListCount();
        if (!m_pRezodeCtrl->insertDeduclListData(m_Index)) {
            // On a failed insert the index drops by one: for where 1 back to the shown entry, for
            // an append to count - 1.
            --m_Index;
            return;
        }
        SwitchPage(m_Index + 1);
        // From the creation list, the new entry's contractor-name field takes the name of the
        // contractor selected there; a setup with no such field (0) skips this.
        if (m_FromView == kCreationList && m_Setup.contractorName) {
            ContractorListEntry contractor;
            if (m_pRezodeCtrl->getContractorListData(m_pRezodeCtrl->getSelectedContractorIndex(), contractor))
                setText(m_Setup.contractorName, contractor.contractorName);
        }
    });
}

void ZqIInputView::ClearPage() {
    Guarded("ClearPage", __LINE__, [this] {
        const Ids& ids = m_Setup.ids;
        for (const ScreenItemDef& row : m_ItemTable) {
            switch (row.kind) {
                case INPUTKIND_EDIT:
                    setText(row.controls.front(), "");
                    break;
                case INPUTKIND_CHECK:
                    // Check rows clear every control they list; the other built-in kinds reset
                    // only their first.
                    for (int id : row.controls) setChecked(id, false);
                    break;
                case INPUTKIND_LIST:
                    setCurrentIndex(row.controls.front(), 0);
                    break;
                default:
                    ClearItem(row);
                    break;
            }
        }
        for (int side = 0; side < 2; ++side) {
            clearList(ids.pageCombo[side]);
            setEnabled(ids.prevPage[side], false);
            setEnabled(ids.nextPage[side], false);
        }
        // Add stays off until SwitchPage sets it from CanAdd; Delete is left on.
        setEnabled(ids.add, false);
        setEnabled(ids.remove, true);
        for (int id : {ids.backMain, ids.backCreateList, ids.backConfirmList}) setShown(id, false);
        ShowPageControls(true);
        OnPageCleared();
    });
}

DataKeyMap ZqIInputView::GatherItems() const {
    DataKeyMap items;
    for (const ScreenItemDef& row : m_ItemTable) {
        // Every row's item is written, entered or not: text as typed (possibly ""), a box as "1"
        // or the setup's off text, a list as its index, with no selection (-1) stored as 0.
        const int id = row.controls.front();
        switch (row.kind) {
            case INPUTKIND_EDIT:
                items[row.item] = text(id);
                break;
            case INPUTKIND_CHECK:
                items[row.item] = isChecked(id) ? "1" : m_Setup.check.off;
                break;
            case INPUTKIND_LIST:
                items[row.item] = std::to_string(std::max(currentIndex(id), 0));
                break;
            default:
                GatherItem(row, items);
                break;
        }
    }
    return items;
}

bool ZqIInputView::Complete(int) {
    bool stored = false;
    Guarded("Complete", __LINE__, [this, &stored] {
        // The table's items and the screen's extras are verified together under the screen's kind.
        DataKeyMap items = GatherItems();
        GatherExtraItems(items);
        ErrorInfo error;
        if (!m_pRezodeCtrl->verifyDeductionData(CompleteScreenKind(), items, error)) {
            ShowCheckError(error);
            // A failed check stores nothing and leaves the page as it is, so the page move,
            // addition or switch that called Complete does not happen.
            return;
        }
        ClearErrorHighlight();
        // The commit runs only after the update succeeds; when either fails, stored stays false
        // and callers stay on the page.
        stored = m_pRezodeCtrl->updateDeduclListData(m_Index, items) && m_pRezodeCtrl->commit(m_Index);
        // A failure the controller traced without showing is shown here; one it has shown already
        // left no trace behind, so nothing shows twice.
        if (!stored) ShowSystemError();
    });
    return stored;
}

void ZqIInputView::ShowCheckError(const ErrorInfo& error) {
    // Key 0: the check itself failed and has been shown as the system error.
    if (error.itemKey == 0) return;
    // The message comes first. A table row holding the key then gets the focus on its first
    // control and the mark; a key that no row holds goes to ShowErrorWithoutRow.
    ShowErrorInfo(this, error, m_Setup.errorTitle);
    auto row = std::find_if(m_ItemTable.begin(), m_ItemTable.end(),
                            [&](const ScreenItemDef& r) { return r.item == error.itemKey; });
    if (row == m_ItemTable.end()) {
        ShowErrorWithoutRow(error);
        return;
    }
    setFocusTo(row->controls.front());
    SetErrorHighlight(row->controls);
}

void ZqIInputView::SetErrorHighlight(std::vector<int> controls) {
    ClearErrorHighlight();
    // At most three controls are marked; a row with more marks only its first three.
    if (controls.size() > 3) controls.resize(3);
    m_ErrorHighlight = std::move(controls);
    // The marked ids are kept so that ClearErrorHighlight unmarks exactly them.
    for (int id : m_ErrorHighlight) setErrorMark(id, true);
}

void ZqIInputView::ClearErrorHighlight() {
    for (int id : m_ErrorHighlight) setErrorMark(id, false);
    m_ErrorHighlight.clear();
}

// True only when the user answers Yes.
bool ZqIInputView::Confirm(int msgNo, std::vector<std::string> params) {
    return ZqCUtil::ShowConfirmMessage(this, msgNo, platform::MB_YESNO | platform::MB_ICONINFORMATION,
                                       std::move(params)) == platform::IDYES;
}

int ZqIInputView::BackButton() const {
    const Ids& ids = m_Setup.ids;
    return m_FromView == kMainScreen         ? ids.backMain
           : m_FromView == kCreationList     ? ids.backCreateList
           : m_FromView == kConfirmationList ? ids.backConfirmList
                                             : 0;
}

// Completion returns to the creation list only when that list called this screen; the main screen
// and the confirmation list both lead to the confirmation list.
int ZqIInputView::CompleteTarget() const {
    return m_FromView == kCreationList ? kCreationList : kConfirmationList;
}

void ZqIInputView::OnBnClickedComplete() {
    // The controller's backup is dropped only once the entry is stored; after a failed completion
    // it remains for a later return.
    if (!Complete(0)) return;
    m_pRezodeCtrl->discardBackupRezodeData();
    // The target gets this screen as its caller; -1 is no entry.
    m_pViewController->SwitchView(CompleteTarget(), screenId(), -1);
}

void ZqIInputView::OnBnClickedConfirmList() {
    if (!Confirm(kDiscardEdits, {})) return;
    // The confirmation list backs the list up before every visit, a correction included: edits that
    // reached the data list (a failed completion, the premium dialog) are taken back with it.
    m_pRezodeCtrl->restoreRezodeData();
    OnErrorDropped();
    m_pViewController->SwitchView(kConfirmationList, screenId(), -1);
}

void ZqIInputView::OnBnClickedCreateList() {
    if (!Confirm(kDiscardEdits, {})) return;
    m_pRezodeCtrl->restoreRezodeData();
    // A new contractor that the creation list added keeps no certificate after the restore.
    if (m_pRezodeCtrl->getDeduclListCount() == 0 &&
        !m_pRezodeCtrl->deleteContractor(static_cast<unsigned>(m_pRezodeCtrl->getSelectedContractorIndex())))
        return;
    OnErrorDropped();
    m_pViewController->SwitchView(kCreationList, screenId(), -1);
}

void ZqIInputView::OnBnClickedMain() {
    if (!Confirm(kDiscardEdits, {})) return;
    // ResetViews resets the controller's data and every screen but the main one; ResetState then
    // resets this screen before the switch.
    m_pViewController->ResetViews();
    ResetState();
    m_pViewController->SwitchView(kMainScreen, screenId(), -1);
}

void ZqIInputView::OnBnClickedDelSyoumei() {
    // The message names what is deleted, the setup's noun converted by mb.
    if (!Confirm(kDiscardNoun, {mb(m_Setup.deleteNoun)})) return;
    if (!m_pRezodeCtrl->deleteDeduclListData(static_cast<unsigned>(m_Index))) return;
    OnErrorDropped();
    const int count = m_pRezodeCtrl->getDeduclListCount();
    OnPageDeleted(count);
    // Deleting the only entry leaves an empty list, which starts again with a new entry.
    if (count == 0) {
        m_Index = -1;
        AddPage(0);
        return;
    }
    // Deleting the last of several entries shows the one before it; otherwise the entry that moved
    // into its place is shown. E.g. deleting index 2 of 3 leaves 2 entries and shows index 1 on
    // page 2.
    if (m_Index == count) --m_Index;
    SwitchPage(m_Index + 1);
}

void ZqIInputView::OnBnClickedAddSyoumei() {
    // The shown entry is stored before a new one is inserted right after it; a failed store adds
    // nothing.
    if (Complete(m_pRezodeCtrl->getDeduclListCount())) AddPage(1);
}

void ZqIInputView::MovePage(int step) {
    if (!Complete(-1)) return;
    // Page and index move together and stay one apart; the buttons are enabled only where the step
    // stays within the list.
    m_Page += step;
    m_Index += step;
    SwitchPage(m_Page);
}

void ZqIInputView::OnCbnSelchangePage(int combo) {
    const int sel = currentIndex(combo);
    // The combo's selection is zero-based like m_Index, so choosing the page already shown does
    // nothing.
    if (sel == m_Index) return;
    if (!Complete(-1)) {
        // A failed store puts the combo back on the entry shown.
        setCurrentIndex(combo, m_Index);
        return;
    }
    m_Index = sel;
    m_Page = sel + 1;
    SwitchPage(sel + 1);
}
