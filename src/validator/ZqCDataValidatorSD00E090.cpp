/*
 * Checks one salary withholding slip, group by group. verify joins the eleven group checks with
 * &&, so the first group that fails stops the chain and leaves its record in error. Each group
 * collects ValidationRule entries: a condition that is true when the rule is broken, the item key,
 * a message number and the message arguments. It hands them to runRules with its own name and a
 * system-error text. Rules that depend on the form edition take a Condition built from the
 * tax-year windows over items 748 and 749. Each dependant block runs one row check per tab on a
 * small map of canonical keys, then maps any failure back to that tab's own key and row.
 */
#include "validator/ZqCDataValidatorSD00E090.h"

#include <stdexcept>

#include "validator/FieldChecks.h"
#include "validator/RuleBuilders.h"
#include "platform/Cp932.h"
#include "utility/ZqCUtil.h"

namespace {

// Bound given to the amount items in this file; counts use 99 or 9 instead.
constexpr std::int64_t kAmountLimit = 9999999999999;  // thirteen nines

using rule_builders::addFuriganaRules;
using rule_builders::addNumberRules;
using rule_builders::addTextRules;
using rule_builders::Condition;

}  // namespace

// The canonical keys 818-820 are the ones verifyKoujyoFuyouShinzoku_part writes its rules for, and
// tab r holds keys 821 + 3r to 823 + 3r, so tab 2 is 827, 828, 829. The table is built on first
// call and returned by reference.
const DependantRowTable& KoujyoFuyouShinzokuRows() {
    static const DependantRowTable table = {
        {818, 819, 820}, {{{821, 822, 823}, {824, 825, 826}, {827, 828, 829}, {830, 831, 832}}}};
    return table;
}

// Same layout as the deduction table: canonical keys 833-835 serve
// verifyUnder16FuyouShinzoku_part, and tab r holds 836 + 3r to 838 + 3r.
const DependantRowTable& Under16FuyouShinzokuRows() {
    static const DependantRowTable table = {
        {833, 834, 835}, {{{836, 837, 838}, {839, 840, 841}, {842, 843, 844}, {845, 846, 847}}}};
    return table;
}

// Union of the two windows up to 令和1; it gates the one-digit count bounds and the earlier label of
// item 764.
bool isTaxYearH28ToR1(const DataKeyMap& items) {
    return isTaxYearH28ToH29(items) || isTaxYearH30ToR1(items);
}

// Any window from 平成30 on; it selects the later label of item 771 and the renamed spouse block.
bool isTaxYearH30OrLater(const DataKeyMap& items) {
    return isTaxYearH30ToR1(items) || isTaxYearR2ToR3(items) || isTaxYearR4(items) ||
           isTaxYearR5OrLater(items);
}

// Any window from 令和2 on; it gates the two-digit count bounds, the later label of 764 and items
// 798 and 799.
bool isTaxYearR2OrLater(const DataKeyMap& items) {
    return isTaxYearR2ToR3(items) || isTaxYearR4(items) || isTaxYearR5OrLater(items);
}

// The message number is reset before the chain, so a slip that passes every group leaves msgNo at
// 0; later groups after a failure are never run.
bool ZqCDataValidatorSD00E090::verify(DataKeyMap& items, ErrorInfo& error) {
    error.msgNo = 0;
    return verifyKoujyoJyuryousya(items, error) && verifyShiharaiNaiyou(items, error) &&
           verifyKoujyoTaishousya(items, error) && verifyKoujyogaku(items, error) &&
           verifySeihoUchiwake(items, error) && verifyJyutakuKoujyogakuUchiwake(items, error) &&
           verifyKoujyoTaishouHaigusya(items, error) && verifyKoujyoFuyouShinzoku(items, error) &&
           verifyUnder16FuyouShinzoku(items, error) && verifyCyutoSyuTaisyoku(items, error) &&
           verifyJyukyusyaBarthday(items, error);
}

void ZqCDataValidatorSD00E090::addEraDateRules(std::vector<ValidationRule>& rules, const DataKeyMap& items,
                                               DATA_KEY era, const std::string& label) {
    const DATA_KEY year = era + 1;
    const std::pair<std::string, std::int64_t> parts[] = {{"　年"_mb, 99}, {"　月"_mb, 12}, {"　日"_mb, 31}};
    for (DATA_KEY i = 0; i < 3; ++i) {
        DATA_KEY key = year + i;
        std::int64_t hi = parts[i].second;
        // Empty parts pass this rule. The range rules are pushed before the calendar rule, so a
        // month of 13 reports 17 on 805 rather than 22.
        rules.push_back({[&items, key, hi] { return !isEmptyOrInRange(items, key, 1, hi); },
                         key,
                         17,
                         {label + parts[i].first}});
    }
    // A wholly empty date passes because hasAnyInput is false. Once any of the four items is
    // entered, the whole date must form a valid era date, and the failure is reported on the year
    // key.
    rules.push_back({[&items, era] {
                         return hasAnyInput(items, {era, era + 1, era + 2, era + 3}) &&
                                !isScreenEraDate(items, era, era + 1, era + 2, era + 3);
                     },
                     year,
                     22,
                     {}});
}

bool ZqCDataValidatorSD00E090::verifyKoujyoJyuryousya(DataKeyMap& items, ErrorInfo& error) {
    const std::string block = "支払を受ける者　"_mb;
    const std::string address = block + "住所又は居所"_mb;
    const std::string name = block + "氏名"_mb;
    std::vector<ValidationRule> rules;
    // The required rule for the address, and later for the name, is pushed before that item's text
    // rules, so an empty item reports 9. Items 757 to 759 may stay empty.
    rules.push_back({[&] { return isMissing(items, 756); }, 756, 9, {address}});
    addTextRules(rules, items, 756, address, 100, "１００"_mb);
    addTextRules(rules, items, 757, block + "受給者番号"_mb, 20, "２０"_mb);
    addTextRules(rules, items, 758, block + "役職名"_mb, 15, "１５"_mb);
    addFuriganaRules(rules, items, 759, block + "氏名（フリガナ）"_mb, 60, "６０"_mb);
    rules.push_back({[&] { return isMissing(items, 760); }, 760, 9, {name}});
    addTextRules(rules, items, 760, name, 30, "３０"_mb);
    // The rules capture items by reference, so they are run here, while items is still in scope.
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyKoujyoJyuryousya",
                    "SYSTEMERROR:控除を受ける者妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyShiharaiNaiyou(DataKeyMap& items, ErrorInfo& error) {
    const std::string block = "支払内容　"_mb;
    std::vector<ValidationRule> rules;
    addTextRules(rules, items, 761, block + "種別"_mb, 10, "１０"_mb);
    addNumberRules(rules, items, 762, block + "支払金額（内書）"_mb, kAmountLimit);
    addNumberRules(rules, items, 763, block + "支払金額"_mb, kAmountLimit);
    // From 令和2 the amount is the one after the income adjustment deduction.
    addNumberRules(rules, items, 764, block + "給与所得控除後の金額"_mb, kAmountLimit,
                   [&] { return isTaxYearH28ToR1(items); });
    // Only the rule whose window holds for the entered tax year checks 764, under the label of
    // that edition. When the tax year is not entered, neither window holds and 764 goes unchecked.
    addNumberRules(rules, items, 764, block + "給与所得控除後の金額（調整控除後）"_mb, kAmountLimit,
                   [&] { return isTaxYearR2OrLater(items); });
    addNumberRules(rules, items, 765, block + "所得控除の額の合計額"_mb, kAmountLimit);
    addNumberRules(rules, items, 766, block + "源泉徴収税額（内書）"_mb, kAmountLimit);
    addNumberRules(rules, items, 767, block + "源泉徴収税額"_mb, kAmountLimit);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyShiharaiNaiyou",
                    "SYSTEMERROR:支払内容妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyKoujyoTaishousya(DataKeyMap& items, ErrorInfo& error) {
    const std::string block = "控除対象者　"_mb;
    std::vector<ValidationRule> rules;
    // The label of 771 follows the edition, 平成28-29 or 平成30 on; as with 764, no tax year means no
    // check.
    addNumberRules(rules, items, 771, block + "配偶者特別控除の額"_mb, kAmountLimit,
                   [&] { return isTaxYearH28ToH29(items); });
    addNumberRules(rules, items, 771, block + "配偶者（特別）控除の額"_mb, kAmountLimit,
                   [&] { return isTaxYearH30OrLater(items); });
    // Counts bounded by the form edition: one digit to 令和1, two from 令和2, none before 平成28.
    auto addCountByTaxYear = [&](DATA_KEY key, const std::string& label) {
        // A text that is not digits is reported as 12 before the range rule runs.
        rules.push_back({[&items, key] { return !isEmptyOrDigits(items, key); }, key, 12, {label}});
        // The bound follows the edition: "12" passes for 令和3 but gives 17 for 平成29. When neither
        // window holds, only the digit rule applies.
        rules.push_back({[&items, key] {
                             if (!hasValue(items, key)) return false;
                             if (isTaxYearH28ToR1(items)) return !isInt64InRange(textOf(items, key), 0, 9);
                             if (isTaxYearR2OrLater(items)) return !isInt64InRange(textOf(items, key), 0, 99);
                             return false;
                         },
                         key,
                         17,
                         {label}});
    };
    const std::string specified = block + "控除対象扶養親族の数（特定）　"_mb;
    const std::string elderly = block + "控除対象扶養親族の数（老人）　"_mb;
    const std::string others = block + "控除対象扶養親族の数（その他）　"_mb;
    addCountByTaxYear(772, specified + "人"_mb);
    addCountByTaxYear(773, specified + "従人"_mb);
    addCountByTaxYear(774, elderly + "内書人"_mb);
    addCountByTaxYear(775, elderly + "人"_mb);
    addCountByTaxYear(776, elderly + "従人"_mb);
    // Other dependants, dependants under 16 and non-resident relatives keep a fixed bound of 99
    // whatever the tax year.
    addNumberRules(rules, items, 777, others + "人"_mb, 99);
    addNumberRules(rules, items, 778, others + "従人"_mb, 99);
    addNumberRules(rules, items, 779, block + "16歳未満扶養親族の数"_mb, 99);
    addCountByTaxYear(780, block + "障害者の数（特別）　内書人"_mb);
    addCountByTaxYear(781, block + "障害者の数（特別）　人"_mb);
    addCountByTaxYear(782, block + "障害者の数（その他）"_mb);
    addNumberRules(rules, items, 783, block + "非居住者である親族の数"_mb, 99);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyKoujyoTaishousya",
                    "SYSTEMERROR:控除対象者妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyKoujyogaku(DataKeyMap& items, ErrorInfo& error) {
    const std::string block = "各種金額・控除額　"_mb;
    std::vector<ValidationRule> rules;
    addNumberRules(rules, items, 784, block + "社会保険料等の金額（内書）"_mb, kAmountLimit);
    addNumberRules(rules, items, 785, block + "社会保険料等の金額"_mb, kAmountLimit);
    addNumberRules(rules, items, 786, block + "生命保険料の控除額"_mb, kAmountLimit);
    addNumberRules(rules, items, 787, block + "地震保険料の控除額"_mb, kAmountLimit);
    addNumberRules(rules, items, 788, block + "住宅借入金等特別控除の額"_mb, kAmountLimit);
    addTextRules(rules, items, 789, block + "摘要"_mb, 300, "３００"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyKoujyogaku",
                    "SYSTEMERROR:各種金額・控除額妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifySeihoUchiwake(DataKeyMap& items, ErrorInfo& error) {
    const std::string tab = "各種金額・控除額の内訳　"_mb;
    std::vector<ValidationRule> rules;
    addNumberRules(rules, items, 792, tab + "新生命保険料の金額"_mb, kAmountLimit);
    addNumberRules(rules, items, 793, tab + "旧生命保険料の金額"_mb, kAmountLimit);
    addNumberRules(rules, items, 794, tab + "介護医療保険料の金額"_mb, kAmountLimit);
    addNumberRules(rules, items, 795, tab + "新個人年金保険料の金額"_mb, kAmountLimit);
    addNumberRules(rules, items, 796, tab + "旧個人年金保険料の金額"_mb, kAmountLimit);
    addNumberRules(rules, items, 797, tab + "旧長期損害保険料の金額"_mb, kAmountLimit);
    // Item 800 is pushed before 798 and 799, so its error is reported first even though its key is
    // higher.
    addNumberRules(rules, items, 800, tab + "国民年金保険料等の金額"_mb, kAmountLimit);
    // The basic and income adjustment deductions are on the form from 令和2.
    Condition fromR2 = [&] { return isTaxYearR2OrLater(items); };
    // Before 令和2, or with no tax year entered, 798 and 799 are not checked at all.
    addNumberRules(rules, items, 798, tab + "基礎控除の額"_mb, kAmountLimit, fromR2);
    addNumberRules(rules, items, 799, tab + "所得金額調整控除額"_mb, kAmountLimit, fromR2);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifySeihoUchiwake",
                    "SYSTEMERROR:各種金額・控除額の内訳妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyJyutakuKoujyogakuUchiwake(DataKeyMap& items, ErrorInfo& error) {
    const std::string tab = "住宅借入金等特別控除の額の内訳　"_mb;
    std::vector<ValidationRule> rules;
    // The count of applications is bounded to 9. Each start date takes four keys from its era key
    // (803-806 and 809-812), and the year-end balance follows it.
    addNumberRules(rules, items, 801, tab + "住宅借入金等特別控除適用数"_mb, 9);
    addNumberRules(rules, items, 802, tab + "住宅借入金等特別控除可能額"_mb, kAmountLimit);
    addEraDateRules(rules, items, 803, tab + "居住開始年月日（１回目）"_mb);
    addNumberRules(rules, items, 808, tab + "住宅借入金等年末残高（１回目）"_mb, kAmountLimit);
    addEraDateRules(rules, items, 809, tab + "居住開始年月日（２回目）"_mb);
    addNumberRules(rules, items, 814, tab + "住宅借入金等年末残高（２回目）"_mb, kAmountLimit);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyJyutakuKoujyogakuUchiwake",
                    "SYSTEMERROR:住宅借入金等特別控除の額の内訳妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyKoujyoTaishouHaigusya(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    // The block was renamed with the form of 平成30; its items are tested under the name of the year.
    auto addSpouseRules = [&](const std::string& block, Condition window) {
        // Each call adds rules on the same three keys, 815, 816 and 791, under one label prefix.
        // The tax-year window decides which set applies, so an over-long name is reported under
        // the label of its edition.
        addFuriganaRules(rules, items, 815, block + "フリガナ"_mb, 60, "６０"_mb, window);
        addTextRules(rules, items, 816, block + "氏名"_mb, 30, "３０"_mb, window);
        addNumberRules(rules, items, 791, block + "配偶者の合計所得"_mb, kAmountLimit, window);
    };
    addSpouseRules("控除対象配偶者　"_mb, [&] { return isTaxYearH28ToH29(items); });
    addSpouseRules("（源泉・特別）控除対象配偶者　"_mb, [&] { return isTaxYearH30OrLater(items); });
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyKoujyoTaishouHaigusya",
                    "SYSTEMERROR:控除対象配偶者妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyDependantRows(const DataKeyMap& items, const DependantRowTable& table,
                                                   RowCheck check, ErrorInfo& error) {
    // Tabs are checked in the order 0 to 3, and the first failing tab ends the loop; a tab whose
    // items are all empty is still run through the check.
    for (int r = 0; r < 4; ++r) {
        const auto& rowKeys = table.rows[r];
        DataKeyMap row;
        for (int i = 0; i < 3; ++i)
            row[table.canonical[i]] = hasValue(items, rowKeys[i]) ? textOf(items, rowKeys[i]) : "";
        // The row check sees only this three-key map, not the rest of the slip's items.
        if ((this->*check)(row, error)) continue;
        // The row check's own system error (item 0) has been shown already; it goes up as it is.
        if (error.itemKey == 0) return false;
        // Maps the failed canonical key back to this tab's own key: a failure on 819 in tab 2
        // becomes item 828 with rowIndex 2.
        for (int i = 0; i < 3; ++i) {
            if (table.canonical[i] != error.itemKey) continue;
            error.itemKey = rowKeys[i];
            error.rowIndex = r;
            return false;
        }
        throw std::logic_error("エラー位置DATA_KEYが取得できない。"_mb);
    }
    return true;
}

bool ZqCDataValidatorSD00E090::verifyKoujyoFuyouShinzoku(DataKeyMap& items, ErrorInfo& error) {
    return verifyDependantRows(items, KoujyoFuyouShinzokuRows(),
                               &ZqCDataValidatorSD00E090::verifyKoujyoFuyouShinzoku_part, error);
}

bool ZqCDataValidatorSD00E090::verifyUnder16FuyouShinzoku(DataKeyMap& items, ErrorInfo& error) {
    return verifyDependantRows(items, Under16FuyouShinzokuRows(),
                               &ZqCDataValidatorSD00E090::verifyUnder16FuyouShinzoku_part, error);
}

bool ZqCDataValidatorSD00E090::verifyKoujyoFuyouShinzoku_part(DataKeyMap& items, ErrorInfo& error) {
    const std::string block = "控除対象扶養親族　"_mb;
    std::vector<ValidationRule> rules;
    // Rules cover only フリガナ and 氏名 (818, 819); 820 gets no rule. verifyDependantRows moves any
    // failure onto the tab's key.
    addFuriganaRules(rules, items, 818, block + "フリガナ"_mb, 60, "６０"_mb);
    addTextRules(rules, items, 819, block + "氏名"_mb, 30, "３０"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyKoujyoFuyouShinzoku_part",
                    "SYSTEMERROR:控除対象扶養親族妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyUnder16FuyouShinzoku_part(DataKeyMap& items, ErrorInfo& error) {
    const std::string block = "16歳未満の扶養親族　"_mb;
    std::vector<ValidationRule> rules;
    // Same two rules, on 833 and 834; 835 gets no rule.
    addFuriganaRules(rules, items, 833, block + "フリガナ"_mb, 60, "６０"_mb);
    addTextRules(rules, items, 834, block + "氏名"_mb, 30, "３０"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyUnder16FuyouShinzoku_part",
                    "SYSTEMERROR:16歳未満の扶養親族妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyCyutoSyuTaisyoku(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    // 中途就・退職年月日 takes keys 863-866 as era, year, month and day; an empty date passes.
    addEraDateRules(rules, items, 863, "中途就・退職年月日"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyCyutoSyuTaisyoku",
                    "SYSTEMERROR:中途就・退職妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E090::verifyJyukyusyaBarthday(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    // 受給者生年月日 takes keys 867-870 in the same order.
    addEraDateRules(rules, items, 867, "受給者生年月日"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E090::verifyJyukyusyaBarthday",
                    "SYSTEMERROR:受給者生年月日妥当性チェックで例外が発生しました。"_mb);
}
