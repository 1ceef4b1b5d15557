#pragma once
// The kinds of column the forms are made of, so that each form's table reads as a list of items.
#include <initializer_list>

#include "converter/FormTable.h"

namespace conv::columns {

// Amounts in yen: up to ten digits; the screens take up to fifteen, and their signed figures as
// far below 0.
inline constexpr std::int64_t kAmountMax = 9999999999;
inline constexpr std::int64_t kAmount15 = 999999999999999;

inline Column Kind() { return {.caption = "証明書等の種類", .role = Role::Kind}; }
inline Column Grouping(const char* caption) {
    return {.caption = caption, .role = Role::Grouping, .chars = Chars::Digits, .maxChars = 4};
}
inline Column Text(const char* caption, int maxChars, bool required = false) {
    return {.caption = caption, .required = required, .maxChars = maxChars};
}
inline Column HalfText(const char* caption, int maxChars, bool required = false) {
    return {.caption = caption, .chars = Chars::Half, .required = required, .maxChars = maxChars};
}
inline Column Amount(const char* caption, bool required = false) {
    return {.caption = caption, .chars = Chars::Digits, .required = required, .min = 0, .max = kAmountMax,
            .xml = XmlType::Integer};
}
inline Column Code(const char* caption, std::initializer_list<std::string_view> values, bool required = false) {
    return {.caption = caption, .chars = Chars::Digits, .required = required, .values = values, .xml = XmlType::Code};
}
// A number of years in three digits ("999" for life).
inline Column Term(const char* caption) {
    return {.caption = caption, .chars = Chars::Digits, .exactChars = 3};
}
inline Column Year(const char* caption, bool required = false) {
    return {.caption = caption, .chars = Chars::Digits, .required = required, .exactChars = 4, .xml = XmlType::Year};
}
inline Column CorporateNumber(const char* caption) {
    return {.caption = caption, .chars = Chars::Digits, .exactChars = 13, .corporateNumber = true};
}
// The parts of a Gregorian date; the date itself is a DateGroup of the form.
inline Column YearPart(const char* caption) {
    return {.caption = caption, .role = Role::DatePart, .chars = Chars::Digits, .exactChars = 4};
}
inline Column MonthPart(const char* caption) {
    return {.caption = caption, .role = Role::DatePart, .chars = Chars::Digits, .min = 1, .max = 12};
}
inline Column DayPart(const char* caption) {
    return {.caption = caption, .role = Role::DatePart, .chars = Chars::Digits, .min = 1, .max = 31};
}
// Larger amounts: up to 13 or 15 digits, and figures that may go below 0.
inline Column Amount(const char* caption, std::int64_t max, std::int64_t min = 0) {
    return {.caption = caption, .chars = Chars::Digits, .min = min, .max = max, .xml = XmlType::Integer};
}
inline Column Number(const char* caption, std::int64_t min, std::int64_t max) {
    return {.caption = caption, .chars = Chars::Digits, .min = min, .max = max, .xml = XmlType::Integer};
}
// The parts of an era date: the era number (one of `eras`), the year of the era in up to two
// digits, or both as one code of three digits ("506").
inline Column EraPart(const char* caption, std::initializer_list<std::string_view> eras) {
    return {.caption = caption, .role = Role::DatePart, .chars = Chars::Digits, .values = eras};
}
inline Column EraYearPart(const char* caption) {
    return {.caption = caption, .role = Role::DatePart, .chars = Chars::Digits, .maxChars = 2};
}
inline Column EraCodePart(const char* caption) {
    return {.caption = caption, .role = Role::DatePart, .chars = Chars::Digits, .exactChars = 3};
}
// A layout column that no item of the form fills: read and checked, never written.
inline Column Unused(const char* caption) { return {.caption = caption, .role = Role::Hidden, .maxChars = 100}; }
inline Column Hidden(Column column) {
    column.role = Role::Hidden;
    return column;
}
inline Column Required(Column column) {
    column.required = true;
    return column;
}
// The same column, one value per delivery file.
inline Column PerFile(Column column) {
    column.perFile = true;
    return column;
}
inline Column PerFile(Column column, int conflictMessage) {
    column.perFile = true;
    column.conflictMessage = conflictMessage;
    return column;
}

// The same column, one value in every record of the input (the files of all holders alike).
inline Column AllRecords(Column column, int conflictMessage) {
    column.perFile = true;
    column.allRecords = true;
    column.conflictMessage = conflictMessage;
    return column;
}
// The same column, typed into a multi-line field that keeps the user's line breaks.
inline Column MultiLine(Column column) {
    column.lineBreaks = true;
    return column;
}

}  // namespace conv::columns
