#pragma once
// Pieces the table-driven validators of the loan, slip, pension and mutual-aid pages share: the
// rule pairs of optional texts and numbers, and date checks that take the screen's fields as they
// are limited (era one character, year, month and day two).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "validator/ZqCDataValidator.h"

namespace rule_builders {

// A further condition on a rule pair, such as a form edition's tax-year window; empty for none.
using Condition = std::function<bool()>;

// An entered text: more than maxLength characters (18 with label and maxText), then characters
// outside the filing service's set (15).
void addTextRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY key,
                  const std::string& label, unsigned maxLength, const std::string& maxText,
                  Condition when = {});

// An entered name reading: more than maxLength characters (18 with label and maxText), then
// characters outside the reading set (14: kanji, hiragana, half-width katakana letters).
void addFuriganaRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY key,
                      const std::string& label, unsigned maxLength, const std::string& maxText,
                      Condition when = {});

// An entered whole number (an amount or a count): ASCII digits only (12), then at most limit (17).
void addNumberRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY key,
                    const std::string& label, std::int64_t limit, Condition when = {});

// The certificate's year (証明年分): era and year required (9), the year within the era's bounds
// when the era is one of the two the screen offers (17).
void addCertificationYearRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY era,
                               DATA_KEY year);

// The record text of an exception inside a page's checks.
const std::string& systemErrorMessage();

}  // namespace rule_builders

// The dates below are joined and compared as texts of fixed width elsewhere, so a part longer than
// its field (a month "001" that the range checks let through) or an absent item is no date.
bool isScreenEraDate(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month, DATA_KEY day);
bool isScreenEraYearMonth(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month);

// The first line, in order, whose era and year (both entered) give the Western year of an earlier
// line, so that 平成31 and 令和1 are one year; -1 when none. A line whose era the era table does not
// hold has no year to compare.
int findRepeatedYear(const DataKeyMap& items, const std::vector<std::pair<DATA_KEY, DATA_KEY>>& eraYearKeys);
