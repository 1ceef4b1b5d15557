/*
 * Keeps each page's donation details as one map per tab and moves them between the single detail
 * widget, the stored page record and the last check's error. Filling a page copies the record's
 * row keys into the tab maps and shows tab 0. Switching tabs first saves the widget into the tab
 * being left, then shows the new one. Gathering saves the visible tab and writes every tab back
 * under its row keys. m_CurDetail names the tab whose data the widget holds, so it must change
 * only together with what the widget shows.
 */
#include "views/insurance/ZqCE035PageView.h"

#include <QTabBar>
#include <string>

#include "controller/ZqCRezodeCtrlTables.h"
#include "platform/MessageBox.h"
#include "utility/ZqCUtil.h"

namespace {

constexpr int kDeleteDetail = 53;
const char* const kErrorTitle = "Sorvanta - メッセージ表示：SD00C035";

// A detail with nothing in it, as the widget gives back an empty detail.
DataKeyMap emptyDetail() {
    DataKeyMap detail;
    for (int k = 0; k < ZqCE035_DetailsDlg::kKeyCount; ++k) detail[ZqCE035_DetailsDlg::kFirstKey + k] = "";
    detail[ZqCE035_DetailsDlg::kFirstKey + ZqCE035_DetailsDlg::kKeyCount - 1] = "0";
    return detail;
}

ErrorInfo noError() {
    ErrorInfo error;
    // -1 matches no tab index, so after a reset no tab is marked on selection.
    error.rowIndex = -1;
    return error;
}

}  // namespace

ZqIInputView::Setup ZqCE035PageView::CommonSetup() {
    Setup s{};
    s.markerId = kMarkerId;
    s.ids = {{IDC_PAGE_LABEL_TOP, IDC_PAGE_LABEL_BOTTOM},
             {IDC_PAGE_TOP, IDC_PAGE_BOTTOM},
             {IDC_PREV_TOP, IDC_PREV_BOTTOM},
             {IDC_NEXT_TOP, IDC_NEXT_BOTTOM},
             IDC_ADD,
             IDC_DELETE,
             IDC_CREATE_LIST,
             0,
             0,
             IDC_COMPLETE};
    s.handlerCode = "";
    s.deleteNoun = "本控除証明書等";
    s.errorTitle = kErrorTitle;
    // One certificate holds at most 51 pages, whatever the file unit.
    s.limit.anyUnit = kMaxPages;
    return s;
}

ZqCE035PageView::ZqCE035PageView(Setup setup, const std::vector<platform::ControlRow>& controls,
                                 std::vector<ScreenItemDef> items, int tabs)
    : ZqIInputView(std::move(setup), controls, std::move(items)),
      m_ErrorInfo(noError()),
      m_DetailData(static_cast<std::size_t>(tabs), emptyDetail()),
      m_DetailsDlg(new ZqCE035_DetailsDlg) {
    // Tabs are numbered from 1, so tab index 0 reads "1件目"; all tabs share the one widget, which
    // shows whichever map m_CurDetail names.
    for (int t = 1; t <= tabs; ++t) addTab(IDC_DETAIL_TABS, (std::to_string(t) + "件目").c_str());
    setCurrentTab(IDC_DETAIL_TABS, 0);
    setTabPage(IDC_DETAIL_TABS, m_DetailsDlg);
    m_DetailsDlg->SetNotifyTarget(this, IDC_DETAIL_TABS);
    const char* file = ZqIInputView::setup().className;
    onTabChange(
        IDC_DETAIL_TABS, HandlerName("OnTcnSelchangeTabE035Detailes").c_str(),
        [this] { OnTcnSelchangeTabE035Detailes(); }, file);
    onClicked(
        IDC_DELETE_DETAIL, HandlerName("OnBnClickedDelDetail").c_str(), [this] { OnBnClickedDelDetail(); },
        file);
    onMessageNo(
        ZqCE035_DetailsDlg::WM_DETAILS_TAB_NEXT, HandlerName("OnDetailsTabNext").c_str(),
        [this](platform::WPARAM wParam, platform::LPARAM lParam) -> platform::LRESULT {
            // Only the widget's notice carrying its template id and a zero lParam moves focus to
            // the delete-detail button; every notice is answered with 0.
            if (wParam == static_cast<platform::WPARAM>(ZqCE035_DetailsDlg::kTemplateId) && lParam == 0)
                setFocusTo(IDC_DELETE_DETAIL);
            return 0;
        },
        file);
}

void ZqCE035PageView::OnPageCleared() {
    // Each tab gets all keys, so a later gather overwrites every row key of the stored record and
    // empties the details that were deleted.
    for (DataKeyMap& detail : m_DetailData) detail = emptyDetail();
    m_DetailsDlg->ClearData();
    m_DetailsDlg->ClearErrorHighlight();
}

void ZqCE035PageView::OnPageFilled(const DataKeyMap& record) {
    const auto& rows = DonationKKSDetailKeyTable();
    // An empty record leaves the tab maps as they are; a key the record lacks reads as empty text.
    // For example, tab 2 with key kFirstKey+3 comes from rows[2][3]. The table needs a row for
    // each tab.
    if (!record.empty()) {
        for (std::size_t t = 0; t < m_DetailData.size(); ++t) {
            for (int k = 0; k < ZqCE035_DetailsDlg::kKeyCount; ++k) {
                auto it = record.find(rows[t][static_cast<std::size_t>(k)]);
                m_DetailData[t][ZqCE035_DetailsDlg::kFirstKey + k] = it == record.end() ? "" : it->second;
            }
        }
    }
    m_DetailsDlg->ClearErrorHighlight();
    // m_CurDetail is reset along with the shown tab, so the next save goes into tab 0.
    m_CurDetail = 0;
    setCurrentTab(IDC_DETAIL_TABS, 0);
    m_DetailsDlg->SetData(m_DetailData.front());
}

void ZqCE035PageView::GatherExtraItems(DataKeyMap& items) {
    m_ErrorInfo = noError();
    // The visible tab's edits live only in the widget until they are saved here; without this step
    // they would be lost.
    m_DetailsDlg->GetData(m_DetailData[static_cast<std::size_t>(m_CurDetail)]);
    m_DetailsDlg->ClearErrorHighlight();
    const auto& rows = DonationKKSDetailKeyTable();
    for (std::size_t t = 0; t < m_DetailData.size(); ++t)
        for (const auto& [key, value] : m_DetailData[t]) {
            // Keys outside the detail range are skipped. For example, kFirstKey+5 on tab 1 is
            // written to rows[1][5].
            const DATA_KEY k = key - ZqCE035_DetailsDlg::kFirstKey;
            if (k >= 0 && k < ZqCE035_DetailsDlg::kKeyCount)
                items[rows[t][static_cast<std::size_t>(k)]] = value;
        }
}

void ZqCE035PageView::ShowErrorWithoutRow(const ErrorInfo& error) {
    // Every item that no row of the page holds is a detail's, on the tab of the error's row.
    const int tab = error.rowIndex;
    // An out-of-range row, including -1, is ignored: no tab is selected and the error is not kept.
    if (tab < 0 || tab >= static_cast<int>(m_DetailData.size())) return;
    m_ErrorInfo = error;
    setCurrentTab(IDC_DETAIL_TABS, tab);
    ShowDetail(tab);
    m_DetailsDlg->SetErrorHighlight(m_ErrorInfo);
}

// Loads the tab's map into the widget and makes that tab the one later saves write into; it does
// not save the widget first.
void ZqCE035PageView::ShowDetail(int tab) {
    m_DetailsDlg->SetData(m_DetailData[static_cast<std::size_t>(tab)]);
    m_CurDetail = tab;
}

bool ZqCE035PageView::TabIntoWidget(int from, bool backwards) {
    // Only a forward Tab from the tab bar enters the widget's first field; returning false leaves
    // the move to the base view.
    if (from != IDC_DETAIL_TABS || backwards) return false;
    m_DetailsDlg->focusFirst();
    return true;
}

int ZqCE035PageView::TabJumpTarget(int from, bool backwards) const {
    // A backward Tab from the delete-detail button goes straight to the tab bar; every other case
    // returns 0.
    return from == IDC_DELETE_DETAIL && backwards ? IDC_DETAIL_TABS : 0;
}

void ZqCE035PageView::OnErrorDropped() {
    m_ErrorInfo = noError();
    m_DetailsDlg->ClearErrorHighlight();
}

void ZqCE035PageView::OnTcnSelchangeTabE035Detailes() {
    // This saves into the tab being left, since m_CurDetail still names it, and it runs even when
    // no tab ends up selected.
    m_DetailsDlg->GetData(m_DetailData[static_cast<std::size_t>(m_CurDetail)]);
    const int tab = currentTab(IDC_DETAIL_TABS);
    if (tab < 0) return;
    if (tab == m_ErrorInfo.rowIndex) {
        m_DetailsDlg->SetErrorHighlight(m_ErrorInfo);
    } else {
        m_DetailsDlg->ClearErrorHighlight();
    }
    ShowDetail(tab);
    setFocusTo(IDC_DETAIL_TABS);
}

void ZqCE035PageView::OnBnClickedDelDetail() {
    const int tab = currentTab(IDC_DETAIL_TABS);
    // The confirmation shows the tab's 1-based number, so index 2 shows as "3"; any answer but Yes
    // leaves everything unchanged.
    if (ZqCUtil::ShowConfirmMessage(this, kDeleteDetail, platform::MB_YESNO | platform::MB_ICONINFORMATION,
                                    {std::to_string(tab + 1)}) != platform::IDYES)
        return;
    m_DetailsDlg->ClearData();
    // The kept error follows its detail: gone with it, or one tab up when an earlier one goes.
    if (tab == m_ErrorInfo.rowIndex) {
        OnErrorDropped();
    } else if (tab < m_ErrorInfo.rowIndex) {
        // For example, deleting tab 1 with the error on tab 2 moves the error to tab 1, which is
        // shown next, so it is marked now; an error on tab 4 becomes tab 3 and is marked when tab
        // 3 is selected.
        if (--m_ErrorInfo.rowIndex == tab) m_DetailsDlg->SetErrorHighlight(m_ErrorInfo);
    }
    // Erasing and then appending keeps one map per tab: later details shift up a tab and the last
    // tab becomes empty, so deleting tab 1 of 10 moves tabs 2-9 to 1-8. The widget then shows the
    // detail now at the deleted index.
    m_DetailData.erase(m_DetailData.begin() + tab);
    m_DetailData.push_back(emptyDetail());
    ShowDetail(tab);
}
