/*
 * Checks the thirteen payment-status lines of dialog SD00E102 in table order. Each line's rules go
 * through runRules, and the first failing line stops the check with that line's tab page copied
 * into the error's row index. Once every line passes, the era and year keys of all lines go to
 * findRepeatedYear. A repeated year is reported as message 62 on the era key of the line it names,
 * again with that line's tab page.
 */
#include "validator/ZqCDataValidatorSD00E102.h"

#include "validator/FieldChecks.h"
#include "validator/RuleBuilders.h"
#include "platform/Cp932.h"

const std::vector<PaymentStatusLine>& PaymentStatusLineTable() {
    static const std::vector<PaymentStatusLine> table = [] {
        std::vector<PaymentStatusLine> lines;
        for (int r = 0; r < 13; ++r) {
            PaymentStatusLine line{r < 5 ? 0 : (r < 10 ? 1 : 2), {}};
            for (int m = 0; m < 14; ++m) line.keys[m] = 908 + 14 * r + m;
            lines.push_back(line);
        }
        return lines;
    }();
    return table;
}

bool ZqCDataValidatorSD00E102::verify(DataKeyMap& items, ErrorInfo& error) {
    error.msgNo = 0;
    std::vector<std::pair<DATA_KEY, DATA_KEY>> years;
    for (const PaymentStatusLine& line : PaymentStatusLineTable()) {
        if (!verifyInputDataOneLine(items, line.keys, error)) {
            error.rowIndex = line.tabPage;
            return false;
        }
        years.emplace_back(line.keys[0], line.keys[1]);
    }
    // A negative result means no year is named twice; any other value is an index into years,
    // which follows the table's order.
    int repeated = findRepeatedYear(items, years);
    if (repeated < 0) return true;
    recordError(years[repeated].first, "", 62, {}, error);
    error.rowIndex = PaymentStatusLineTable()[repeated].tabPage;
    return false;
}

bool ZqCDataValidatorSD00E102::verifyInputDataOneLine(DataKeyMap& items, const std::array<DATA_KEY, 14>& keys,
                                                      ErrorInfo& error) {
    const DATA_KEY era = keys[0], year = keys[1];
    const std::vector<DATA_KEY> months(keys.begin() + 2, keys.end());
    // allButEra holds the year and the twelve marks, and allButYear holds the era and the twelve
    // marks. Anything typed on a line therefore demands both the era and the year.
    std::vector<DATA_KEY> allButEra(keys.begin() + 1, keys.end());
    std::vector<DATA_KEY> allButYear(months);
    allButYear.insert(allButYear.begin(), era);
    const std::string yearLabel = "納付状況の内訳（年）"_mb;
    const std::vector<ValidationRule> rules = {
        {[&] { return hasAnyInput(items, allButEra) && isMissing(items, era); },
         era,
         9,
         {"納付状況の内訳（元号）"_mb}},
        {[&] { return hasAnyInput(items, allButYear) && isMissing(items, year); }, year, 9, {yearLabel}},
        // Only the two eras the dialog offers bound the year.
        {[&] {
             const std::string& text = textOf(items, year);
             return (isValueEqual(items, era, "4") && !isInt64InRange(text, 1, 31)) ||
                    (isValueEqual(items, era, "5") && !isInt64InRange(text, 1, 99));
         },
         year,
         17,
         {yearLabel}},
        // A line that names a year marks at least one month; the error goes to January.
        {[&] {
             // Only a line whose year has input and whose era is not blank needs a month mark; a
             // line with neither passes this rule.
             return hasAnyInput(items, {year}) && !isBlank(textOf(items, era)) && !hasAnyInput(items, months);
         },
         keys[2],
         47,
         {"１月～１２月"_mb}},
    };
    return runRules(rules, error, "ZqCDataValidatorSD00E102::verifyInputDataOneLine",
                    "SYSTEMERROR:妥当性チェックで例外が発生しました。"_mb);
}
