#pragma once
// Each certificate form is described once, as a table: its CSV columns with their rules, the dates
// and periods that several columns make up, and the XML element of every item. The record checks,
// the certificate XML and the form's schema and stylesheet all follow from this one table.
#include <cstdint>
#include <string>
#include <string_view>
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
    XmlType xml = XmlType::Text;
};

// A date made of a year, a month and (unless it is a year-month) a day column; column numbers are
// 1-based. It is written as one element named after its first column.
struct DateGroup {
    const char* caption;
    int year;
    int month;
    int day = 0;
    bool required = false;
};

// Two year-months that must stand in order, the "from" one never alone.
struct Period {
    int from;  // index into the form's dates
    int to;
};

// A column that must be given when another column holds one of some values.
struct Condition {
    int column;
    int whenColumn;
    std::vector<std::string_view> whenValues{};
    int message;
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
    int groupLimitMessage = 0;  // the message of a grouping code with more records
    int groupConflictMessage = 0;
    int idColumn = 0;          // the certificate number of the result line
    int contractorColumn = 0;  // the contractor name of the result line
    std::vector<Column> columns{};
    std::vector<DateGroup> dates{};
    std::vector<Period> periods{};
    std::vector<Condition> conditions{};

    int fieldCount() const { return static_cast<int>(columns.size()); }
    const Column& column(int number) const { return columns[static_cast<size_t>(number - 1)]; }
    int groupingColumn() const;
    // Element code of a column: the root's letters and the column number times ten in five digits.
    std::string element(int number) const;
    std::string recordElement() const;
    std::string schemaFile() const;      // "LFI001-001.xsd"
    std::string stylesheetFile() const;  // "CMLFI001-001.xsl"
};

// The messages whose codes report a rule: the limit, the exact count, the range or the value set
// picks the message; a rule without one is a fault of the table (std::logic_error).
int MaxCharsMessage(int maxChars);
int ExactCharsMessage(int exactChars);
int RangeMessage(std::int64_t min, std::int64_t max);
int ValuesMessage(const std::vector<std::string_view>& values);
// The converter's code of a message number ("HCD6034E" for 89).
const std::string& CodeOfMessage(int message);

// Every form the engine writes.
const std::vector<const FormTable*>& AllForms();

}  // namespace conv
