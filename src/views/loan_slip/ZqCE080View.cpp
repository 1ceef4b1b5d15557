/*
 * Defines the year-end loan balance certificate screen on ZqIInputView through three tables: a
 * layout table of controls, an item table binding data keys 701-746 to those controls, and a setup
 * record with the paging and action buttons, the limit of ten certificates, IME modes, the focus
 * and three read-only creditor fields filled from common items. The overrides cover what the base
 * item handling does not: era combos and radio pairs in ClearItem, LoadItem and GatherItem, the
 * breakdown list and era defaults in PrepareControls, and contractor fields enabled only on index
 * 0 in OnPageFilled. OnPageFilled then reruns the two radio rules in OnUpdateForm. TabJumpTarget
 * consults kTabJumps so Tab stops at an unanswered radio pair.
 */
#include "views/loan_slip/ZqCE080View.h"

#include <array>
#include <cstdlib>

#include "platform/Cp932.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCEraComboBox.h"

namespace {

// 2330 is not used here; it is ZqCE080View::kMarkerId, which the last layout row takes.
enum ControlId {
    IDC_PAGE_TOP = 2321,
    IDC_PREV_TOP = 2322,
    IDC_NEXT_TOP = 2323,
    IDC_PREV_BOTTOM = 2324,
    IDC_NEXT_BOTTOM = 2325,
    IDC_CREATE_LIST = 2326,
    IDC_PAGE_BOTTOM = 2327,
    IDC_COMPLETE = 2329,
    IDC_ADDRESS = 2331,
    IDC_NAME = 2332,
    IDC_BREAKDOWN = 2333,
    IDC_BALANCE = 2334,
    IDC_INITIAL_YEAR = 2335,
    IDC_INITIAL_MONTH = 2336,
    IDC_INITIAL_AMOUNT = 2338,
    IDC_FROM_YEAR = 2339,
    IDC_FROM_MONTH = 2340,
    IDC_TO_YEAR = 2341,
    IDC_TO_MONTH = 2342,
    IDC_TERM_YEARS = 2343,
    IDC_TERM_MONTHS = 2344,
    IDC_COST = 2345,
    IDC_DEBTOR1 = 2347,
    IDC_DEBTOR2 = 2348,
    IDC_DEBTOR3 = 2349,
    IDC_DEBTOR4 = 2350,
    IDC_DEBTOR5 = 2351,
    IDC_DEFER_YEARS = 2353,
    IDC_DEFER_MONTHS = 2354,
    IDC_LOAN_AMOUNT = 2356,
    IDC_BASE_ERA = 2357,
    IDC_BASE_YEAR = 2358,
    IDC_BASE_MONTH = 2359,
    IDC_FROM_ERA = 2360,
    IDC_CERT_ERA = 2361,
    IDC_CERT_YEAR = 2362,
    IDC_CERT_MONTH = 2363,
    IDC_TO_ERA = 2364,
    IDC_INITIAL_ERA = 2365,
    IDC_CORP1 = 2368,
    IDC_CORP2 = 2369,
    IDC_CORP3 = 2370,
    IDC_CORP4 = 2371,
    IDC_BRANCH = 2372,
    IDC_CONTACT = 2373,
    IDC_NUMBER = 2374,
    IDC_ISSUE_COUNT = 2375,
    IDC_OTHER = 2376,
    IDC_ADD = 2377,
    IDC_DELETE = 2378,
    IDC_INITIAL_DAY = 2385,
    IDC_DEBTOR_YES = 2406,
    IDC_DEBTOR_NO = 2407,
    IDC_DEATH_YES = 2408,
    IDC_DEATH_NO = 2409,
    IDC_LOAN_YES = 2410,
    IDC_LOAN_NO = 2411,
    IDC_BASE_DAY = 2414,
    IDC_CERT_DAY = 2418,
    IDC_CREDITOR_PLACE = 2420,
    IDC_CREDITOR_NAME = 2421,
    IDC_CREDITOR_LICENCE = 2422,
};

constexpr int kLabelWidth = 240;
constexpr int kAmountWidth = 160;
constexpr int kTextWidth = 420;

// The five joint-debtor name fields, enabled and cleared together by
// OnBnClickedRbE080SolidarityDebtor.
const std::array<int, 5> kDebtorNames = {IDC_DEBTOR1, IDC_DEBTOR2, IDC_DEBTOR3, IDC_DEBTOR4, IDC_DEBTOR5};
// The borrower and the reference items, kept once per contractor: typed on the first page only.
const std::array<int, 10> kContractorFields = {IDC_ADDRESS, IDC_NAME,       IDC_CORP1,  IDC_CORP2,
                                               IDC_CORP3,   IDC_CORP4,      IDC_BRANCH, IDC_CONTACT,
                                               IDC_NUMBER,  IDC_ISSUE_COUNT};
// PrepareControls inserts these at positions 0-3 in this order, so a list index is the index in
// this array; entry 0 is the blank entry.
const std::array<const char*, 4> kBreakdowns = {"", "住宅のみ", "土地等のみ", "住宅及び土地等"};

// radioValue counts from the pair's first button: 0 is 有, 1 is 無, and a negative value means
// neither is set.
bool unanswered(const platform::Form& form, int firstButton) {
    return form.radioValue(firstButton) < 0;
}

// Tab and Shift+Tab land on the "有" of a radio pair nobody answered instead of passing over it.
struct TabJump {
    // The control that has the focus when Tab is pressed.
    int from;
    // True for Shift+Tab; a row applies in one direction only.
    bool backwards;
    // Checked against the current form; the jump happens only when it returns true.
    bool (*when)(const platform::Form&);
    // The control that takes the focus instead of the normal next one.
    int to;
};
bool debtorUnanswered(const platform::Form& f) {
    return unanswered(f, IDC_DEBTOR_YES);
}
bool deathUnanswered(const platform::Form& f) {
    return unanswered(f, IDC_DEATH_YES);
}
bool loanUnanswered(const platform::Form& f) {
    return unanswered(f, IDC_LOAN_YES);
}
// From "有" of the joint debtors, whose names follow only when it is chosen.
bool debtorYesAndDeathUnchosen(const platform::Form& f) {
    // With 有 set (0) there is no jump and Tab goes on to 連帯債務者１. With 無 set or the pair
    // unanswered, Tab skips the names and goes to 死亡時一括償還's 有 if that pair is unanswered.
    return f.radioValue(IDC_DEBTOR_YES) != 0 && deathUnanswered(f);
}
// TabJumpTarget returns the first row that matches. For example, Tab from IDC_COST with the debtor
// pair unanswered lands on IDC_DEBTOR_YES, and Shift+Tab from IDC_BASE_ERA with the loan pair
// unanswered lands on IDC_LOAN_YES. Once a pair is answered, its rows stop matching and focus
// moves normally.
const TabJump kTabJumps[] = {
    {IDC_COST, false, debtorUnanswered, IDC_DEBTOR_YES},
    {IDC_DEBTOR_YES, false, debtorYesAndDeathUnchosen, IDC_DEATH_YES},
    {IDC_DEBTOR_NO, false, deathUnanswered, IDC_DEATH_YES},
    {IDC_DEBTOR5, false, deathUnanswered, IDC_DEATH_YES},
    {IDC_DEFER_MONTHS, false, loanUnanswered, IDC_LOAN_YES},
    {IDC_BASE_ERA, true, loanUnanswered, IDC_LOAN_YES},
    {IDC_DEFER_YEARS, true, deathUnanswered, IDC_DEATH_YES},
    {IDC_DEATH_YES, true, debtorUnanswered, IDC_DEBTOR_YES},
    {IDC_DEATH_NO, true, debtorUnanswered, IDC_DEBTOR_YES},
};

const std::vector<platform::ControlRow>& controlTable() {
    using platform::Bold;
    using platform::ControlKind;
    using platform::Disabled;
    using platform::GroupStart;
    using platform::NoBorder;
    using platform::NoTabStop;
    using platform::ReadOnly;
    using platform::RightAlign;
    using platform::SameLine;
    using platform::WantReturn;
    // Widget maker for the five era rows, so their controls are ZqCEraComboBox. PrepareControls,
    // LoadItem and GatherItem cast to that type through controlAs.
    auto era = [](QWidget* parent) -> QWidget* { return new ZqCEraComboBox(parent); };
    // Built once on first call and shared after that. The three creditor rows are read-only,
    // borderless and outside the Tab order, since screenSetup fills them from common items rather
    // than from typing.
    static const std::vector<platform::ControlRow> rows = {
        {0, ControlKind::Label, "年末残高等証明書の内容を入力してください。"},
        {0, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_TOP, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_TOP, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_TOP, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {0, ControlKind::Label, "住宅取得資金に係る借入金の年末残高等証明書", 0, Bold},
        {0, ControlKind::GroupBox, "年末残高等証明書　内容の入力"},
        {0, ControlKind::Label, "住宅取得資金の借入れ等をしている者", 0, Bold},
        {0, ControlKind::Label, " 住所", 0, 0, kLabelWidth},
        {IDC_ADDRESS, ControlKind::MultiLineEdit, "", 200, SameLine, kTextWidth},
        {0, ControlKind::Label, " 氏名", 0, 0, kLabelWidth},
        {IDC_NAME, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, "住宅借入金等", 0, Bold},
        {0, ControlKind::Label, " 住宅借入金等の内訳", 0, 0, kLabelWidth},
        {IDC_BREAKDOWN, ControlKind::DropDownList, "", 0, SameLine, 200},
        {0, ControlKind::Label, " 住宅借入金等の金額", 0, Bold},
        {0, ControlKind::Label, " 年末残高", 0, 0, kLabelWidth},
        {IDC_BALANCE, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 当初金額", 0, 0, kLabelWidth},
        {IDC_INITIAL_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, era},
        {IDC_INITIAL_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_INITIAL_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_INITIAL_DAY, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "日", 0, SameLine},
        {IDC_INITIAL_AMOUNT, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, " 償還期間又は賦払期間", 0, 0, kLabelWidth},
        {IDC_FROM_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, era},
        {IDC_FROM_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_FROM_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月から", 0, SameLine},
        {IDC_TO_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, era},
        {IDC_TO_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_TO_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月まで", 0, SameLine},
        {0, ControlKind::Label, "", 0, 0, kLabelWidth},
        {0, ControlKind::Label, "の", 0, SameLine},
        {IDC_TERM_YEARS, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_TERM_MONTHS, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月間", 0, SameLine},
        {0, ControlKind::Label, " 居住用家屋の取得の対価等の額\n 又は増改築等に要した費用の額", 0, 0,
         kLabelWidth},
        {IDC_COST, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "摘要", 0, Bold},
        {0, ControlKind::Label, " 連帯債務者", 0, 0, kLabelWidth},
        {IDC_DEBTOR_YES, ControlKind::Radio, "有", 0, SameLine | GroupStart},
        {IDC_DEBTOR_NO, ControlKind::Radio, "無", 0, SameLine},
        {0, ControlKind::Label, " 連帯債務者１", 0, 0, kLabelWidth},
        {IDC_DEBTOR1, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, " 連帯債務者２", 0, 0, kLabelWidth},
        {IDC_DEBTOR2, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, " 連帯債務者３", 0, 0, kLabelWidth},
        {IDC_DEBTOR3, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, " 連帯債務者４", 0, 0, kLabelWidth},
        {IDC_DEBTOR4, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, " 連帯債務者５", 0, 0, kLabelWidth},
        {IDC_DEBTOR5, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, " 死亡時一括償還", 0, 0, kLabelWidth},
        {IDC_DEATH_YES, ControlKind::Radio, "有", 0, SameLine | GroupStart},
        {IDC_DEATH_NO, ControlKind::Radio, "無", 0, SameLine},
        {0, ControlKind::Label, " 据置期間", 0, 0, kLabelWidth},
        {IDC_DEFER_YEARS, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_DEFER_MONTHS, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月間", 0, SameLine},
        {0, ControlKind::Label, " 前払賃料融資額", 0, 0, kLabelWidth},
        {IDC_LOAN_YES, ControlKind::Radio, "有", 0, SameLine | GroupStart},
        {IDC_LOAN_NO, ControlKind::Radio, "無", 0, SameLine},
        {0, ControlKind::Label, " 融資額", 0, 0, kLabelWidth},
        {IDC_LOAN_AMOUNT, ControlKind::DigitsEdit, "", 15, SameLine | RightAlign, kAmountWidth},
        {0, ControlKind::Label, "円", 0, SameLine},
        {0, ControlKind::Label, "租税特別措置法施行令第26条の３第１項の規定により、"},
        {IDC_BASE_ERA, ControlKind::DropDownList, "", 0, SameLine, 0, era},
        {IDC_BASE_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_BASE_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_BASE_DAY, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "日における租税特別措置法", 0, SameLine},
        {0, ControlKind::Label,
         "第41条第１項に規定する住宅借入金等の金額、同法第41条の３の２第１項に規定する増改築等住宅借入金等の"
         "金額、"
         "同条第\n５項に規定する断熱改修住宅借入金等の金額又は同条第８項に規定する多世帯同居改修住宅借入金等"
         "の金額"
         "等について、\n上記のとおり証明します。"},
        {IDC_CERT_ERA, ControlKind::DropDownList, "", 0, 0, 0, era},
        {IDC_CERT_YEAR, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "年", 0, SameLine},
        {IDC_CERT_MONTH, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "月", 0, SameLine},
        {IDC_CERT_DAY, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, "日", 0, SameLine},
        {0, ControlKind::Label, "住宅借入金等に係る債権者等", 0, Bold},
        {0, ControlKind::Label, " 所在地", 0, 0, kLabelWidth},
        {IDC_CREDITOR_PLACE, ControlKind::Edit, "", 0, SameLine | ReadOnly | NoBorder | NoTabStop, kTextWidth},
        {0, ControlKind::Label, " 名称", 0, 0, kLabelWidth},
        {IDC_CREDITOR_NAME, ControlKind::Edit, "", 0, SameLine | ReadOnly | NoBorder | NoTabStop, kTextWidth},
        {0, ControlKind::Label, " 事業免許番号等", 0, 0, kLabelWidth},
        {IDC_CREDITOR_LICENCE, ControlKind::Edit, "", 0, SameLine | ReadOnly | NoBorder | NoTabStop, kTextWidth},
        {0, ControlKind::Label, "参考事項等", 0, Bold},
        {0, ControlKind::Label, " 債権者等の法人番号", 0, 0, kLabelWidth},
        {IDC_CORP1, ControlKind::DigitsEdit, "", 1, SameLine},
        {0, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP2, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP3, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, "-", 0, SameLine},
        {IDC_CORP4, ControlKind::DigitsEdit, "", 4, SameLine},
        {0, ControlKind::Label, " 債権者等の支店名等", 0, 0, kLabelWidth},
        {IDC_BRANCH, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, " 連絡先", 0, 0, kLabelWidth},
        {IDC_CONTACT, ControlKind::Edit, "", 60, SameLine, kTextWidth},
        {0, ControlKind::Label, " 番号", 0, 0, kLabelWidth},
        {IDC_NUMBER, ControlKind::Edit, "", 30, SameLine, 260},
        {0, ControlKind::Label, " 発行回数", 0, 0, kLabelWidth},
        {IDC_ISSUE_COUNT, ControlKind::DigitsEdit, "", 2, SameLine | RightAlign},
        {0, ControlKind::Label, " その他", 0, 0, kLabelWidth},
        {IDC_OTHER, ControlKind::MultiLineEdit, "", 1000, SameLine | WantReturn, kTextWidth},
        {IDC_ADD, ControlKind::Button, "年末残高等証明書を追加", 0, Disabled},
        {IDC_DELETE, ControlKind::Button, "この年末残高等証明書を削除", 0, SameLine},
        {0, ControlKind::Label, "ページ：", 0, SameLine},
        {IDC_PAGE_BOTTOM, ControlKind::DropDownList, "", 0, SameLine},
        {IDC_PREV_BOTTOM, ControlKind::Button, "前ページ", 0, SameLine | Disabled},
        {IDC_NEXT_BOTTOM, ControlKind::Button, "次ページ", 0, SameLine | Disabled},
        {IDC_CREATE_LIST, ControlKind::Button, "年末残高等証明書作成一覧画面へ戻る"},
        {IDC_COMPLETE, ControlKind::Button, "作成完了", 0, SameLine},
        {ZqCE080View::kMarkerId, ControlKind::BottomMarker},
    };
    return rows;
}

// Keys 701-746 follow the layout's field order, and each edit's maximum equals its layout row's.
// Radio pairs list 有 before 無, and the overrides below read only controls.front(), which for a
// pair is 有. Era, list and pair rows carry -1 as their maximum.
std::vector<ScreenItemDef> itemTable() {
    auto edit = [](DATA_KEY item, int max, int id) {
        return ScreenItemDef{INPUTKIND_EDIT, item, max, true, {id}};
    };
    auto era = [](DATA_KEY item, int id) { return ScreenItemDef{INPUTKIND_ERA, item, -1, true, {id}}; };
    auto radios = [](DATA_KEY item, int yes, int no) {
        return ScreenItemDef{INPUTKIND_RADIO_PAIR, item, -1, true, {yes, no}};
    };
    return {
        edit(701, 200, IDC_ADDRESS),
        edit(702, 60, IDC_NAME),
        ScreenItemDef{INPUTKIND_LIST, 703, -1, true, {IDC_BREAKDOWN}},
        edit(704, 15, IDC_BALANCE),
        era(705, IDC_INITIAL_ERA),
        edit(706, 2, IDC_INITIAL_YEAR),
        edit(707, 2, IDC_INITIAL_MONTH),
        edit(708, 2, IDC_INITIAL_DAY),
        edit(709, 15, IDC_INITIAL_AMOUNT),
        era(710, IDC_FROM_ERA),
        edit(711, 2, IDC_FROM_YEAR),
        edit(712, 2, IDC_FROM_MONTH),
        era(713, IDC_TO_ERA),
        edit(714, 2, IDC_TO_YEAR),
        edit(715, 2, IDC_TO_MONTH),
        edit(716, 2, IDC_TERM_YEARS),
        edit(717, 2, IDC_TERM_MONTHS),
        edit(718, 15, IDC_COST),
        radios(719, IDC_DEBTOR_YES, IDC_DEBTOR_NO),
        edit(720, 60, IDC_DEBTOR1),
        edit(721, 60, IDC_DEBTOR2),
        edit(722, 60, IDC_DEBTOR3),
        edit(723, 60, IDC_DEBTOR4),
        edit(724, 60, IDC_DEBTOR5),
        radios(725, IDC_DEATH_YES, IDC_DEATH_NO),
        edit(726, 2, IDC_DEFER_YEARS),
        edit(727, 2, IDC_DEFER_MONTHS),
        radios(728, IDC_LOAN_YES, IDC_LOAN_NO),
        edit(729, 15, IDC_LOAN_AMOUNT),
        era(730, IDC_BASE_ERA),
        edit(731, 2, IDC_BASE_YEAR),
        edit(732, 2, IDC_BASE_MONTH),
        edit(733, 2, IDC_BASE_DAY),
        era(734, IDC_CERT_ERA),
        edit(735, 2, IDC_CERT_YEAR),
        edit(736, 2, IDC_CERT_MONTH),
        edit(737, 2, IDC_CERT_DAY),
        edit(738, 1, IDC_CORP1),
        edit(739, 4, IDC_CORP2),
        edit(740, 4, IDC_CORP3),
        edit(741, 4, IDC_CORP4),
        edit(742, 60, IDC_BRANCH),
        edit(743, 60, IDC_CONTACT),
        edit(744, 30, IDC_NUMBER),
        edit(745, 2, IDC_ISSUE_COUNT),
        edit(746, 1000, IDC_OTHER),
    };
}

// Each two-element ids entry pairs a top control with its bottom twin (page list, previous, next).
ZqIInputView::Setup screenSetup() {
    ZqIInputView::Setup s{};
    s.screenId = ZqCE080View::kScreenId;
    s.markerId = ZqCE080View::kMarkerId;
    s.className = "ZqCE080View";
    s.handlerCode = "E080";
    s.screenKind = 29;
    s.ids = {{0, 0},
             {IDC_PAGE_TOP, IDC_PAGE_BOTTOM},
             {IDC_PREV_TOP, IDC_PREV_BOTTOM},
             {IDC_NEXT_TOP, IDC_NEXT_BOTTOM},
             IDC_ADD,
             IDC_DELETE,
             IDC_CREATE_LIST,
             0,
             0,
             IDC_COMPLETE};
    s.deleteNoun = "年末残高等証明書";
    s.errorTitle = kErrorBoxTitle;
    // One file per contractor, ten certificates in it at most.
    s.limit = {0, 10, 0};
    // Numbers, dates, codes, the certificate number and the issue count take IME mode 0 on focus;
    // IDC_NUMBER is a plain edit but is still listed here.
    for (int id : {IDC_BALANCE,     IDC_INITIAL_YEAR, IDC_INITIAL_MONTH, IDC_INITIAL_DAY,  IDC_INITIAL_AMOUNT,
                   IDC_FROM_YEAR,   IDC_FROM_MONTH,   IDC_TO_YEAR,       IDC_TO_MONTH,     IDC_TERM_YEARS,
                   IDC_TERM_MONTHS, IDC_COST,         IDC_DEFER_YEARS,   IDC_DEFER_MONTHS, IDC_LOAN_AMOUNT,
                   IDC_BASE_YEAR,   IDC_BASE_MONTH,   IDC_BASE_DAY,      IDC_CERT_YEAR,    IDC_CERT_MONTH,
                   IDC_CERT_DAY,    IDC_CORP1,        IDC_CORP2,         IDC_CORP3,        IDC_CORP4,
                   IDC_NUMBER,      IDC_ISSUE_COUNT})
        s.imeModes.emplace_back(id, 0);
    // Addresses, names, the creditor's branch and contact, and その他 take IME mode 1.
    for (int id : {IDC_ADDRESS, IDC_NAME, IDC_DEBTOR1, IDC_DEBTOR2, IDC_DEBTOR3, IDC_DEBTOR4, IDC_DEBTOR5,
                   IDC_BRANCH, IDC_CONTACT, IDC_OTHER})
        s.imeModes.emplace_back(id, 1);
    // Each read-only creditor field is formatted with "%s" from common item 34, 35 or 36 in that
    // order.
    s.commonLabels = {{IDC_CREDITOR_PLACE, "%s", {34}, true},
                      {IDC_CREDITOR_NAME, "%s", {35}, true},
                      {IDC_CREDITOR_LICENCE, "%s", {36}, true}};
    // The borrower's name is an item of the contractor, stored with it.
    s.contractorName = 0;
    // The first focus of page 1; PageFocus picks a different field for later pages.
    s.focus = IDC_ADDRESS;
    // A breakdown stored as no entry of the list shows the blank entry, not the system error.
    s.list.unknownIsBlank = true;
    return s;
}

}  // namespace

// Clicking either button of a pair reruns that pair's enabling rule.
ZqCE080View::ZqCE080View() : ZqIInputView(screenSetup(), controlTable(), itemTable()) {
    for (int id : {IDC_DEBTOR_YES, IDC_DEBTOR_NO})
        onClicked(
            id, "ZqCE080View::OnBnClickedRbE080SolidarityDebtor",
            [this] { OnBnClickedRbE080SolidarityDebtor(); }, "ZqCE080View");
    for (int id : {IDC_LOAN_YES, IDC_LOAN_NO})
        onClicked(
            id, "ZqCE080View::OnBnClickedRbE080LoanAmount", [this] { OnBnClickedRbE080LoanAmount(); },
            "ZqCE080View");
}

// Every era combo is reset to 平成 first. The breakdown list is cleared before it is filled, so a
// repeated call does not duplicate its four entries.
void ZqCE080View::PrepareControls() {
    for (const ScreenItemDef& row : ItemTable())
        if (row.kind == INPUTKIND_ERA)
            controlAs<ZqCEraComboBox>(row.controls.front())->SetEra("平成"_mb, true);
    clearList(IDC_BREAKDOWN);
    // The texts are runtime pointers, not literals, so the _mb suffix cannot be written after
    // them; its operator is called directly with the length counted by char_traits.
    for (std::size_t i = 0; i < kBreakdowns.size(); ++i)
        insertItem(IDC_BREAKDOWN,
                   static_cast<int>(i),
                   operator""_mb(kBreakdowns[i], std::char_traits<char>::length(kBreakdowns[i])));
}

// Only radio pairs and era combos are reset here: a pair to no selection, an era combo to its
// first entry.
void ZqCE080View::ClearItem(const ScreenItemDef& row) {
    if (row.kind == INPUTKIND_RADIO_PAIR) setRadioValue(row.controls.front(), platform::NoSelection);
    if (row.kind == INPUTKIND_ERA) setCurrentIndex(row.controls.front(), 0);
}

void ZqCE080View::LoadItem(const ScreenItemDef& row, const std::string& stored) {
    const int id = row.controls.front();
    // Only "0" answers 有; anything else, an unanswered pair included, comes back as 無.
    if (row.kind == INPUTKIND_RADIO_PAIR) setRadioValue(id, stored == "0" ? 0 : 1);
    // A text that is no number selects no era: the blank item stays.
    if (row.kind == INPUTKIND_ERA) controlAs<ZqCEraComboBox>(id)->SelectEra(std::atoi(stored.c_str()));
}

// Writes the same coding LoadItem reads. 有 stores "0", while 無 and an unanswered pair both store
// "1". An era stores its selected number as decimal text, for example era 3 becomes "3".
void ZqCE080View::GatherItem(const ScreenItemDef& row, DataKeyMap& items) const {
    const int id = row.controls.front();
    if (row.kind == INPUTKIND_RADIO_PAIR) items[row.item] = radioValue(id) == 0 ? "0" : "1";
    if (row.kind == INPUTKIND_ERA)
        items[row.item] = std::to_string(controlAs<ZqCEraComboBox>(id)->GetSelectedEra());
}

// The contractor fields and the fields switched by OnUpdateForm do not overlap, so enabling the
// contractor fields first is not undone by the radio rules.
void ZqCE080View::OnPageFilled(const DataKeyMap&) {
    // The contractor's own items are typed on the first page; later pages show them.
    for (int id : kContractorFields) setEnabled(id, m_Index == 0);
    OnUpdateForm();
}

// The return to the creation list serves as this screen's back button.
int ZqCE080View::BackButton() const {
    return IDC_CREATE_LIST;
}

// IDC_BREAKDOWN is the first field not in kContractorFields, so it stays enabled and can take the
// focus on later pages.
int ZqCE080View::PageFocus(int page) const {
    return page == 1 ? IDC_ADDRESS : IDC_BREAKDOWN;
}

// Returns 0 when no row of kTabJumps applies, leaving the normal Tab order in force.
int ZqCE080View::TabJumpTarget(int from, bool backwards) const {
    for (const TabJump& jump : kTabJumps)
        if (jump.from == from && jump.backwards == backwards && jump.when(*this)) return jump.to;
    return 0;
}

// Both rules run inside Guarded, tagged with this method's name and line. Each reads only its own
// radio pair, so their order does not matter.
void ZqCE080View::OnUpdateForm() {
    Guarded("OnUpdateForm", __LINE__, [this] {
        OnBnClickedRbE080SolidarityDebtor();
        OnBnClickedRbE080LoanAmount();
    });
}

// The joint debtors' names count only with "有": otherwise they are emptied and closed.
void ZqCE080View::OnBnClickedRbE080SolidarityDebtor() {
    // Only 有 (0) enables the names. 無 or an unanswered pair disables them and empties their text,
    // so switching back to 有 does not bring the names back.
    const bool on = radioValue(IDC_DEBTOR_YES) == 0;
    for (int id : kDebtorNames) {
        setEnabled(id, on);
        if (!on) setText(id, "");
    }
}

void ZqCE080View::OnBnClickedRbE080LoanAmount() {
    // Same rule as the debtors for the single loan amount field: enabled only for 有, otherwise
    // disabled and emptied.
    const bool on = radioValue(IDC_LOAN_YES) == 0;
    setEnabled(IDC_LOAN_AMOUNT, on);
    if (!on) setText(IDC_LOAN_AMOUNT, "");
}
