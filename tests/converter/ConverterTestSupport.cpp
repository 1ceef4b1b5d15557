/*
 * Builds the data that the converter tests compare against: each encoded certificate kind with its
 * form code, call and the items behind its computed columns. It finds the column each item is
 * encoded into, and from those columns takes a certificate's items back out of a CSV record.
 * formOf picks the engine's form table for a kind. schemaProblems runs xmllint on XML written to a
 * temporary folder, and transformed applies a stylesheet to XML in memory with libxslt.
 */
#include "ConverterTestSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include "module/ZqCCSVConverter.h"
#include "support/TestEnvironment.h"

namespace converter_test {

namespace {

// The items of the main screen's corporation number boxes.
DataKeyMap corporation(DATA_KEY first) {
    // Four consecutive keys starting at first; the kinds pass 4, or 738 for the loan balance.
    return {{first, "8"}, {first + 1, "7001"}, {first + 2, "1000"}, {first + 3, "5901"}};
}

DataKeyMap merged(std::initializer_list<DataKeyMap> maps) {
    DataKeyMap out;
    for (const auto& map : maps) out.insert(map.begin(), map.end());
    return out;
}

}  // namespace

const std::vector<EncodedKind>& encodedKinds() {
    // Built on the first call and shared from then on. A trailing version, where one is given,
    // replaces the 1.0 default.
    static const std::vector<EncodedKind> kinds = {
        // Terms come from the years and the lifetime boxes, codes from the combo boxes' entries.
        {"life_insurance", 0, "001", Call::Deduction, lifeRecord,
         merged({corporation(4), {{55, "10"}, {56, "0"}, {64, ""}, {65, "0"}, {69, "30"}, {70, "1"}, {76, "1"}}}), true,
         "1.1"},
        {"earthquake_insurance", 1, "002", Call::Deduction, earthquakeRecord,
         merged({corporation(4), {{121, "3"}, {122, "3"}, {127, "5"}, {128, "2"}, {132, ""}, {134, "1"}}}), true, "1.1"},
        {"donation_receipt", 2, "003", Call::Deduction, donationReceiptRecord, {{143, "2"}}, true},
        {"donation_deduction", 3, "004", Call::Deduction, donationDeductionRecord,
         merged({corporation(4), {{154, "2"}}}), true},
        {"national_pension", 4, "005", Call::Deduction, nationalPensionRecord, {{873, "1"}, {887, "2"}}, false},
        {"mutual_aid", 5, "006", Call::Deduction, mutualAidRecord, {{43, "1"}}, false},
        {"trade_report", 6, "385", Call::TradeReport, tradeReportRecord,
         merged({corporation(4), {{432, "0"}, {24, "03"}, {25, "1234"}, {26, "5678"}}}), false},
        {"trade_report_second_form", 7, "385", Call::TradeReport, tradeReportSecondRecord,
         merged({corporation(4),
                 {{432, "0"}, {24, "03"}, {25, "1234"}, {26, "5678"}, {428, "4"}, {429, "12"}, {458, "5"}, {459, "6"}}}),
         false},
        {"loan_balance", 8, "001", Call::LoanBalance, loanBalanceRecord,
         merged({corporation(738), {{703, "1"}, {719, "1"}, {725, "1"}, {728, "1"}}}), true},
    };
    return kinds;
}

std::map<DATA_KEY, int> itemColumns(const EncodedKind& kind) {
    DataKeyMap probe;
    // Every key from 1 to 1200 gets a value naming itself, so key 55 holds K55 and a field K55 in
    // the output shows where item 55 went. Computed items are removed, so their columns never show
    // a K value.
    for (DATA_KEY key = 1; key <= 1200; ++key) probe[key] = "K" + std::to_string(key);
    for (const auto& [key, value] : kind.computed) probe.erase(key);
    std::vector<std::string> lines;
    // Encodes the probe as one certificate; only the first output line is read, and at() throws if
    // there is none.
    ZqCCSVConverter::Create(kind.certKind)->convertCSVData(probe, {probe}, lines);
    std::map<DATA_KEY, int> columns;
    std::size_t start = 0;
    int column = 1;
    // Splits on commas and counts columns from 1; a field counts only if it is K followed by more.
    // Example: K1,,K55 maps key 1 to column 1 and key 55 to column 3. The loop ends after the
    // field that has no comma after it.
    for (std::size_t comma = lines.at(0).find(',');; comma = lines[0].find(',', start), ++column) {
        std::string field = lines[0].substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (field.size() > 1 && field[0] == 'K') columns[static_cast<DATA_KEY>(std::stoi(field.substr(1)))] = column;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return columns;
}

DataKeyMap certificateItems(const EncodedKind& kind, const std::vector<std::string>& record) {
    DataKeyMap items = kind.computed;
    for (const auto& [key, column] : itemColumns(kind))
        if (column <= static_cast<int>(record.size())) items[key] = record[static_cast<std::size_t>(column - 1)];
    // Item 1 always takes the record's first field, whatever a column or computed value gave it.
    items[1] = record[0];
    return items;
}

const conv::FormTable& formOf(const EncodedKind& kind) {
    // A form matches on code, field count and family: a loan-balance kind needs a
    // Certificate-family form, and any other kind needs one of another family. The first match
    // wins.
    for (const conv::FormTable* form : conv::AllForms())
        if (form->formCode == std::string(kind.formCode) &&
            form->fieldCount() == static_cast<int>(kind.record().size()) &&
            (kind.call == Call::LoanBalance) == (form->family == conv::Family::Certificate))
            return *form;
    throw std::invalid_argument("no form for " + std::string(kind.name));
}

std::string schemaProblems(const std::string& xml, const std::filesystem::path& schema) {
    testing_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "certificate.xml";
    std::filesystem::path log = folder.path() / "xmllint.txt";
    testing_support::WriteFile(file, xml);
    // Paths are wrapped in single quotes for the shell, and both output streams go to a log in the
    // temporary folder.
    std::string command = "xmllint --noout --nonet --schema '" + schema.string() + "' '" + file.string() + "' > '" +
                          log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    // Status 0 means valid and gives an empty string; otherwise the result is the log followed by
    // the raw status from std::system.
    return status == 0 ? std::string() : testing_support::ReadFile(log) + " (status " + std::to_string(status) + ")";
}

std::string transformed(const std::string& xml, const std::filesystem::path& stylesheet) {
    std::string html;
    xsltStylesheetPtr sheet = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(stylesheet.c_str()));
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "certificate.xml", nullptr, XML_PARSE_NONET);
    // Each object is freed only if it was made, and a failed parse, transform or save leaves the
    // result empty.
    if (sheet && doc) {
        if (xmlDocPtr result = xsltApplyStylesheet(sheet, doc, nullptr)) {
            xmlChar* bytes = nullptr;
            int length = 0;
            if (xsltSaveResultToString(&bytes, &length, result, sheet) == 0 && bytes)
                html.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
            xmlFree(bytes);
            xmlFreeDoc(result);
        }
    }
    if (doc) xmlFreeDoc(doc);
    if (sheet) xsltFreeStylesheet(sheet);
    return html;
}

}  // namespace converter_test
