/*
 * Builds the year-end loan balance certificate main screen on ZqCMainScreen from a static control
 * table, an item table and a Setup record, and adds only what differs between main screens.
 * ApplyCreationMethod enables the creditor fields or the CSV controls for the chosen method.
 * GatherItems returns the method and field texts under numeric item keys. StoreChoices fixes the
 * file unit, InputTarget names the screen that screen input goes to, and RouteTab hands Tab
 * handling to the base helper.
 */
#include "views/main/ZqCA010YEBLNCView.h"

#include "views/framework/ZqCViewController.h"

namespace {

// These ids are shared by the control table, the item table, the Setup record and the IME
// settings, so a changed value must be changed in all of them together.
enum ControlId {
    IDC_INTRO = 1024,
    IDC_METHOD_SCREEN = 2300,
    IDC_METHOD_CSV = 2301,
    IDC_ADDRESS_LABEL = 2306,
    IDC_ADDRESS = 2307,
    IDC_NAME_LABEL = 2308,
    IDC_NAME = 2309,
    IDC_LICENCE_LABEL = 2310,
    IDC_LICENCE = 2311,
    IDC_CSV_NOTE = 2312,
    IDC_CSV_LABEL = 2313,
    IDC_CSV_PATH = 2314,
    IDC_CSV_REF = 2315,
    IDC_NEXT = 2316,
    IDC_PREVIEW_PATH = 2317,
    IDC_PREVIEW_REF = 2318,
    IDC_PREVIEW = 2319,
    IDC_CLOSE = 2320,
    IDC_BOTTOM = 2429,
};

// The label column width and the edit or path width, passed as the last value of each row that
// needs one.
constexpr int kLabelWidth = 300;
constexpr int kPathWidth = 420;
// The screen id that InputTarget returns.
constexpr int kCreationList = 154;

// The function-local static is built on the first call and returned by reference on every later
// call.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::GroupStart;
    using platform::SameLine;
    // The edit rows' length values (200, 60, 30, 260, 260) are the same as the limits in
    // itemTable, so a change to one table must be made in the other too.
    static const std::vector<platform::ControlRow> rows = {
        {IDC_INTRO, ControlKind::Label,
         "この作成ソフトでは、「年末残高等証明書」に電子署名を付与したXML形式データ（交付用ファイル）の作成を"
         "\n"
         "行うことができます。\n"
         "なお、ご利用に当たってはPelmoホームページの使用許諾書及び留意事項等を必ずご確認ください。"},
        {0, ControlKind::Label,
         "※税制改正等により作成ソフトの修正を行う場合がありますので、Pelmoホームページで更新情報を確認し、\n"
         "　常に最新版をダウンロードした上で利用してください。"},
        {0, ControlKind::GroupBox, "【年末残高等証明書の作成】"},
        {0, ControlKind::Label, "「作成方法」を選択して「次へ」をクリックしてください。"},
        {0, ControlKind::Label, "■作成方法", 0, Bold},
        {IDC_METHOD_SCREEN, ControlKind::Radio, "画面に入力して１件ずつ作成する。", 0, GroupStart},
        {IDC_METHOD_CSV, ControlKind::Radio, "CSVファイルを入力して一括で作成する。"},
        {IDC_ADDRESS_LABEL, ControlKind::Label, "住宅借入金等に係る債権者等の所在地", 0, 0, kLabelWidth},
        {IDC_ADDRESS, ControlKind::Edit, "", 200, SameLine, kPathWidth},
        {IDC_NAME_LABEL, ControlKind::Label, "住宅借入金等に係る債権者等の名称", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 60, SameLine, kPathWidth},
        {IDC_LICENCE_LABEL, ControlKind::Label, "住宅借入金等に係る債権者等の事業免許番号等", 0, 0,
         kLabelWidth},
        {IDC_LICENCE, ControlKind::DigitsEdit, "", 30, SameLine, kPathWidth},
        {IDC_CSV_NOTE, ControlKind::Label,
         "※CSVファイルの形式については、Pelmoホームページの「CSVによる年末残高等証明書の作成について」\n"
         "　をご確認ください。なお、CSVファイルの容量によっては読み込みに時間がかかることがあります。"},
        {IDC_CSV_LABEL, ControlKind::Label, "CSVファイルの選択", 0, 0, kLabelWidth},
        {IDC_CSV_PATH, ControlKind::PathEdit, "", 260, SameLine, kPathWidth},
        {IDC_CSV_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_NEXT, ControlKind::Button, "次へ"},
        {0, ControlKind::GroupBox, "【年末残高等証明書の内容確認】"},
        {0, ControlKind::Label,
         "作成したＸＭＬ形式の年末残高等証明書の内容を確認することができます。\n"
         "参照ボタンを押下して年末残高等証明書を選択し、「帳票表示」をクリックしてください。\n"
         "※表示した帳票イメージを出力する場合、表示画面と出力帳票に差異が生じる場合があります。"},
        {0, ControlKind::Label, "年末残高等証明書ファイルの選択", 0, 0, kLabelWidth},
        {IDC_PREVIEW_PATH, ControlKind::PathEdit, "", 260, SameLine, kPathWidth},
        {IDC_PREVIEW_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_PREVIEW, ControlKind::Button, "帳票表示", 0, SameLine},
        {IDC_CLOSE, ControlKind::Button, "閉じる"},
        {IDC_BOTTOM, ControlKind::BottomMarker},
    };
    return rows;
}

// The CSV "参照" is enabled at reset while its path is not: a file chosen before the method fills
// the disabled path, and choosing CSV input keeps it.
std::vector<ScreenItemDef> itemTable() {
    // Each row holds the item kind, the item key, the length limit (-1 for none), whether the
    // control is enabled at reset, and its controls. Keys 34, 35, 36, 8 and 9 are the same keys
    // GatherItems uses.
    return {
        {ITEMKIND_RADIO_GROUP, 2, -1, true, {IDC_METHOD_SCREEN, IDC_METHOD_CSV}},
        {ITEMKIND_EDIT, 34, 200, false, {IDC_ADDRESS}},
        {ITEMKIND_EDIT, 35, 60, false, {IDC_NAME}},
        {ITEMKIND_EDIT, 36, 30, false, {IDC_LICENCE}},
        {ITEMKIND_EDIT, 8, 260, false, {IDC_CSV_PATH}},
        {ITEMKIND_EDIT, 9, 260, true, {IDC_PREVIEW_PATH}},
        {ITEMKIND_BUTTON, 0, -1, true, {IDC_CSV_REF}},
    };
}

// markerId names the BottomMarker row of the control table. The handler names are passed as
// strings.
const ZqCMainScreen::Setup kSetup = {
    .screenId = ZqCA010YEBLNCView::kScreenId,
    .markerId = IDC_BOTTOM,
    .className = "ZqCA010YEBLNCView",
    .sourceFile = __FILE__,
    .nextScreenKind = 27,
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
    .nextHandler = "OnBnClickedBA010yeblncNext",
    .previewHandler = "OnBnClickedBA010yeblncPreviewTokuteiFile",
    .previewRefHandler = "OnBnClickedBA010yeblncRefTokuteiFilePath",
    .csvRefHandler = "OnBnClickedBA010yeblncRefCsvFilePath",
    .methodHandler = "OnBnClickedRbA010yeblncMakeKinds",
};

}  // namespace

// Both tables are built before the base constructor runs. The address and name get IME mode 1, and
// the digits-only licence number gets mode 0.
ZqCA010YEBLNCView::ZqCA010YEBLNCView() : ZqCMainScreen(kSetup, controlTable(), itemTable()) {
    SetImeModes({{IDC_ADDRESS, 1}, {IDC_NAME, 1}, {IDC_LICENCE, 0}});
}

void ZqCA010YEBLNCView::ApplyCreationMethod() {
    // The first list holds the screen-input controls and the second the CSV controls;
    // EnableForMethod decides which list follows the chosen method.
    EnableForMethod({IDC_ADDRESS, IDC_NAME, IDC_LICENCE}, {IDC_CSV_PATH, IDC_CSV_REF});
    // A single field's colour goes; the method radios' and the preview path's stay.
    ClearErrorHighlightExcept({IDC_PREVIEW_PATH, IDC_METHOD_SCREEN});
}

// Keys 1 and 3 are fixed texts. Key 2 is the method radio group's value written as a decimal
// number. The remaining keys copy the field texts as they are, even when empty.
DataKeyMap ZqCA010YEBLNCView::GatherItems() const {
    return {
        {1, "001"},
        {2, std::to_string(radioValue(IDC_METHOD_SCREEN))},
        {3, "1"},
        {34, text(IDC_ADDRESS)},
        {35, text(IDC_NAME)},
        {36, text(IDC_LICENCE)},
        {8, text(IDC_CSV_PATH)},
        {9, text(IDC_PREVIEW_PATH)},
    };
}

// Loan balances are always one delivery file per contractor; the certificate kind stays unset.
void ZqCA010YEBLNCView::StoreChoices() {
    m_pViewController->SetFileUnit(1);
}

// The target is the same whatever the method or the field contents.
int ZqCA010YEBLNCView::InputTarget() const {
    return kCreationList;
}

// Passes Shift and the control id to the base helper unchanged and returns its answer.
bool ZqCA010YEBLNCView::RouteTab(bool shift, int controlId) {
    return RouteTabToEmptyMethod(shift, controlId);
}
