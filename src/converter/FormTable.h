#pragma once
// Each certificate form is described once, as a table: its CSV columns with their rules, the dates
// and periods that several columns make up, and the XML element of every item. The record checks,
// the certificate XML and the form's schema and stylesheet all follow from this one table.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace conv {

// Which characters a column takes, beyond the characters the filing service accepts at all.
enum class Chars : std::uint8_t {
    Any,     // any character the filing service accepts
    Half,    // half-width characters only
    Digits,  // half-width digits (a leading "-" where the range goes below 0)
    Alnum,   // half-width letters and digits
    Kana,    // half-width katakana, digits, letters and signs
};

// What a column is to the record.
enum class Role : std::uint8_t {
    Item,      // an item of the certificate, written as its own element
    Kind,      // the form code of the record (the first column)
    Grouping,  // the grouping code that puts several records into one delivery file
    DatePart,  // year, month or day of a date: written through its date
    Hidden,    // read and checked, never written (a layout column the form does not use)
};

// How the value of an item stands in the XML.
enum class XmlType : std::uint8_t {
    Text,     // the text as given
    Integer,  // a whole number without leading zeros
    Code,     // one of the column's values
    Year,     // a Gregorian year
};

struct Column {
    const char* caption = "";  // Japanese caption (UTF-8), shown by the stylesheet
    Role role = Role::Item;
    Chars chars = Chars::Any;
    bool required = false;
    int maxChars = 0;    // more characters than this is an error (0: no limit)
    int exactChars = 0;  // any other number of characters is an error (0: no rule)
    std::int64_t min = 0;
    std::int64_t max = -1;  // a numeric range applies when max >= min
    std::vector<std::string_view> values{};  // the codes the column takes (empty: any)
    bool corporateNumber = false;  // 13 digits with a valid check digit
    bool perFile = false;          // one value per delivery file: equal within a grouping code
    bool allRecords = false;       // one value in every record of the input, whatever file it goes to
    bool lineBreaks = false;       // takes line breaks and tabs: the screen's field is multi-line
    int conflictMessage = 0;       // a per-file value that differs within the file (0: the form's)
    bool zeroNotWritten = false;   // "0" is left out of the XML, with a warning
    bool phone = false;            // "(area)(exchange)(subscriber)"; otherwise left out, with a warning
    XmlType xml = XmlType::Text;
};

// The era column of a date whose year column holds the era number and the year in two digits
// ("506" for 令和6年).
inline constexpr int kEraInYear = -1;

// A date made of a year, a month (unless it is a year) and a day (unless it is a year or a
// year-month) column; column numbers are 1-based. The year is Gregorian, or a year of the era that
// the era column names. It is written as one Gregorian element named after its first column, or
// after `at`.
struct DateGroup {
    const char* caption;
    int year;
    int month = 0;
    int day = 0;
    bool required = false;
    int era = 0;             // the era column, kEraInYear, or 0 for a Gregorian year
    bool sharedYear = false;  // era and year belong to another item too: the date is its month and day
    int invalidMessage = 0;   // the message of a date the calendar does not have (0: the usual one)
    int at = 0;               // the column the element is named after (0: the first one)
};

// Two dates that must stand in order.
struct Period {
    int from;  // index into the form's dates
    int to;
    int orderMessage = 108;
    int fromOnlyMessage = 116;  // the "from" date given alone (0: allowed)
    bool strict = true;         // "from" must be before "to", not only not after it
};

// A premise of a rule, about some columns of a record. It holds when one of the columns is given
// (holds one of `values`, holds an amount below or above 0); a negated test holds when none of them
// is, and only when every one of them passed its own checks.
struct Test {
    enum class Is : std::uint8_t { Given, OneOf, Negative, Positive };
    Is is;
    std::vector<int> columns;
    std::vector<std::string_view> values{};
    bool negated = false;
};

inline Test Given(std::vector<int> columns) { return {Test::Is::Given, std::move(columns)}; }
inline Test NoneGiven(std::vector<int> columns) { return {Test::Is::Given, std::move(columns), {}, true}; }
inline Test OneOf(std::vector<int> columns, std::vector<std::string_view> values) {
    return {Test::Is::OneOf, std::move(columns), std::move(values)};
}
inline Test NoneOf(std::vector<int> columns, std::vector<std::string_view> values) {
    return {Test::Is::OneOf, std::move(columns), std::move(values), true};
}
inline Test Negative(int column) { return {Test::Is::Negative, {column}}; }
inline Test Positive(int column) { return {Test::Is::Positive, {column}}; }
inline Test NotPositive(int column) { return {Test::Is::Positive, {column}, {}, true}; }

// Columns that must be given (or must stay empty) when every premise holds.
struct Condition {
    enum class Need : std::uint8_t {
        Any,   // one of the columns must be given (hold one of `values`, where there are some)
        None,  // none of the columns may be given
    };
    std::vector<int> columns;
    std::vector<Test> when;
    int message = 0;
    Need need = Need::Any;
    std::vector<std::string_view> values{};
};

// A column that must hold the sum of some columns less others (an empty column counts as 0); with
// one column added and none taken off, the two must be equal.
struct Sum {
    enum class Shape : std::uint8_t {
        Exact,         // the total is the result
        NotBelowZero,  // a result below 0 stands as 0
        SizeOrEmpty,   // the total is left empty, or is the result without its sign
    };
    int total;
    std::vector<int> plus;
    std::vector<int> minus{};
    int message;
    Shape shape = Shape::Exact;
};

// A column times its factor, one term of a limit.
struct Weighted {
    int column;
    std::int64_t factor = 1;
};

// Amounts that must stay within a limit made of others, when every premise holds: the rule is
// broken when the terms of `over` add up to more than those of `limit` plus the allowance (or to as
// much, when `reaching`). An empty column counts as 0. A rate is a whole factor on both sides:
// 15.315 % plus 99 yen is {column, 15315} against {column, 100000} with the allowance 9900000.
struct Limit {
    int at;  // the column the error names
    std::vector<Weighted> over;
    std::vector<Weighted> limit;
    int message;
    std::vector<Test> when{};
    std::int64_t allowance = 0;
    bool reaching = false;
};

// Groups of columns (such as era and year) whose joint values must not repeat within a record;
// groups with an empty column are not compared.
struct Distinct {
    std::vector<std::vector<int>> groups;
    int message;
};

// A date's year, month and day in the Gregorian calendar; month and day are 0 where the date has none.
struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const Ymd&) const = default;
};

// The family of a form decides the messages of its kind column.
enum class Family : std::uint8_t {
    Deduction,    // insurance, donations, pension, mutual aid
    LegalReport,  // the specified-account annual trade report
    Certificate,  // the year-end loan balance certificate
};

struct FormTable {
    const char* formCode;   // the code in the kind column and in the conversion call
    const char* root;       // root element, also the start of every element code
    const char* vr;         // form version, the root's VR attribute
    const char* edition;    // the property files' edition suffix
    const char* title;      // document name (UTF-8)
    const char* fileTitle;  // start of the delivery file names (UTF-8)
    Family family;
    int groupLimit = 0;         // most records under one grouping code
    int groupLimitMessage = 0;  // the message of a grouping code with more records; a warning
                                // leaves the records beyond the limit out of the file instead
    int groupConflictMessage = 0;
    std::vector<int> groupBy{};  // without a grouping code: the columns whose values make one file
    int idColumn = 0;          // the certificate number of the result line
    int contractorColumn = 0;  // the contractor name of the result line
    std::vector<Column> columns{};
    std::vector<DateGroup> dates{};
    std::vector<Period> periods{};
    std::vector<Condition> conditions{};
    std::vector<Sum> sums{};
    std::vector<Limit> limits{};
    std::vector<Distinct> distinct{};

    int fieldCount() const { return static_cast<int>(columns.size()); }
    const Column& column(int number) const { return columns[static_cast<size_t>(number - 1)]; }
    int groupingColumn() const;
    // Element code of a column: the root's letters and the column number times ten in five digits.
    std::string element(int number) const;
    std::string recordElement() const;
    std::string schemaFile() const;      // "LFI001-001.xsd"
    std::string stylesheetFile() const;  // "CMLFI001-001.xsl"
};

// The Gregorian date of a complete date of a record, or nothing when its era is none of the era
// table's or the year does not read as a number.
std::optional<Ymd> DateOf(const DateGroup& date, const std::vector<std::string>& fields);
// Whether an era date lies within its era (a Gregorian date always does).
bool WithinEra(const DateGroup& date, const std::vector<std::string>& fields, const Ymd& ymd);
// The column a date's element is named after.
int DateColumn(const DateGroup& date);

// The messages whose codes report a rule: the limit, the exact count, the range or the value set
// picks the message; a rule without one is a fault of the table (std::logic_error).
int MaxCharsMessage(int maxChars);
int ExactCharsMessage(int exactChars);
int RangeMessage(const Column& column);
int ValuesMessage(const std::vector<std::string_view>& values);
// The converter's code of a message number ("HCD6034E" for 89).
const std::string& CodeOfMessage(int message);

// Every form the engine writes.
const std::vector<const FormTable*>& AllForms();

}  // namespace conv
