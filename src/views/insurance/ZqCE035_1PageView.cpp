/*
 * Builds the first certificate page from three parts: a static control layout, an item table that
 * ties data keys 149-157 to its fields, and the setup handed to the shared page base with ten
 * detail tabs. The kind list is filled from kKinds, whose index is also the list index. A
 * selection change or a page fill therefore looks up the article to show and enables the other
 * article only for the last kind. The three item hooks treat their row's control as the era combo
 * box and keep the era as a number. InitView also refreshes the issuer labels from the common
 * data, and any page above 1 switches to the further-pages screen.
 */
#include "views/insurance/ZqCE035_1PageView.h"

#include <array>
#include <string>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"

namespace {

// Ids of this screen's own controls, besides the ones it shares with the further-pages screen.
enum ControlId {
    IDC_ERA = 2613,
    IDC_YEAR = 2614,
    IDC_NAME = 2615,
    IDC_ADDRESS = 2616,
    IDC_DONOR_ID = 2617,
    IDC_KIND = 2618,
    IDC_OTHER_ARTICLE = 2619,
    IDC_TOTAL = 2621,
    IDC_ISSUER_NAME = 2624,
    IDC_ISSUER_NUMBER = 2625,
    IDC_ISSUE_DATE = 2626,
    IDC_ARTICLE = 2644,
};

// The era list's rows: the era number as the item's text.
constexpr int kEraKind = 4;
// Each labelled row uses these widths, which keep labels in one column and fields in the next.
constexpr int kLabelWidth = 200;
constexpr int kFieldWidth = 460;
// Index of the last entry in kKinds, the one with no article of its own; only this kind enables
// the other-article field.
constexpr int kOtherKind = 8;

// Used by the first four kinds after the blank entry.
const char* const kArticleCommon = "所得税法第78条２項及び法人税法第37条第３項";
// Entry, and the article its choice shows.
const std::array<std::pair<const char*, const char*>, 9> kKinds = {{
    {"", ""},
    {"国に対する寄附金", kArticleCommon},
    {"都道府県、市区町村に対する寄附金", kArticleCommon},
    {"日本赤十字支部に対する寄附金", kArticleCommon},
    {"共同募金会支部に対する寄附金", kArticleCommon},
    {"政党及び政治資金団体に対する寄附金", "所得税法第78条２項及び租税特別措置法第41条の18第２項"},
    {"認定NPO法人等に対する寄附金",
     "所得税法第78条２項、租税特別措置法第41条の18の２第２項及び法人税法第37条第４項（租税特別措置法第66条の1"
     "1の"
     "２第２項により読み替えて適用する場合）"},
    {"公益社団法人又は公益財団法人等に対する寄附金",
     "所得税法第78条２項、租税特別措置法第41条の18の３第１項及び法人税法第37条第３項"},
    {"上記以外の寄附金控除に該当する寄附金", ""},
}};

// Each row gives an id (0 for static text), a kind, a text, a length matching the item table's
// maximum for that field, flags and a width; SameLine places a control beside the previous one.
// The table is built on the first call and shared by every instance.
const std::vector<platform::ControlRow>& controlTable() {
    using P = ZqCE035PageView;
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::NoBorder;
    using platform::NoTabStop;
    using platform::ReadOnly;
    using platform::RightAlign;
    using platform::SameLine;
    // Only the era row takes this factory, so IDC_ERA is a ZqCEraComboBox that controlAs can cast
    // to.
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "電子的受領証明書等の内容を入力してください。"},
        {P::IDC_PAGE_LABEL_TOP, ControlKind::Label, "ページ：", 0, SameLine},
        {P::IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {P::IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {P::IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {IDC_ERA, ControlKind::DropDownList, "", 0, 0, 0, eraCombo},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年分", 0, SameLine},
        {0, ControlKind::Label, "寄附金控除に関する証明書", 0, SameLine | Bold},
        {0, ControlKind::GroupBox, "寄附内容の入力"},
        {0, ControlKind::Label, " 寄附者の氏名", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::MultiLineEdit, "", 200, SameLine, kFieldWidth},
        {0, ControlKind::Label, " 寄附者の住所", 0, 0, kLabelWidth},
        {IDC_ADDRESS, ControlKind::MultiLineEdit, "", 200, SameLine, kFieldWidth},
        {0, ControlKind::Label, " 寄附者ＩＤ", 0, 0, kLabelWidth},
        {IDC_DONOR_ID, ControlKind::Edit, "", 20, SameLine, 240},
        {0, ControlKind::Label, " 寄附の種類", 0, 0, kLabelWidth},
        {IDC_KIND, ControlKind::DropDownList, "", 0, SameLine},
        {0, ControlKind::Label, " 適用条文", 0, 0, kLabelWidth},
        {IDC_ARTICLE, ControlKind::MultiLineEdit, "", 180, SameLine | ReadOnly | NoBorder | NoTabStop, kFieldWidth},
        {0, ControlKind::Label, " 適用条文\n（その他）", 0, 0, kLabelWidth},
        {IDC_OTHER_ARTICLE, ControlKind::MultiLineEdit, "", 180, SameLine | Disabled, kFieldWidth},
        {0, ControlKind::Label, " 年間寄附額", 0, 0, kLabelWidth},
        {IDC_TOTAL, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, 160},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::GroupBox, "寄附の内訳"},
        {P::IDC_DETAIL_TABS, ControlKind::TabBar, "", 0, 0, 660},
        {P::IDC_DELETE_DETAIL, ControlKind::Button, "この内訳を削除"},
        {0, ControlKind::Label, " 証明書発行者名", 0, 0, kLabelWidth},
        {IDC_ISSUER_NAME, ControlKind::Label, "", 0, SameLine, kFieldWidth},
        {0, ControlKind::Label, " 証明書発行者法人番号", 0, 0, kLabelWidth},
        {IDC_ISSUER_NUMBER, ControlKind::Label, "", 0, SameLine, kFieldWidth},
        {0, ControlKind::Label, " 証明書発行年月日", 0, 0, kLabelWidth},
        {IDC_ISSUE_DATE, ControlKind::Label, "", 0, SameLine, kFieldWidth},
        {P::IDC_ADD, ControlKind::Button, "電子的控除証明書等を追加"},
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

// Keys 149-157 in screen order. The read-only article (155) is an item too, so the shown article
// is stored with the page. The era row has kind kEraKind and -1 as its length.
std::vector<ScreenItemDef> itemTable() {
    auto edit = [](DATA_KEY item, int max, int id) {
        return ScreenItemDef{INPUTKIND_EDIT, item, max, true, {id}};
    };
    return {
        ScreenItemDef{kEraKind, 149, -1, true, {IDC_ERA}},
        edit(150, 2, IDC_YEAR),
        edit(151, 200, IDC_NAME),
        edit(152, 200, IDC_ADDRESS),
        edit(153, 20, IDC_DONOR_ID),
        ScreenItemDef{INPUTKIND_LIST, 154, -1, true, {IDC_KIND}},
        edit(155, 180, IDC_ARTICLE),
        edit(156, 180, IDC_OTHER_ARTICLE),
        edit(157, 13, IDC_TOTAL),
    };
}

// Adds this screen's own fields to the shared setup. The four multi-line fields are guarded
// against Enter, the digit and ID fields get IME mode 0, the text fields get mode 1, and focus
// starts on the era.
ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s = ZqCE035PageView::CommonSetup();
    s.screenId = ZqCE035_1PageView::kScreenId;
    s.className = "ZqCE035_1PageView";
    s.screenKind = 6;
    s.enterGuarded = {IDC_NAME, IDC_ARTICLE, IDC_OTHER_ARTICLE, IDC_ADDRESS};
    s.pasteAtSelection = true;
    s.imeModes = {{IDC_YEAR, 0}, {IDC_DONOR_ID, 0}, {IDC_TOTAL, 0},
                  {IDC_NAME, 1}, {IDC_ADDRESS, 1},  {IDC_OTHER_ARTICLE, 1}};
    s.contractorName = 0;  // the donor's name is the certificate's own item
    s.focus = IDC_ERA;
    return s;
}

}  // namespace

// Ten detail tabs; the kind list's change handler is the only handler this screen adds.
ZqCE035_1PageView::ZqCE035_1PageView() : ZqCE035PageView(screenSetup(), controlTable(), itemTable(), 10) {
    onSelChange(
        IDC_KIND, "ZqCE035_1PageView::OnCbnSelchangeKifuType", [this] { OnCbnSelchangeKifuType(); },
        "ZqCE035_1PageView");
}

// Clearing first keeps repeated calls from doubling the list, and inserting at index i keeps the
// list index equal to the kKinds index.
void ZqCE035_1PageView::PrepareControls() {
    clearList(IDC_KIND);
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        insertItem(IDC_KIND, static_cast<int>(i), mb(kKinds[i].first));
}

void ZqCE035_1PageView::InitView(int index) {
    // The era is preset before the base view runs, and the issuer labels are set after it.
    controlAs<ZqCEraComboBox>(IDC_ERA)->SetEra("令和"_mb, false);
    ZqCE035PageView::InitView(index);
    ShowIssuer();
}

bool ZqCE035_1PageView::HandOverPage(int page) {
    // Pages 2 on are the further-pages screen's (a negative page counts as above 1 too).
    if (static_cast<unsigned>(page) <= 1u) return false;
    // Passes this screen as the one being left and keeps the same contractor index, then returns
    // true.
    m_pViewController->SwitchView(kFurtherPageScreen, kScreenId, m_Index);
    return true;
}

void ZqCE035_1PageView::ShowIssuer() {
    DataKeyMap common;
    m_pRezodeCtrl->getCommonData(common);
    // at throws when the common data lacks a key read here; each label text starts with a space.
    setText(IDC_ISSUER_NAME, " " + common.at(10));
    // The corporate number in its four parts; blank when the main screen stored none, so that no
    // number of an earlier run stays.
    std::string number;
    bool any = false;
    for (DATA_KEY key : {4, 5, 6, 7}) {
        auto it = common.find(key);
        if (it != common.end() && !it->second.empty()) any = true;
    }
    // For example, the parts "1234", "5678", "9012" and "3456" show as " 1234 - 5678 - 9012 -
    // 3456".
    if (any) number = " " + common.at(4) + " - " + common.at(5) + " - " + common.at(6) + " - " + common.at(7);
    setText(IDC_ISSUER_NUMBER, number);
    // The date joins the era name for the code in key 14 with the year, month and day from keys
    // 15-17.
    setText(IDC_ISSUE_DATE, " " + ZqCUtil::GetEraNameFromCode(common.at(14)) + " " + common.at(15) +
                                " 年 "_mb + common.at(16) + " 月 "_mb + common.at(17) + " 日"_mb);
}

void ZqCE035_1PageView::ClearItem(const ScreenItemDef& row) {
    // Clearing the era item selects the era list's first entry.
    setCurrentIndex(row.controls.front(), 0);
}

void ZqCE035_1PageView::LoadItem(const ScreenItemDef& row, const std::string& value) {
    // A stored text that is no number ends the display through the catch-all.
    controlAs<ZqCEraComboBox>(row.controls.front())->SelectEra(std::stoi(value));
}

void ZqCE035_1PageView::GatherItem(const ScreenItemDef& row, DataKeyMap& items) const {
    std::string name;
    int era = 0;
    controlAs<ZqCEraComboBox>(row.controls.front())->GetSelection(name, era);
    // The era is stored as decimal text so that LoadItem can read it back. It stays 0 if
    // GetSelection does not set it, and the era name is not used.
    items[row.item] = std::to_string(era);
}

void ZqCE035_1PageView::OnPageFilled(const DataKeyMap& record) {
    // The kind decides the article shown, whatever the stored one reads; the other article can be
    // typed for the last kind only.
    ShowArticle();
    setEnabled(IDC_OTHER_ARTICLE, currentIndex(IDC_KIND) == kOtherKind);
    ZqCE035PageView::OnPageFilled(record);
}

void ZqCE035_1PageView::ShowArticle() {
    const int kind = currentIndex(IDC_KIND);
    // No selection (-1) or an index past the table shows no article; entries 0 and 8 also show
    // none.
    const bool listed = kind >= 0 && kind < static_cast<int>(kKinds.size());
    setText(IDC_ARTICLE, listed ? mb(kKinds[static_cast<std::size_t>(kind)].second) : std::string());
}

void ZqCE035_1PageView::OnCbnSelchangeKifuType() {
    ShowArticle();
    // Any change of the kind discards a typed other article.
    setText(IDC_OTHER_ARTICLE, "");
    setEnabled(IDC_OTHER_ARTICLE, currentIndex(IDC_KIND) == kOtherKind);
}
