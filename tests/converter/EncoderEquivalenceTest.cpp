// A certificate committed from the screens reaches the engine as the lines its kind's encoder
// writes; the same certificate prepared as a CSV file must convert into the same XML.
#include <gtest/gtest.h>

#include <functional>

#include "ConverterTestSupport.h"
#include "converter/CACCsvConvXML.h"
#include "converter/CDCCsvConvXML.h"
#include "module/ZqCCSVConverter.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTraceTesting.h"

using namespace converter_test;

namespace {

enum class Call { Deduction, TradeReport, LoanBalance };

struct KindCase {
    const char* name;
    int certKind;
    const char* formCode;
    Call call;
    std::function<std::vector<std::string>()> record;  // the certificate as a CSV record
    DataKeyMap computed;  // the items behind the encoder's computed columns
    bool grouped;         // the encoder writes the grouping code in column 2
    const char* version = "1.0";
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

// The items of the main screen's corporation number boxes and of the telephone number.
DataKeyMap corporation(DATA_KEY first) {
    return {{first, "8"}, {first + 1, "7001"}, {first + 2, "1000"}, {first + 3, "5901"}};
}

DataKeyMap merged(std::initializer_list<DataKeyMap> maps) {
    DataKeyMap out;
    for (const auto& map : maps) out.insert(map.begin(), map.end());
    return out;
}

const std::vector<KindCase>& kinds() {
    static const std::vector<KindCase> cases = {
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
    return cases;
}

class EncoderEquivalence : public ::testing::TestWithParam<KindCase> {
protected:
    void TearDown() override { ResetErrorTraceState(); }

    // The certificate's items: every plain column of the layout, found by encoding a certificate
    // whose every item names its own key, takes the record's field; computed columns take their items.
    DataKeyMap certificate(const std::vector<std::string>& record) {
        const KindCase& c = GetParam();
        DataKeyMap probe;
        for (DATA_KEY key = 1; key <= 1200; ++key) probe[key] = "K" + std::to_string(key);
        for (const auto& [key, value] : c.computed) probe.erase(key);
        std::vector<std::string> lines;
        ZqCCSVConverter::Create(c.certKind)->convertCSVData(probe, {probe}, lines);
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t comma = lines.at(0).find(','); ; comma = lines[0].find(',', start)) {
            fields.push_back(lines[0].substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        EXPECT_EQ(fields.size(), record.size());
        DataKeyMap items = c.computed;
        for (std::size_t i = 0; i < fields.size() && i < record.size(); ++i)
            if (fields[i].size() > 1 && fields[i][0] == 'K') items[static_cast<DATA_KEY>(std::stoi(fields[i].substr(1)))] = record[i];
        items[1] = record[0];
        return items;
    }

    std::pair<std::string, std::string> convert(bool fromFile, const std::vector<std::string>& lines) {
        const KindCase& c = GetParam();
        auto callback = std::make_shared<RecordingCallback>();
        CDCCsvConvXML cdc;
        CACCsvConvXML cac;
        ICDCCsvConvXML& component = c.call == Call::Deduction ? static_cast<ICDCCsvConvXML&>(cdc) : cac;
        std::u16string code = utf16(c.formCode), version = utf16(c.version), folder = utf16(propertyFolder().string());
        HRESULT started;
        if (fromFile) {
            std::string bytes;
            for (const auto& line : lines) bytes += line + "\r\n";
            std::filesystem::path path = m_temp.path() / "input.csv";
            testing_support::WriteFile(path, bytes);
            std::u16string csv = utf16(path.string());
            started = c.call == Call::LoanBalance
                          ? cac.ConvertCSVFile2(csv, code, version, folder, u"viravover", u"", u"", callback)
                          : component.ConvertCSVFile(csv, code, version, folder, u"viravover", u"", u"", callback);
        } else {
            std::vector<std::u16string> wide;
            for (const auto& line : lines) wide.push_back(platform::Cp932::toUtf16(line));
            started = c.call == Call::LoanBalance ? cac.ConvertCSVData2(wide, code, version, folder, u"viravover", u"", callback)
                                                  : component.ConvertCSVData(wide, code, version, folder, u"viravover", u"", callback);
        }
        EXPECT_EQ(started, S_OK);
        EXPECT_TRUE(callback->waitForStop());
        std::u16string text, line, xml;
        component.GetErrorText(text);
        component.GetFirstResult(line, xml);
        return {utf8(text), utf8(xml)};
    }

    testing_support::TempFolder m_temp;
};

TEST_P(EncoderEquivalence, TheEncodedCertificateConvertsAsTheSameCertificateFromAFile) {
    const KindCase& c = GetParam();
    auto record = c.record();
    if (c.grouped) record[1] = "0001";
    auto encoder = ZqCCSVConverter::Create(c.certKind);
    if (c.grouped) encoder->setGroupingCode(1ul);
    std::vector<std::string> encoded;
    // The main screen's items reach the encoder as common items.
    DataKeyMap items = certificate(record);
    encoder->convertCSVData(items, {items}, encoded);
    ASSERT_EQ(encoded.size(), 1u);
    EXPECT_EQ(encoded[0], join(record));

    auto [lineErrors, lineXml] = convert(false, encoded);
    auto [fileErrors, fileXml] = convert(true, {join(record)});
    EXPECT_EQ(lineErrors, "");
    EXPECT_EQ(fileErrors, "");
    ASSERT_FALSE(lineXml.empty());
    EXPECT_EQ(lineXml, fileXml);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EncoderEquivalence, ::testing::ValuesIn(kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
