/*
 * Checks an SD00E110 page as a chain of groups; each group builds a list of rules and hands it to
 * runRules, and the first group that fails ends verify with its error. The contractor, paid,
 * planned, deduction and prepayment groups always run. The contract-date, monthly-premium and
 * payment-method groups run only when item 43 is "1", and the remark group closes every check.
 * Every amount on the page shares the upper limit kAmountLimit through addNumberRules.
 */
#include "validator/ZqCDataValidatorSD00E110.h"

#include "validator/FieldChecks.h"
#include "validator/RuleBuilders.h"
#include "platform/Cp932.h"

namespace {

constexpr std::int64_t kAmountLimit = 999999999999999;  // fifteen nines

using rule_builders::addNumberRules;
using rule_builders::addTextRules;
using rule_builders::systemErrorMessage;

}  // namespace

bool ZqCDataValidatorSD00E110::verify(DataKeyMap& items, ErrorInfo& error) {
    error.msgNo = 0;
    if (!verifyInputDataKeiyakusyaInfo(items, error) || !verifyInputDataHaraikomiZumiGaku(items, error) ||
        !verifyInputDataHaraikomiYoteiGaku(items, error) || !verifyInputDataKoujyoGoukeiGaku(items, error) ||
        !verifyInputDataZennouGengakuKin(items, error))
        return false;
    // items.at throws std::out_of_range when item 43 is absent; any value other than "1" skips the
    // three groups.
    if (items.at(43) == "1" &&
        (!verifyIssueDay(items, error) || !verifyInputDataKakekinGetugaku(items, error) ||
         !verifyInputDataHaraikomiWayManth(items, error)))
        return false;
    return verifyInputDataBikou(items, error);
}

bool ZqCDataValidatorSD00E110::verifyInputDataKeiyakusyaInfo(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    // The lambda captures key by value because the parameter dies when addRequired returns; items
    // is captured by reference, so the rules must run while the map is alive.
    auto addRequired = [&](DATA_KEY key, const std::string& label) {
        rules.push_back({[&items, key] { return isMissing(items, key); }, key, 9, {label}});
    };
    rule_builders::addCertificationYearRules(rules, items, 1090, 1091);
    struct Text {
        DATA_KEY key;
        std::string label;
        unsigned maxLength;
        std::string maxText;
    };
    // Each text field is first required and then limited to its length; maxText gives the same
    // limit in full-width digits.
    const Text texts[] = {
        {1092, "氏名"_mb, 100, "１００"_mb},
        {1093, "住所"_mb, 200, "２００"_mb},
        {1094, "共済契約者番号/基礎年金番号"_mb, 15, "１５"_mb},
        {1110, "ユニークコード"_mb, 20, "２０"_mb},
    };
    for (const Text& text : texts) {
        addRequired(text.key, text.label);
        addTextRules(rules, items, text.key, text.label, text.maxLength, text.maxText);
    }
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyInputDataKeiyakusyaInfo",
                    systemErrorMessage());
}

bool ZqCDataValidatorSD00E110::verifyInputDataHaraikomiZumiGaku(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    // Message 17 reports an end month that is filled but outside 1 to 12.
    rules.push_back(
        {[&] { return !isEmptyOrInRange(items, 1095, 1, 12); }, 1095, 17, {"払込済額期間（至）（月）"_mb}});
    addNumberRules(rules, items, 1096, "払込済額"_mb, kAmountLimit);
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyInputDataHaraikomiZumiGaku",
                    systemErrorMessage());
}

bool ZqCDataValidatorSD00E110::verifyInputDataHaraikomiYoteiGaku(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    rules.push_back(
        {[&] { return !isEmptyOrInRange(items, 1097, 1, 12); }, 1097, 17, {"払込予定額期間（自）（月）"_mb}});
    rules.push_back(
        {[&] { return !isEmptyOrInRange(items, 1098, 1, 12); }, 1098, 17, {"払込予定額期間（至）（月）"_mb}});
    // Months within one year: the period may not end before it starts.
    rules.push_back({[&] {
                         // The order is compared only when both months are set. For example, a
                         // period from 10 to 3 gives 3 < 10 and fails with message 25 on the start
                         // month, while a period from 3 to 3 passes.
                         if (!hasValue(items, 1097) || !hasValue(items, 1098)) return false;
                         return std::stoll(textOf(items, 1098)) < std::stoll(textOf(items, 1097));
                     },
                     1097,
                     25,
                     {"払込予定額期間（自）"_mb, "払込予定額期間（至）"_mb}});
    addNumberRules(rules, items, 1099, "払込予定額"_mb, kAmountLimit);
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyInputDataHaraikomiYoteiGaku",
                    systemErrorMessage());
}

bool ZqCDataValidatorSD00E110::verifyInputDataKoujyoGoukeiGaku(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    addNumberRules(rules, items, 1100, "控除合計額"_mb, kAmountLimit);
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyInputDataKoujyoGoukeiGaku",
                    systemErrorMessage());
}

bool ZqCDataValidatorSD00E110::verifyInputDataZennouGengakuKin(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    addNumberRules(rules, items, 1101, "前納減額金"_mb, kAmountLimit);
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyInputDataZennouGengakuKin",
                    systemErrorMessage());
}

// Each part of the contract date is range-checked on its own: year 1 to 99, month 1 to 12, day 1
// to 31. When the era or any part has input, the four together must then form a date in the
// screen's era; otherwise message 22 is raised on the year, with no parameters.
bool ZqCDataValidatorSD00E110::verifyIssueDay(DataKeyMap& items, ErrorInfo& error) {
    const std::string label = "契約年月日"_mb;
    const std::vector<ValidationRule> rules = {
        {[&] { return !isEmptyOrInRange(items, 1103, 1, 99); }, 1103, 17, {label + "（年）"_mb}},
        {[&] { return !isEmptyOrInRange(items, 1104, 1, 12); }, 1104, 17, {label + "（月）"_mb}},
        {[&] { return !isEmptyOrInRange(items, 1105, 1, 31); }, 1105, 17, {label + "（日）"_mb}},
        {[&] {
             return hasAnyInput(items, {1102, 1103, 1104, 1105}) &&
                    !isScreenEraDate(items, 1102, 1103, 1104, 1105);
         },
         1103,
         22,
         {}},
    };
    // This group reports its exceptions with a message of its own, naming the contract date,
    // instead of the shared system-error text.
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyIssueDay",
                    "SYSTEMERROR:契約年月日妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E110::verifyInputDataKakekinGetugaku(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    addNumberRules(rules, items, 1106, "掛金月額"_mb, kAmountLimit);
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyInputDataKakekinGetugaku",
                    systemErrorMessage());
}

bool ZqCDataValidatorSD00E110::verifyInputDataHaraikomiWayManth(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    addTextRules(rules, items, 1107, "払込方法"_mb, 15, "１５"_mb);
    addTextRules(rules, items, 1108, "払込月"_mb, 15, "１５"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyInputDataHaraikomiWayManth",
                    systemErrorMessage());
}

// Runs for every certificate, after the optional groups.
bool ZqCDataValidatorSD00E110::verifyInputDataBikou(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    addTextRules(rules, items, 1109, "備考"_mb, 300, "３００"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E110::verifyInputDataBikou", systemErrorMessage());
}
