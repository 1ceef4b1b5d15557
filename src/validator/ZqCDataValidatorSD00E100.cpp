/*
 * Checks one national-pension certificate page. verify joins the four groups with &&, so the first
 * failing group stops the chain and leaves its record in error. Each group builds ValidationRule
 * entries whose condition is true when the rule is broken, then passes them to runRules with its
 * own name and the shared system-error message. The certificate year in items 871 and 872 is
 * checked first. That same year then anchors both ends of the certified period, and the two ends
 * are compared only once all four of their items are entered.
 */
#include "validator/ZqCDataValidatorSD00E100.h"

#include "validator/FieldChecks.h"
#include "validator/RuleBuilders.h"
#include "platform/Cp932.h"
#include "utility/ZqCUtil.h"

namespace {

// Bound for the amounts 883-885 and the special premium 889.
constexpr std::int64_t kAmountLimit = 999999999999999;  // fifteen nines

using rule_builders::addNumberRules;
using rule_builders::addTextRules;
using rule_builders::systemErrorMessage;

}  // namespace

bool ZqCDataValidatorSD00E100::verify(DataKeyMap& items, ErrorInfo& error) {
    error.msgNo = 0;
    return verifyInputDataJyukyusyaInfo(items, error) && verifyInputDataSyoumeiKikan(items, error) &&
           verifyInputDataKingaku(items, error) && verifyInputDataSonotaTokkijikou(items, error);
}

bool ZqCDataValidatorSD00E100::verifyInputDataJyukyusyaInfo(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    // A required rule reports 9 with the label when the item is missing. It is pushed before the
    // item's text rules, so an empty item reports 9 first.
    auto addRequired = [&](DATA_KEY key, const std::string& label) {
        rules.push_back({[&items, key] { return isMissing(items, key); }, key, 9, {label}});
    };
    // Era and year of the certificate come first; verifyInputDataSyoumeiKikan reads the same 871
    // and 872 to build its dates.
    rule_builders::addCertificationYearRules(rules, items, 871, 872);
    addRequired(873, "社会保険料種別"_mb);
    struct Text {
        DATA_KEY key;
        std::string label;
        unsigned maxLength;
        std::string maxText;
    };
    const Text insured[] = {
        {875, "基礎年金番号等"_mb, 15, "１５"_mb},
        {876, "被保険者氏名"_mb, 100, "１００"_mb},
        {877, "被保険者住所"_mb, 200, "２００"_mb},
    };
    for (const Text& text : insured) {
        addRequired(text.key, text.label);
        addTextRules(rules, items, text.key, text.label, text.maxLength, text.maxText);
    }
    // 878 and 874 are pushed last, so their errors come after those of the insured person even
    // though 874 has a lower key.
    addRequired(878, "前納分"_mb);
    addRequired(874, "ユニークコード"_mb);
    addTextRules(rules, items, 874, "ユニークコード"_mb, 20, "２０"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E100::verifyInputDataJyukyusyaInfo",
                    systemErrorMessage());
}

bool ZqCDataValidatorSD00E100::verifyInputDataSyoumeiKikan(DataKeyMap& items, ErrorInfo& error) {
    // Both ends lie in the certificate year, within its era: the filing service takes no 令和1年
    // before 5月1日 and no 平成31年 after 4月30日.
    auto isDateOfYear = [&](DATA_KEY month, DATA_KEY day) { return isScreenEraDate(items, 871, 872, month, day); };
    std::vector<ValidationRule> rules;
    // The first pass checks the start (month 879, day 880), the second the end (month 881, day
    // 882).
    for (DATA_KEY month : {879, 881}) {
        const DATA_KEY day = month + 1;
        const std::string end = month == 879 ? "証明期間（自）"_mb : "証明期間（至）"_mb;
        rules.push_back(
            {[&, month] { return !isEmptyOrInRange(items, month, 1, 12); }, month, 17, {end + "（月）"_mb}});
        rules.push_back(
            {[&, day] { return !isEmptyOrInRange(items, day, 1, 31); }, day, 17, {end + "（日）"_mb}});
        // The calendar rule fires when either part of an end is entered and is reported on the
        // month key. The range rules come first, so a day of 32 reports 17 on the day key rather
        // than 22.
        rules.push_back({[&, month, day] {
                             return (hasValue(items, month) || hasValue(items, day)) &&
                                    !isDateOfYear(month, day);
                         },
                         month,
                         22,
                         {}});
    }
    // Eight-digit texts of year, month and day compare as the dates do; one day is a valid period.
    rules.push_back({[&] {
                         // Compared only once both ends are complete, so a half-entered period is
                         // never ordered. An end of 3月9日 against a start of 3月10日 gives 25 on 879.
                         for (DATA_KEY key : {879, 880, 881, 882})
                             if (!hasValue(items, key)) return false;
                         return ZqCUtil::ConvertEraDateToDate(items, 871, 872, 881, 882) <
                                ZqCUtil::ConvertEraDateToDate(items, 871, 872, 879, 880);
                     },
                     879,
                     25,
                     {"証明期間（自）"_mb, "証明期間（至）"_mb}});
    return runRules(rules, error, "ZqCDataValidatorSD00E100::verifyInputDataSyoumeiKikan",
                    systemErrorMessage());
}

bool ZqCDataValidatorSD00E100::verifyInputDataKingaku(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    addNumberRules(rules, items, 883, "納付済額"_mb, kAmountLimit);
    addNumberRules(rules, items, 884, "見込額"_mb, kAmountLimit);
    addNumberRules(rules, items, 885, "合計額"_mb, kAmountLimit);
    return runRules(rules, error, "ZqCDataValidatorSD00E100::verifyInputDataKingaku", systemErrorMessage());
}

bool ZqCDataValidatorSD00E100::verifyInputDataSonotaTokkijikou(DataKeyMap& items, ErrorInfo& error) {
    // Items 888 and 889 are open only when 特例事由申出表示 is 該当.
    rule_builders::Condition special = [&] { return isValueEqual(items, 887, "1"); };
    std::vector<ValidationRule> rules;
    // 886 is checked whatever 887 holds.
    addTextRules(rules, items, 886, "期間外納付保有メッセージ"_mb, 100, "１００"_mb);
    const std::string statement = "特定事由申出（再掲）"_mb;
    // Each required rule is pushed before its format rules, so an empty 888 or 889 under 該当
    // reports 9.
    rules.push_back({[&] { return special() && isMissing(items, 888); }, 888, 9, {statement}});
    addTextRules(rules, items, 888, statement, 100, "１００"_mb, special);
    const std::string premium = "特例保険料額"_mb;
    rules.push_back({[&] { return special() && isMissing(items, 889); }, 889, 9, {premium}});
    addNumberRules(rules, items, 889, premium, kAmountLimit, special);
    return runRules(rules, error, "ZqCDataValidatorSD00E100::verifyInputDataSonotaTokkijikou",
                    systemErrorMessage());
}
