/*
 * Validates a housing-loan screen: the borrower, the loan amounts, dates and repayment period, the
 * joint debtors, the deferment period, the loan amount, two era dates and the reference items.
 * verify runs the sections in a fixed order and stops at the first that fails. The joint debtors
 * are checked only when 719 is "0", and the loan amount only when 728 is "0". Each section builds
 * rules, each a condition true on error with the key, message number and parameters it reports,
 * and passes them to runRules with its system-error text. The conditions capture items by
 * reference and are run before their section returns.
 */
#include "validator/ZqCDataValidatorSD00E080.h"

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "validator/RuleBuilders.h"
#include "platform/Cp932.h"
#include "utility/ZqCUtil.h"

namespace {

constexpr std::int64_t kAmountLimit = 999999999999999;  // fifteen nines

}  // namespace

// The rules of an era date: the era chosen (平成 or 令和), year, month and day present and in range,
// and the day one of the era and the calendar (22 on the year). label is the date's name.
void ZqCDataValidatorSD00E080::addEraDateRules(std::vector<ValidationRule>& rules, const DataKeyMap& items,
                                               DATA_KEY era, const std::string& label) {
    // The date's four items are consecutive: era 705 gives year 706, month 707 and day 708.
    const DATA_KEY year = era + 1, month = era + 2, day = era + 3;
    // Captures era by value rather than referring to a local, so the condition still works once
    // this function has returned; items must outlive it.
    rules.push_back({[&items, era] { return !isInt64InRange(textOf(items, era), 4, 5); },
                     era,
                     9,
                     {label + "（元号）"_mb}});
    const std::pair<DATA_KEY, std::int64_t> parts[] = {{year, 99}, {month, 12}, {day, 31}};
    const std::string names[] = {"（年）"_mb, "（月）"_mb, "（日）"_mb};
    // Each part gets a missing check (9) and then a range check (17), in that order; the limits
    // are 99, 12 and 31.
    for (int i = 0; i < 3; ++i) {
        DATA_KEY key = parts[i].first;
        std::int64_t hi = parts[i].second;
        rules.push_back({[&items, key] { return isMissing(items, key); }, key, 9, {label + names[i]}});
        rules.push_back({[&items, key, hi] { return !isInt64InRange(textOf(items, key), 1, hi); },
                         key,
                         17,
                         {label + names[i]}});
    }
    // The whole-date test comes after all part tests and receives the era key and the three keys
    // that follow it.
    rules.push_back(
        {[&items, era] { return !isScreenEraDate(items, era, era + 1, era + 2, era + 3); }, year, 22, {}});
}

// The four parts of the creditor's corporate number; verifyReference takes the first part as one
// digit and the rest as four.
ZqCDataValidatorSD00E080::ZqCDataValidatorSD00E080() : m_CorporateNumberKeys{738, 739, 740, 741} {}

bool ZqCDataValidatorSD00E080::verify(DataKeyMap& items, ErrorInfo& error) {
    // Cleared before any section runs.
    error.msgNo = 0;
    // Short-circuit: the housing-loan section runs only after the borrower section passes.
    if (!verifyBorrower(items, error) || !verifyHousingLoan(items, error)) return false;
    if (isValueEqual(items, 719, "0") && !verifySolidarityDebtor(items, error)) return false;
    if (!verifyDefermentPriod(items, error)) return false;
    if (isValueEqual(items, 728, "0") && !verifyLoanAmount(items, error)) return false;
    return verifySozeiAndSyomeiDate(items, error) && verifyReference(items, error);
}

bool ZqCDataValidatorSD00E080::verifyBorrower(DataKeyMap& items, ErrorInfo& error) {
    const std::string address = "住宅取得資金の借入れ等をしている者の住所"_mb;
    const std::string name = "住宅取得資金の借入れ等をしている者の氏名"_mb;
    std::vector<ValidationRule> rules;
    // Presence is tested before the shared text rules, whose limits here are 100 and 30
    // characters.
    rules.push_back({[&] { return isMissing(items, 701); }, 701, 9, {address}});
    rule_builders::addTextRules(rules, items, 701, address, 100, "１００"_mb);
    rules.push_back({[&] { return isMissing(items, 702); }, 702, 9, {name}});
    rule_builders::addTextRules(rules, items, 702, name, 30, "３０"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E080::verifyBorrower",
                    "SYSTEMERROR:借入者データの妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E080::verifyHousingLoan(DataKeyMap& items, ErrorInfo& error) {
    const std::string balance = "住宅借入金等の金額－年末残高"_mb;
    const std::string initial = "住宅借入金等の金額－当初金額"_mb;
    const std::string from = "償還期間又は賦払期間（自"_mb;
    const std::string to = "償還期間又は賦払期間（至"_mb;
    const std::string years = "償還期間又は賦払期間（年）"_mb;
    const std::string months = "償還期間又は賦払期間（月間）"_mb;
    const std::string cost = "居住用家屋の取得の対価等の額又は増改築等に要した費用の額"_mb;
    auto text = [&](DATA_KEY key) -> const std::string& { return textOf(items, key); };
    auto missing = [&](DATA_KEY key) { return isMissing(items, key); };

    std::vector<ValidationRule> rules;
    // 703 must be 1 to 3; a single message 9 covers both absence and any other value.
    rules.push_back({[&] { return !isInt64InRange(text(703), 1, 3); }, 703, 9, {"住宅借入金等の内訳"_mb}});
    rules.push_back({[&] { return missing(704); }, 704, 9, {balance}});
    // The amounts (these and the loan amount 融資額) take no sign, not even on 0.
    rules.push_back({[&] { return !isNumberInRange(text(704), 0, kAmountLimit); }, 704, 17, {balance}});
    // The start date, items 705 to 708.
    addEraDateRules(rules, items, 705, "住宅借入金等の金額－当初借入年月日"_mb);
    rules.push_back({[&] { return missing(709); }, 709, 9, {initial}});
    rules.push_back({[&] { return !isNumberInRange(text(709), 0, kAmountLimit); }, 709, 17, {initial}});
    // The two ends of the period: era, year and month, each end within its era (57 on the year).
    for (DATA_KEY era : {710, 713}) {
        // The labels lack their closing parenthesis, which each message appends along with the
        // part's name.
        const std::string& end = era == 710 ? from : to;
        const DATA_KEY year = era + 1, month = era + 2;
        // Captures era, year and month by value, since the loop variables are gone by the time
        // runRules calls the conditions.
        rules.push_back({[&, era] { return !isInt64InRange(text(era), 4, 5); }, era, 9, {end + "元号）"_mb}});
        rules.push_back({[&, year] { return missing(year); }, year, 9, {end + "年）"_mb}});
        rules.push_back(
            {[&, year] { return !isInt64InRange(text(year), 1, 99); }, year, 17, {end + "年）"_mb}});
        rules.push_back({[&, month] { return missing(month); }, month, 9, {end + "月）"_mb}});
        rules.push_back(
            {[&, month] { return !isInt64InRange(text(month), 1, 12); }, month, 17, {end + "月）"_mb}});
        // Reported on the end's year key: 711 or 714.
        rules.push_back(
            {[&, era] { return !isScreenEraYearMonth(items, era, era + 1, era + 2); }, year, 57, {}});
    }
    // An end equal to the start is no period either.
    rules.push_back({[&] { return ZqCUtil::CompareRepaymentPeriod(items) <= 0; },
                     714,
                     58,
                     {from + "）"_mb, to + "）"_mb}});
    // 716 holds the years and 717 the months; each is required and then limited to 99 by
    // addNumberRules.
    for (DATA_KEY key : {716, 717}) {
        const std::string& label = key == 716 ? years : months;
        rules.push_back({[&, key] { return missing(key); }, key, 9, {label}});
        rule_builders::addNumberRules(rules, items, key, label, 99);
    }
    // The cost is optional and is checked only when entered.
    rules.push_back({[&] { return hasValue(items, 718) && !isNumberInRange(text(718), 0, kAmountLimit); },
                     718,
                     17,
                     {cost}});
    return runRules(rules, error, "ZqCDataValidatorSD00E080::verifyHousingLoan",
                    "SYSTEMERROR:住宅借入金等の妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E080::hasAnySolidarityDebtor(const DataKeyMap& items) {
    // Keys 720 to 724 inclusive, one per joint debtor.
    for (DATA_KEY key = 720; key <= 724; ++key)
        if (hasValue(items, key)) return true;
    return false;
}

bool ZqCDataValidatorSD00E080::hasAnyCorporateNumberPart(const DataKeyMap& items) const {
    for (DATA_KEY key : m_CorporateNumberKeys)
        if (hasValue(items, key)) return true;
    return false;
}

bool ZqCDataValidatorSD00E080::verifySolidarityDebtor(DataKeyMap& items, ErrorInfo& error) {
    const std::string names[] = {"連帯債務者１"_mb, "連帯債務者２"_mb, "連帯債務者３"_mb, "連帯債務者４"_mb,
                                 "連帯債務者５"_mb};
    std::vector<ValidationRule> rules;
    // At least one of the five must be entered; the message goes to the first debtor's key.
    rules.push_back({[&] { return !hasAnySolidarityDebtor(items); }, 720, 9, {"連帯債務者"_mb}});
    for (int i = 0; i < 5; ++i) rule_builders::addTextRules(rules, items, 720 + i, names[i], 30, "３０"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E080::verifySolidarityDebtor",
                    "SYSTEMERROR:連帯債務者の妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E080::verifyDefermentPriod(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    // The filing service takes a lump-sum repayment at death (有) only with its deferment period.
    rules.push_back({[&] { return isValueEqual(items, 725, "0") && !hasValue(items, 726) && !hasValue(items, 727); },
                     726,
                     9,
                     {"据置期間"_mb}});
    // Apart from the rule above, both period items are limited to 99.
    for (DATA_KEY key : {726, 727}) {
        rule_builders::addNumberRules(rules, items, key,
                                      key == 726 ? "据置期間（年）"_mb : "据置期間（月間）"_mb, 99);
    }
    return runRules(rules, error, "ZqCDataValidatorSD00E080::verifyDefermentPriod",
                    "SYSTEMERROR:据置期間の妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E080::verifyLoanAmount(DataKeyMap& items, ErrorInfo& error) {
    const std::string label = "融資額"_mb;
    // Presence first, then a number from 0 with at most fifteen digits.
    const std::vector<ValidationRule> rules = {
        {[&] { return isMissing(items, 729); }, 729, 9, {label}},
        {[&] { return !isNumberInRange(textOf(items, 729), 0, kAmountLimit); }, 729, 17, {label}},
    };
    return runRules(rules, error, "ZqCDataValidatorSD00E080::verifyLoanAmount",
                    "SYSTEMERROR:融資額の妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E080::verifySozeiAndSyomeiDate(DataKeyMap& items, ErrorInfo& error) {
    std::vector<ValidationRule> rules;
    // Items 730 to 733, then 734 to 737.
    addEraDateRules(rules, items, 730, "残高基準日"_mb);
    addEraDateRules(rules, items, 734, "証明年月日"_mb);
    return runRules(
        rules, error, "ZqCDataValidatorSD00E080::verifySozeiAndSyomeiDate",
        "SYSTEMERROR:租税特別措置法を受けた年月日と証明する年月日の妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E080::verifyReference(DataKeyMap& items, ErrorInfo& error) {
    const std::string number = "債権者等の法人番号"_mb;
    const std::string partNames[] = {"１"_mb, "２"_mb, "３"_mb, "４"_mb};
    std::vector<ValidationRule> rules;
    for (std::size_t i = 0; i < m_CorporateNumberKeys.size(); ++i) {
        DATA_KEY key = m_CorporateNumberKeys[i];
        // The first part has 1 digit and the others 4, thirteen in all; message 19 gets the label
        // and the required count.
        int digits = i == 0 ? 1 : 4;
        rules.push_back({[&items, key, digits] {
                             return hasValue(items, key) && !isFixedDigits(textOf(items, key), digits);
                         },
                         key,
                         19,
                         {number + partNames[i], i == 0 ? "１"_mb : "４"_mb}});
    }
    // The parts as one number; a caller's map without one of the parts cannot make one.
    rules.push_back({[&] {
                         // With no part entered there is nothing to join, so no error.
                         if (!hasAnyCorporateNumberPart(items)) return false;
                         std::string joined;
                         for (DATA_KEY key : m_CorporateNumberKeys) {
                             auto found = items.find(key);
                             // A part absent from the map fails the rule outright; otherwise the
                             // parts are joined in key order, 1 + 4 + 4 + 4 digits.
                             if (found == items.end()) return true;
                             joined += found->second;
                         }
                         // The joined text is judged by isCorporateNumber and reported on 738 with
                         // message 10.
                         return !isCorporateNumber(joined);
                     },
                     738,
                     10,
                     {number}});
    // The remaining reference items: four texts limited to 30, 30, 15 and 500 characters, and the
    // issue count limited to 99.
    rule_builders::addTextRules(rules, items, 742, "債権者等の支店名等"_mb, 30, "３０"_mb);
    rule_builders::addTextRules(rules, items, 743, "連絡先"_mb, 30, "３０"_mb);
    rule_builders::addTextRules(rules, items, 744, "番号"_mb, 15, "１５"_mb);
    rule_builders::addNumberRules(rules, items, 745, "発行回数"_mb, 99);
    rule_builders::addTextRules(rules, items, 746, "その他"_mb, 500, "５００"_mb);
    return runRules(rules, error, "ZqCDataValidatorSD00E080::verifyReference",
                    "SYSTEMERROR:参考事項の妥当性チェックで例外が発生しました。"_mb);
}
