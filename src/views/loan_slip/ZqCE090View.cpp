/*
 * Runs the entry screen for a salary withholding slip on ZqIInputView, built from a layout table
 * of controls and a table binding data keys to controls. PrepareEntry reads the form version once
 * per entry; LayoutForTaxYear and SetupTabPages then shape captions, limits, era lists and the
 * five tab pages from that edition's row. OnPageFilled hands each slip's record to the three
 * amount pages and splits the dependant keys into per-tab caches behind the two dependant tab
 * bars, while GatherExtraItems writes the shown tab back and flattens everything into one map.
 * m_ErrorInfo links the error display with tab changes, so a dependant's error is marked again
 * when its tab is reopened.
 */
#include "views/loan_slip/ZqCE090View.h"

#include <QLabel>
#include <charconv>
#include <cstring>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "utility/ZqCUtil.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/loan_slip/ZqCE090FormEdition.h"
#include "views/loan_slip/ZqCE090_1_1Dlg.h"
#include "views/loan_slip/ZqCE090_1_2Dlg.h"
#include "views/loan_slip/ZqCE090_1_3Dlg.h"
#include "views/loan_slip/ZqCE090_2Dlg.h"

namespace {

// These values are the identifiers shared by the layout rows, the item bindings and every control
// lookup, so the same number must stay on both tables for a binding to hold.
enum ControlId {
    IDC_RETIRE_ERA = 2367,
    IDC_RETIRE_YEAR = 2368,
    IDC_RETIRE_MONTH = 2369,
    IDC_BIRTH_ERA = 2370,
    IDC_BIRTH_YEAR = 2371,
    IDC_BIRTH_MONTH = 2372,
    IDC_RETIRE_DAY = 2420,
    IDC_BIRTH_DAY = 2421,
    IDC_PAGE_TOP = 2667,
    IDC_PREV_TOP = 2668,
    IDC_PAGE_LABEL_TOP = 2669,
    IDC_NEXT_TOP = 2670,
    IDC_ADD = 2671,
    IDC_DELETE = 2672,
    IDC_PAGE_LABEL_BOTTOM = 2673,
    IDC_PAGE_BOTTOM = 2674,
    IDC_PREV_BOTTOM = 2675,
    IDC_NEXT_BOTTOM = 2676,
    IDC_COMPLETE = 2678,
    IDC_ADDRESS = 2679,
    IDC_RECIPIENT_NO = 2680,
    IDC_POST = 2681,
    IDC_KANA = 2682,
    IDC_NAME = 2683,
    IDC_KIND = 2684,
    IDC_PAID_INNER = 2685,
    IDC_PAID = 2686,
    IDC_AFTER_DEDUCTION = 2687,
    IDC_DEDUCTIONS = 2688,
    IDC_TAX_INNER = 2689,
    IDC_TAX = 2690,
    IDC_SPOUSE_INCOME = 2691,
    IDC_SPOUSE_DEPENDENT = 2692,
    IDC_SPOUSE_OLD = 2693,
    IDC_COUNT_SPECIFIC = 2694,
    IDC_SPOUSE_AMOUNT = 2695,
    IDC_COUNT_SPECIFIC_DEP = 2699,
    IDC_COUNT_OLD = 2700,
    IDC_COUNT_OLD_DEP = 2701,
    IDC_COUNT_OLD_INNER = 2702,
    IDC_COUNT_OTHER = 2703,
    IDC_COUNT_OTHER_DEP = 2704,
    IDC_COUNT_UNDER16 = 2705,
    IDC_COUNT_DISABLED_SPECIAL = 2706,
    IDC_COUNT_DISABLED_OTHER = 2707,
    IDC_COUNT_DISABLED_INNER = 2708,
    IDC_COUNT_NONRESIDENT = 2711,
    IDC_SPOUSE_KANA = 2729,
    IDC_SPOUSE_NAME = 2730,
    IDC_DEPENDANT_TABS = 2731,
    IDC_SPOUSE_NONRESIDENT = 2732,
    IDC_UNDER16_TABS = 2734,
    IDC_MINOR = 2735,
    IDC_FOREIGNER = 2736,
    IDC_DEATH = 2737,
    IDC_DISASTER = 2738,
    IDC_DISABLED_SPECIAL = 2739,
    IDC_JOINED = 2740,
    IDC_LEFT = 2741,
    IDC_AMOUNT_TABS = 2742,
    IDC_OTSU = 2743,
    IDC_DISABLED_OTHER = 2745,
    IDC_WIDOW_GENERAL = 2746,
    IDC_WIDOW_SPECIAL = 2747,
    IDC_WIDOWER = 2748,
    IDC_STUDENT = 2749,
    IDC_WIDOW = 2750,
    IDC_SINGLE_PARENT = 2751,
    IDC_TITLE = 2753,
    IDC_SPOUSE = 2754,
    IDC_PAYER_NAME = 2756,
    IDC_PAYER_PHONE = 2757,
    IDC_SPOUSE_BLOCK_CAPTION = 2764,
    IDC_BACK_MAIN = 2765,
    IDC_BACK_CONFIRM_LIST = 2766,
    IDC_SPOUSE_HEADING = 2767,
    IDC_SPOUSE_AMOUNT_CAPTION = 2768,
    IDC_AFTER_DEDUCTION_CAPTION = 2769,
    IDC_ADJUSTED_CAPTION = 2770,
    IDC_WITHHOLDING_SPOUSE_HEADING = 2771,
    IDC_PAYER_ADDRESS = 3030,
};

// Compared with m_FromView in BackButton to pick which back button applies.
constexpr int kFromMainScreen = 2434;
// SplitDependants gives this slot the value "2" when the record lacks it and the caller asks for
// the default.
constexpr std::size_t kClassItem = 2;  // 区分, the third key of a dependant

// Shared widths keep captions and fields in aligned columns across the rows.
constexpr int kLabelWidth = 250;
constexpr int kTextWidth = 420;
constexpr int kAmountWidth = 160;
constexpr int kCountWidth = 40;
constexpr int kPageWidth = 720;

// The era number a stored text holds; 0 (the blank item) for a text that is no number.
int eraNumber(const std::string& text) {
    // The whole text must be consumed. For example, "4" gives 4, but "4a" stops short and " 4"
    // fails on the space, both giving 0. A number too large for int also gives 0.
    int era = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), era);
    return error == std::errc() && end == text.data() + text.size() ? era : 0;
}

// The rows are built once on first call and shared by every view. The Hidden rows are the
// alternative captions and boxes that LayoutForTaxYear shows per edition, plus the two back
// buttons, of which BackButton names the one in use.
const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::Hidden;
    using platform::NoTabStop;
    using platform::ReadOnly;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    // The two era drop-downs are built by this factory as ZqCEraComboBox, which LayoutForTaxYear,
    // LoadItem and GatherItem depend on when they fetch them with controlAs.
    auto era = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // Flags shared by the people counts and the date parts.
    constexpr unsigned kCount = SameLine | RightAlign;
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "給与所得の源泉徴収票の内容を入力してください。"},
        {IDC_PAGE_LABEL_TOP, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {IDC_TITLE, ControlKind::Label, "", 0, Bold},
        {0, ControlKind::GroupBox, "支払を受ける者"},
        {0, ControlKind::Label, " 住所又は居所", 0, 0, kLabelWidth},
        {IDC_ADDRESS, ControlKind::MultiLineEdit, "", 200, SameLine | WantReturn, kTextWidth},
        {0, ControlKind::Label, " 受給者番号", 0, 0, kLabelWidth},
        {IDC_RECIPIENT_NO, ControlKind::Edit, "", 40, SameLine, kTextWidth},
        {0, ControlKind::Label, " 役職名", 0, 0, kLabelWidth},
        {IDC_POST, ControlKind::Edit, "", 30, SameLine, kTextWidth},
        {0, ControlKind::Label, " 氏名（フリガナ）", 0, 0, kLabelWidth},
        {IDC_KANA, ControlKind::Edit, "", 120, SameLine, kTextWidth},
        {0, ControlKind::Label, " 氏名", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::GroupBox, "支払内容"},
        {0, ControlKind::Label, " 種別", 0, 0, kLabelWidth},
        {IDC_KIND, ControlKind::Edit, "", 20, SameLine, kTextWidth},
        {0, ControlKind::Label, " 支払金額（内書）", 0, 0, kLabelWidth},
        {IDC_PAID_INNER, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 支払金額", 0, 0, kLabelWidth},
        {IDC_PAID, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {IDC_AFTER_DEDUCTION_CAPTION, ControlKind::Label, " 給与所得控除後の金額", 0, 0, kLabelWidth},
        {IDC_ADJUSTED_CAPTION, ControlKind::Label, " 給与所得控除後の金額\n （調整控除後）", 0,
         SameLine | Hidden, kLabelWidth},
        {IDC_AFTER_DEDUCTION, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 所得控除の額の合計額", 0, 0, kLabelWidth},
        {IDC_DEDUCTIONS, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 源泉徴収税額（内書）", 0, 0, kLabelWidth},
        {IDC_TAX_INNER, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 源泉徴収税額", 0, 0, kLabelWidth},
        {IDC_TAX, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {IDC_SPOUSE_HEADING, ControlKind::Label, " 控除対象配偶者の有無等", 0, 0, kLabelWidth},
        {IDC_WITHHOLDING_SPOUSE_HEADING, ControlKind::Label, " （源泉）控除対象配偶者の有無等", 0,
         SameLine | Hidden, kLabelWidth},
        {IDC_SPOUSE, ControlKind::CheckBox, "有", 0, SameLine},
        {IDC_SPOUSE_DEPENDENT, ControlKind::CheckBox, "従有", 0, SameLine},
        {IDC_SPOUSE_OLD, ControlKind::CheckBox, "老人", 0, SameLine},
        {IDC_SPOUSE_AMOUNT_CAPTION, ControlKind::Label, "配偶者（特別）控除の額", 0, 0, kLabelWidth},
        {IDC_SPOUSE_AMOUNT, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 控除対象扶養親族の数（配偶者を除く。）"},
        {0, ControlKind::Label, "  特定", 0, 0},
        {IDC_COUNT_SPECIFIC, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人", 0, SameLine},
        {IDC_COUNT_SPECIFIC_DEP, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "従人", 0, SameLine},
        {0, ControlKind::Label, "　老人（内", 0, SameLine},
        {IDC_COUNT_OLD_INNER, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人）", 0, SameLine},
        {IDC_COUNT_OLD, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人", 0, SameLine},
        {IDC_COUNT_OLD_DEP, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "従人", 0, SameLine},
        {0, ControlKind::Label, "　その他", 0, SameLine},
        {IDC_COUNT_OTHER, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人", 0, SameLine},
        {IDC_COUNT_OTHER_DEP, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "従人", 0, SameLine},
        {0, ControlKind::Label, " 16歳未満扶養親族の数", 0, 0, kLabelWidth},
        {IDC_COUNT_UNDER16, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人", 0, SameLine},
        {0, ControlKind::Label, " 障害者の数（本人を除く。）", 0, 0, kLabelWidth},
        {0, ControlKind::Label, "特別（内", 0, SameLine},
        {IDC_COUNT_DISABLED_INNER, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人）", 0, SameLine},
        {0, ControlKind::Label, "特別", 0, SameLine},
        {IDC_COUNT_DISABLED_SPECIAL, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人", 0, SameLine},
        {0, ControlKind::Label, "　その他", 0, SameLine},
        {IDC_COUNT_DISABLED_OTHER, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人", 0, SameLine},
        {0, ControlKind::Label, " 非居住者である親族の数", 0, 0, kLabelWidth},
        {IDC_COUNT_NONRESIDENT, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "人", 0, SameLine},
        {0, ControlKind::Label, " 各種金額・控除額及び内訳", 0, Bold},
        {IDC_AMOUNT_TABS, ControlKind::TabBar, "", 0, 0, kPageWidth},
        {IDC_SPOUSE_BLOCK_CAPTION, ControlKind::Label, "（源泉・特別）控除対象配偶者", 0, Bold},
        {0, ControlKind::Label, " フリガナ", 0, 0, kLabelWidth},
        {IDC_SPOUSE_KANA, ControlKind::Edit, "", 120, SameLine, kTextWidth},
        {0, ControlKind::Label, " 氏名", 0, 0, kLabelWidth},
        {IDC_SPOUSE_NAME, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, " 区分", 0, 0, kLabelWidth},
        {IDC_SPOUSE_NONRESIDENT, ControlKind::CheckBox, "非居住者に該当", 0, SameLine},
        {0, ControlKind::Label, " 配偶者の合計所得", 0, 0, kLabelWidth},
        {IDC_SPOUSE_INCOME, ControlKind::DigitsEdit, "", 13, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "控除対象扶養親族", 0, Bold},
        {IDC_DEPENDANT_TABS, ControlKind::TabBar, "", 0, 0, kPageWidth},
        {0, ControlKind::Label, "１６歳未満の扶養親族", 0, Bold},
        {IDC_UNDER16_TABS, ControlKind::TabBar, "", 0, 0, kPageWidth},
        {0, ControlKind::Label, "その他", 0, Bold},
        {0, ControlKind::Label, " 区分", 0, 0, kLabelWidth},
        {IDC_MINOR, ControlKind::CheckBox, "未成年者", 0, SameLine},
        {IDC_FOREIGNER, ControlKind::CheckBox, "外国人", 0, SameLine},
        {IDC_DEATH, ControlKind::CheckBox, "死亡退職", 0, SameLine},
        {IDC_DISASTER, ControlKind::CheckBox, "災害者", 0, SameLine},
        {IDC_OTSU, ControlKind::CheckBox, "乙欄", 0, SameLine},
        {0, ControlKind::Label, "", 0, 0, kLabelWidth},
        {IDC_DISABLED_SPECIAL, ControlKind::CheckBox, "本人が障害者（特別）", 0, SameLine},
        {IDC_DISABLED_OTHER, ControlKind::CheckBox, "本人が障害者（その他）", 0, SameLine},
        {0, ControlKind::Label, "", 0, 0, kLabelWidth},
        {IDC_WIDOW_GENERAL, ControlKind::CheckBox, "寡婦（一般）", 0, SameLine},
        {IDC_WIDOW_SPECIAL, ControlKind::CheckBox, "寡婦（特別）", 0, SameLine},
        {IDC_WIDOWER, ControlKind::CheckBox, "寡夫", 0, SameLine},
        {IDC_STUDENT, ControlKind::CheckBox, "勤労学生", 0, SameLine},
        {IDC_WIDOW, ControlKind::CheckBox, "寡婦", 0, SameLine | Hidden},
        {IDC_SINGLE_PARENT, ControlKind::CheckBox, "ひとり親", 0, SameLine | Hidden},
        {0, ControlKind::Label, "中途就・退職", 0, Bold},
        {0, ControlKind::Label, " 区分", 0, 0, kLabelWidth},
        {IDC_JOINED, ControlKind::CheckBox, "就職", 0, SameLine},
        {IDC_LEFT, ControlKind::CheckBox, "退職", 0, SameLine},
        {0, ControlKind::Label, " 中途就・退職年月日", 0, 0, kLabelWidth},
        {IDC_RETIRE_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, era},
        {IDC_RETIRE_YEAR, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_RETIRE_MONTH, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_RETIRE_DAY, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, " 受給者生年月日", 0, 0, kLabelWidth},
        {IDC_BIRTH_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, era},
        {IDC_BIRTH_YEAR, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_BIRTH_MONTH, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_BIRTH_DAY, ControlKind::DigitsEdit, "", 2, kCount, kCountWidth},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::GroupBox, "支払者"},
        {0, ControlKind::Label, " 住所（居所）又は所在地", 0, 0, kLabelWidth},
        {IDC_PAYER_ADDRESS, ControlKind::Edit, "", 0, SameLine | ReadOnly | NoTabStop, kTextWidth},
        {0, ControlKind::Label, " 氏名又は名称", 0, 0, kLabelWidth},
        {IDC_PAYER_NAME, ControlKind::Label, "", 0, SameLine},
        {0, ControlKind::Label, " 電話番号", 0, 0, kLabelWidth},
        {IDC_PAYER_PHONE, ControlKind::Label, "", 0, SameLine},
        {IDC_ADD, ControlKind::Button, "給与所得の源泉徴収票を追加", 0, Disabled},
        {IDC_DELETE, ControlKind::Button, "この給与所得の源泉徴収票を削除", 0, SameLine},
        {IDC_PAGE_LABEL_BOTTOM, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_BOTTOM, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_BOTTOM, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_BOTTOM, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {IDC_BACK_CONFIRM_LIST, ControlKind::Button, "給与所得の源泉徴収票確認一覧画面へ戻る", 0, Hidden},
        {IDC_BACK_MAIN, ControlKind::Button, "メイン画面へ戻る", 0, SameLine | Hidden},
        {IDC_COMPLETE, ControlKind::Button, "作成完了", 0, SameLine},
        {ZqCE090View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// Binds one data key to a single control; `max` should match the length given to the same id in
// controlTable, such as 200 for the address.
ScreenItemDef edit(DATA_KEY item, int max, int id) {
    return ScreenItemDef{INPUTKIND_EDIT, item, max, true, {id}};
}
// Checks and eras pass -1 for no length; every loop over the items tests the kind before it reads
// the length.
ScreenItemDef check(DATA_KEY item, int id) {
    return ScreenItemDef{INPUTKIND_CHECK, item, -1, true, {id}};
}
ScreenItemDef era(DATA_KEY item, int id) {
    return ScreenItemDef{INPUTKIND_ERA, item, -1, true, {id}};
}

// The form's items in tab order.
std::vector<ScreenItemDef> itemTable() {
    // Built anew on every call; the constructor and screenSetup each take their own copy.
    return {
        edit(756, 200, IDC_ADDRESS),
        edit(757, 40, IDC_RECIPIENT_NO),
        edit(758, 30, IDC_POST),
        edit(759, 120, IDC_KANA),
        edit(760, 60, IDC_NAME),
        edit(761, 20, IDC_KIND),
        edit(762, 13, IDC_PAID_INNER),
        edit(763, 13, IDC_PAID),
        edit(764, 13, IDC_AFTER_DEDUCTION),
        edit(765, 13, IDC_DEDUCTIONS),
        edit(766, 13, IDC_TAX_INNER),
        edit(767, 13, IDC_TAX),
        check(768, IDC_SPOUSE),
        check(769, IDC_SPOUSE_DEPENDENT),
        check(770, IDC_SPOUSE_OLD),
        edit(771, 13, IDC_SPOUSE_AMOUNT),
        edit(772, 2, IDC_COUNT_SPECIFIC),
        edit(773, 2, IDC_COUNT_SPECIFIC_DEP),
        edit(774, 2, IDC_COUNT_OLD_INNER),
        edit(775, 2, IDC_COUNT_OLD),
        edit(776, 2, IDC_COUNT_OLD_DEP),
        edit(777, 2, IDC_COUNT_OTHER),
        edit(778, 2, IDC_COUNT_OTHER_DEP),
        edit(779, 2, IDC_COUNT_UNDER16),
        edit(780, 2, IDC_COUNT_DISABLED_INNER),
        edit(781, 2, IDC_COUNT_DISABLED_SPECIAL),
        edit(782, 2, IDC_COUNT_DISABLED_OTHER),
        edit(783, 2, IDC_COUNT_NONRESIDENT),
        edit(815, 120, IDC_SPOUSE_KANA),
        edit(816, 60, IDC_SPOUSE_NAME),
        check(817, IDC_SPOUSE_NONRESIDENT),
        edit(791, 13, IDC_SPOUSE_INCOME),
        check(848, IDC_MINOR),
        check(849, IDC_FOREIGNER),
        check(850, IDC_DEATH),
        check(851, IDC_DISASTER),
        check(852, IDC_OTSU),
        check(853, IDC_DISABLED_SPECIAL),
        check(854, IDC_DISABLED_OTHER),
        check(855, IDC_WIDOW_GENERAL),
        check(856, IDC_WIDOW_SPECIAL),
        check(857, IDC_WIDOWER),
        check(858, IDC_STUDENT),
        check(859, IDC_WIDOW),
        check(860, IDC_SINGLE_PARENT),
        check(861, IDC_JOINED),
        check(862, IDC_LEFT),
        era(863, IDC_RETIRE_ERA),
        edit(864, 2, IDC_RETIRE_YEAR),
        edit(865, 2, IDC_RETIRE_MONTH),
        edit(866, 2, IDC_RETIRE_DAY),
        era(867, IDC_BIRTH_ERA),
        edit(868, 2, IDC_BIRTH_YEAR),
        edit(869, 2, IDC_BIRTH_MONTH),
        edit(870, 2, IDC_BIRTH_DAY),
    };
}

// The people counts whose boxes are one digit wide on the forms before Reiwa 2.
const std::vector<ScreenItemDef>& itemsBeforeR2() {
    // When the edition has one-digit counts, only these eight receive a limit. The other counts
    // (その他, under 16, non-resident) keep the limit they already had.
    static const std::vector<ScreenItemDef> rows = {
        edit(772, 1, IDC_COUNT_SPECIFIC),         edit(773, 1, IDC_COUNT_SPECIFIC_DEP),
        edit(774, 1, IDC_COUNT_OLD_INNER),        edit(775, 1, IDC_COUNT_OLD),
        edit(776, 1, IDC_COUNT_OLD_DEP),          edit(780, 1, IDC_COUNT_DISABLED_INNER),
        edit(781, 1, IDC_COUNT_DISABLED_SPECIAL), edit(782, 1, IDC_COUNT_DISABLED_OTHER),
    };
    return rows;
}

// Each pair in `ids` couples the top and bottom copy of a page control.
ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s{};
    s.screenId = ZqCE090View::kScreenId;
    s.markerId = ZqCE090View::kMarkerId;
    s.className = "ZqCE090View";
    s.handlerCode = "E090";
    s.screenKind = 30;
    s.ids = {{IDC_PAGE_LABEL_TOP, IDC_PAGE_LABEL_BOTTOM},
             {IDC_PAGE_TOP, IDC_PAGE_BOTTOM},
             {IDC_PREV_TOP, IDC_PREV_BOTTOM},
             {IDC_NEXT_TOP, IDC_NEXT_BOTTOM},
             IDC_ADD,
             IDC_DELETE,
             0,
             IDC_BACK_CONFIRM_LIST,
             IDC_BACK_MAIN,
             IDC_COMPLETE};
    s.deleteNoun = "本給与所得の源泉徴収票";
    s.errorTitle = kErrorBoxTitle;
    s.limit.anyUnit = 10000;
    // Free-text edits get one input mode, the two furigana edits another, and the numeric edits a
    // third in the loop below.
    for (int id : {IDC_ADDRESS, IDC_RECIPIENT_NO, IDC_POST, IDC_NAME, IDC_KIND, IDC_SPOUSE_NAME})
        s.imeModes.emplace_back(id, 1);
    for (int id : {IDC_KANA, IDC_SPOUSE_KANA}) s.imeModes.emplace_back(id, 2);
    // The amounts, counts and dates: the edits of thirteen bytes or fewer.
    for (const ScreenItemDef& row : itemTable())
        if (row.kind == INPUTKIND_EDIT && row.maxLength <= 13)
            s.imeModes.emplace_back(row.controls.front(), 0);
    s.contractorName = 0;
    s.focus = IDC_ADDRESS;
    s.check = {"2", true};
    // The slip's commit records its failures without showing them.
    return s;
}

// `last` is read only for a range. For example, kHeiseiOnly calls SetEraRange(4, 4), while
// kFromHeisei sets the list by the name of era 4 and ignores its 0.
void fillEraList(ZqCEraComboBox& combo, const ZqCE090FormEdition::EraList& list) {
    if (list.range) {
        combo.SetEraRange(list.first, list.last);
        return;
    }
    std::string name;
    ZqCEraComboBox::GetEraName(list.first, name);
    combo.SetEra(name, true);
}

}  // namespace

// The five pages are created here; m_Dependants and m_Under16 start with their tab bar, their
// page, empty caches and tab 0 shown.
ZqCE090View::ZqCE090View()
    : ZqIInputView(screenSetup(), controlTable(), itemTable()),
      m_AmountsPage(new ZqCE090_1_1Dlg),
      m_BreakdownPage(new ZqCE090_1_2Dlg),
      m_HousingLoanPage(new ZqCE090_1_3Dlg),
      m_DependantPage(new ZqCE090_2Dlg),
      m_Under16Page(new ZqCE090_2Dlg),
      m_Dependants{IDC_DEPENDANT_TABS, m_DependantPage, {}, 0},
      m_Under16{IDC_UNDER16_TABS, m_Under16Page, {}, 0} {
    // The pages are made once, with the screen, and live under their tab bars from then on.
    for (const char* caption :
         {"各種金額・控除額", "各種金額・控除額の内訳", "住宅借入金等特別控除の額の内訳"})
        addTab(IDC_AMOUNT_TABS, caption);
    // The order of AmountPages is the order of the three tabs just added, and each page is owned
    // by the view.
    for (ZqCTabPage* page : AmountPages()) {
        page->setParent(this);
        page->SetOwner(this, control(IDC_AMOUNT_TABS));
    }
    for (DependantTabs* tabs : {&m_Dependants, &m_Under16}) {
        // Each tab index is used directly as an index into the cached dependants, so the tab count
        // must not exceed the cache.
        for (int n = 1; n <= 4; ++n) addTab(tabs->tabBar, (std::to_string(n) + "件目").c_str());
        setTabPage(tabs->tabBar, tabs->page);
        tabs->page->SetOwner(this, control(tabs->tabBar));
    }
    // Shows the first amount page before any slip is loaded.
    ShowAmountsTabPage(0);
    // The edition's caption is the form's text exactly; it stands indented like the captions around it.
    auto* spouseAmount = controlAs<QLabel>(IDC_SPOUSE_AMOUNT_CAPTION);
    // The edition's captions lack the leading space that the other labels in the table carry, so
    // an indent one space wide lines them up instead.
    spouseAmount->setIndent(spouseAmount->fontMetrics().horizontalAdvance(u' '));

    const char* file = setup().className;
    // After a switch, focus stays on the tab bar so that Tab can then step into the page through
    // TabIntoWidget.
    onTabChange(
        IDC_AMOUNT_TABS, HandlerName("OnTcnSelchangeE090KakusyuKingakuKoujyoUchiwake").c_str(),
        [this] {
            ShowAmountsTabPage(currentTab(IDC_AMOUNT_TABS));
            setFocusTo(IDC_AMOUNT_TABS);
        },
        file);
    onTabChange(
        IDC_DEPENDANT_TABS, HandlerName("OnTcnSelchangeE090KoujyoFuyoShinzoku").c_str(),
        [this] { OnDependantTabChanged(m_Dependants); }, file);
    onTabChange(
        IDC_UNDER16_TABS, HandlerName("OnTcnSelchangeE090FuyoSHinzoku16SaiMiman").c_str(),
        [this] { OnDependantTabChanged(m_Under16); }, file);
    // The pages send this notice to have focus moved beyond them; OnFocusControlMessage picks the
    // target.
    onMessageNo(
        ZqCTabPage::WM_FOCUS_CONTROL, HandlerName("OnFocusControlMessage").c_str(),
        [this](platform::WPARAM templateId, platform::LPARAM mode) {
            return OnFocusControlMessage(templateId, mode);
        },
        file);
}

// Positions match the tabs of IDC_AMOUNT_TABS; ShowErrorWithoutRow and TabIntoWidget use a tab
// index straight into this list.
std::vector<ZqCTabPage*> ZqCE090View::AmountPages() const {
    return {m_AmountsPage, m_BreakdownPage, m_HousingLoanPage};
}

// After the base reset, no page may keep an error mark or a remembered error from the last slip.
void ZqCE090View::ResetState() {
    ZqIInputView::ResetState();
    ClearPageMarks();
    OnErrorDropped();
}

void ZqCE090View::PrepareEntry() {
    OnErrorDropped();
    // The one question of the tax year for this entry: everything below follows its edition.
    m_FormVersion = m_pRezodeCtrl->getFormVersion();
    LayoutForTaxYear();
    SetupTabPages();
}

void ZqCE090View::LayoutForTaxYear() {
    const ZqCE090FormEdition& edition = ZqCE090FormEdition::Of(m_FormVersion);
    DataKeyMap common;
    m_pRezodeCtrl->getCommonData(common);
    // A payer item the main screen did not store reads as blank.
    auto item = [&common](DATA_KEY key) {
        auto it = common.find(key);
        return it == common.end() ? std::string() : it->second;
    };

    setText(IDC_TITLE, ZqCUtil::GetEraNameFromCode(item(748)) + item(749) +
                           "年分　給与所得の源泉徴収票（"_mb + mb(edition.caption) + ")");

    // LayoutForTaxYear runs for every entry, so a later edition has to restore each edit's own
    // limit from ItemTable() after an earlier one-digit layout.
    for (const ScreenItemDef& row : edition.oneDigitCounts ? itemsBeforeR2() : ItemTable())
        if (row.kind == INPUTKIND_EDIT) setLimit(row.controls.front(), row.maxLength);

    // Each pair shows exactly one of its two captions. For example, edition 1 shows 2769 and 2767,
    // while editions 3 to 5 show 2770 and 2771.
    setShown(IDC_AFTER_DEDUCTION_CAPTION, !edition.adjustedIncomeCaption);
    setShown(IDC_ADJUSTED_CAPTION, edition.adjustedIncomeCaption);
    setShown(IDC_SPOUSE_HEADING, !edition.withholdingSpouse);
    setShown(IDC_WITHHOLDING_SPOUSE_HEADING, edition.withholdingSpouse);
    setCaption(IDC_SPOUSE_AMOUNT_CAPTION, edition.spouseAmount);
    setCaption(IDC_SPOUSE_BLOCK_CAPTION, edition.spouseBlock);
    // Editions 1 and 2 show the three old boxes, editions 3 to 5 the two new ones, and edition 0
    // shows none of the five.
    for (int id : {IDC_WIDOW_GENERAL, IDC_WIDOW_SPECIAL, IDC_WIDOWER}) setShown(id, edition.oldWidowBoxes);
    for (int id : {IDC_WIDOW, IDC_SINGLE_PARENT}) setShown(id, edition.newWidowBoxes);
    fillEraList(*controlAs<ZqCEraComboBox>(IDC_RETIRE_ERA), edition.retirementEras);
    fillEraList(*controlAs<ZqCEraComboBox>(IDC_BIRTH_ERA), edition.birthEras);

    setText(IDC_PAYER_ADDRESS, item(750));
    setText(IDC_PAYER_NAME, item(751));
    // The phone number is built from three stored parts joined with hyphens.
    setText(IDC_PAYER_PHONE, ZqCUtil::JoinItemsWithHyphen(common, 752, 753, 754));
}

// The two amount pages take the version itself, and the dependant page takes the edition's mode;
// the under-16 page keeps one mode in every edition. Fitting comes last, after each page has its
// version.
void ZqCE090View::SetupTabPages() {
    m_BreakdownPage->SetFormVersion(m_FormVersion);
    m_HousingLoanPage->SetFormVersion(m_FormVersion);
    // Edition 5 gives a different mode from editions 0 to 4; OnPageFilled and
    // OnFocusControlMessage both test this mode.
    m_DependantPage->SetMode(ZqCE090FormEdition::Of(m_FormVersion).dependantMode);
    m_Under16Page->SetMode(ZqCE090_2Dlg::UNDER16);
    for (ZqCTabPage* page : AmountPages()) page->FitToFields();
}

void ZqCE090View::ShowAmountsTabPage(int tab) {
    ZqCTabPage::ShowOnly(*this, IDC_AMOUNT_TABS, AmountPages(), tab);
}

// Clears the error marks on all five pages, both shown and hidden.
void ZqCE090View::ClearPageMarks() {
    for (ZqCTabPage* page : AmountPages()) page->ClearErrorControl();
    m_DependantPage->ClearErrorControl();
    m_Under16Page->ClearErrorControl();
}

// Only era rows are handled here: index 0 is the blank item, the state that eraNumber and
// GatherItem also treat as no era.
void ZqCE090View::ClearItem(const ScreenItemDef& row) {
    if (row.kind == INPUTKIND_ERA) setCurrentIndex(row.controls.front(), 0);
}

void ZqCE090View::LoadItem(const ScreenItemDef& row, const std::string& stored) {
    // A text that names no era leaves the blank item selected.
    if (row.kind == INPUTKIND_ERA)
        controlAs<ZqCEraComboBox>(row.controls.front())->SelectEra(eraNumber(stored));
}

// The stored form round-trips with eraNumber. For example, era 4 is stored as "4" and reads back
// as 4, while the blank item is stored as an empty text.
void ZqCE090View::GatherItem(const ScreenItemDef& row, DataKeyMap& items) const {
    if (row.kind != INPUTKIND_ERA) return;
    const int era = controlAs<ZqCEraComboBox>(row.controls.front())->GetSelectedEra();
    items[row.item] = era == 0 ? std::string() : std::to_string(era);
}

// With an empty record, every dependant cache is emptied, and only the 区分 defaults of
// SplitDependants are filled in.
void ZqCE090View::OnPageCleared() {
    // Whatever the pages showed belongs to the slip being left: a slip that cannot be read shows
    // empty pages, not the previous slip's.
    OnPageFilled({});
}

// The first amount tab is both shown and selected, so the page and the bar agree before the pages
// are filled.
void ZqCE090View::OnPageFilled(const DataKeyMap& record) {
    ClearPageMarks();
    ShowAmountsTabPage(0);
    setCurrentTab(IDC_AMOUNT_TABS, 0);
    for (ZqCTabPage* page : AmountPages()) page->SetItems(record);
    // Before Reiwa 5 the deduction dependants' 区分 is a check box, unchecked when not stored; the
    // under-16 dependants' always is.
    SplitDependants(m_Dependants, record,
                    ZqCE090FormEdition::Of(m_FormVersion).dependantMode != ZqCE090_2Dlg::DEPENDANT_CLASS);
    SplitDependants(m_Under16, record, true);
}

// Row n of the key map lists dependant n's data keys and must exist for every cached dependant.
// For example, with classDefault set and no stored 区分 for the second dependant, items[1] gets that
// key as "2". Keys absent from the record stay absent from the cache.
void ZqCE090View::SplitDependants(DependantTabs& tabs, const DataKeyMap& record, bool classDefault) {
    const DependantRowTable& keys = tabs.page->KeyMap();
    for (std::size_t n = 0; n < tabs.items.size(); ++n) {
        DataKeyMap& dependant = tabs.items[n];
        dependant.clear();
        for (std::size_t i = 0; i < keys.rows[n].size(); ++i) {
            const DATA_KEY key = keys.rows[n][i];
            if (auto it = record.find(key); it != record.end())
                dependant[key] = it->second;
            else if (i == kClassItem && classDefault)
                dependant[key] = "2";
        }
    }
    // Each fill starts on the first dependant, whatever tab was open before.
    setCurrentTab(tabs.tabBar, 0);
    ShowDependant(tabs, 0);
}

// `column` indexes the cache unchecked. `shown` records which cache slot the page now edits, and
// GatherExtraItems and OnDependantTabChanged write the page back into that slot.
void ZqCE090View::ShowDependant(DependantTabs& tabs, int column) {
    tabs.page->SetDependantIndex(column);
    tabs.page->SetItems(tabs.items[static_cast<std::size_t>(column)]);
    tabs.shown = column;
}

// The shown dependant's edits exist only on the page until this copy, so it must come before the
// caches are flattened below.
void ZqCE090View::GatherExtraItems(DataKeyMap& items) {
    OnErrorDropped();
    ClearPageMarks();
    for (DependantTabs* tabs : {&m_Dependants, &m_Under16})
        tabs->items[static_cast<std::size_t>(tabs->shown)] = tabs->page->GetItems();
    for (ZqCTabPage* page : AmountPages()) items.merge(page->GetItems());
    // Every dependant's keys, a dependant never filled with blanks.
    for (DependantTabs* tabs : {&m_Dependants, &m_Under16}) {
        const DependantRowTable& keys = tabs->page->KeyMap();
        for (std::size_t n = 0; n < tabs->items.size(); ++n)
            for (DATA_KEY key : keys.rows[n]) items[key] = tabs->items[n][key];
    }
}

void ZqCE090View::OnDependantTabChanged(DependantTabs& tabs) {
    // Saves the tab being left before the page is reused for the newly selected dependant.
    tabs.items[static_cast<std::size_t>(tabs.shown)] = tabs.page->GetItems();
    const int selected = currentTab(tabs.tabBar);
    tabs.page->SetDependantIndex(selected);
    // The error of the last check stands on this dependant: it is marked again.
    const auto [found, column] = tabs.page->FindItem(m_ErrorInfo.itemKey);
    // An itemKey of 0 counts as no error. The mark comes back only when the error's key belongs to
    // the column now selected, and in every other case the page's marks are cleared.
    if (m_ErrorInfo.itemKey != 0 && found && column == selected)
        tabs.page->FocusErrorItem(m_ErrorInfo);
    else
        tabs.page->ClearErrorControl();
    ShowDependant(tabs, selected);
    setFocusTo(tabs.tabBar);
}

// The search order is the three amount pages in tab order, then the deduction dependants, then
// those under 16, and the first page holding the key wins. When no page holds it, only the
// highlight is cleared.
void ZqCE090View::ShowErrorWithoutRow(const ErrorInfo& error) {
    ClearErrorHighlight();
    const DATA_KEY key = error.itemKey;
    const std::vector<ZqCTabPage*> amountPages = AmountPages();
    for (int tab = 0; tab < static_cast<int>(amountPages.size()); ++tab) {
        ZqCTabPage* page = amountPages[static_cast<std::size_t>(tab)];
        if (!page->FindItem(key).first) continue;
        setCurrentTab(IDC_AMOUNT_TABS, tab);
        ShowAmountsTabPage(tab);
        page->FocusItem(key);
        return;
    }
    for (DependantTabs* tabs : {&m_Dependants, &m_Under16}) {
        // The dependant is the column that holds the key, whatever row the check reported.
        const auto [found, column] = tabs->page->FindItem(key);
        if (!found) continue;
        setCurrentTab(tabs->tabBar, column);
        ShowDependant(*tabs, column);
        tabs->page->FocusItem(key);
        // Only a dependant error is remembered, with its row replaced by the column, so that
        // OnDependantTabChanged can mark it again after the user switches tabs.
        m_ErrorInfo = error;
        m_ErrorInfo.rowIndex = column;
        return;
    }
}

void ZqCE090View::OnErrorDropped() {
    m_ErrorInfo = ErrorInfo{};
    // A rowIndex of -1 means no dependant row holds an error.
    m_ErrorInfo.rowIndex = -1;
}

// Only a forward Tab from one of the three tab bars is taken over, entering the page shown under
// it. Returning false leaves every other move to the default handling.
bool ZqCE090View::TabIntoWidget(int from, bool backwards) {
    if (backwards) return false;
    if (from == IDC_AMOUNT_TABS) {
        const int tab = currentTab(IDC_AMOUNT_TABS);
        // A bar with no selected tab, read as a negative index, enters the first page.
        AmountPages()[static_cast<std::size_t>(tab < 0 ? 0 : tab)]->EnterPage();
        return true;
    }
    for (DependantTabs* tabs : {&m_Dependants, &m_Under16}) {
        if (from != tabs->tabBar) continue;
        tabs->page->EnterPage();
        return true;
    }
    return false;
}

platform::LRESULT ZqCE090View::OnFocusControlMessage(platform::WPARAM templateId, platform::LPARAM mode) {
    switch (static_cast<int>(templateId)) {
        case ZqCE090_1_1Dlg::kTemplateId:
        case ZqCE090_1_2Dlg::kTemplateId:
        case ZqCE090_1_3Dlg::kTemplateId:
            // The amount pages have no mode: a notice with one comes from no page of ours.
            if (mode == 0) setFocusTo(IDC_SPOUSE_KANA);
            break;
        case ZqCE090_2Dlg::kTemplateId:
            if (mode == ZqCE090_2Dlg::DEPENDANT_CHECK || mode == ZqCE090_2Dlg::DEPENDANT_CLASS)
                setFocusTo(IDC_UNDER16_TABS);
            else if (mode == ZqCE090_2Dlg::UNDER16)
                setFocusTo(IDC_MINOR);
            break;
        default:
            break;
    }
    return 0;
}

int ZqCE090View::BackButton() const {
    // Returns 0 when the screen was opened from neither the main screen nor the confirmation list.
    return m_FromView == kFromMainScreen     ? IDC_BACK_MAIN
           : m_FromView == kConfirmationList ? IDC_BACK_CONFIRM_LIST
                                             : 0;
}
