/*
 * Builds ValidationRule entries for the table-driven validators and adds screen-width date checks
 * and a repeated-year search. Each rule's isError lambda keeps a reference to the item map, so the
 * map must outlive the rule vector, while keys, limits and the optional condition are copied in.
 * Both rules of a pair test the shared condition first, so a false condition turns off the pair.
 * The date checks put byte-width limits in front of the era checks of FieldChecks.
 */
#include "validator/RuleBuilders.h"

#include <set>

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "platform/Cp932.h"
#include "utility/ZqCUtil.h"

namespace {

const std::string& textOf(const DataKeyMap& items, DATA_KEY key) {
    static const std::string empty;
    auto found = items.find(key);
    return found == items.end() ? empty : found->second;
}

// An empty condition means the rule always applies.
bool applies(const rule_builders::Condition& when) {
    return !when || when();
}

// width counts bytes, and an absent item fails. Example: a month "001" is three bytes and fails a
// width of 2.
bool fits(const DataKeyMap& items, DATA_KEY key, std::size_t width) {
    auto found = items.find(key);
    return found != items.end() && found->second.size() <= width;
}

// An entered text of more than maxLength characters (18).
ValidationRule lengthRule(const DataKeyMap& items, DATA_KEY key, const std::string& label, unsigned maxLength,
                          const std::string& maxText, const rule_builders::Condition& when) {
    // Items are captured by reference, and the key, limit and condition by copy.
    return {[&items, key, maxLength, when] {
                return applies(when) && ZqCDataValidator::hasValue(items, key) &&
                       !isWithinLength(textOf(items, key), maxLength);
            },
            key,
            18,
            {label, maxText}};
}

}  // namespace

namespace rule_builders {

void addTextRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY key,
                  const std::string& label, unsigned maxLength, const std::string& maxText, Condition when) {
    rules.push_back(lengthRule(items, key, label, maxLength, maxText, when));
    // isPelmoChars is false for the empty text, so the hasValue test in front keeps an item that
    // was not entered from being reported here.
    rules.push_back({[&items, key, when] {
                         return applies(when) && ZqCDataValidator::hasValue(items, key) &&
                                !isPelmoChars(textOf(items, key));
                     },
                     key,
                     15,
                     {label}});
}

void addFuriganaRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY key,
                      const std::string& label, unsigned maxLength, const std::string& maxText,
                      Condition when) {
    rules.push_back(lengthRule(items, key, label, maxLength, maxText, when));
    // The CP932 text is converted to UTF-16 because isFuriganaChars tests UTF-16 units.
    rules.push_back({[&items, key, when] {
                         return applies(when) && ZqCDataValidator::hasValue(items, key) &&
                                !isFuriganaChars(platform::Cp932::toUtf16(textOf(items, key)));
                     },
                     key,
                     14,
                     {label}});
}

void addNumberRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY key,
                    const std::string& label, std::int64_t limit, Condition when) {
    // Both rules take the same condition, and the range rule's lower bound is fixed at 0.
    rules.push_back(
        {[&items, key, when] { return applies(when) && !ZqCDataValidator::isEmptyOrDigits(items, key); },
         key,
         12,
         {label}});
    rules.push_back({[&items, key, limit, when] {
                         return applies(when) && !ZqCDataValidator::isEmptyOrInRange(items, key, 0, limit);
                     },
                     key,
                     17,
                     {label}});
}

void addCertificationYearRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY era,
                               DATA_KEY year) {
    const std::string yearLabel = "証明年分（年）"_mb;
    // A text of ASCII white space or full-width spaces counts as missing, as isBlank decides. The
    // lambda is copied into both rules and holds items by reference.
    auto missing = [&items](DATA_KEY key) { return !ZqCDataValidator::hasValue(items, key) || isBlank(textOf(items, key)); };
    rules.push_back({[missing, era] { return missing(era); }, era, 9, {"証明年分（元号）"_mb}});
    rules.push_back({[missing, year] { return missing(year); }, year, 9, {yearLabel}});
    rules.push_back({[&items, era, year] {
                         const std::string& text = textOf(items, year);
                         // Only the era texts "4" and "5" get a year range, so any other era
                         // passes this rule. A year that is not signed digits fails isInt64InRange
                         // and is reported here too. Example: era "4" with year "32" fires.
                         return (isValueEqual(items, era, "4") && !isInt64InRange(text, 1, 31)) ||
                                (isValueEqual(items, era, "5") && !isInt64InRange(text, 1, 99));
                     },
                     year,
                     17,
                     {yearLabel}});
}

const std::string& systemErrorMessage() {
    // Built on the first call and kept for the rest of the process.
    static const std::string message = "SYSTEMERROR:妥当性チェックで例外が発生しました。"_mb;
    return message;
}

}  // namespace rule_builders

bool isScreenEraDate(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month, DATA_KEY day) {
    // The width tests come first: a month "001" has the value 1 and would satisfy isValidEraDate,
    // but its three bytes fail fits.
    return fits(items, era, 1) && fits(items, year, 2) && fits(items, month, 2) && fits(items, day, 2) &&
           isValidEraDate(items, era, year, month, day);
}

bool isScreenEraYearMonth(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month) {
    return fits(items, era, 1) && fits(items, year, 2) && fits(items, month, 2) &&
           isValidEraYearMonth(items, era, year, month);
}

int findRepeatedYear(const DataKeyMap& items, const std::vector<std::pair<DATA_KEY, DATA_KEY>>& eraYearKeys) {
    std::set<std::string> years;
    // Lines are taken in vector order, so the index returned is the later line of the first
    // repeat.
    for (std::size_t line = 0; line < eraYearKeys.size(); ++line) {
        const auto& keys = eraYearKeys[line];
        if (!ZqCDataValidator::hasValue(items, keys.first) || !ZqCDataValidator::hasValue(items, keys.second))
            continue;
        std::string year = ZqCUtil::GetYearFromEraItems(items, keys);
        if (year.empty()) continue;
        // insert reports false for a year already held. Example: lines giving "2019" and "2019"
        // return 1, while an empty year, from an era the table does not hold, is skipped.
        if (!years.insert(year).second) return static_cast<int>(line);
    }
    return -1;
}
