/*
 * Builds the main screen: guidance text, the tax year as an era and a year, the payer's address,
 * name and phone, a 次へ button, and a file picker with 帳票表示 to preview a finished slip file.
 * controlTable lays out the controls, and itemTable binds eight of them to item keys. kSetup tells
 * ZqCMainScreen which controls act as the path fields and buttons and which handlers they name.
 * GatherItems collects the payer items, InputTarget names the slip input screen, and RouteReturn
 * keeps Return out of the address.
 */
#include "views/main/ZqCA010KGCView.h"

#include <string>

#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"

namespace {

enum ControlId {
    IDC_ERA = 2648,
    IDC_YEAR = 2649,
    IDC_YEAR_LABEL = 2650,
    IDC_ADDRESS_LABEL = 2651,
    IDC_ADDRESS = 2652,
    IDC_NAME_LABEL = 2653,
    IDC_NAME = 2662,
    IDC_PHONE_LABEL = 2654,
    IDC_PHONE1 = 2655,
    IDC_PHONE_DASH1 = 2656,
    IDC_PHONE2 = 2657,
    IDC_PHONE_DASH2 = 2658,
    IDC_PHONE3 = 2659,
    IDC_NEXT = 2664,
    IDC_PREVIEW_PATH = 2660,
    IDC_PREVIEW_REF = 2666,
    IDC_PREVIEW = 2665,
    IDC_CLOSE = 2663,
};

constexpr int kLabelWidth = 210;
constexpr int kFieldWidth = 480;
// The same value as ZqCE090View::kScreenId, the slip input screen.
constexpr int kSlipInput = 2435;

const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    // The era row is built as a ZqCEraComboBox, so GatherItems can read the chosen era through
    // controlAs.
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // Built once on the first call. It ends with a BottomMarker row carrying kMarkerId, the same
    // id handed to kSetup.
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label,
         "この作成ソフトでは、「給与所得の源泉徴収票」に電子署名を付与したXML形式データ（交付用ファイル）\n"
         "の作成を行うことができます。\n"
         "なお、ご利用に当たってはPelmoホームページの使用許諾書及び留意事項等を必ずご確認ください。"},
        {0, ControlKind::Label,
         "※税制改正等により作成ソフトの修正を行う場合がありますので、Pelmoホームページで更新情報を確認し、\n"
         "　常に最新版をダウンロードした上で利用してください。"},
        {0, ControlKind::GroupBox, "【給与所得の源泉徴収票の作成】"},
        {0, ControlKind::Label,
         "「作成年分」を選択し、「支払者情報」を入力して「次へ」をクリックしてください。"},
        {0, ControlKind::Label, "■作成年分", 0, Bold},
        {IDC_ERA, ControlKind::DropDownList, "", 0, 0, 0, eraCombo},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 2, RightAlign | SameLine},
        {IDC_YEAR_LABEL, ControlKind::Label, "年分", 0, SameLine},
        {0, ControlKind::Label, "■支払者情報", 0, Bold},
        {IDC_ADDRESS_LABEL, ControlKind::Label, "住所（居所）又は所在地", 0, 0, kLabelWidth},
        // A multi-line edit takes Return; the screen's key hook keeps it out (RouteReturn).
        {IDC_ADDRESS, ControlKind::MultiLineEdit, "", 200, WantReturn | SameLine, kFieldWidth},
        {IDC_NAME_LABEL, ControlKind::Label, "氏名又は名称", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 60, SameLine, kFieldWidth},
        {IDC_PHONE_LABEL, ControlKind::Label, "電話番号", 0, 0, kLabelWidth},
        {IDC_PHONE1, ControlKind::DigitsEdit, "", 6, SameLine},
        {IDC_PHONE_DASH1, ControlKind::Label, "-", 0, SameLine},
        {IDC_PHONE2, ControlKind::DigitsEdit, "", 4, SameLine},
        {IDC_PHONE_DASH2, ControlKind::Label, "-", 0, SameLine},
        {IDC_PHONE3, ControlKind::DigitsEdit, "", 4, SameLine},
        {IDC_NEXT, ControlKind::Button, "次へ"},
        {0, ControlKind::GroupBox, "【給与所得の源泉徴収票の内容確認】"},
        {0, ControlKind::Label,
         "作成したＸＭＬ形式の給与所得の源泉徴収票の内容を確認することができます。\n"
         "参照ボタンを押下して給与所得の源泉徴収票を選択し、「帳票表示」をクリックしてください。\n"
         "※表示した帳票イメージを出力する場合、表示画面と出力帳票に差異が生じる場合があります。"},
        {0, ControlKind::Label, "給与所得の源泉徴収票ファイルの選択", 0, 0, kLabelWidth},
        {IDC_PREVIEW_PATH, ControlKind::PathEdit, "", 260, SameLine, kFieldWidth},
        {IDC_PREVIEW_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_PREVIEW, ControlKind::Button, "帳票表示", 0, SameLine},
        {IDC_CLOSE, ControlKind::Button, "閉じる"},
        {ZqCA010KGCView::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// Nothing on this screen is ever hidden or disabled.
std::vector<ScreenItemDef> itemTable() {
    // Era 748, year 749, address 750, name 751, phone parts 752-754, and the preview path under 9.
    // The numbers 2, 200, 60, 6, 4, 4 and 260 match the length values of the matching control
    // rows.
    return {
        {ITEMKIND_ERA_COMBO, 748, -1, true, {IDC_ERA}}, {ITEMKIND_EDIT, 749, 2, true, {IDC_YEAR}},
        {ITEMKIND_EDIT, 750, 200, true, {IDC_ADDRESS}}, {ITEMKIND_EDIT, 751, 60, true, {IDC_NAME}},
        {ITEMKIND_EDIT, 752, 6, true, {IDC_PHONE1}},    {ITEMKIND_EDIT, 753, 4, true, {IDC_PHONE2}},
        {ITEMKIND_EDIT, 754, 4, true, {IDC_PHONE3}},    {ITEMKIND_EDIT, 9, 260, true, {IDC_PREVIEW_PATH}},
    };
}

// This screen has no method radio and no CSV path, so those ids are 0 and their handlers null.
const ZqCMainScreen::Setup kSetup = {
    .screenId = ZqCA010KGCView::kScreenId,
    .markerId = ZqCA010KGCView::kMarkerId,
    .className = "ZqCA010KGCView",
    .sourceFile = __FILE__,
    .nextScreenKind = 28,
    .previewScreenKind = 1,
    .methodRadio = 0,
    .csvPath = 0,
    .csvRef = 0,
    .previewPath = IDC_PREVIEW_PATH,
    .previewRef = IDC_PREVIEW_REF,
    .previewButton = IDC_PREVIEW,
    .nextButton = IDC_NEXT,
    .closeButton = IDC_CLOSE,
    .firstFocus = IDC_ERA,
    .nextHandler = "OnBnClickedBA010KGCNext",
    .previewHandler = "OnBnClickedBA010KGCPreviewTokuteiFile",
    .previewRefHandler = "OnBnClickedBA010KGCRefTokuteiFilePath",
    .csvRefHandler = nullptr,
    .methodHandler = nullptr,
    // 令和 and 平成, newest first; every reset selects 令和 again.
    .eraAtStart = "平成",
};

}  // namespace

ZqCA010KGCView::ZqCA010KGCView() : ZqCMainScreen(kSetup, controlTable(), itemTable()) {
    // The address and name get one IME mode; the year and the three phone fields get the other.
    SetImeModes(
        {{IDC_ADDRESS, 1}, {IDC_NAME, 1}, {IDC_YEAR, 0}, {IDC_PHONE1, 0}, {IDC_PHONE2, 0}, {IDC_PHONE3, 0}});
}

DataKeyMap ZqCA010KGCView::GatherItems() const {
    // The name is read once and stored under both 10 and 751, so the two keys always carry the
    // same text.
    const std::string name = text(IDC_NAME);
    // The preview path is not a common item of the run.
    return {
        {1, "KGC"},
        {2, "0"},
        {3, "0"},
        {748, std::to_string(controlAs<ZqCEraComboBox>(IDC_ERA)->GetSelectedEra())},
        {749, text(IDC_YEAR)},
        {750, text(IDC_ADDRESS)},
        {10, name},
        {751, name},
        {752, text(IDC_PHONE1)},
        {753, text(IDC_PHONE2)},
        {754, text(IDC_PHONE3)},
    };
}

void ZqCA010KGCView::StoreChoices() {
    // One delivery file per slip; the certificate kind stays as the last reset left it.
    m_pViewController->SetFileUnit(0);
}

// Returns the slip input screen as the one to open for entry.
int ZqCA010KGCView::InputTarget() const {
    return kSlipInput;
}

bool ZqCA010KGCView::RouteReturn(int controlId) {
    // The address takes no line breaks, and Return in it presses nothing.
    return controlId == IDC_ADDRESS;
}
