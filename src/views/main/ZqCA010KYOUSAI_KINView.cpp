/*
 * Builds the main screen for small-enterprise mutual-aid certificates from three tables.
 * controlTable lays out the widgets row by row, itemTable binds each input control to a numbered
 * data key, and kSetup gives the ZqCMainScreen base the ids, screen kinds and handler names it
 * works with. PrepareControls and ResetControls adjust checked and enabled states after the base
 * has run its own step. ApplyCreationMethod splits the fields between screen input and CSV input.
 * GatherItems packs the values under the itemTable keys, and StoreChoices and InputTarget feed the
 * controller and the next screen. RouteTab steers Tab into radio groups that have no choice yet.
 */
#include "views/main/ZqCA010KYOUSAI_KINView.h"

#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"

namespace {

// These ids are shared by controlTable, itemTable, kSetup and every override below, so renumbering
// one means checking all of them.
enum ControlId {
    IDC_METHOD_SCREEN = 3036,
    IDC_METHOD_CSV = 3037,
    IDC_TYPE_SMALL_ENTERPRISE = 3048,
    IDC_TYPE_IDECO = 3049,
    IDC_DATE_LABEL = 3038,
    IDC_ERA = 3039,
    IDC_YEAR = 3103,
    IDC_MONTH = 3041,
    IDC_DAY = 3042,
    IDC_ISSUER_LABEL = 3050,
    IDC_ISSUER = 3051,
    IDC_CSV_NOTE = 3043,
    IDC_CSV_LABEL = 3044,
    IDC_CSV_PATH = 3045,
    IDC_CSV_REF = 3046,
    IDC_NEXT = 3092,
    IDC_PREVIEW_PATH = 3031,
    IDC_PREVIEW_REF = 3032,
    IDC_PREVIEW = 3033,
    IDC_CLOSE = 3034,
    IDC_BOTTOM = 3035,
};

// kLabelWidth sets the left label column, and kPathWidth is shared by both path edits and the
// issuer edit.
constexpr int kLabelWidth = 300;
constexpr int kPathWidth = 420;
constexpr int kInputScreen = 3041;

// The table is built once into a function-local static and returned by reference, so each view
// instance shares it. A row holds the id (0 for fixed text), the kind and the caption. It then
// holds a length that matches the one itemTable gives the same control, the flags, a width and an
// optional widget factory.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::GroupStart;
    using platform::RightAlign;
    using platform::SameLine;
    // Makes IDC_ERA a ZqCEraComboBox. GatherItems casts that control to this type, so the factory
    // and the cast must stay in agreement.
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    static const std::vector<platform::ControlRow> rows = {
        // "交換用ファイル" stands as the screen has always said it.
        {0, ControlKind::Label,
         "この作成ソフトでは、「小規模企業共済等掛金控除証明書」の電子的控除証明書等に電子署名を付与した\n"
         "XML形式データ（交換用ファイル）の作成を行うことができます。\n"
         "なお、ご利用に当たってはPelmoホームページの使用許諾書及び留意事項等を必ずご確認ください。"},
        {0, ControlKind::Label,
         "※税制改正等により作成ソフトの修正を行う場合がありますので、Pelmoホームページで更新情報を確認し、\n"
         "　常に最新版をダウンロードした上で利用してください。"},
        {0, ControlKind::GroupBox, "【小規模企業共済等掛金控除証明書の作成】"},
        {0, ControlKind::Label, "「作成方法」を選択して「次へ」をクリックしてください。"},
        {0, ControlKind::Label, "■作成方法", 0, Bold},
        {IDC_METHOD_SCREEN, ControlKind::Radio, "画面に入力して１件ずつ作成する。", 0, GroupStart},
        {IDC_METHOD_CSV, ControlKind::Radio, "CSVファイルを入力して一括で作成する。"},
        {0, ControlKind::Label, "掛金種別", 0, 0, kLabelWidth},
        {IDC_TYPE_SMALL_ENTERPRISE, ControlKind::Radio, "小規模企業共済掛金", 0, GroupStart | SameLine},
        {IDC_TYPE_IDECO, ControlKind::Radio, "個人型確定拠出年金（iDeCo）", 0, SameLine},
        {IDC_DATE_LABEL, ControlKind::Label, "証明日", 0, 0, kLabelWidth},
        {IDC_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, eraCombo},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_DAY, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "日", 0, SameLine},
        {IDC_ISSUER_LABEL, ControlKind::Label, "発行者", 0, 0, kLabelWidth},
        {IDC_ISSUER, ControlKind::Edit, "", 200, SameLine, kPathWidth},
        {IDC_CSV_NOTE, ControlKind::Label,
         "※CSVファイルの形式については、Pelmoホームページの「CSVによる電子的控除証明書等の作成について」\n"
         "　をご確認ください。なお、CSVファイルの容量によっては読み込みに時間がかかることがあります。"},
        {IDC_CSV_LABEL, ControlKind::Label, "CSVファイルの選択", 0, 0, kLabelWidth},
        {IDC_CSV_PATH, ControlKind::PathEdit, "", 260, SameLine, kPathWidth},
        {IDC_CSV_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_NEXT, ControlKind::Button, "次へ"},
        {0, ControlKind::GroupBox, "【小規模企業共済等掛金控除証明書の内容確認】"},
        {0, ControlKind::Label,
         "作成したＸＭＬ形式の小規模企業共済等掛金控除証明書の内容を確認することができます。\n"
         "参照ボタンを押下して小規模企業共済等掛金控除証明書を選択し、「帳票表示」をクリックしてください。\n"
         "※表示した帳票イメージを出力する場合、表示画面と出力帳票に差異が生じる場合があります。"},
        {0, ControlKind::Label, "小規模企業共済等掛金控除証明書ファイルの選択", 0, 0, kLabelWidth},
        {IDC_PREVIEW_PATH, ControlKind::PathEdit, "", 260, SameLine, kPathWidth},
        {IDC_PREVIEW_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_PREVIEW, ControlKind::Button, "帳票表示", 0, SameLine},
        {IDC_CLOSE, ControlKind::Button, "閉じる"},
        {IDC_BOTTOM, ControlKind::BottomMarker},
    };
    return rows;
}

// Each row holds an item kind, the data key that GatherItems also uses, a length (-1 where none
// applies), a flag and the controls it covers. The flag is set for the radio groups and the
// preview path. The CSV reference button carries key 0.
std::vector<ScreenItemDef> itemTable() {
    return {
        {ITEMKIND_RADIO_GROUP, 2, -1, true, {IDC_METHOD_SCREEN, IDC_METHOD_CSV}},
        {ITEMKIND_RADIO_GROUP, 43, -1, true, {IDC_TYPE_SMALL_ENTERPRISE, IDC_TYPE_IDECO}},
        {ITEMKIND_ERA_COMBO, 44, -1, false, {IDC_ERA}},
        {ITEMKIND_EDIT, 45, 2, false, {IDC_YEAR}},
        {ITEMKIND_EDIT, 46, 2, false, {IDC_MONTH}},
        {ITEMKIND_EDIT, 47, 2, false, {IDC_DAY}},
        {ITEMKIND_EDIT, 48, 200, false, {IDC_ISSUER}},
        {ITEMKIND_EDIT, 8, 260, false, {IDC_CSV_PATH}},
        {ITEMKIND_BUTTON, 0, -1, false, {IDC_CSV_REF}},
        {ITEMKIND_EDIT, 9, 260, true, {IDC_PREVIEW_PATH}},
    };
}

// markerId names the BottomMarker row that ends controlTable. Each handler string sits beside the
// button ids it pairs with by name.
const ZqCMainScreen::Setup kSetup = {
    .screenId = ZqCA010KYOUSAI_KINView::kScreenId,
    .markerId = IDC_BOTTOM,
    .className = "ZqCA010KYOUSAI_KINView",
    .sourceFile = __FILE__,
    .nextScreenKind = 35,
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
    .nextHandler = "OnBnClickedBA010KYOUSAI_KINNext",
    .previewHandler = "OnBnClickedBA010KYOUSAI_KINPreviewTokuteiFile",
    .previewRefHandler = "OnBnClickedBA010KYOUSAI_KINRefTokuteiFilePath",
    .csvRefHandler = "OnBnClickedBA010KYOUSAI_KINRefCsvFilePath",
    .methodHandler = "OnBnClickedRbA010KYOUSAI_KINMakeKinds",
    // An empty entry, 令和 and 平成; every reset shows the empty one.
    .eraAtStart = "平成",
    .eraWithBlank = true,
};

}  // namespace

// The base constructor takes the three tables first. The three date fields then share one IME
// mode, and the free-text issuer gets another.
ZqCA010KYOUSAI_KINView::ZqCA010KYOUSAI_KINView() : ZqCMainScreen(kSetup, controlTable(), itemTable()) {
    SetImeModes({{IDC_YEAR, 0}, {IDC_MONTH, 0}, {IDC_DAY, 0}, {IDC_ISSUER, 1}});
}

// The base preparation runs first, so the unchecking below has the last word on these four radios.
void ZqCA010KYOUSAI_KINView::PrepareControls() {
    ZqCMainScreen::PrepareControls();
    // No choice is made before the user makes it, whatever the reset that follows manages.
    for (int id : {IDC_METHOD_SCREEN, IDC_METHOD_CSV, IDC_TYPE_SMALL_ENTERPRISE, IDC_TYPE_IDECO})
        setChecked(id, false);
}

void ZqCA010KYOUSAI_KINView::ResetControls() {
    // The base reset comes first, so re-enabling after it keeps the iDeCo radio from ending the
    // reset disabled.
    ZqCMainScreen::ResetControls();
    // The table enables the first premium type; CSV input disabled both, and the second must not
    // stay so until a method is clicked again.
    setEnabled(IDC_TYPE_IDECO, true);
}

// The first list holds the screen-input fields, including both premium-type radios, and the second
// holds the CSV-input controls.
void ZqCA010KYOUSAI_KINView::ApplyCreationMethod() {
    EnableForMethod(
        {IDC_TYPE_SMALL_ENTERPRISE, IDC_TYPE_IDECO, IDC_ERA, IDC_YEAR, IDC_MONTH, IDC_DAY, IDC_ISSUER},
        {IDC_CSV_PATH, IDC_CSV_REF});
    // The premium types' colour goes with any single field's; the method radios' and the preview
    // path's stay.
    ClearErrorHighlightExcept({IDC_PREVIEW_PATH, IDC_METHOD_SCREEN});
}

// Keys match itemTable; key 1 is a fixed kind code and key 3 a fixed 0. radioValue gives the
// checked radio's index or -1, so an unchosen method sends "-1" under key 2.
DataKeyMap ZqCA010KYOUSAI_KINView::GatherItems() const {
    return {
        {1, "006"},
        {2, std::to_string(radioValue(IDC_METHOD_SCREEN))},
        {3, "0"},
        // 1 small-enterprise mutual aid, 2 iDeCo, 0 none chosen.
        {43, std::to_string(radioValue(IDC_TYPE_SMALL_ENTERPRISE) + 1)},
        {44, std::to_string(controlAs<ZqCEraComboBox>(IDC_ERA)->GetSelectedEra())},
        {45, text(IDC_YEAR)},
        {46, text(IDC_MONTH)},
        {47, text(IDC_DAY)},
        {8, text(IDC_CSV_PATH)},
        {48, text(IDC_ISSUER)},
    };
}

// One delivery file per certificate, of the mutual-aid kind.
void ZqCA010KYOUSAI_KINView::StoreChoices() {
    m_pViewController->SetFileUnit(0);
    m_pViewController->SetKind(6);
}

int ZqCA010KYOUSAI_KINView::InputTarget() const {
    return kInputScreen;
}

// Returns true once a rule has moved focus, and false to leave Tab to the default order. The
// base's empty-method rule runs first, and the premium-type rules below apply only while no
// premium type is checked.
bool ZqCA010KYOUSAI_KINView::RouteTab(bool shift, int controlId) {
    if (RouteTabToEmptyMethod(shift, controlId)) return true;
    if (radioValue(IDC_TYPE_SMALL_ENTERPRISE) != -1) return false;
    // Into the premium types while none is chosen: forward from screen input, back from the era.
    if (!shift && controlId == IDC_METHOD_SCREEN && radioValue(IDC_METHOD_SCREEN) == 0)
        return MoveFocusTo(IDC_TYPE_SMALL_ENTERPRISE);
    // For example, with no premium type chosen, Shift+Tab on the era lands on the first premium
    // radio instead of passing back over the empty group.
    if (shift && controlId == IDC_ERA) return MoveFocusTo(IDC_TYPE_SMALL_ENTERPRISE);
    return false;
}
