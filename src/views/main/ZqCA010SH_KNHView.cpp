/*
 * Builds the main screen for national pension certificates from three tables. controlTable lays
 * out the widgets, itemTable binds each input control to a numbered data key, and kSetup gives the
 * ZqCMainScreen base the ids, screen kinds and handler names it works with. ApplyCreationMethod
 * splits the fields between screen input and CSV input. GatherItems packs the field values under
 * the itemTable keys, and StoreChoices and InputTarget give the controller and the next screen
 * their values. With only the method radio group on screen, RouteTab needs nothing beyond the
 * base's empty-method rule.
 */
#include "views/main/ZqCA010SH_KNHView.h"

#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"

namespace {

// These ids are shared by controlTable, itemTable, kSetup and the overrides, so renumbering one
// means checking all of them.
enum ControlId {
    IDC_METHOD_SCREEN = 2785,
    IDC_METHOD_CSV = 2786,
    IDC_ISSUER_LABEL = 2787,
    IDC_ISSUER = 2780,
    IDC_BODY_LABEL = 2788,
    IDC_BODY = 2781,
    IDC_DATE_LABEL = 2789,
    IDC_ERA = 2977,
    IDC_YEAR = 2978,
    IDC_MONTH = 2783,
    IDC_DAY = 2784,
    IDC_CSV_NOTE = 2790,
    IDC_CSV_LABEL = 2791,
    IDC_CSV_PATH = 2778,
    IDC_CSV_REF = 2777,
    IDC_NEXT = 2776,
    IDC_PREVIEW_PATH = 2772,
    IDC_PREVIEW_REF = 2773,
    IDC_PREVIEW = 2774,
    IDC_CLOSE = 2775,
    IDC_BOTTOM = 2792,
};

// The preview path sits on a line of its own and spans both widths: 150 + 480 = 630.
constexpr int kLabelWidth = 150;
constexpr int kPathWidth = 480;
constexpr int kInputScreen = 2441;

// Built once into a function-local static and returned by reference. Each input row's length
// matches the one itemTable gives the same control, for example 200 for the issuer and 260 for
// both paths.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::GroupStart;
    using platform::RightAlign;
    using platform::SameLine;
    // The era drop-down must be a ZqCEraComboBox because GatherItems casts IDC_ERA to that type.
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label,
         "この作成ソフトでは、「社会保険料（国民年金保険料等）控除証明書」の電子的控除証明書等に電子署名を付"
         "与した\n"
         "XML形式データ（交付用ファイル）の作成を行うことができます。\n"
         "なお、ご利用に当たってはPelmoホームページの使用許諾書及び留意事項等を必ずご確認ください。"},
        {0, ControlKind::Label,
         "※税制改正等により作成ソフトの修正を行う場合がありますので、Pelmoホームページで更新情報を確認し、\n"
         "　常に最新版をダウンロードした上で利用してください。"},
        {0, ControlKind::GroupBox, "【社会保険料（国民年金保険料等）控除証明書の作成】"},
        {0, ControlKind::Label, "「作成方法」を選択して「次へ」をクリックしてください。"},
        {0, ControlKind::Label, "■作成方法", 0, Bold},
        {IDC_METHOD_SCREEN, ControlKind::Radio, "画面に入力して１件ずつ作成する。", 0, GroupStart},
        {IDC_METHOD_CSV, ControlKind::Radio, "CSVファイルを入力して一括で作成する。"},
        {IDC_ISSUER_LABEL, ControlKind::Label, "発行者", 0, 0, kLabelWidth},
        {IDC_ISSUER, ControlKind::Edit, "", 200, SameLine, kPathWidth},
        {IDC_BODY_LABEL, ControlKind::Label, "発行団体", 0, 0, kLabelWidth},
        {IDC_BODY, ControlKind::Edit, "", 200, SameLine, kPathWidth},
        {IDC_DATE_LABEL, ControlKind::Label, "証明日", 0, 0, kLabelWidth},
        {IDC_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, eraCombo},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_DAY, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "日", 0, SameLine},
        {IDC_CSV_NOTE, ControlKind::Label,
         "※CSVファイルの形式については、Pelmoホームページの「CSVによる電子的控除証明書等の作成について」\n"
         "　をご確認ください。なお、CSVファイルの容量によっては読み込みに時間がかかることがあります。"},
        {IDC_CSV_LABEL, ControlKind::Label, "CSVファイルの選択", 0, 0, kLabelWidth},
        {IDC_CSV_PATH, ControlKind::PathEdit, "", 260, SameLine, kPathWidth},
        {IDC_CSV_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_NEXT, ControlKind::Button, "次へ"},
        {0, ControlKind::GroupBox, "【社会保険料（国民年金保険料等）控除証明書の内容確認】"},
        {0, ControlKind::Label,
         "作成したＸＭＬ形式の社会保険料（国民年金保険料等）控除証明書の内容を確認することができます。\n"
         "参照ボタンを押下して社会保険料（国民年金保険料等）控除証明書を選択し、「帳票表示」をクリックしてく"
         "ださい。\n"
         "※表示した帳票イメージを出力する場合、表示画面と出力帳票に差異が生じる場合があります。"},
        // The label is too long to share the line with the path and its two buttons.
        {0, ControlKind::Label, "社会保険料（国民年金保険料等）控除証明書ファイルの選択"},
        {IDC_PREVIEW_PATH, ControlKind::PathEdit, "", 260, 0, kLabelWidth + kPathWidth},
        {IDC_PREVIEW_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_PREVIEW, ControlKind::Button, "帳票表示", 0, SameLine},
        {IDC_CLOSE, ControlKind::Button, "閉じる"},
        {IDC_BOTTOM, ControlKind::BottomMarker},
    };
    return rows;
}

// Keys 37 to 42 are this screen's own fields, 8 and 9 are the CSV and preview paths, and the
// reference button carries key 0. The length column is -1 where no limit applies.
std::vector<ScreenItemDef> itemTable() {
    return {
        {ITEMKIND_RADIO_GROUP, 2, -1, true, {IDC_METHOD_SCREEN, IDC_METHOD_CSV}},
        {ITEMKIND_EDIT, 37, 200, false, {IDC_ISSUER}},
        {ITEMKIND_EDIT, 38, 200, false, {IDC_BODY}},
        {ITEMKIND_ERA_COMBO, 39, -1, false, {IDC_ERA}},
        {ITEMKIND_EDIT, 40, 2, false, {IDC_YEAR}},
        {ITEMKIND_EDIT, 41, 2, false, {IDC_MONTH}},
        {ITEMKIND_EDIT, 42, 2, false, {IDC_DAY}},
        {ITEMKIND_EDIT, 8, 260, false, {IDC_CSV_PATH}},
        {ITEMKIND_BUTTON, 0, -1, false, {IDC_CSV_REF}},
        {ITEMKIND_EDIT, 9, 260, true, {IDC_PREVIEW_PATH}},
    };
}

// markerId names the BottomMarker row that closes controlTable. firstFocus is the screen-input
// radio, the first input on the screen.
const ZqCMainScreen::Setup kSetup = {
    .screenId = ZqCA010SH_KNHView::kScreenId,
    .markerId = IDC_BOTTOM,
    .className = "ZqCA010SH_KNHView",
    .sourceFile = __FILE__,
    .nextScreenKind = 31,
    .previewScreenKind = 1,
    .methodRadio = IDC_METHOD_SCREEN,
    .csvPath = IDC_CSV_PATH,
    .csvRef = IDC_CSV_REF,
    .previewPath = IDC_PREVIEW_PATH,
    .previewRef = IDC_PREVIEW_REF,
    .previewButton = IDC_PREVIEW,
    .nextButton = IDC_NEXT,
    .closeButton = IDC_CLOSE,
    .firstFocus = IDC_METHOD_SCREEN,
    .nextHandler = "OnBnClickedBA010SH_KNHNext",
    .previewHandler = "OnBnClickedBA010SH_KNHPreviewTokuteiFile",
    .previewRefHandler = "OnBnClickedBA010SH_KNHRefTokuteiFilePath",
    .csvRefHandler = "OnBnClickedBA010SH_KNHRefCsvFilePath",
    .methodHandler = "OnBnClickedRbA010SH_KNHMakeKinds",
    // An empty entry, 令和 and 平成; every reset shows the empty one.
    .eraAtStart = "平成",
    .eraWithBlank = true,
};

}  // namespace

// The base constructor takes the three tables, and the IME modes are applied after it returns.
ZqCA010SH_KNHView::ZqCA010SH_KNHView() : ZqCMainScreen(kSetup, controlTable(), itemTable()) {
    // Unlike the CSV path, the preview path switches the input method off.
    SetImeModes(
        {{IDC_ISSUER, 1}, {IDC_BODY, 1}, {IDC_YEAR, 0}, {IDC_MONTH, 0}, {IDC_DAY, 0}, {IDC_PREVIEW_PATH, 0}});
}

// The first list is the screen-input fields and the second the CSV-input controls; the method
// radios stay outside both lists.
void ZqCA010SH_KNHView::ApplyCreationMethod() {
    EnableForMethod({IDC_ISSUER, IDC_BODY, IDC_ERA, IDC_YEAR, IDC_MONTH, IDC_DAY},
                    {IDC_CSV_PATH, IDC_CSV_REF});
    // A single field's colour goes; the method radios' and the preview path's stay.
    ClearErrorHighlightExcept({IDC_PREVIEW_PATH, IDC_METHOD_SCREEN});
}

// Keys match itemTable; key 1 is a fixed kind code and key 3 a fixed 0. The method index is -1
// until a method radio is checked. The preview path, key 9, is not part of the map.
DataKeyMap ZqCA010SH_KNHView::GatherItems() const {
    return {
        {1, "005"},
        {2, std::to_string(radioValue(IDC_METHOD_SCREEN))},
        {3, "0"},
        {37, text(IDC_ISSUER)},
        {38, text(IDC_BODY)},
        {39, std::to_string(controlAs<ZqCEraComboBox>(IDC_ERA)->GetSelectedEra())},
        {40, text(IDC_YEAR)},
        {41, text(IDC_MONTH)},
        {42, text(IDC_DAY)},
        {8, text(IDC_CSV_PATH)},
    };
}

// One delivery file per certificate, of the national pension kind.
void ZqCA010SH_KNHView::StoreChoices() {
    m_pViewController->SetFileUnit(0);
    m_pViewController->SetKind(5);
}

int ZqCA010SH_KNHView::InputTarget() const {
    return kInputScreen;
}

// Only the base's empty-method rule applies here, because this screen has no second radio group to
// steer into.
bool ZqCA010SH_KNHView::RouteTab(bool shift, int controlId) {
    return RouteTabToEmptyMethod(shift, controlId);
}
