/*
 * Turns a column's limits into converter message numbers, turns message numbers back into error
 * codes, reads dates out of a record's fields, and names a form's elements and files. The message
 * tables are looked up by exact key and throw std::logic_error for a limit they lack, so a form
 * table using an unlisted length, range or value set fails at the lookup. Record fields are
 * indexed by 1-based column. DateOf reads a date's parts, converting an era year to Gregorian
 * through EraTable, and WithinEra then checks that result against the era named in the same
 * fields.
 */
#include "converter/FormTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <utility>

#include "utility/ConverterErrorTable.h"
#include "utility/EraTable.h"

namespace conv {
namespace {

// Looks a key up by exact match. A missing key throws std::logic_error rather than yielding a
// message number.
template <typename Key>
int lookup(const std::map<Key, int>& table, const Key& key, const char* what) {
    auto found = table.find(key);
    if (found == table.end()) throw std::logic_error(std::string("no converter message for ") + what);
    return found->second;
}

}  // namespace

// Matches exactly, so 100 gives 94 while 101 throws.
int MaxCharsMessage(int maxChars) {
    static const std::map<int, int> messages = {
        {2, 97},   {4, 88},   {5, 109},  {9, 135},  {10, 132}, {12, 133}, {13, 134},  {14, 176},  {15, 100},
        {20, 105}, {30, 91},  {35, 90},  {50, 114}, {60, 129}, {90, 205}, {100, 94}, {200, 212}, {300, 223},
        {500, 123},
    };
    return lookup(messages, maxChars, "a character limit");
}

int ExactCharsMessage(int exactChars) {
    static const std::map<int, int> messages = {{1, 209}, {2, 130}, {3, 93}, {4, 95}, {13, 103}};
    return lookup(messages, exactChars, "a character count");
}

// Keyed by the column's (min, max) pair; for example, a column from 0 to 99 gives 191.
int RangeMessage(const Column& column) {
    static const std::map<std::pair<std::int64_t, std::int64_t>, int> messages = {
        {{1, 12}, 98},
        {{1, 31}, 99},
        {{0, 999999999999999}, 101},
        {{-999999999999999, 999999999999999}, 102},
        {{1, 9999}, 122},
        {{0, 9999999999}, 137},
        {{1, 99}, 139},
        {{1, 32}, 140},
        {{-999999999, 9999999999}, 178},
        {{0, 99}, 191},
        {{0, 9999999999999}, 211},
    };
    return lookup(messages, std::pair(column.min, column.max), "a range");
}

// The whole ordered list must match, so the eras {"3", "4", "5"} give 222 but {"5", "4", "3"}
// throws.
int ValuesMessage(const std::vector<std::string_view>& values) {
    using Set = std::vector<std::string_view>;
    static const std::map<Set, int> messages = {
        {{"1", "2", "3"}, 104},
        {{"1", "2", "3", "4"}, 110},
        {{"1", "2"}, 111},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}, 115},
        {{"1", "2", "3", "4", "5"}, 124},
        {{"0", "1"}, 138},
        {{"4", "5"}, 195},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, 207},
        {{"5"}, 208},
        {{"3", "4", "5"}, 222},
    };
    return lookup(messages, values, "a value set");
}

// Probes HCD6000E to HCD6174W, 350 codes, on the first call only. Where two codes share a message,
// emplace keeps the first one probed: the lower number, and E before W.
const std::string& CodeOfMessage(int message) {
    // The inverse of the converter error table, built once from it.
    static const std::map<int, std::string> codes = [] {
        std::map<int, std::string> result;
        for (int number = 6000; number <= 6174; ++number) {
            for (char letter : {'E', 'W'}) {
                char code[16];
                std::snprintf(code, sizeof code, "HCD%04d%c", number, letter);
                if (auto target = ConverterErrorMessage(code)) result.emplace(*target, code);
            }
        }
        return result;
    }();
    auto found = codes.find(message);
    if (found == codes.end()) throw std::logic_error("no converter code for message " + std::to_string(message));
    return found->second;
}

namespace {

// Reads a field of digits (the record checks have passed it); nothing for an empty or odd field.
std::optional<int> number(const std::string& text) {
    // Accepts at most nine digits, so the value fits in an int. Signs, spaces and any other
    // character return nothing.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The era number and the year of the era of an era date.
std::pair<std::string, std::string> eraAndYear(const DateGroup& date, const std::vector<std::string>& fields) {
    // kEraInYear packs the era into the year field: three characters split into the first for the
    // era and the other two for the year, so "530" becomes "5" and "30". Any other length yields
    // two empty strings, which number() rejects.
    const std::string& year = fields[static_cast<size_t>(date.year - 1)];
    if (date.era == kEraInYear) return year.size() == 3 ? std::pair(year.substr(0, 1), year.substr(1)) : std::pair(std::string(), std::string());
    return {fields[static_cast<size_t>(date.era - 1)], year};
}

}  // namespace

std::optional<Ymd> DateOf(const DateGroup& date, const std::vector<std::string>& fields) {
    auto field = [&](int column) -> const std::string& { return fields[static_cast<size_t>(column - 1)]; };
    Ymd ymd;
    if (date.era) {
        auto [era, year] = eraAndYear(date, fields);
        const EraTable::Row* row = EraTable::findByNumber(era);
        auto eraYear = number(year);
        // Any failure gives no date: an unknown era, an era row whose number is zero, or an
        // unreadable year.
        if (!number(era) || !row || !row->second.number || !eraYear) return std::nullopt;
        // The era's first year is its year 1; counted here, not through the text of the year, as
        // every date of every record comes this way. A year beyond nine digits does not read.
        long long gregorian = static_cast<long long>(row->second.startYear) + *eraYear - 1;
        if (gregorian > 999999999) return std::nullopt;
        ymd.year = static_cast<int>(gregorian);
    } else {
        // Without an era column, the year field is read as a Gregorian year.
        auto year = number(field(date.year));
        if (!year) return std::nullopt;
        ymd.year = *year;
    }
    // A month or day column of 0 means the date has no such part, so that member keeps the Ymd
    // default.
    if (date.month) {
        auto month = number(field(date.month));
        if (!month) return std::nullopt;
        ymd.month = *month;
    }
    if (date.day) {
        auto day = number(field(date.day));
        if (!day) return std::nullopt;
        ymd.day = *day;
    }
    return ymd;
}

// Checks a date read by DateOf against its era's span. A date without an era column always passes,
// and an unknown era fails.
bool WithinEra(const DateGroup& date, const std::vector<std::string>& fields, const Ymd& ymd) {
    if (!date.era) return true;
    const EraTable::Row* row = EraTable::findByNumber(eraAndYear(date, fields).first);
    if (!row) return false;
    const EraInfo& era = row->second;
    // A year or a year-month lies in the era when some day of it does.
    Ymd first{ymd.year, ymd.month ? ymd.month : 12, ymd.day ? ymd.day : 31};
    Ymd last{ymd.year, ymd.month ? ymd.month : 1, ymd.day ? ymd.day : 1};
    // For example, take a year-only 2019 against an era starting on 1 May 2019. first is 31
    // December 2019, which is not before the start, so the check goes on to the end date.
    if (first < Ymd{era.startYear, era.startMonth, era.startDay}) return false;
    // An endYear of 0 leaves the era open-ended.
    return !era.endYear || last <= Ymd{era.endYear, era.endMonth, era.endDay};
}

// Returns the column a date's element is named after. It is at when set; for a date with a shared
// year, only its own month or day; otherwise the smallest of its year, month, day and era columns,
// so era 7 with year 8 to day 10 gives 7.
int DateColumn(const DateGroup& date) {
    if (date.at) return date.at;
    if (date.sharedYear) return date.day ? std::min(date.month, date.day) : date.month;
    int first = date.year;
    for (int column : {date.month, date.day, date.era})
        if (column > 0) first = std::min(first, column);
    return first;
}

// Returns the first column whose role is Grouping, or 0 when the form has none.
int FormTable::groupingColumn() const {
    for (int number = 1; number <= fieldCount(); ++number)
        if (column(number).role == Role::Grouping) return number;
    return 0;
}

// An element name is the root's first three characters followed by the column times ten in five
// digits, so root DNR003 with column 3 gives DNR00030.
std::string FormTable::element(int number) const {
    char code[16];
    std::snprintf(code, sizeof code, "%.3s%05d", root, number * 10);
    return code;
}

// Column 0 names the record, for example DNR00000.
std::string FormTable::recordElement() const { return element(0); }
// For example, DNR003-001.xsd.
std::string FormTable::schemaFile() const { return std::string(root) + "-" + edition + ".xsd"; }
// For example, CMDNR003-001.xsl.
std::string FormTable::stylesheetFile() const { return "CM" + std::string(root) + "-" + edition + ".xsl"; }

}  // namespace conv
