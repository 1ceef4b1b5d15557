#pragma once
// How a form lays out its certificate, beside the form's table: the items that stand under its
// title, the issuer's block and the boxes of the certificate in the form's order, each item with
// the label the form gives it and the way the form writes its value. The preview stylesheet is
// written from this and the form's table together, and refuses a layout that leaves out an item
// the table writes or shows one it does not.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "converter/FormTable.h"

namespace conv {

// How a value is written on the form.
enum class Shown : std::uint8_t {
    Text,    // as given, line breaks kept
    Number,  // a count or a number as given
    Amount,  // yen with thousands separators; below 0 marked as a loss
    Code,    // the name of the code, as the screens list it
    Term,    // a number of years; 999 is for life
    Date,    // a date of the form's table: in its era when the form takes it in one, else Gregorian
    Year,    // a Gregorian year
    Check,   // a check mark where the code is `on`
    Phone,   // a telephone number "(area)(exchange)(subscriber)"
};

struct Field {
    int column;  // the item's column; for a date, the column its element is named after
    Shown shown = Shown::Text;
    const char* label = nullptr;            // nullptr: the column's (or the date's) caption
    std::vector<std::string_view> names{};  // Code: the names of the column's values, in their order
    const char* on = "1";                   // Check: the code that is ticked
};

// A line of a repeated group: its label (nullptr: the table has no label column) and one cell per
// heading (column 0: a cell the line lacks); in a box without headings, its fields side by side,
// each after its own label.
struct Line {
    const char* label;
    std::vector<Field> cells;
};

// A box of the form: label-and-value rows, a repeated group as the form's table, or lines of
// labelled fields (a table without headings). A box the
// certificate does not use is left blank; a line of a table it does not use is left out.
struct Section {
    const char* caption;
    std::vector<Field> rows{};
    std::vector<const char*> headings{};  // the table's column headings, the line labels' first
    std::vector<Line> lines{};
    bool everyRecord = false;  // on a sheet of the whole file: the lines of every record in turn
    // A table with more columns than the sheet holds at the tables' usual size: written a little
    // smaller, each value but a free text whole on one line in a column no wider than it needs, so
    // that the texts and the line labels have the rest.
    bool wide = false;
};

struct FormLayout {
    std::vector<Field> heading;  // beside the title: the year, the certificate's number, 証明日
    const char* issuerCaption;   // the issuer's block, as the form heads it
    std::vector<Field> issuer;
    std::vector<Section> sections;
    int titleColumn = 0;  // a column whose text, where given, is the certificate's title
    // One sheet for the whole file (its records are the lines of the form's tables) rather than one
    // sheet per record.
    bool wholeFile = false;
};

// The layout of a form of the engine; std::logic_error for a form without one.
const FormLayout& FormLayoutOf(const FormTable& form);

// The label the page gives a field: its own, else the caption of its date or of its column.
const char* FieldLabel(const FormTable& form, const Field& field);

// What the page calls an item: the box it stands in and its name there, the label of its row or,
// in a table, the heading of its column after the label of its line (where the line has one).
struct PageName {
    std::string box;
    std::string line;
    std::string name;
};
// By column, every item the form's layout shows.
std::map<int, PageName> PageNames(const FormTable& form);

// The layouts of the forms, one per form (its file names the form).
const FormLayout& LifeInsuranceLayout();
const FormLayout& EarthquakeInsuranceLayout();
const FormLayout& DonationReceiptLayout();
const FormLayout& DonationDeductionLayout();
const FormLayout& NationalPensionLayout();
const FormLayout& MutualAidLayout();
const FormLayout& TradeReportLayout();
const FormLayout& TradeReportSecondLayout();
const FormLayout& LoanBalanceLayout();

}  // namespace conv
