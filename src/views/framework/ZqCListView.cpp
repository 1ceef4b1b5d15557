/*
 * Builds the list screen shared by the creation and confirmation lists from its Ids and Layout,
 * and wires the page choosers, previous and next buttons, back-to-main and sign to handlers named
 * "<class>::OnBnClickedB<code>…". Paging only moves m_CurrentPage and calls ShowCurrentPage. That
 * method, answered by each list, works out m_FirstIndex and redraws using ClearPage,
 * ShowPageChoosers and ShowRowNumbers. Deleting an entry and going back to the main screen both
 * ask through numbered confirmation messages first.
 */
#include "views/framework/ZqCListView.h"

#include <cstdio>

#include "platform/MessageBox.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ZqCViewController.h"

namespace {

// Screen ids passed to SwitchView, then message numbers passed to Confirm.
constexpr int kMainScreen = 141;
constexpr int kSignAndSave = 135;
constexpr int kMessageDiscardAll = 43;
constexpr int kMessageDiscardOne = 44;

}  // namespace

ZqCListView::ZqCListView(int screenId, int markerId, const Ids& ids, const char* className, const char* code)
    : ZqCView(screenId, markerId), m_Ids(ids), m_ClassName(className), m_Code(code) {}

// A deque never moves its strings when more are added, so every pointer returned stays valid for
// the screen's life; each call adds a copy, duplicates included.
const char* ZqCListView::Name(const std::string& function) {
    m_Names.push_back(m_ClassName + "::" + function);
    return m_Names.back().c_str();
}

void ZqCListView::BuildList(const Layout& layout) {
    using platform::ControlKind;
    using platform::ControlRow;
    using platform::SameLine;
    // Previous and next start disabled; ShowPageChoosers enables those that lead somewhere.
    auto navigation = [](int prev, int chooser, int next) -> std::vector<ControlRow> {
        return {{prev, ControlKind::Button, "前ページ", 0, platform::Disabled},
                {chooser, ControlKind::DropDownList, "", 0, SameLine},
                {next, ControlKind::Button, "次ページ", 0, SameLine | platform::Disabled}};
    };
    // The rows go in screen order, top to bottom.
    std::vector<ControlRow> rows = {layout.instruction, layout.title};
    for (const ControlRow& row : navigation(m_Ids.upperPrev, m_Ids.upperChooser, m_Ids.upperNext))
        rows.push_back(row);
    rows.insert(rows.end(), layout.headings.begin(), layout.headings.end());
    for (const Row& row : m_Ids.rows) {
        bool first = true;
        for (const Column& column : layout.columns) {
            // A pointer to member picks this row's id for the column, for example &Row::edit gives
            // row.edit. The first column starts a new line, and every later one joins it with
            // SameLine.
            rows.push_back({row.*column.control, column.kind, column.caption, 0,
                            column.flags | (first ? 0u : unsigned{SameLine}), column.width});
            first = false;
        }
    }
    for (const ControlRow& row : navigation(m_Ids.lowerPrev, m_Ids.lowerChooser, m_Ids.lowerNext))
        rows.push_back(row);
    // Add and sign start disabled; back-to-main is the only button enabled from the start.
    rows.push_back({m_Ids.add, ControlKind::Button, layout.addCaption, 0, platform::Disabled});
    rows.push_back({m_Ids.main, ControlKind::Button, "メイン画面へ戻る"});
    rows.push_back({m_Ids.sign, ControlKind::Button, "署名付与へ進む", 0, SameLine | platform::Disabled});
    rows.push_back({markerId(), ControlKind::BottomMarker});
    build(rows);

    // The lambda keeps which chooser changed, so both choosers can share one handler name and
    // still read their own index.
    for (int chooser : {m_Ids.upperChooser, m_Ids.lowerChooser})
        onSelChange(chooser, Name("OnCbnSelchangeC" + m_Code + "Page"),
                    [this, chooser] { OnPageChosen(chooser); });
    for (int prev : {m_Ids.upperPrev, m_Ids.lowerPrev})
        onClicked(prev, Name("OnBnClickedB" + m_Code + "Prev"), [this] { OnStep(-1); });
    for (int next : {m_Ids.upperNext, m_Ids.lowerNext})
        onClicked(next, Name("OnBnClickedB" + m_Code + "Next"), [this] { OnStep(1); });
    onClicked(m_Ids.main, Name("OnBnClickedB" + m_Code + "Main"), [this] { OnBnClickedMain(); });
    onClicked(m_Ids.sign, Name("OnBnClickedB" + m_Code + "Sign"),
              [this] { m_pViewController->SwitchView(kSignAndSave, screenId(), -1); });
}

void ZqCListView::ResetState() {
    // The base state is reset before the list's page state.
    ZqCView::ResetState();
    m_InputScreenId = 0;
    m_CurrentPage = 1;
    m_FirstIndex = -1;
}

int ZqCListView::PageCount(int entries) {
    // Fewer than ten, including 0, is one page; otherwise 25 gives 2 + 1 = 3, and 30 gives 3.
    if (entries < kRowsPerPage) return 1;
    return entries / kRowsPerPage + (entries % kRowsPerPage != 0 ? 1 : 0);
}

void ZqCListView::Guarded(const char* function, const std::function<void()>& body, const char* file,
                          int line) {
    // The name lives until runGuarded returns, which keeps its c_str valid throughout.
    const std::string name = m_ClassName + "::" + function;
    platform::runGuarded({name.c_str(), file, line}, body);
}

void ZqCListView::ClearPage() {
    Guarded("ClearPage", [this] {
        for (const Row& row : m_Ids.rows) {
            for (int field : {row.number, row.first, row.second}) setText(field, "");
            setEnabled(row.edit, false);
            setEnabled(row.remove, false);
        }
        clearList(m_Ids.upperChooser);
        // Empties the choosers because ShowPageChoosers inserts without clearing.
        clearList(m_Ids.lowerChooser);
        for (int id :
             {m_Ids.upperPrev, m_Ids.lowerPrev, m_Ids.upperNext, m_Ids.lowerNext, m_Ids.add, m_Ids.sign})
            setEnabled(id, false);
    });
}

void ZqCListView::ShowPageChoosers(int page, int pageCount) {
    for (int chooser : {m_Ids.upperChooser, m_Ids.lowerChooser}) {
        for (int p = 1; p <= pageCount; ++p) {
            char entry[32];
            std::snprintf(entry, sizeof entry, "%d/%d", p, pageCount);
            // For page 2 of 3, each chooser gets "1/3", "2/3", "3/3", and index 1 is selected.
            insertItem(chooser, p - 1, entry);
        }
        // A page beyond the count (an added page left empty) selects nothing.
        setCurrentIndex(chooser, page >= 1 && page <= pageCount ? page - 1 : platform::NoSelection);
    }
    // With a single page the buttons keep their state, which is disabled after ClearPage.
    if (pageCount <= 1) return;
    const bool hasNext = page != pageCount;
    const bool hasPrev = page != 1;
    setEnabled(m_Ids.upperNext, hasNext);
    setEnabled(m_Ids.lowerNext, hasNext);
    setEnabled(m_Ids.upperPrev, hasPrev);
    setEnabled(m_Ids.lowerPrev, hasPrev);
}

void ZqCListView::ShowRowNumbers() {
    // The numbers are counted from m_FirstIndex, so a first index of 10 numbers the rows 11 to 20.
    for (int k = 0; k < kRowsPerPage; ++k) setText(RowAt(k).number, std::to_string(m_FirstIndex + 1 + k));
}

bool ZqCListView::Confirm(int msgNo, const std::string& noun) {
    return ZqCUtil::ShowConfirmMessage(this, msgNo, platform::MB_YESNO | platform::MB_ICONINFORMATION,
                                       {noun}) == platform::IDYES;
}

void ZqCListView::DeleteItem(int index) {
    Guarded("DeleteItem", [this, index] {
        if (!Confirm(kMessageDiscardOne, DeleteNoun())) return;
        // When the list refuses the deletion, the page and the display stay as they were.
        if (!DeleteEntry(index)) return;
        const int left = EntryCount();
        if (left == 0) {
            m_CurrentPage = 1;
        } else if (left % kRowsPerPage == 0 && left == index) {
            // The deleted entry stood alone on the last page.
            --m_CurrentPage;
        }
        ShowCurrentPage();
    });
}

void ZqCListView::OnPageChosen(int chooserId) {
    // Chooser index 0 is page 1; picking the page already shown does nothing.
    const int chosen = currentIndex(chooserId) + 1;
    if (chosen == m_CurrentPage) return;
    m_CurrentPage = chosen;
    ShowCurrentPage();
}

void ZqCListView::OnStep(int delta) {
    // Not bounded here; the buttons that would leave the page range are disabled by
    // ShowPageChoosers.
    m_CurrentPage += delta;
    ShowCurrentPage();
}

void ZqCListView::OnBnClickedMain() {
    // An empty run goes back without asking; answering no stays on the list.
    if (EntryCount() > 0 && !Confirm(kMessageDiscardAll, BackNoun())) return;
    m_pViewController->ResetViews();
    // Puts the page state back to the same values as ResetState before switching.
    m_InputScreenId = 0;
    m_CurrentPage = 1;
    m_FirstIndex = -1;
    m_pViewController->SwitchView(kMainScreen, screenId(), -1);
}
