/*
 * Lays out the premium certificate page and binds its inputs to item keys 1090-1110 through
 * itemTable, then hands the layout, the items and the screen setup to ZqCEraInputView.
 * ShowCommonItems reads the main screen's items: item 43 relabels the identifier and enables
 * either the contract and payment section or the breakdown button, and items 44-48 fill the date
 * and the issuer. GatherExtraItems adds those common items to the page's own before the check. The
 * breakdown button opens CZqCE111Dlg through RunDetailDialog.
 */
#include "views/pension_mutual/ZqCE110View.h"

#include <QLineEdit>

#include "platform/Cp932.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/pension_mutual/CZqCE111Dlg.h"
#include "views/pension_mutual/ZqCBoxedTextFilter.h"

namespace {

// The page controls at the top and bottom come in pairs that screenSetup passes together; the
// bottom ones start hidden.
enum ControlId {
    IDC_PAGE_LABEL_TOP = 3087,
    IDC_PAGE_TOP = 3084,
    IDC_PREV_TOP = 3056,
    IDC_NEXT_TOP = 3061,
    IDC_ERA = 3085,
    IDC_YEAR = 3078,
    IDC_NAME = 3069,
    IDC_ADDRESS = 3062,
    IDC_NUMBER_LABEL = 3137,
    IDC_NUMBER = 3064,
    IDC_UNIQUE_CODE = 3081,
    IDC_TAX_YEAR = 3090,
    IDC_PAID_MONTH = 3070,
    IDC_PAID = 3071,
    IDC_DUE_FROM = 3077,
    IDC_DUE_TO = 3076,
    IDC_DUE = 3075,
    IDC_TOTAL = 3080,
    IDC_PREPAID_DISCOUNT = 3074,
    IDC_CONTRACT_ERA = 3082,
    IDC_CONTRACT_YEAR = 3067,
    IDC_CONTRACT_MONTH = 3066,
    IDC_CONTRACT_DAY = 3065,
    IDC_MONTHLY = 3068,
    IDC_PAY_METHOD = 3072,
    IDC_PAY_MONTH = 3073,
    IDC_BREAKDOWN = 3059,
    IDC_REMARKS = 3063,
    IDC_DATE = 3138,
    IDC_ISSUER = 3150,
    IDC_ADD = 3054,
    IDC_DELETE = 3053,
    IDC_PAGE_LABEL_BOTTOM = 3086,
    IDC_PAGE_BOTTOM = 3083,
    IDC_PREV_BOTTOM = 3055,
    IDC_NEXT_BOTTOM = 3060,
    IDC_CONFIRM_LIST = 3104,
    IDC_MAIN = 3058,
    IDC_COMPLETE = 3057,
};

// Width of the caption column, so that every input line starts at the same position.
constexpr int kLabelWidth = 150;
// Width shared by every yen amount field.
constexpr int kAmountWidth = 170;

// Open for a small-enterprise mutual aid (item 43 "1"), closed for an individual pension ("2"),
// which opens the breakdown button instead.
constexpr int kMutualAidSection[] = {IDC_CONTRACT_ERA, IDC_CONTRACT_YEAR, IDC_CONTRACT_MONTH,
                                     IDC_CONTRACT_DAY, IDC_MONTHLY,       IDC_PAY_METHOD,
                                     IDC_PAY_MONTH};

// Built once. Each row gives an id (0 for static text), a kind and a caption; for each input, the
// next number equals the item's maximum in itemTable, and then come flags and width. SameLine
// continues the previous line, and the list ends with the bottom marker kMarkerId.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::Hidden;
    using platform::NoBorder;
    using platform::NoTabStop;
    using platform::ReadOnly;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    // Both era lists are created as ZqCEraComboBox so that PrepareControls can cast them and set
    // their starting era.
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // IDC_DATE's caption is only a placeholder, and IDC_ISSUER is a read-only box outside the tab
    // order; ShowCommonItems fills both.
    static const std::vector<platform::ControlRow> rows = {
        {IDC_PAGE_LABEL_TOP, ControlKind::Label, "ページ："},
        {IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {0, ControlKind::Label, "小規模企業共済等掛金控除証明書の内容を入力してください。"},
        {IDC_ERA, ControlKind::DropDownList, "", 0, 0, 0, eraCombo},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年分", 0, SameLine},
        {0, ControlKind::Label, "小規模企業共済等掛金控除証明書", 0, SameLine | Bold},
        {0, ControlKind::GroupBox, "小規模企業共済等掛金控除証明書　内容の入力"},
        {0, ControlKind::Label, " 氏名", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::MultiLineEdit, "", 200, SameLine},
        {0, ControlKind::Label, " 住所", 0, 0, kLabelWidth},
        {IDC_ADDRESS, ControlKind::MultiLineEdit, "", 400, SameLine},
        {IDC_NUMBER_LABEL, ControlKind::Label, " 共済契約者番号", 0, 0, kLabelWidth},
        {IDC_NUMBER, ControlKind::Edit, "", 30, SameLine},
        {0, ControlKind::Label, " ユニークコード", 0, 0, kLabelWidth},
        {IDC_UNIQUE_CODE, ControlKind::Edit, "", 40, SameLine},
        {IDC_TAX_YEAR, ControlKind::Label, "　　　　", 0, 0, 80},
        {0, ControlKind::Label, "年　中に払い込まれた掛金を以下のとおり証明します。", 0, SameLine},
        {0, ControlKind::Label, "払込済額（　　　　　～", 0, 0, kLabelWidth},
        {IDC_PAID_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月）", 0, SameLine},
        {IDC_PAID, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "払込予定額（", 0, 0, kLabelWidth},
        {IDC_DUE_FROM, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月　～", 0, SameLine},
        {IDC_DUE_TO, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月）", 0, SameLine},
        {IDC_DUE, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "控除合計額", 0, 0, kLabelWidth},
        {IDC_TOTAL, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "前納減額金", 0, 0, kLabelWidth},
        {IDC_PREPAID_DISCOUNT, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::GroupBox, "小規模企業共済掛金に関する事項"},
        {0, ControlKind::Label, "契約年月日", 0, 0, kLabelWidth},
        {IDC_CONTRACT_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, eraCombo},
        {IDC_CONTRACT_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_CONTRACT_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_CONTRACT_DAY, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, "掛金月額", 0, 0, kLabelWidth},
        {IDC_MONTHLY, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "払込方法", 0, 0, kLabelWidth},
        {IDC_PAY_METHOD, ControlKind::Edit, "", 30, SameLine, 260},
        {0, ControlKind::Label, "払込月", 0, 0, kLabelWidth},
        {IDC_PAY_MONTH, ControlKind::Edit, "", 30, SameLine, 260},
        {0, ControlKind::GroupBox, "個人型確定拠出年金に関する事項"},
        {IDC_BREAKDOWN, ControlKind::Button, "掛金額の内訳の入力"},
        {0, ControlKind::Label, "　備考", 0, 0, kLabelWidth},
        {IDC_REMARKS, ControlKind::MultiLineEdit, "", 600, SameLine | WantReturn},
        {IDC_DATE, ControlKind::Label, "令和３　年　４月　５日", 0, RightAlign, 560},
        {IDC_ISSUER, ControlKind::MultiLineEdit, "", 0, ReadOnly | NoBorder | NoTabStop},
        {IDC_ADD, ControlKind::Button, "電子的控除証明書等を追加", 0, Hidden | Disabled},
        {IDC_DELETE, ControlKind::Button, "この電子的証明書等を削除", 0, SameLine | Hidden},
        {IDC_PAGE_LABEL_BOTTOM, ControlKind::Label, "ページ：", 0, SameLine | Hidden},
        {IDC_PAGE_BOTTOM, ControlKind::DropDownList, "", 0, SameLine | Hidden},
        {IDC_PREV_BOTTOM, ControlKind::Button, "前ページ", 0, SameLine | Hidden | Disabled},
        {IDC_NEXT_BOTTOM, ControlKind::Button, "次ページ", 0, SameLine | Hidden | Disabled},
        {IDC_CONFIRM_LIST, ControlKind::Button, "電子的控除証明書等確認一覧画面へ戻る"},
        {IDC_MAIN, ControlKind::Button, "メイン画面へ戻る", 0, SameLine | Hidden},
        {IDC_COMPLETE, ControlKind::Button, "作成完了", 0, SameLine},
        {ZqCE110View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// One entry per stored item: edits carry their maximum length and eras use ROW_ERA with -1. The
// keys run 1090-1110 in order, so the unique code, 1110, comes last even though its control sits
// above the amounts.
std::vector<ScreenItemDef> itemTable() {
    auto edit = [](DATA_KEY item, int max, int id) {
        return ScreenItemDef{INPUTKIND_EDIT, item, max, true, {id}};
    };
    auto era = [](DATA_KEY item, int id) {
        return ScreenItemDef{ZqCEraInputView::ROW_ERA, item, -1, true, {id}};
    };
    return {
        era(1090, IDC_ERA),
        edit(1091, 2, IDC_YEAR),
        edit(1092, 200, IDC_NAME),
        edit(1093, 400, IDC_ADDRESS),
        edit(1094, 30, IDC_NUMBER),
        edit(1095, 2, IDC_PAID_MONTH),
        edit(1096, 15, IDC_PAID),
        edit(1097, 2, IDC_DUE_FROM),
        edit(1098, 2, IDC_DUE_TO),
        edit(1099, 15, IDC_DUE),
        edit(1100, 15, IDC_TOTAL),
        edit(1101, 15, IDC_PREPAID_DISCOUNT),
        era(1102, IDC_CONTRACT_ERA),
        edit(1103, 2, IDC_CONTRACT_YEAR),
        edit(1104, 2, IDC_CONTRACT_MONTH),
        edit(1105, 2, IDC_CONTRACT_DAY),
        edit(1106, 15, IDC_MONTHLY),
        edit(1107, 30, IDC_PAY_METHOD),
        edit(1108, 30, IDC_PAY_MONTH),
        edit(1109, 600, IDC_REMARKS),
        edit(1110, 40, IDC_UNIQUE_CODE),
    };
}

ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s{};
    s.screenId = ZqCE110View::kScreenId;
    s.markerId = ZqCE110View::kMarkerId;
    s.className = "ZqCE110View";
    s.handlerCode = "E110";
    s.screenKind = 36;
    // Each navigation entry pairs the top control with its bottom twin; the seventh slot is 0.
    s.ids = {{IDC_PAGE_LABEL_TOP, IDC_PAGE_LABEL_BOTTOM},
             {IDC_PAGE_TOP, IDC_PAGE_BOTTOM},
             {IDC_PREV_TOP, IDC_PREV_BOTTOM},
             {IDC_NEXT_TOP, IDC_NEXT_BOTTOM},
             IDC_ADD,
             IDC_DELETE,
             0,
             IDC_CONFIRM_LIST,
             IDC_MAIN,
             IDC_COMPLETE};
    s.deleteNoun = "本控除証明書等";
    s.errorTitle = kErrorBoxTitle;
    s.limit.anyUnit = 10000;
    s.enterGuarded = {IDC_NAME, IDC_ADDRESS};
    // Digit fields get IME mode 0, like the year boxes on the payment-status page, and the text
    // fields in the next loop get mode 1.
    for (int id :
         {IDC_YEAR, IDC_PAID_MONTH, IDC_PAID, IDC_DUE_FROM, IDC_DUE_TO, IDC_DUE, IDC_TOTAL,
          IDC_PREPAID_DISCOUNT, IDC_CONTRACT_YEAR, IDC_CONTRACT_MONTH, IDC_CONTRACT_DAY, IDC_MONTHLY})
        s.imeModes.emplace_back(id, 0);
    for (int id :
         {IDC_NAME, IDC_ADDRESS, IDC_NUMBER, IDC_UNIQUE_CODE, IDC_PAY_METHOD, IDC_PAY_MONTH, IDC_REMARKS})
        s.imeModes.emplace_back(id, 1);
    s.contractorName = 0;
    // Focus starts on the era of the year the certificate covers.
    s.focus = IDC_ERA;
    return s;
}

}  // namespace

ZqCE110View::ZqCE110View()
    : ZqCEraInputView(screenSetup(), controlTable(), itemTable(), kMainScreenId,
                      {IDC_ERA, IDC_YEAR, IDC_TAX_YEAR}) {
    // Only the breakdown button needs a handler here; the page and navigation buttons are wired
    // through screenSetup's ids.
    onClicked(
        IDC_BREAKDOWN, "ZqCE110View::OnBnClickedBE110KakekinUchiwake",
        [this] { OnBnClickedBE110KakekinUchiwake(); }, "ZqCE110View");
    // Payment method and month end where their boxes end.
    for (int id : {IDC_PAY_METHOD, IDC_PAY_MONTH}) new ZqCBoxedTextFilter(controlAs<QLineEdit>(id), false);
}

void ZqCE110View::PrepareControls() {
    // The certificate year starts on 平成 and the contract date on 昭和.
    controlAs<ZqCEraComboBox>(IDC_ERA)->SetEra("平成"_mb, true);
    controlAs<ZqCEraComboBox>(IDC_CONTRACT_ERA)->SetEra("昭和"_mb, true);
}

void ZqCE110View::ShowCommonItems(const DataKeyMap& common) {
    // Item 43 is the premium kind: "1" for small-enterprise mutual aid and "2" for an individual
    // pension.
    const std::string kind = CommonItem(common, 43);
    if (kind == "1" || kind == "2") {
        const bool mutualAid = kind == "1";
        // For kind "2", the label reads 基礎年金番号, the seven contract and payment controls are
        // disabled, and 掛金額の内訳の入力 is enabled; kind "1" does the reverse.
        setCaption(IDC_NUMBER_LABEL, mutualAid ? " 共済契約者番号" : " 基礎年金番号");
        for (int id : kMutualAidSection) setEnabled(id, mutualAid);
        setEnabled(IDC_BREAKDOWN, !mutualAid);
    } else {
        // An unknown kind names neither identifier and leaves the sections as they are.
        setText(IDC_NUMBER_LABEL, "");
    }
    // Items 44-47 are turned into the issue date through EraDate, replacing the placeholder
    // caption.
    setText(IDC_DATE, EraDate(CommonItem(common, 44), CommonItem(common, 45), CommonItem(common, 46),
                              CommonItem(common, 47)));
    // Item 48 fills the read-only issuer box.
    setText(IDC_ISSUER, CommonItem(common, 48));
}

void ZqCE110View::GatherExtraItems(DataKeyMap& items) {
    // The check needs the premium kind; the page's own items win.
    DataKeyMap common = CommonData();
    // The insert keeps any key already in items, so common items only fill keys the page does not
    // have.
    items.insert(common.begin(), common.end());
}

void ZqCE110View::OnBnClickedBE110KakekinUchiwake() {
    // The monthly breakdown of an individual pension is entered in CZqCE111Dlg, which
    // RunDetailDialog opens from this page.
    RunDetailDialog<CZqCE111Dlg>();
}
