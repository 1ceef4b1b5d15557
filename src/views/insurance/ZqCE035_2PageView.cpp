/*
 * Builds the further-pages screen of a certificate: a header whose era and year are read-only
 * labels, twenty detail tabs, and no item table of its own, so the page's data goes only through
 * the shared detail tabs. InitView reads the page record to show the tax year, and selecting page
 * 1 switches back to the first-page screen.
 */
#include "views/insurance/ZqCE035_2PageView.h"

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "views/framework/ZqCViewController.h"

namespace {

// These are display labels only: the tax year is shown here but not edited.
enum ControlId {
    IDC_ERA = 2627,
    IDC_YEAR = 2628,
};

// Twenty tabs stand side by side, none behind a scroll button.
constexpr int kTabsWidth = 1280;

const std::vector<platform::ControlRow>& controlTable() {
    using P = ZqCE035PageView;
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::RightAlign;
    using platform::SameLine;
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "電子的受領証明書等の内容を入力してください。"},
        {P::IDC_PAGE_LABEL_TOP, ControlKind::Label, "ページ：", 0, SameLine},
        {P::IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {P::IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {P::IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {IDC_ERA, ControlKind::Label, "", 0, RightAlign, 60},
        {IDC_YEAR, ControlKind::Label, "", 0, SameLine | RightAlign, 40},
        {0, ControlKind::Label, "年分", 0, SameLine},
        {0, ControlKind::Label, "寄附金控除に関する証明書", 0, SameLine | Bold},
        {0, ControlKind::GroupBox, "寄附の内訳"},
        {P::IDC_DETAIL_TABS, ControlKind::TabBar, "", 0, 0, kTabsWidth},
        {P::IDC_DELETE_DETAIL, ControlKind::Button, "この内訳を削除"},
        {P::IDC_ADD, ControlKind::Button, "電子的控除証明書等を追加", 0, Disabled},
        {P::IDC_DELETE, ControlKind::Button, "この電子的控除証明書等を削除", 0, SameLine},
        {P::IDC_PAGE_LABEL_BOTTOM, ControlKind::Label, "ページ：", 0, SameLine},
        {P::IDC_PAGE_BOTTOM, ControlKind::DropDownList, "", 0, SameLine},
        {P::IDC_PREV_BOTTOM, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {P::IDC_NEXT_BOTTOM, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {P::IDC_CREATE_LIST, ControlKind::Button, "電子的控除証明書等作成一覧画面へ戻る"},
        {P::IDC_COMPLETE, ControlKind::Button, "作成完了", 0, SameLine},
        {P::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s = ZqCE035PageView::CommonSetup();
    s.screenId = ZqCE035_2PageView::kScreenId;
    s.className = "ZqCE035_2PageView";
    s.screenKind = 7;
    s.contractorName = 0;
    // Focus starts on the tab bar, since the header here takes no input.
    s.focus = ZqCE035PageView::IDC_DETAIL_TABS;
    return s;
}

}  // namespace

// An empty item list and twenty detail tabs.
ZqCE035_2PageView::ZqCE035_2PageView() : ZqCE035PageView(screenSetup(), controlTable(), {}, 20) {}

void ZqCE035_2PageView::InitView(int index) {
    ZqCE035PageView::InitView(index);
    // Page 1 went back to the first-page screen.
    if (m_Index < 1) return;
    DataKeyMap record;
    // A failed read records a failure, traces it and shows a system error, leaving the year labels
    // as they were.
    if (!m_pRezodeCtrl->getDeduclListData(m_Index, record)) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("SYSTEMERROR: 2ページ目データ取得失敗"_mb, 0);
        ShowSystemError();
        return;
    }
    // The certificate's tax year is its first page's: the data list adds it to every page read.
    setText(IDC_ERA, "令和"_mb);
    // Key 150 is the year field in the first page's item table; at throws if the record lacks it.
    setText(IDC_YEAR, record.at(150));
}

bool ZqCE035_2PageView::HandOverPage(int page) {
    // Only page 1 goes back to the first-page screen; every other page, including 0 and negatives,
    // stays on this screen.
    if (page != 1) return false;
    m_pViewController->SwitchView(kFirstPageScreen, kScreenId, m_Index);
    return true;
}
