/*
 * Checks a page of three certificate lines, each of six keys from lineKeys: era, year, three
 * amounts and the certified amount. verify checks the lines in order and returns at the first line
 * that fails. Only when all three lines pass does it pass the (era, year) pairs to
 * findRepeatedYear. On a repeat it reports 62 on the era key of the pair that findRepeatedYear
 * returns.
 */
#include "validator/ZqCDataValidatorSD00E101.h"

#include "validator/FieldChecks.h"
#include "validator/RuleBuilders.h"
#include "platform/Cp932.h"

namespace {

constexpr std::int64_t kAmountLimit = 999999999999999;  // fifteen nines

// Line n holds the keys 890 + 6n to 895 + 6n.
std::array<DATA_KEY, 6> lineKeys(int line) {
    std::array<DATA_KEY, 6> keys{};
    for (int k = 0; k < 6; ++k) keys[k] = 890 + 6 * line + k;
    return keys;
}

}  // namespace

bool ZqCDataValidatorSD00E101::verify(DataKeyMap& items, ErrorInfo& error) {
    error.msgNo = 0;
    std::vector<std::pair<DATA_KEY, DATA_KEY>> years;
    for (int line = 0; line < 3; ++line) {
        const auto keys = lineKeys(line);
        if (!verifyInputDataOneLine(items, keys, error)) return false;
        years.emplace_back(keys[0], keys[1]);
    }
    // A negative result means no year repeats; otherwise it indexes years.
    int repeated = findRepeatedYear(items, years);
    if (repeated >= 0) return recordError(years[repeated].first, "", 62, {}, error);
    return true;
}

bool ZqCDataValidatorSD00E101::verifyInputDataOneLine(DataKeyMap& items, const std::array<DATA_KEY, 6>& keys,
                                                      ErrorInfo& error) {
    const DATA_KEY era = keys[0], year = keys[1], certified = keys[5];
    std::vector<ValidationRule> rules;
    // The era is required once any other key of the line holds input, so a wholly empty line
    // passes every rule here.
    rules.push_back({[&] {
                         return hasAnyInput(items, {keys[1], keys[2], keys[3], keys[4], keys[5]}) &&
                                isMissing(items, era);
                     },
                     era,
                     9,
                     {"元号"_mb}});
    // Likewise for the year, so a line with any input needs both era and year.
    rules.push_back({[&] {
                         return hasAnyInput(items, {keys[0], keys[2], keys[3], keys[4], keys[5]}) &&
                                isMissing(items, year);
                     },
                     year,
                     9,
                     {"年"_mb}});
    // Only the two eras the dialog offers bound the year.
    rules.push_back({[&] {
                         const std::string& text = textOf(items, year);
                         // Era "4" bounds the year to 1-31 and era "5" to 1-99; with any other era
                         // text the year has no bound here.
                         return (isValueEqual(items, era, "4") && !isInt64InRange(text, 1, 31)) ||
                                (isValueEqual(items, era, "5") && !isInt64InRange(text, 1, 99));
                     },
                     year,
                     17,
                     {"年"_mb}});
    rule_builders::addNumberRules(rules, items, keys[2], "納付済額"_mb, kAmountLimit);
    rule_builders::addNumberRules(rules, items, keys[3], "見込額"_mb, kAmountLimit);
    rule_builders::addNumberRules(rules, items, keys[4], "合計額"_mb, kAmountLimit);
    rule_builders::addNumberRules(rules, items, certified, "証明額"_mb, kAmountLimit);
    // A line that names a year certifies an amount for it.
    rules.push_back({[&] {
                         // A line of amounts with neither era nor year needs no 証明額 here, but the
                         // era and year rules above already fail for it.
                         return hasAnyInput(items, {era, year}) && isMissing(items, certified);
                     },
                     certified,
                     9,
                     {"証明額"_mb}});
    return runRules(rules, error, "ZqCDataValidatorSD00E101::verifyInputDataOneLine",
                    "SYSTEMERROR:妥当性チェックで例外が発生しました。"_mb);
}
