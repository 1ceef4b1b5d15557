/*
 * Builds the specified-account annual trade report main screen on ZqCMainScreen from control, item
 * and Setup tables, with more overrides than the simpler main screens. ResetControls lets the base
 * reset run but puts back the CSV reference button's earlier enabled state. GatherItems reads the
 * era from the custom combo box, combines it with the two-digit year into one code, and sends the
 * dealer name under two keys. After a CSV conversion, OnConversionEnded passes the result to the
 * view controller, and ConversionTarget sends the warnings result to the CSV error list while
 * every other result goes to the base choice.
 */
#include "views/main/ZqCA011View.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Cp932.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"

namespace {

// Captions and dashes are numbered 1302–1312 and fields 1313–1323, so the numbers do not follow
// the on-screen order.
enum ControlId {
    IDC_METHOD_SCREEN = 1300,
    IDC_METHOD_CSV = 1301,
    IDC_YEAR_CAPTION = 1302,
    IDC_ERA = 1313,
    IDC_YEAR = 1314,
    IDC_YEAR_LABEL = 1303,
    IDC_ADDRESS_LABEL = 1304,
    IDC_ADDRESS = 1315,
    IDC_NAME_LABEL = 1305,
    IDC_NAME = 1316,
    IDC_PHONE_LABEL = 1306,
    IDC_PHONE1 = 1317,
    IDC_PHONE_DASH1 = 1307,
    IDC_PHONE2 = 1318,
    IDC_PHONE_DASH2 = 1308,
    IDC_PHONE3 = 1319,
    IDC_CORP_LABEL = 1309,
    IDC_CORP1 = 1320,
    IDC_CORP_DASH1 = 1310,
    IDC_CORP2 = 1321,
    IDC_CORP_DASH2 = 1311,
    IDC_CORP3 = 1322,
    IDC_CORP_DASH3 = 1312,
    IDC_CORP4 = 1323,
    IDC_CSV_NOTE = 1324,
    IDC_CSV_LABEL = 1325,
    IDC_CSV_PATH = 1326,
    IDC_CSV_REF = 1327,
    IDC_NEXT = 1328,
    IDC_PREVIEW_PATH = 1329,
    IDC_PREVIEW_REF = 1330,
    IDC_PREVIEW = 1331,
    IDC_CLOSE = 1332,
};

constexpr int kLabelWidth = 260;
constexpr int kPathWidth = 480;
constexpr int kCreationList = 154;
// The screen shown when a conversion ends with warnings.
constexpr int kCsvErrorList = 136;
// The conversion result value that means the conversion finished with warnings.
constexpr int kConvertedWithWarnings = 2;

const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::GroupStart;
    using platform::RightAlign;
    using platform::SameLine;
    // The factory in the era row makes the drop-down a ZqCEraComboBox, and GatherItems depends on
    // that through controlAs<ZqCEraComboBox>. With a different factory that lookup would no longer
    // return this type.
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // The phone parts allow 6+4+4 digits and the corporate number parts 1+4+4+4 = 13 digits; these
    // lengths are repeated as the limits in itemTable.
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label,
         "この作成ソフトでは、「特定口座年間取引報告書」に電子署名を付与したXML形式データ（交付用ファイル）の"
         "作成を\n"
         "行うことができます。\n"
         "なお、ご利用に当たってはPelmoホームページの使用許諾書及び留意事項等を必ずご確認ください。"},
        {0, ControlKind::Label,
         "※税制改正等により作成ソフトの修正を行う場合がありますので、Pelmoホームページで更新情報を確認し、\n"
         "　常に最新版をダウンロードした上で利用してください。"},
        {0, ControlKind::GroupBox, "【特定口座年間取引報告書の作成】"},
        {0, ControlKind::Label, "「作成方法」を選択して「次へ」をクリックしてください。"},
        {0, ControlKind::Label, "■作成方法", 0, Bold},
        {IDC_METHOD_SCREEN, ControlKind::Radio, "画面に入力して１件ずつ作成する。", 0, GroupStart},
        {IDC_METHOD_CSV, ControlKind::Radio, "CSVファイルを入力して一括で作成する。"},
        {IDC_YEAR_CAPTION, ControlKind::Label, "年分", 0, 0, kLabelWidth},
        {IDC_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, eraCombo},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 2, RightAlign | SameLine},
        {IDC_YEAR_LABEL, ControlKind::Label, "年分", 0, SameLine},
        {IDC_ADDRESS_LABEL, ControlKind::Label, "金融商品取引業者等の所在地", 0, 0, kLabelWidth},
        {IDC_ADDRESS, ControlKind::Edit, "", 200, SameLine, kPathWidth},
        {IDC_NAME_LABEL, ControlKind::Label, "金融商品取引業者等の名称", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 60, SameLine, kPathWidth},
        {IDC_PHONE_LABEL, ControlKind::Label, "金融商品取引業者等の電話番号", 0, 0, kLabelWidth},
        {IDC_PHONE1, ControlKind::DigitsEdit, "", 6, SameLine},
        {IDC_PHONE_DASH1, ControlKind::Label, "-", 0, SameLine},
        {IDC_PHONE2, ControlKind::DigitsEdit, "", 4, SameLine},
        {IDC_PHONE_DASH2, ControlKind::Label, "-", 0, SameLine},
        {IDC_PHONE3, ControlKind::DigitsEdit, "", 4, SameLine},
        {IDC_CORP_LABEL, ControlKind::Label, "金融商品取引業者等の法人番号", 0, 0, kLabelWidth},
        {IDC_CORP1, ControlKind::DigitsEdit, "", 1, SameLine},
        {IDC_CORP_DASH1, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP2, ControlKind::DigitsEdit, "", 4, SameLine},
        {IDC_CORP_DASH2, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP3, ControlKind::DigitsEdit, "", 4, SameLine},
        {IDC_CORP_DASH3, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP4, ControlKind::DigitsEdit, "", 4, SameLine},
        {IDC_CSV_NOTE, ControlKind::Label,
         "※CSVファイルの形式については、Marudel庁ホームページの「光ディスク等により提出できる法定調書・レコー"
         "ド"
         "の内容\n"
         "　及び記録要領」の「特定口座年間取引報告書」をご確認ください。なお、CSVファイルの容量によっては読み"
         "込みに"
         "時\n"
         "　間がかかることがあります。"},
        {IDC_CSV_LABEL, ControlKind::Label, "CSVファイルの選択", 0, 0, kLabelWidth},
        {IDC_CSV_PATH, ControlKind::PathEdit, "", 260, SameLine, kPathWidth},
        {IDC_CSV_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_NEXT, ControlKind::Button, "次へ"},
        {0, ControlKind::GroupBox, "【特定口座年間取引報告書の内容確認】"},
        {0, ControlKind::Label,
         "作成したＸＭＬ形式の特定口座年間取引報告書の内容を確認することができます。\n"
         "参照ボタンを押下して特定口座年間取引報告書を選択し、「帳票表示」をクリックしてください。\n"
         "※表示した帳票イメージを出力する場合、表示画面と出力帳票に差異が生じる場合があります。"},
        {0, ControlKind::Label, "特定口座年間取引報告書ファイルの選択", 0, 0, kLabelWidth},
        {IDC_PREVIEW_PATH, ControlKind::PathEdit, "", 260, SameLine, kPathWidth},
        {IDC_PREVIEW_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_PREVIEW, ControlKind::Button, "帳票表示", 0, SameLine},
        {IDC_CLOSE, ControlKind::Button, "閉じる"},
    };
    return rows;
}

// Every field is disabled at reset but the preview path; labels and buttons are always enabled,
// except the CSV "参照", which keeps its state (see ResetControls).
std::vector<ScreenItemDef> itemTable() {
    // Key 19 is the era combo and key 21 the year. Keys 10, 20, 32 and 33, which GatherItems also
    // returns, have no row here because they are derived or fixed.
    std::vector<ScreenItemDef> rows = {
        {ITEMKIND_RADIO_GROUP, 2, -1, true, {IDC_METHOD_SCREEN, IDC_METHOD_CSV}},
        {ITEMKIND_ERA_COMBO_TRADE, 19, -1, false, {IDC_ERA}},
        {ITEMKIND_EDIT, 21, 2, false, {IDC_YEAR}},
        {ITEMKIND_EDIT, 22, 200, false, {IDC_ADDRESS}},
        {ITEMKIND_EDIT, 23, 60, false, {IDC_NAME}},
        {ITEMKIND_EDIT, 24, 6, false, {IDC_PHONE1}},
        {ITEMKIND_EDIT, 25, 4, false, {IDC_PHONE2}},
        {ITEMKIND_EDIT, 26, 4, false, {IDC_PHONE3}},
        {ITEMKIND_EDIT, 4, 1, false, {IDC_CORP1}},
        {ITEMKIND_EDIT, 5, 4, false, {IDC_CORP2}},
        {ITEMKIND_EDIT, 6, 4, false, {IDC_CORP3}},
        {ITEMKIND_EDIT, 7, 4, false, {IDC_CORP4}},
        {ITEMKIND_EDIT, 8, 260, false, {IDC_CSV_PATH}},
        {ITEMKIND_EDIT, 9, 260, true, {IDC_PREVIEW_PATH}},
    };
    // Each caption, dash and the CSV note gets a label row with key 0, no limit, and enabled set.
    for (int id : {IDC_YEAR_CAPTION, IDC_YEAR_LABEL, IDC_ADDRESS_LABEL, IDC_NAME_LABEL, IDC_PHONE_LABEL,
                   IDC_PHONE_DASH1, IDC_PHONE_DASH2, IDC_CORP_LABEL, IDC_CORP_DASH1, IDC_CORP_DASH2,
                   IDC_CORP_DASH3, IDC_CSV_NOTE, IDC_CSV_LABEL})
        rows.push_back({ITEMKIND_LABEL, 0, -1, true, {id}});
    rows.push_back({ITEMKIND_BUTTON, 0, -1, true, {IDC_CSV_REF}});
    rows.push_back({ITEMKIND_BUTTON, 0, -1, true, {IDC_PREVIEW_REF}});
    return rows;
}

// markerId is 0 because this control table has no BottomMarker row.
const ZqCMainScreen::Setup kSetup = {
    .screenId = ZqCA011View::kScreenId,
    .markerId = 0,
    .className = "ZqCA011View",
    .sourceFile = __FILE__,
    .nextScreenKind = 17,
    .previewScreenKind = 18,
    .methodRadio = IDC_METHOD_SCREEN,
    .csvPath = IDC_CSV_PATH,
    .csvRef = IDC_CSV_REF,
    .previewPath = IDC_PREVIEW_PATH,
    .previewRef = IDC_PREVIEW_REF,
    .previewButton = IDC_PREVIEW,
    .nextButton = IDC_NEXT,
    .closeButton = IDC_CLOSE,
    .firstFocus = IDC_METHOD_SCREEN,
    .nextHandler = "OnBnClickedBA011Next",
    .previewHandler = "OnBnClickedBA011PreviewTokuteiFile",
    .previewRefHandler = "OnBnClickedBA011RefTokuteiFilePath",
    .csvRefHandler = "OnBnClickedBA011RefCsvFilePath",
    .methodHandler = "OnBnClickedRbMakeKinds",
    // 令和 and 平成, newest first; every reset selects 令和 again.
    .eraAtStart = "平成",
};

}  // namespace

// The address and name take IME mode 1; the year, phone and corporate number parts are all
// digits-only and take mode 0.
ZqCA011View::ZqCA011View() : ZqCMainScreen(kSetup, controlTable(), itemTable()) {
    std::vector<std::pair<int, int>> modes = {{IDC_ADDRESS, 1}, {IDC_NAME, 1}};
    for (int id : {IDC_YEAR, IDC_PHONE1, IDC_PHONE2, IDC_PHONE3, IDC_CORP1, IDC_CORP2, IDC_CORP3, IDC_CORP4})
        modes.emplace_back(id, 0);
    SetImeModes(modes);
}

// The item table marks the CSV 参照 row as enabled, so the base reset would turn it on. Its state is
// read first and put back after the reset.
void ZqCA011View::ResetControls() {
    // The CSV "参照" keeps whatever state the last method left it in.
    const bool csvRefEnabled = isEnabled(IDC_CSV_REF);
    ZqCMainScreen::ResetControls();
    setEnabled(IDC_CSV_REF, csvRefEnabled);
}

// Screen input enables the era, year and all dealer fields; CSV input enables the path and its 参照
// button.
void ZqCA011View::ApplyCreationMethod() {
    EnableForMethod({IDC_ERA, IDC_YEAR, IDC_ADDRESS, IDC_NAME, IDC_PHONE1, IDC_PHONE2, IDC_PHONE3, IDC_CORP1,
                     IDC_CORP2, IDC_CORP3, IDC_CORP4},
                    {IDC_CSV_PATH, IDC_CSV_REF});
    // A marked method pair (no method was chosen) stays marked until the next check passes.
    ClearErrorHighlightExcept({IDC_PREVIEW_PATH, IDC_METHOD_SCREEN});
}

DataKeyMap ZqCA011View::GatherItems() const {
    std::string eraName;
    int era = 0;
    // A negative index from GetSelection means no era is chosen, and then eraName and era are not
    // used.
    const bool eraChosen = controlAs<ZqCEraComboBox>(IDC_ERA)->GetSelection(eraName, era) >= 0;
    const std::string eraNumber = eraChosen ? std::to_string(era) : std::string();
    const std::string year = text(IDC_YEAR);
    // The code is the era number followed by the year padded to two digits; strtol gives 0 for an
    // empty or non-numeric year. For example, era 5 with year "3" gives "503", and no era with
    // year "12" gives "12".
    char yearCode[32];
    std::snprintf(yearCode, sizeof yearCode, "%s%02d", eraNumber.c_str(),
                  static_cast<int>(std::strtol(year.c_str(), nullptr, 10)));
    // The name is sent twice, under key 10 and key 23.
    const std::string name = text(IDC_NAME);
    // In the order the screen gathers them, where the method comes twice; the map holds it once.
    return {
        {2, std::to_string(radioValue(IDC_METHOD_SCREEN))},
        {1, "385"},
        {3, "1"},
        {10, name},
        {19, eraChosen ? eraName : std::string()},
        {20, eraNumber},
        {21, year},
        {22, text(IDC_ADDRESS)},
        {23, name},
        {24, text(IDC_PHONE1)},
        {25, text(IDC_PHONE2)},
        {26, text(IDC_PHONE3)},
        {4, text(IDC_CORP1)},
        {5, text(IDC_CORP2)},
        {6, text(IDC_CORP3)},
        {7, text(IDC_CORP4)},
        {8, text(IDC_CSV_PATH)},
        {9, text(IDC_PREVIEW_PATH)},
        {32, "0"},
        {33, yearCode},
    };
}

int ZqCA011View::InputTarget() const {
    // Trade reports are always made contractor by contractor.
    return kCreationList;
}

void ZqCA011View::OnConversionEnded(int result) {
    // The CSV error list offers to go on to signing after warnings.
    m_pViewController->SetConvertResult(result);
}

// Only result 2 is redirected, to screen 136; every other result goes to the base class's choice.
int ZqCA011View::ConversionTarget(int result) {
    if (result == kConvertedWithWarnings) return kCsvErrorList;
    return ZqCMainScreen::ConversionTarget(result);
}

// Passes Shift and the control id to the base helper unchanged.
bool ZqCA011View::RouteTab(bool shift, int controlId) {
    return RouteTabToEmptyMethod(shift, controlId);
}
