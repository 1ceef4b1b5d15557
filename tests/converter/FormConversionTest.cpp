// Every form: a valid file converts into XML that its schema accepts and its stylesheet shows, and
// each of the form's own rules names the record, the column and the code of a record that breaks it.
#include <gtest/gtest.h>

#include <functional>

#include "ConverterTestSupport.h"
#include "converter/CDCCsvConvXML.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"

using namespace converter_test;

namespace {

struct RuleCase {
    std::vector<std::pair<int, std::string>> changes;  // column, value
    std::string expected;                              // error text of a file of a good and this record
};

struct FormCase {
    const char* name;
    const char* formCode;
    const char* version;
    const char* schema;
    const char* stylesheet;
    std::function<std::vector<std::string>()> record;
    int groupingColumn;  // 0: the form has none
    std::vector<RuleCase> rules;
};

void PrintTo(const FormCase& form, std::ostream* out) { *out << form.name; }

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
    };
    return cases;
}

class FormConversion : public ::testing::TestWithParam<FormCase> {
protected:
    std::pair<std::string, std::vector<std::pair<std::string, std::string>>> convert(const std::string& bytes) {
        std::filesystem::path path = m_temp.path() / "input.csv";
        testing_support::WriteFile(path, bytes);
        auto callback = std::make_shared<RecordingCallback>();
        CDCCsvConvXML cdc;
        EXPECT_EQ(cdc.ConvertCSVFile(utf16(path.string()), utf16(GetParam().formCode), utf16(GetParam().version),
                                     utf16(propertyFolder().string()), u"viravover", u"", u"", callback),
                  S_OK);
        EXPECT_TRUE(callback->waitForStop());
        EXPECT_EQ(callback->stops, 1);
        std::u16string text, line, xml;
        cdc.GetErrorText(text);
        std::vector<std::pair<std::string, std::string>> results;
        for (cdc.GetFirstResult(line, xml); !xml.empty(); cdc.GetNextResult(line, xml))
            results.emplace_back(utf8(line), utf8(xml));
        return {utf8(text), results};
    }

    testing_support::TempFolder m_temp;
};

TEST_P(FormConversion, AValidFileConvertsIntoXmlItsSchemaAcceptsAndItsStylesheetShows) {
    const FormCase& form = GetParam();
    auto first = form.record();
    auto second = form.record();
    if (form.groupingColumn) first[static_cast<size_t>(form.groupingColumn - 1)] = second[static_cast<size_t>(form.groupingColumn - 1)] = "0001";
    auto [errors, results] = convert(join(first) + "\r\n" + join(second) + "\r\n" + join(form.record()) + "\r\n");
    ASSERT_EQ(errors, "");
    ASSERT_EQ(results.size(), form.groupingColumn ? 2u : 3u);
    for (const auto& [line, xml] : results) {
        EXPECT_EQ(schemaProblems(xml, propertyFolder() / form.schema), "") << xml;
        std::string html = transformed(xml, propertyFolder() / form.stylesheet);
        EXPECT_NE(html.find("<h1>"), std::string::npos) << html;
        EXPECT_NE(html.find("<th>作成ソフト名</th>"), std::string::npos) << html;
        EXPECT_NE(html.find("2024-"), std::string::npos) << "dates are shown";
    }
}

TEST_P(FormConversion, EachRuleNamesRecordColumnAndCode) {
    const FormCase& form = GetParam();
    for (const RuleCase& rule : form.rules) {
        auto broken = form.record();
        for (const auto& [column, value] : rule.changes) broken[static_cast<size_t>(column - 1)] = value;
        auto [errors, results] = convert(join(form.record()) + "\r\n" + join(broken) + "\r\n");
        EXPECT_EQ(errors, rule.expected);
        EXPECT_EQ(results.empty(), !rule.expected.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormConversion, ::testing::ValuesIn(formCases()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
