// Every form: a valid file converts into XML that its schema accepts and its stylesheet shows, and
// each of the form's own rules names the record, the column and the code of a record that breaks it.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "ConverterTestSupport.h"
#include "converter/CACCsvConvXML.h"
#include "converter/CDCCsvConvXML.h"
#include "converter/FormTable.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"

using namespace converter_test;

namespace {

// One broken record. The changes are column numbers counted from 1, each with its new value,
// applied over the form's good record. expected is the entire error text, and an empty text means
// the record must pass.
struct RuleCase {
    std::vector<std::pair<int, std::string>> changes;  // column, value
    std::string expected;                              // error text of a file of a good and this record
};

// "record-column-code" of one error, its code taken from the message.
std::string e(int record, int column, int message) {
    // A text with several errors joins these strings with commas, in the order the engine reports
    // them. For example, e(2, 14, 207) gives "2-14-" followed by CodeOfMessage(207).
    return std::to_string(record) + "-" + std::to_string(column) + "-" + conv::CodeOfMessage(message);
}

struct FormCase {
    const char* name;
    const char* formCode;
    const char* version;
    const char* schema;
    const char* stylesheet;
    std::function<std::vector<std::string>()> record;
    // Counted from 1, like the rule columns, so the record index used is groupingColumn - 1.
    int groupingColumn;  // 0: the form has none
    std::vector<RuleCase> rules;
    Call call = Call::Deduction;
    std::size_t validFiles = 0;  // files of the valid three records (0: two, or three without grouping)
};

void PrintTo(const FormCase& form, std::ostream* out) { *out << form.name; }

// Built once on the first call and shared by every instantiation. Each rule is a change together
// with its exact error text. An empty text marks a change that must pass, such as filling the
// column that another value makes required.
const std::vector<FormCase>& formCases() {
    // The life-insurance rules are told case by case in the engine's own tests.
    static const std::vector<FormCase> cases = {
        {"life insurance", "001", "1.1", "LFI001-001.xsd", "CMLFI001-001.xsl", lifeRecord, 2, {}},
        {"earthquake insurance", "002", "1.1", "EQI002-001.xsd", "CMEQI002-001.xsl", earthquakeRecord, 2,
         {
             {{{1, "001"}}, "2-1-HCD6025E"},
             {{{4, "123456"}}, "2-4-HCD6054E"},
             {{{6, "4"}}, "2-6-HCD6049E"},
             {{{7, "5"}}, "2-7-HCD6055E"},
             {{{13, "3"}}, "2-13-HCD6056E"},
             {{{24, "6"}}, "2-24-HCD6069E"},
             {{{6, "1"}, {25, ""}}, "2-25-HCD6057E"},
             {{{6, "3"}, {28, ""}}, "2-28-HCD6058E"},
             {{{6, "1"}, {27, ""}, {28, ""}}, ""},
             {{{19, "2024"}, {20, "2"}, {21, "30"}}, "2-21-HCD6051E"},
             {{{22, ""}}, "2-22-HCD6034E"},
         }},
        {"donation receipt", "003", "1.0", "DNR003-001.xsd", "CMDNR003-001.xsl", donationReceiptRecord, 2,
         {
             {{{1, "002"}}, "2-1-HCD6025E"},
             {{{5, "17"}}, "2-5-HCD6060E"},
             {{{5, "8"}}, "2-6-HCD6030E"},
             {{{5, "8"}, {6, "第７８条第２項第２号"_mb}}, ""},
             {{{7, ""}}, "2-7-HCD6034E"},
             {{{7, "1.5"}}, "2-7-HCD6037E"},
             {{{9, std::string(101, 'x')}}, "2-9-HCD6039E"},
             {{{12, "30"}}, "2-12-HCD6051E"},
         }},
        {"donation deduction", "004", "1.0", "DND004-001.xsd", "CMDND004-001.xsl", donationDeductionRecord, 2,
         {
             {{{14, "9"}}, e(2, 14, 207)},
             {{{14, "8"}}, e(2, 15, 206)},
             {{{14, "8"}, {15, "第７８条"_mb}}, ""},
             {{{8, "4"}}, e(2, 8, 208)},
             {{{9, "0"}}, e(2, 9, 141)},
             {{{10, "2"}, {11, "30"}}, e(2, 11, 106)},
             {{{16, "10000000000000"}}, e(2, 16, 211)},
             {{{25, "2"}}, e(2, 25, 138)},
             {{{2, "0001"}}, ""},
         }},
        {"national pension", "005", "1.0", "NPI005-001.xsd", "CMNPI005-001.xsl", nationalPensionRecord, 0,
         {
             {{{4, "3"}}, e(2, 4, 195)},
             {{{9, "2"}, {10, "30"}}, e(2, 10, 213)},
             {{{9, "12"}, {10, "31"}, {11, "1"}, {12, "1"}}, e(2, 11, 214)},
             {{{9, "6"}, {10, "1"}, {11, "6"}, {12, "1"}}, ""},
             {{{19, ""}}, e(2, 19, 215)},
             {{{21, ""}}, e(2, 21, 216)},
             {{{34, ""}}, e(2, 34, 217)},
             {{{35, ""}}, e(2, 35, 217)},
             {{{36, ""}, {37, ""}, {38, ""}, {39, ""}, {40, ""}, {41, ""}, {42, ""}, {43, ""}, {44, ""}, {45, ""},
               {46, ""}, {47, ""}},
              e(2, 36, 218)},
             {{{22, "1"}, {25, "5"}, {26, "6"}, {27, "1"}}, e(2, 25, 219)},
             {{{48, "5"}, {49, "6"}, {50, "1"}}, e(2, 48, 220)},
             {{{36, "3"}}, e(2, 36, 111)},
             {{{220, "4"}, {221, "32"}}, e(2, 221, 141)},
         }},
        {"mutual aid", "006", "1.0", "MAI006-001.xsd", "CMMAI006-001.xsl", mutualAidRecord, 0,
         {
             {{{12, "10"}, {13, "3"}}, e(2, 13, 221)},
             {{{12, "3"}, {13, "3"}}, ""},
             {{{17, "2"}}, e(2, 17, 222)},
             {{{8, "4"}}, e(2, 8, 224)},
             {{{9, "7"}}, e(2, 9, 224)},
             {{{9, "06"}}, ""},
             {{{48, std::string(301, 'x')}}, e(2, 48, 223)},
             {{{4, "3"}}, e(2, 4, 111)},
         }},
        {"trade report", "385", "1.0", "SPA385-001.xsd", "CMSPA385-001.xsl", tradeReportRecord, 0,
         {
             {{{1, "001"}}, e(2, 1, 126)},
             {{{1, ""}}, e(2, 1, 125)},
             // The holder's totals stand once per file, so a record of the same holder that differs
             // also conflicts with the first.
             {{{83, "100001"}}, e(2, 83, 144) + "," + e(2, 83, 143)},
             {{{87, "500001"}}, e(2, 87, 142) + "," + e(2, 89, 144) + "," + e(2, 87, 143)},
             {{{76, "15316"}}, e(2, 76, 143)},
             {{{12, "大阪府"_mb}}, e(2, 12, 202)},
             {{{5, "別の証券"_mb}}, e(2, 5, 174)},
             // The firm's items and the year stand alike in every record, also in another holder's.
             {{{15, "別の人"_mb}}, ""},
             {{{15, "別の人"_mb}, {5, "別の証券"_mb}}, e(2, 5, 174)},
             {{{15, "別の人"_mb}, {4, "大阪府"_mb}, {11, "505"}}, e(2, 4, 174) + "," + e(2, 11, 174)},
             {{{6, "03-1234-5678"}}, e(2, 6, 164) + "," + e(2, 6, 174)},
             {{{80, "0"}}, e(2, 80, 185) + "," + e(2, 80, 143)},
             {{{142, "10001"}}, e(2, 159, 142) + "," + e(2, 142, 143)},
             {{{187, "9999"}}, e(2, 187, 170) + "," + e(2, 187, 143)},
             {{{27, "2"}}, e(2, 142, 147) + "," + e(2, 76, 148) + "," + e(2, 27, 202)},
             {{{24, "502"}, {25, "2"}, {26, "29"}}, e(2, 24, 202) + "," + e(2, 25, 202) + "," + e(2, 26, 202)},
             {{{32, "502"}, {33, "2"}, {34, "29"}}, ""},
             {{{32, "432"}, {33, "2"}, {34, "29"}}, e(2, 32, 141)},
             {{{32, "431"}, {33, "5"}, {34, "1"}}, e(2, 32, 141)},
         },
         Call::TradeReport, 1},
        {"trade report second form", "385", "1.0", "SPB385-001.xsd", "CMSPB385-001.xsl", tradeReportSecondRecord, 0,
         {
             {{{199, "x"}}, e(2, 199, 92)},
             {{{207, "300"}}, e(2, 215, 142) + "," + e(2, 207, 143)},
         },
         Call::TradeReport, 1},
        {"loan balance", "001", "1.0", "YEB001-001.xsd", "CMYEB001-001.xsl", loanBalanceRecord, 2,
         {
             {{{1, ""}}, e(2, 1, 186)},
             {{{1, "002"}}, e(2, 1, 187)},
             {{{1, "999"}}, e(2, 1, 188)},
             {{{21, "1"}}, e(2, 22, 192)},
             {{{21, "1"}, {22, "共同一郎"_mb}}, ""},
             {{{22, "共同一郎"_mb}}, e(2, 22, 197)},
             {{{27, "1"}}, e(2, 28, 193)},
             {{{27, "1"}, {28, "0"}}, ""},
             {{{27, "1"}, {29, "6"}}, ""},
             {{{30, "1"}}, e(2, 31, 194)},
             {{{31, "1000"}}, e(2, 31, 198)},
             {{{28, "100"}}, e(2, 28, 191)},
             {{{46, std::string(16, '1')}}, e(2, 46, 100)},
             {{{32, "3"}}, e(2, 32, 195)},
             {{{15, "5"}, {16, "2"}, {17, "5"}}, e(2, 15, 108)},
             {{{15, ""}, {16, ""}, {17, ""}}, e(2, 12, 116)},
         },
         Call::LoanBalance},
    };
    return cases;
}

// Runs one file conversion per call of convert. m_result keeps the HRESULT the callback ended
// with, which the rule test reads after convert returns.
class FormConversion : public ::testing::TestWithParam<FormCase> {
protected:
    // Writes the bytes to input.csv, replacing any earlier call's file, and starts the entry point
    // that the form's call selects. The run must stop exactly once. Returns the error text and
    // every result as a pair of line and XML.
    std::pair<std::string, std::vector<std::pair<std::string, std::string>>> convert(const std::string& bytes) {
        std::filesystem::path path = m_temp.path() / "input.csv";
        testing_support::WriteFile(path, bytes);
        auto callback = std::make_shared<RecordingCallback>();
        CDCCsvConvXML cdc;
        CACCsvConvXML cac;
        ICDCCsvConvXML& component = GetParam().call == Call::Deduction ? static_cast<ICDCCsvConvXML&>(cdc) : cac;
        std::u16string code = utf16(GetParam().formCode), version = utf16(GetParam().version);
        std::u16string csv = utf16(path.string()), folder = utf16(propertyFolder().string());
        HRESULT started = GetParam().call == Call::LoanBalance
                              ? cac.ConvertCSVFile2(csv, code, version, folder, u"viravover", u"", u"", callback)
                              : component.ConvertCSVFile(csv, code, version, folder, u"viravover", u"", u"", callback);
        EXPECT_EQ(started, S_OK);
        EXPECT_TRUE(callback->waitForStop());
        EXPECT_EQ(callback->stops, 1);
        m_result = callback->result;
        std::u16string text, line, xml;
        component.GetErrorText(text);
        std::vector<std::pair<std::string, std::string>> results;
        // The walk ends at the first empty XML, so an empty XML marks the end of the results.
        for (component.GetFirstResult(line, xml); !xml.empty(); component.GetNextResult(line, xml))
            results.emplace_back(utf8(line), utf8(xml));
        return {utf8(text), results};
    }

    testing_support::TempFolder m_temp;
    HRESULT m_result = E_FAIL;
};

// Three copies of the good record. With a grouping column, the first two share "0001" and fall
// into one group, and the third keeps whatever the sample has in that column.
TEST_P(FormConversion, AValidFileConvertsIntoXmlItsSchemaAcceptsAndItsStylesheetShows) {
    const FormCase& form = GetParam();
    auto first = form.record();
    auto second = form.record();
    if (form.groupingColumn) first[static_cast<size_t>(form.groupingColumn - 1)] = second[static_cast<size_t>(form.groupingColumn - 1)] = "0001";
    auto [errors, results] = convert(join(first) + "\r\n" + join(second) + "\r\n" + join(form.record()) + "\r\n");
    ASSERT_EQ(errors, "");
    // With validFiles unset, a grouped form gives 2 files (records 1 and 2 merged, record 3 alone)
    // and an ungrouped form gives 3. The two trade report forms set validFiles to 1.
    ASSERT_EQ(results.size(), form.validFiles ? form.validFiles : form.groupingColumn ? 2u : 3u);
    for (const auto& [line, xml] : results) {
        EXPECT_EQ(schemaProblems(xml, propertyFolder() / form.schema), "") << xml;
        std::string html = transformed(xml, propertyFolder() / form.stylesheet);
        EXPECT_NE(html.find("<h1>"), std::string::npos) << html;
        EXPECT_NE(html.find("<div class=\"sheet\">"), std::string::npos) << html;
        // No yyyy-mm-dd date may appear in the shown page, and the year must be written in one of
        // the two forms the next check looks for.
        EXPECT_FALSE(std::regex_search(html, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}")))
            << "dates are written as the form writes them";
        EXPECT_TRUE(html.find("2024年") != std::string::npos || html.find("令和6年") != std::string::npos) << html;
    }
}

// Each rule writes a good record first and then the broken one, so every expected error names
// record 2.
TEST_P(FormConversion, EachRuleNamesRecordColumnAndCode) {
    const FormCase& form = GetParam();
    for (const RuleCase& rule : form.rules) {
        auto broken = form.record();
        for (const auto& [column, value] : rule.changes) broken[static_cast<size_t>(column - 1)] = value;
        auto [errors, results] = convert(join(form.record()) + "\r\n" + join(broken) + "\r\n");
        EXPECT_EQ(errors, rule.expected) << join(broken);
        // Warnings still give the files, and end as done with warnings.
        bool onlyWarnings = !rule.expected.empty();
        // For each "HCD" found, the character 7 places on is the code's last letter, as W in
        // HCD6089W. The case counts as warnings only if every code ends in W and there is at least
        // one.
        for (std::size_t at = rule.expected.find("HCD"); at != std::string::npos; at = rule.expected.find("HCD", at + 1))
            onlyWarnings = onlyWarnings && rule.expected[at + 7] == 'W';
        // Files are still written unless at least one error is not a warning, and a clean record
        // gives files as well.
        EXPECT_EQ(results.empty(), !rule.expected.empty() && !onlyWarnings) << rule.expected;
        // The result is S_OK when the text is empty, S_FALSE when it holds only warnings, and
        // E_FAIL otherwise.
        EXPECT_EQ(m_result, rule.expected.empty() ? S_OK : onlyWarnings ? S_FALSE : E_FAIL) << rule.expected;
    }
}

// Spaces become underscores because gtest parameter names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Forms, FormConversion, ::testing::ValuesIn(formCases()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace

namespace {

// The most records of one grouping: one more is an error, or for the trade reports a warning that
// leaves the pages beyond the limit out of the holder's file.
struct LimitCase {
    const char* name;
    std::function<std::vector<std::string>()> record;
    const char* formCode;
    Call call;
    // limit is the most records one group may hold. message is the number given to CodeOfMessage
    // for the report at record limit + 1.
    int limit;
    int message;
};

class GroupLimit : public ::testing::TestWithParam<LimitCase> {};

// Writes limit + 1 identical records so that all of them fall into one group, and expects a single
// report on the last one. For example, the donor case has limit 1010, so the error names record
// 1011 at column 2.
TEST_P(GroupLimit, OneRecordMoreThanTheLimitIsReportedAtItsGroupingColumn) {
    const LimitCase& c = GetParam();
    testing_support::TempFolder temp;
    auto record = c.record();
    // Trade reports are reported at column 15, which keeps the sample's value. Other forms are
    // reported at column 2, which is set to "0001" so every record shares it.
    int column = c.call == Call::TradeReport ? 15 : 2;
    if (column == 2) record[1] = "0001";
    std::string lines;
    for (int i = 0; i <= c.limit; ++i) lines += join(record) + "\r\n";
    std::filesystem::path path = temp.path() / "input.csv";
    testing_support::WriteFile(path, lines);
    auto callback = std::make_shared<RecordingCallback>();
    CDCCsvConvXML cdc;
    CACCsvConvXML cac;
    ICDCCsvConvXML& component = c.call == Call::Deduction ? static_cast<ICDCCsvConvXML&>(cdc) : cac;
    std::u16string csv = utf16(path.string()), folder = utf16(propertyFolder().string());
    HRESULT started = c.call == Call::LoanBalance
                          ? cac.ConvertCSVFile2(csv, utf16(c.formCode), u"1.0", folder, u"viravover", u"", u"", callback)
                          : component.ConvertCSVFile(csv, utf16(c.formCode), u"1.0", folder, u"viravover", u"", u"", callback);
    ASSERT_EQ(started, S_OK);
    ASSERT_TRUE(callback->waitForStop());
    std::u16string text, line, xml;
    component.GetErrorText(text);
    EXPECT_EQ(utf8(text), e(c.limit + 1, column, c.message));
    // A code ending in W is a warning. The run then ends with S_FALSE, and the holder's file still
    // exists with exactly limit pages, counted as <SPA00000> elements. An error ends with E_FAIL
    // and gives no XML.
    bool warning = conv::CodeOfMessage(c.message).back() == 'W';
    EXPECT_EQ(callback->result, warning ? S_FALSE : E_FAIL);
    component.GetFirstResult(line, xml);
    if (warning) {
        std::string document = utf8(xml);
        std::size_t pages = 0;
        for (std::size_t at = document.find("<SPA00000>"); at != std::string::npos; at = document.find("<SPA00000>", at + 1)) ++pages;
        EXPECT_EQ(pages, static_cast<std::size_t>(c.limit));
    } else {
        EXPECT_TRUE(xml.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, GroupLimit,
                         ::testing::Values(LimitCase{"donor", donationDeductionRecord, "004", Call::Deduction, 1010, 210},
                                           LimitCase{"debtor", loanBalanceRecord, "001", Call::LoanBalance, 10, 189},
                                           LimitCase{"holder", tradeReportRecord, "385", Call::TradeReport, 50, 175}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
