/*
 * Ties each form's table to its layout and names what the page shows for each column. FormLayoutOf
 * finds a layout by the address of the form's static table, and FieldLabel picks a field's label.
 * PageNames walks a layout's heading, issuer block and sections in that order, so a column that
 * appears twice keeps the name from the last place visited.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include "converter/FormLayout.h"
#include "converter/Forms.h"

namespace conv {

const FormLayout& FormLayoutOf(const FormTable& form) {
    // Built on the first call. Matching is by pointer, so only the objects the form accessors
    // return are found, and a copy of a table throws.
    static const std::pair<const FormTable*, const FormLayout*> layouts[] = {
        {&LifeInsuranceForm(), &LifeInsuranceLayout()},
        {&EarthquakeInsuranceForm(), &EarthquakeInsuranceLayout()},
        {&DonationReceiptForm(), &DonationReceiptLayout()},
        {&DonationDeductionForm(), &DonationDeductionLayout()},
        {&NationalPensionForm(), &NationalPensionLayout()},
        {&MutualAidForm(), &MutualAidLayout()},
        {&TradeReportForm(), &TradeReportLayout()},
        {&TradeReportSecondForm(), &TradeReportSecondLayout()},
        {&LoanBalanceForm(), &LoanBalanceLayout()},
    };
    for (const auto& [table, layout] : layouts)
        if (table == &form) return *layout;
    throw std::logic_error(std::string("no layout for the form ") + form.root);
}

const char* FieldLabel(const FormTable& form, const Field& field) {
    if (field.label) return field.label;
    // A field standing on a date's named column takes the date's caption before its column's.
    for (const auto& date : form.dates)
        if (DateColumn(date) == field.column) return date.caption;
    return form.column(field.column).caption;
}

std::map<int, PageName> PageNames(const FormTable& form) {
    const FormLayout& layout = FormLayoutOf(form);
    std::map<int, PageName> names;
    auto rows = [&](const char* box, const std::vector<Field>& fields) {
        for (const Field& field : fields) names[field.column] = {box, "", FieldLabel(form, field)};
    };
    rows("", layout.heading);
    rows(layout.issuerCaption, layout.issuer);
    for (const Section& section : layout.sections) {
        rows(section.caption, section.rows);
        for (const Line& line : section.lines) {
            // The line's label stands under the first heading; its cells under the others, or after
            // their own labels where the box has no headings.
            const std::size_t first = line.label ? 1 : 0;
            for (std::size_t i = 0; i < line.cells.size(); ++i) {
                const Field& cell = line.cells[i];
                // Column 0 marks a cell the line lacks, so no item is named for it.
                if (!cell.column) continue;
                names[cell.column] = {
                    section.caption, line.label ? line.label : "",
                    section.headings.empty() ? FieldLabel(form, cell) : section.headings.at(first + i)};
            }
        }
    }
    return names;
}

}  // namespace conv
