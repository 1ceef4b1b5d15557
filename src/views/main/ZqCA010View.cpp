/*
 * Runs one main screen for four certificate kinds, chosen by a radio group indexed 0 to 3. Almost
 * every input starts hidden. Choosing a kind runs OnBnClickedRbRezudKinds, which recaptions the
 * issuer and unit controls from kKindCaptions and shows them. ApplyCreationMethod enables fields
 * for the chosen method. Both finish with ApplyDateVisibility and ApplyDateEnabling, which pick
 * between a western date and an era date. ResetControls hides everything again, and GatherItems,
 * StoreChoices and InputTarget turn the radio indexes into data keys, controller settings and the
 * next screen.
 */
#include "views/main/ZqCA010View.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/Cp932.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"

namespace {

// The kinds whose certificate date is a western-calendar date, and the kinds that have a date at all
// (the donation-deduction certificate's is an era date).
const std::set<int> kGregorianDateKinds = {0, 1};
// Kind 2 is in neither set, so it shows no date controls at all.
const std::set<int> kDatedKinds = {0, 1, 3};

// The kind radios must keep the order 0 to 3 that kKindCaptions and the kind sets above follow,
// since every lookup goes by radio index.
enum ControlId {
    IDC_KIND_LIFE = 1000,
    IDC_KIND_EARTHQUAKE = 1001,
    IDC_KIND_RECEIPT = 1005,
    IDC_KIND_DONATION = 1022,
    IDC_METHOD_SCREEN = 1006,
    IDC_METHOD_CSV = 1011,
    IDC_NAME_LABEL = 1023,
    IDC_NAME = 1002,
    IDC_CORP_LABEL = 1024,
    IDC_CORP1 = 1018,
    IDC_DASH1 = 1026,
    IDC_CORP2 = 1003,
    IDC_DASH2 = 1027,
    IDC_CORP3 = 1020,
    IDC_DASH3 = 1028,
    IDC_CORP4 = 1021,
    IDC_DATE_LABEL = 1025,
    IDC_YEAR = 1004,
    IDC_YEAR_LABEL = 1029,
    IDC_MONTH = 1007,
    IDC_MONTH_LABEL = 1030,
    IDC_DAY = 1008,
    IDC_DAY_LABEL = 1031,
    IDC_ERA = 2643,
    IDC_ERA_YEAR = 1035,
    IDC_ERA_YEAR_LABEL = 1036,
    IDC_ERA_MONTH = 1037,
    IDC_ERA_MONTH_LABEL = 1038,
    IDC_ERA_DAY = 1039,
    IDC_ERA_DAY_LABEL = 1040,
    IDC_CSV_NOTE = 1032,
    IDC_CSV_LABEL = 1033,
    IDC_CSV_PATH = 1009,
    IDC_CSV_REF = 1010,
    IDC_UNIT_EACH = 1014,
    IDC_UNIT_CONTRACTOR = 1015,
    IDC_UNIT_NOTE = 1034,
    IDC_NEXT = 1012,
    IDC_PREVIEW_PATH = 1016,
    IDC_PREVIEW_REF = 1013,
    IDC_PREVIEW = 1017,
    IDC_CLOSE = 1019,
};

constexpr int kLabelWidth = 210;
constexpr int kPathWidth = 480;
// InputTarget returns this whenever no per-kind input screen applies.
constexpr int kCreationList = 154;

// Built once into a function-local static and returned by reference. Every row of the method,
// issuer, date, CSV and unit parts starts Hidden, and the era drop-down and CSV reference button
// also start Disabled. The table has no BottomMarker row, and kSetup's markerId is 0.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::GroupStart;
    using platform::Hidden;
    using platform::SameLine;
    // GatherItems casts IDC_ERA to ZqCEraComboBox, so this factory must keep making that type.
    auto eraCombo = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label,
         "この作成ソフトでは、「生命保険料控除」、「地震保険料控除」及び「寄附金控除」の電子的控除証明書等に"
         "電子署名\n"
         "を付与したXML形式データ（交付用ファイル）の作成を行うことができます。\n"
         "なお、ご利用に当たってはPelmoホームページの使用許諾書及び留意事項等を必ずご確認ください。"},
        {0, ControlKind::Label,
         "※税制改正等により作成ソフトの修正を行う場合がありますので、Pelmoホームページで更新情報を確認し、\n"
         "　常に最新版をダウンロードした上で利用してください。"},
        {0, ControlKind::GroupBox, "【電子的控除証明書等の作成】"},
        {0, ControlKind::Label,
         "「作成する電子的控除証明書等の種類」、「作成方法」、「交付用ファイルの形式」を選択して「次へ」をク"
         "リックしてくだ"
         "さい。"},
        {0, ControlKind::Label, "■作成する電子的控除証明書等の種類", 0, Bold},
        {IDC_KIND_LIFE, ControlKind::Radio, "生命保険料", 0, GroupStart},
        {IDC_KIND_EARTHQUAKE, ControlKind::Radio, "地震保険料", 0, SameLine},
        {IDC_KIND_RECEIPT, ControlKind::Radio, "寄附金受領証明書", 0, SameLine},
        {IDC_KIND_DONATION, ControlKind::Radio, "寄附金控除に関する証明書", 0, SameLine},
        {0, ControlKind::Label, "■作成方法", 0, Bold},
        {IDC_METHOD_SCREEN, ControlKind::Radio, "画面に入力して１件ずつ作成する。", 0, GroupStart | Hidden},
        {IDC_METHOD_CSV, ControlKind::Radio, "CSVファイルを入力して一括で作成する。", 0, Hidden},
        {IDC_NAME_LABEL, ControlKind::Label, "生命保険会社等の名称", 0, Hidden, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 200, Hidden | SameLine, kPathWidth},
        {IDC_CORP_LABEL, ControlKind::Label, "生命保険会社等の法人番号", 0, Hidden, kLabelWidth},
        {IDC_CORP1, ControlKind::DigitsEdit, "", 1, Hidden | SameLine},
        {IDC_DASH1, ControlKind::Label, "-", 0, Hidden | SameLine},
        {IDC_CORP2, ControlKind::DigitsEdit, "", 4, Hidden | SameLine},
        {IDC_DASH2, ControlKind::Label, "-", 0, Hidden | SameLine},
        {IDC_CORP3, ControlKind::DigitsEdit, "", 4, Hidden | SameLine},
        {IDC_DASH3, ControlKind::Label, "-", 0, Hidden | SameLine},
        {IDC_CORP4, ControlKind::DigitsEdit, "", 4, Hidden | SameLine},
        {IDC_DATE_LABEL, ControlKind::Label, "証明日", 0, Hidden, kLabelWidth},
        {IDC_YEAR, ControlKind::DigitsEdit, "", 4, Hidden | SameLine},
        {IDC_YEAR_LABEL, ControlKind::Label, "年", 0, Hidden | SameLine},
        {IDC_MONTH, ControlKind::DigitsEdit, "", 2, Hidden | SameLine},
        {IDC_MONTH_LABEL, ControlKind::Label, "月", 0, Hidden | SameLine},
        {IDC_DAY, ControlKind::DigitsEdit, "", 2, Hidden | SameLine},
        {IDC_DAY_LABEL, ControlKind::Label, "日", 0, Hidden | SameLine},
        {IDC_ERA, ControlKind::DropDownList, "", 0, Hidden | Disabled | SameLine, 0, eraCombo},
        {IDC_ERA_YEAR, ControlKind::DigitsEdit, "", 2, Hidden | SameLine},
        {IDC_ERA_YEAR_LABEL, ControlKind::Label, "年", 0, Hidden | SameLine},
        {IDC_ERA_MONTH, ControlKind::DigitsEdit, "", 2, Hidden | SameLine},
        {IDC_ERA_MONTH_LABEL, ControlKind::Label, "月", 0, Hidden | SameLine},
        {IDC_ERA_DAY, ControlKind::DigitsEdit, "", 2, Hidden | SameLine},
        {IDC_ERA_DAY_LABEL, ControlKind::Label, "日", 0, Hidden | SameLine},
        {IDC_CSV_NOTE, ControlKind::Label,
         "※CSVファイルの形式については、Pelmoホームページの「CSVによる電子的控除証明書等の作成について」\n"
         "　をご確認ください。なお、CSVファイルの容量によっては読み込みに時間がかかることがあります。",
         0, Hidden},
        {IDC_CSV_LABEL, ControlKind::Label, "CSVファイルの選択", 0, Hidden, kLabelWidth},
        {IDC_CSV_PATH, ControlKind::PathEdit, "", 260, Hidden | SameLine, kPathWidth},
        {IDC_CSV_REF, ControlKind::Button, "参照", 0, Hidden | Disabled | SameLine},
        {0, ControlKind::Label, "■交付用ファイルの形式", 0, Bold},
        {IDC_UNIT_EACH, ControlKind::Radio, "契約ごとに１つの交付用ファイルを出力する。", 0,
         GroupStart | Hidden},
        {IDC_UNIT_CONTRACTOR, ControlKind::Radio, "契約者につき１つの交付用ファイルを出力する。", 0, Hidden},
        {IDC_UNIT_NOTE, ControlKind::Label,
         "※契約者が複数の契約を行っている場合、複数契約で１つの交付用ファイルを作成します。\n"
         "　なお、電子署名は１つのみ添付されます。",
         0, Hidden},
        {IDC_NEXT, ControlKind::Button, "次へ"},
        {0, ControlKind::GroupBox, "【電子的控除証明書等の内容確認】"},
        {0, ControlKind::Label,
         "作成したＸＭＬ形式の電子的控除証明書等の内容を確認することができます。\n"
         "参照ボタンを押下して電子的控除証明書等を選択し、「帳票表示」をクリックしてください。\n"
         "※表示した帳票イメージを出力する場合、表示画面と出力帳票に差異が生じる場合があります。"},
        {0, ControlKind::Label, "電子的控除証明書等ファイルの選択", 0, 0, kLabelWidth},
        {IDC_PREVIEW_PATH, ControlKind::PathEdit, "", 260, SameLine, kPathWidth},
        {IDC_PREVIEW_REF, ControlKind::Button, "参照", 0, SameLine},
        {IDC_PREVIEW, ControlKind::Button, "帳票表示", 0, SameLine},
        {IDC_CLOSE, ControlKind::Button, "閉じる"},
    };
    return rows;
}

// Key 1 is the kind group, 2 the method and 3 the file unit. Keys 4 to 7 are the corporate number
// parts, 10 the name, 11 to 13 the western date and 14 to 17 the era date. Keys 8 and 9 are the
// CSV and preview paths.
std::vector<ScreenItemDef> itemTable() {
    std::vector<ScreenItemDef> rows = {
        {ITEMKIND_RADIO_GROUP,
         1,
         -1,
         true,
         {IDC_KIND_LIFE, IDC_KIND_EARTHQUAKE, IDC_KIND_RECEIPT, IDC_KIND_DONATION}},
        {ITEMKIND_RADIO_GROUP, 2, -1, true, {IDC_METHOD_SCREEN, IDC_METHOD_CSV}},
        {ITEMKIND_RADIO_GROUP, 3, -1, true, {IDC_UNIT_EACH, IDC_UNIT_CONTRACTOR}},
        {ITEMKIND_EDIT, 10, 200, false, {IDC_NAME}},
        {ITEMKIND_EDIT, 4, 1, false, {IDC_CORP1}},
        {ITEMKIND_EDIT, 5, 4, false, {IDC_CORP2}},
        {ITEMKIND_EDIT, 6, 4, false, {IDC_CORP3}},
        {ITEMKIND_EDIT, 7, 4, false, {IDC_CORP4}},
        {ITEMKIND_EDIT, 11, 4, false, {IDC_YEAR}},
        {ITEMKIND_EDIT, 12, 2, false, {IDC_MONTH}},
        {ITEMKIND_EDIT, 13, 2, false, {IDC_DAY}},
        {ITEMKIND_ERA_COMBO, 14, -1, false, {IDC_ERA}},
        {ITEMKIND_EDIT, 15, 2, false, {IDC_ERA_YEAR}},
        {ITEMKIND_EDIT, 16, 2, false, {IDC_ERA_MONTH}},
        {ITEMKIND_EDIT, 17, 2, false, {IDC_ERA_DAY}},
    };
    // The labels go in with key 0 and carry no data. ResetControls hides the controls of every row
    // except keys 1 and 9, so a label left out of this table would stay visible after a reset.
    for (int id : {IDC_ERA_YEAR_LABEL, IDC_ERA_MONTH_LABEL, IDC_ERA_DAY_LABEL})
        rows.push_back({ITEMKIND_LABEL, 0, -1, true, {id}});
    rows.push_back({ITEMKIND_EDIT, 8, 260, false, {IDC_CSV_PATH}});
    rows.push_back({ITEMKIND_EDIT, 9, 260, true, {IDC_PREVIEW_PATH}});
    for (int id :
         {IDC_NAME_LABEL, IDC_CORP_LABEL, IDC_DASH1, IDC_DASH2, IDC_DASH3, IDC_DATE_LABEL, IDC_YEAR_LABEL,
          IDC_MONTH_LABEL, IDC_DAY_LABEL, IDC_CSV_NOTE, IDC_CSV_LABEL, IDC_UNIT_NOTE})
        rows.push_back({ITEMKIND_LABEL, 0, -1, true, {id}});
    rows.push_back({ITEMKIND_BUTTON, 0, -1, false, {IDC_CSV_REF}});
    return rows;
}

// firstFocus is the first kind radio, the only input group visible at the start.
const ZqCMainScreen::Setup kSetup = {
    .screenId = ZqCA010View::kScreenId,
    .markerId = 0,
    .className = "ZqCA010View",
    .sourceFile = __FILE__,
    .nextScreenKind = 0,
    .previewScreenKind = 1,
    .methodRadio = IDC_METHOD_SCREEN,
    .csvPath = IDC_CSV_PATH,
    .csvRef = IDC_CSV_REF,
    .previewPath = IDC_PREVIEW_PATH,
    .previewRef = IDC_PREVIEW_REF,
    .previewButton = IDC_PREVIEW,
    .nextButton = IDC_NEXT,
    .closeButton = IDC_CLOSE,
    .firstFocus = IDC_KIND_LIFE,
    .nextHandler = "OnBnClickedBA010Next",
    .previewHandler = "OnBnClickedBA010PreviewRezudFile",
    .previewRefHandler = "OnBnClickedBA010RefRezudFilePath",
    .csvRefHandler = "OnBnClickedBA010RefCsvFilePath",
    .methodHandler = "OnBnClickedRbMakeKinds",
};

// Captions by kind; null leaves the caption as the last kind set it.
struct KindCaptions {
    const char* name;
    const char* corporateNumber;
    const char* date;
    // False hides the corporate number edits and their dashes when the kind is chosen.
    bool corporateNumberShown;
    const char* unitEach;
    const char* unitContractor;
    const char* unitNote;
    // OnBnClickedRbRezudKinds passes this to setLimit on IDC_NAME.
    int nameLimit;
};

const char* const kContractUnitNote =
    "※契約者が複数の契約を行っている場合、複数契約で１つの交付用ファイルを作成します。\n"
    "　なお、電子署名は１つのみ添付されます。";

// Indexed by the kind radio index. Kind 2's null name, number and date captions are never seen,
// because those controls are hidden for that kind. Kind 3's null unit captions are never seen
// either, because the unit group is hidden for kind 3.
const KindCaptions kKindCaptions[] = {
    {"生命保険会社等の名称", "生命保険会社等の法人番号", "証明日", true,
     "契約ごとに１つの交付用ファイルを出力する。", "契約者につき１つの交付用ファイルを出力する。",
     kContractUnitNote, 60},
    {"損害保険会社等の名称", "損害保険会社等の法人番号", "証明日", true,
     "契約ごとに１つの交付用ファイルを出力する。", "契約者につき１つの交付用ファイルを出力する。",
     kContractUnitNote, 60},
    {nullptr, nullptr, nullptr, false, "寄附ごとに１つの交付用ファイルを出力する。",
     "寄附者につき１つの交付用ファイルを出力する。",
     "※寄附者が複数の寄附を行っている場合、複数寄附で１つの交付用ファイルを作成します。\n"
     "　なお、電子署名は１つのみ添付されます。",
     60},
    {"証明書発行者名", "証明書発行者法人番号", "証明書発行日", true, nullptr, nullptr, nullptr, 40},
};

// Dashes are included here because this list is for showing and hiding. kCorporateNumberEdits
// holds only the four edits, for enabling.
constexpr int kCorporateNumberControls[] = {IDC_CORP1, IDC_DASH1, IDC_CORP2, IDC_DASH2,
                                            IDC_CORP3, IDC_DASH3, IDC_CORP4};
constexpr int kCorporateNumberEdits[] = {IDC_CORP1, IDC_CORP2, IDC_CORP3, IDC_CORP4};
constexpr int kUnitGroup[] = {IDC_UNIT_EACH, IDC_UNIT_CONTRACTOR, IDC_UNIT_NOTE};
constexpr int kGregorianDate[] = {IDC_YEAR,        IDC_YEAR_LABEL, IDC_MONTH,
                                  IDC_MONTH_LABEL, IDC_DAY,        IDC_DAY_LABEL};
constexpr int kEraDate[] = {IDC_ERA,          IDC_ERA_YEAR,        IDC_ERA_YEAR_LABEL,
                            IDC_ERA_MONTH,    IDC_ERA_MONTH_LABEL, IDC_ERA_DAY,
                            IDC_ERA_DAY_LABEL};
constexpr int kKindRadios[] = {IDC_KIND_LIFE, IDC_KIND_EARTHQUAKE, IDC_KIND_RECEIPT, IDC_KIND_DONATION};

// The input screen of each kind for one delivery file per certificate.
const std::map<int, int> kInputScreenByKind = {{0, 149}, {1, 138}, {2, 151}};

bool contains(const std::set<int>& kinds, int kind) {
    return kinds.count(kind) != 0;
}

}  // namespace

// All four kind radios share one handler. It reads the group's checked index, not the radio that
// was clicked, so any kind radio leads to the same refresh.
ZqCA010View::ZqCA010View() : ZqCMainScreen(kSetup, controlTable(), itemTable()) {
    for (int id : kKindRadios)
        onClicked(
            id, HandlerName("OnBnClickedRbRezudKinds").c_str(), [this] { OnBnClickedRbRezudKinds(); },
            __FILE__);
    std::vector<std::pair<int, int>> modes = {{IDC_NAME, 1}};
    for (int id : {IDC_CORP1, IDC_CORP2, IDC_CORP3, IDC_CORP4, IDC_YEAR, IDC_MONTH, IDC_DAY, IDC_ERA_YEAR,
                   IDC_ERA_MONTH, IDC_ERA_DAY})
        modes.emplace_back(id, 0);
    SetImeModes(modes);
}

void ZqCA010View::ResetControls() {
    ZqCMainScreen::ResetControls();
    // Only the kind radios and the preview path stay; every other field shows when a kind is chosen.
    for (const ScreenItemDef& row : ItemTable()) {
        // Item 1 is the kind group and item 9 the preview path.
        if (row.item == 1 || row.item == 9) continue;
        for (int id : row.controls) setShown(id, false);
    }
}

// Runs on any kind click and also reads the method, which is -1 until a method is chosen. With no
// kind checked it returns before indexing kKindCaptions, whose four rows cover indexes 0 to 3.
void ZqCA010View::OnBnClickedRbRezudKinds() {
    const int kind = radioValue(IDC_KIND_LIFE);
    const int method = radioValue(IDC_METHOD_SCREEN);
    if (kind < 0) return;
    const KindCaptions& captions = kKindCaptions[kind];

    // For example, kind 0 with screen input shows the unit group, but kind 0 before any method is
    // chosen (method -1) keeps it hidden.
    for (int id : kUnitGroup) setShown(id, kind != 3 && method == 0);

    auto caption = [this](int id, const char* utf8) {
        if (utf8) setCaption(id, utf8);
    };
    caption(IDC_NAME_LABEL, captions.name);
    caption(IDC_CORP_LABEL, captions.corporateNumber);
    caption(IDC_DATE_LABEL, captions.date);
    caption(IDC_UNIT_EACH, captions.unitEach);
    caption(IDC_UNIT_CONTRACTOR, captions.unitContractor);
    caption(IDC_UNIT_NOTE, captions.unitNote);
    for (int id : kCorporateNumberControls) setShown(id, captions.corporateNumberShown);

    // For example, kind 2 with screen input gives false, so the issuer labels and western date
    // stay disabled. ApplyDateEnabling below sets the date controls again in any case.
    const bool issuerTyped = kind != 2 && method == 0;
    for (int id : {IDC_NAME_LABEL, IDC_CORP_LABEL, IDC_DATE_LABEL, IDC_NAME, IDC_YEAR, IDC_MONTH, IDC_DAY,
                   IDC_YEAR_LABEL, IDC_MONTH_LABEL, IDC_DAY_LABEL})
        setEnabled(id, issuerTyped);

    // A longer name typed before stays whole; only further typing is held to the limit.
    setLimit(IDC_NAME, captions.nameLimit);

    // The receipt kind hides the name row and the number label; its number edits are already
    // hidden through corporateNumberShown.
    for (int id : {IDC_NAME_LABEL, IDC_NAME, IDC_CORP_LABEL}) setShown(id, kind != 2);
    // The method and CSV controls appear on the first kind choice and stay shown. Their enabling
    // is left to the table's flags and to ApplyCreationMethod.
    for (int id : {IDC_METHOD_SCREEN, IDC_METHOD_CSV, IDC_CSV_NOTE, IDC_CSV_LABEL, IDC_CSV_PATH, IDC_CSV_REF})
        setShown(id, true);

    // Date handling comes last, so it overrides the enabling above for the date label and the
    // western date fields.
    ApplyDateVisibility(kind);
    ApplyDateEnabling(kind, method);
}

// Reads the kind too, because several fields depend on both choices. Before a kind is chosen the
// kind is -1, which no date set contains, so every date control ends hidden.
void ZqCA010View::ApplyCreationMethod() {
    const int kind = radioValue(IDC_KIND_LIFE);
    const int method = radioValue(IDC_METHOD_SCREEN);
    const bool screenInput = method == 0;
    setEnabled(IDC_NAME, screenInput);
    for (int id : kCorporateNumberEdits) setEnabled(id, screenInput);
    setEnabled(IDC_CSV_PATH, !screenInput);
    setEnabled(IDC_CSV_REF, !screenInput);
    for (int id : kUnitGroup) setShown(id, screenInput && kind != 3);
    if (screenInput) {
        // For kind 2 these labels keep the disabled state the kind handler gave them.
        if (kind != 2) {
            for (int id : {IDC_NAME_LABEL, IDC_CORP_LABEL, IDC_DATE_LABEL, IDC_YEAR_LABEL, IDC_MONTH_LABEL,
                           IDC_DAY_LABEL})
                setEnabled(id, true);
        }
    } else {
        // CSV input greys out the western date and two issuer labels; the name and number edits
        // were already handled above.
        for (int id : {IDC_YEAR, IDC_MONTH, IDC_DAY, IDC_NAME_LABEL, IDC_CORP_LABEL}) setEnabled(id, false);
    }
    ApplyDateVisibility(kind);
    ApplyDateEnabling(kind, method);
    // A field the new method hides or disables keeps no colour; the preview path is not one of them.
    if (!ErrorHighlight().empty() && ErrorHighlight().front() != IDC_PREVIEW_PATH) ClearErrorHighlight();
}

// For example, kind 3 hides the western date and shows the era date and the date label, while kind
// 2 hides all of them.
void ZqCA010View::ApplyDateVisibility(int kind) {
    for (int id : kGregorianDate) setShown(id, contains(kGregorianDateKinds, kind));
    for (int id : kEraDate) setShown(id, kind == 3);
    setShown(IDC_DATE_LABEL, contains(kDatedKinds, kind));
}

// Uses the same sets as ApplyDateVisibility, but also requires screen input. For example, kind 0
// with CSV input (method 1) disables every date control and the label.
void ZqCA010View::ApplyDateEnabling(int kind, int method) {
    for (int id : kGregorianDate) setEnabled(id, contains(kGregorianDateKinds, kind) && method == 0);
    for (int id : kEraDate) setEnabled(id, kind == 3 && method == 0);
    setEnabled(IDC_DATE_LABEL, contains(kDatedKinds, kind) && method == 0);
}

// Keys match itemTable, and an unchosen kind or method sends "-1". For example, kind 0 with the
// second unit radio sends "1" under key 3. Kind 3 also sends "1", whatever the hidden unit radios
// hold.
DataKeyMap ZqCA010View::GatherItems() const {
    const int kind = radioValue(IDC_KIND_LIFE);
    // The donation-deduction certificate always makes one delivery file per donor.
    const std::string unit = kind == 3 ? "1" : std::to_string(radioValue(IDC_UNIT_EACH));
    return {
        {1, std::to_string(kind)},
        {2, std::to_string(radioValue(IDC_METHOD_SCREEN))},
        {3, unit},
        {10, text(IDC_NAME)},
        {4, text(IDC_CORP1)},
        {5, text(IDC_CORP2)},
        {6, text(IDC_CORP3)},
        {7, text(IDC_CORP4)},
        {11, text(IDC_YEAR)},
        {12, text(IDC_MONTH)},
        {13, text(IDC_DAY)},
        {14, std::to_string(controlAs<ZqCEraComboBox>(IDC_ERA)->GetSelectedEra())},
        {15, text(IDC_ERA_YEAR)},
        {16, text(IDC_ERA_MONTH)},
        {17, text(IDC_ERA_DAY)},
        {8, text(IDC_CSV_PATH)},
        {9, text(IDC_PREVIEW_PATH)},
    };
}

// The raw radio indexes go to the controller, so -1 passes through for any group where nothing is
// checked.
void ZqCA010View::StoreChoices() {
    m_pViewController->SetKind(radioValue(IDC_KIND_LIFE));
    m_pViewController->SetFileUnit(radioValue(IDC_UNIT_EACH));
}

// For example, kind 1 with the first unit radio returns 138. Kind 0 with the second unit radio, or
// with no unit chosen (-1), returns kCreationList, as does kind 3 with any unit.
int ZqCA010View::InputTarget() const {
    const int kind = radioValue(IDC_KIND_LIFE);
    if (radioValue(IDC_UNIT_EACH) != 0 || kind == 3) return kCreationList;
    auto screen = kInputScreenByKind.find(kind);
    return screen == kInputScreenByKind.end() ? kCreationList : screen->second;
}

// Returns true when it moved focus, and false to leave Tab to the default order. Shift+Tab is
// steered only from Next, back to the nearest empty group still shown, checking the unit, then the
// method, then the kind.
bool ZqCA010View::RouteTab(bool shift, int controlId) {
    const int kind = radioValue(IDC_KIND_LIFE);
    const int method = radioValue(IDC_METHOD_SCREEN);
    const int unit = radioValue(IDC_UNIT_EACH);
    if (shift) {
        if (controlId != IDC_NEXT) return false;
        if (isShown(IDC_UNIT_EACH) && unit == -1) return MoveFocusTo(IDC_UNIT_EACH);
        if (isShown(IDC_METHOD_SCREEN) && method == -1) return MoveFocusTo(IDC_METHOD_SCREEN);
        if (kind == -1) return MoveFocusTo(IDC_KIND_LIFE);
        return false;
    }
    const bool onKindRadio =
        std::find(std::begin(kKindRadios), std::end(kKindRadios), controlId) != std::end(kKindRadios);
    // While no kind is chosen, Tab from Close goes back to the first kind radio.
    if (controlId == IDC_CLOSE && kind == -1) return MoveFocusTo(IDC_KIND_LIFE);
    // From any kind radio, Tab enters the method radios while no method is chosen, instead of
    // passing over the group.
    if (onKindRadio && isShown(IDC_METHOD_SCREEN) && method == -1) return MoveFocusTo(IDC_METHOD_SCREEN);
    // After the day field, Tab enters the shown unit group while no unit is chosen.
    if (controlId == IDC_DAY && isShown(IDC_UNIT_EACH) && unit == -1) return MoveFocusTo(IDC_UNIT_EACH);
    // Kind 2 has no name or date fields to tab through, so Tab from the screen-input radio goes
    // straight to the checked unit radio. If no unit radio is checked, it goes to the first one.
    if (controlId == IDC_METHOD_SCREEN && kind == 2 && method == 0)
        return MoveFocusTo(unit == 1 ? IDC_UNIT_CONTRACTOR : IDC_UNIT_EACH);
    return false;
}
