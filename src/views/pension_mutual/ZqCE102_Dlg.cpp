/*
 * Runs the payment-status dialog: three tabs select a group, one shared page shows that group's
 * items, and m_GroupItems holds the values of all three groups. LoadItems fills every group map
 * from the record and shows group 0. Each tab change first copies the page's values back into the
 * group being left, then ShowGroup switches the page's group, its error mark and its values, in
 * that order. GatherItems does the same save for the visible group before merging, so its edits
 * are included. The page's Tab-out and Escape arrive as posted messages handled in the
 * constructor.
 */
#include "views/pension_mutual/ZqCE102_Dlg.h"

#include "validator/ZqCDataValidatorSD00E102.h"
#include "views/pension_mutual/SortYearRows.h"
#include "views/pension_mutual/ZqCE102_TABDlg.h"

namespace {

enum ControlId { IDC_TAB = 2979, IDC_CLOSE = 2998, IDC_COMPLETE = 2999 };

// Group g owns keys 908 + 70g up to 977 + 70g, matching ZqCE102_TABDlg::KeyOf; the third group
// stops at 1089 after its 42 items.
constexpr int kFirstKey = 908;
constexpr int kGroupKeys = 70;

// The group of a payment item: from its key, whatever row the check reports.
int groupOfKey(int key) {
    // Keys outside 908-1089 belong to no group and give -1, which FocusError ignores; key 1000
    // gives (1000 - 908) / 70 = 1, the second tab.
    if (key < kFirstKey || key > 1089) return -1;
    return (key - kFirstKey) / kGroupKeys;
}

const std::vector<platform::ControlRow>& controlTable() {
    using platform::ControlKind;
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::GroupBox, "納付状況の内訳"},
        {IDC_TAB, ControlKind::TabBar},
        {IDC_CLOSE, ControlKind::Button, "閉じる"},
        {IDC_COMPLETE, ControlKind::Button, "入力完了", 0, platform::SameLine},
    };
    return rows;
}

ZqCDetailDlg::Setup dialogSetup() {
    return {"Sorvanta - 納付状況の内訳の入力：SD00E102",
            "ZqCE102_Dlg",
            "OnBnClickedE102Complete",
            "OnBnClickedE102Close",
            34,
            IDC_COMPLETE,
            IDC_CLOSE,
            platform::IDCANCEL,
            true};
}

}  // namespace

ZqCE102_Dlg::ZqCE102_Dlg(QWidget* parent)
    : ZqCDetailDlg(dialogSetup(), controlTable(), {}, parent), m_TabPage(new ZqCE102_TABDlg) {
    // The tabs are numbered 0-2 like the groups, so currentTab is used directly as a group index.
    for (const char* caption : {"１～５年分", "６～１０年分", "１１～１３年分"}) addTab(IDC_TAB, caption);
    setCurrentTab(IDC_TAB, 0);
    // The page shows whole: the dialog grows to it rather than scroll it.
    m_TabPage->setMinimumSize(m_TabPage->sizeHint());
    setTabPage(IDC_TAB, m_TabPage);
    // The page is given the two message numbers it posts and the tab bar that Shift+Tab from its
    // first era goes back to.
    m_TabPage->SetOwner(this, WM_E102_PAGE_TAB_OUT, WM_E102_PAGE_CANCEL, control(IDC_TAB));
    onTabChange(
        IDC_TAB, "ZqCE102_Dlg::OnTcnSelchangeE102NoufujyoukyouUchiwake",
        [this] { OnTcnSelchangeE102NoufujyoukyouUchiwake(); }, "ZqCE102_Dlg");
    onMessageNo(
        WM_E102_PAGE_TAB_OUT, "ZqCE102_Dlg::OnPageTabOut",
        [this](platform::WPARAM wParam, platform::LPARAM lParam) -> platform::LRESULT {
            // The page posts TAB_OUT with its template id in wParam and 0 in lParam when Tab
            // leaves its last visible row; only that pair moves focus on to 閉じる.
            if (lParam == 0 && wParam == ZqCE102_TABDlg::kTemplateId) setFocusTo(IDC_CLOSE);
            return 0;
        },
        "ZqCE102_Dlg");
    onMessageNo(
        WM_E102_PAGE_CANCEL, "ZqCE102_Dlg::OnPageCancel",
        [this](platform::WPARAM, platform::LPARAM) -> platform::LRESULT {
            // Escape on the page closes the dialog the same way the 閉じる button does.
            OnBnClickedClose();
            return 0;
        },
        "ZqCE102_Dlg");
    setKeyHook([this](int qtKey, Qt::KeyboardModifiers modifiers,
                      int controlId) { return PreTranslateKey(qtKey, modifiers, controlId); },
               "ZqCE102_Dlg::PreTranslateMessage", "ZqCE102_Dlg");
}

void ZqCE102_Dlg::PrepareControls() {
    // Starts on the first group so that the page's key mapping and m_CurGroup agree.
    m_CurGroup = 0;
    m_TabPage->SetGroup(0);
}

void ZqCE102_Dlg::LoadItems(const DataKeyMap& record) {
    // Every group map holds all its keys, empty where the certificate has none.
    for (int n = 1; n <= ZqCE102_TABDlg::kRows * ZqCE102_TABDlg::kItemsPerRow; ++n)
        for (int g = 0; g < 3; ++g)
            if (const int key = ZqCE102_TABDlg::KeyOf(n, g)) {
                auto it = record.find(key);
                m_GroupItems[g][key] = it == record.end() ? std::string() : it->second;
            }
    m_TabPage->SetItems(m_GroupItems[0]);
    setCurrentTab(IDC_TAB, 0);
}

DataKeyMap ZqCE102_Dlg::GatherItems() {
    // The page holds only the visible group's current values, so they are saved first; the groups'
    // keys never overlap, so the merge drops nothing.
    m_GroupItems[m_CurGroup] = m_TabPage->GetItems();
    DataKeyMap items;
    for (const DataKeyMap& group : m_GroupItems) items.insert(group.begin(), group.end());
    return items;
}

void ZqCE102_Dlg::ShowGroup(int group) {
    // SetGroup must come first, because FocusErrorItem and SetItems both translate keys through
    // the page's current group.
    m_TabPage->SetGroup(group);
    // An error remembered by FocusError is marked again each time its group is shown; showing any
    // other group clears the page's mark.
    if (m_ErrorInfo.itemKey != 0 && groupOfKey(m_ErrorInfo.itemKey) == group)
        m_TabPage->FocusErrorItem(m_ErrorInfo);
    else
        m_TabPage->ClearError();
    m_TabPage->SetItems(m_GroupItems[group]);
    m_CurGroup = group;
}

void ZqCE102_Dlg::OnTcnSelchangeE102NoufujyoukyouUchiwake() {
    // The page still stands on the group being left.
    m_GroupItems[m_CurGroup] = m_TabPage->GetItems();
    ShowGroup(currentTab(IDC_TAB));
    setFocusTo(IDC_TAB);
}

void ZqCE102_Dlg::FocusError(const ErrorInfo& error) {
    const int group = groupOfKey(error.itemKey);
    // A key outside the three groups leaves the tab and the stored error unchanged.
    if (group < 0) return;
    // Kept so that leaving the tab and coming back marks the item again.
    m_ErrorInfo = error;
    setCurrentTab(IDC_TAB, group);
    ShowGroup(group);
}

void ZqCE102_Dlg::ClearError() {
    // Forgetting the error stops ShowGroup from marking it on later tab changes.
    m_ErrorInfo = ErrorInfo();
    m_TabPage->ClearError();
}

void ZqCE102_Dlg::PrepareStore(DataKeyMap& items) {
    // Built once from PaymentStatusLineTable, one key list per line, which SortYearRows uses to
    // reorder the items row by row.
    static const std::vector<std::vector<DATA_KEY>> rows = [] {
        std::vector<std::vector<DATA_KEY>> r;
        for (const PaymentStatusLine& line : PaymentStatusLineTable())
            r.emplace_back(line.keys.begin(), line.keys.end());
        return r;
    }();
    SortYearRows(items, rows);
}

bool ZqCE102_Dlg::PreTranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, int controlId) {
    const bool backwards =
        qtKey == Qt::Key_Backtab || (qtKey == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    // Shift+Tab from 閉じる goes back to the tab bar rather than into the page; returning true
    // consumes the key.
    if (backwards && controlId == IDC_CLOSE) {
        setFocusTo(IDC_TAB);
        return true;
    }
    // Tab from the tab bar enters the page at its first row.
    if (!backwards && qtKey == Qt::Key_Tab && controlId == IDC_TAB) {
        m_TabPage->setFocusTo(2995);  // the first row's era
        return true;
    }
    return false;
}
