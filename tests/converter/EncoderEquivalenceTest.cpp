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

// Parametrised over encodedKinds(). Each kind is converted twice, once from the encoder's lines
// and once from a file. TearDown resets the shared error-trace state so that errors from one kind
// do not carry into the next.
class EncoderEquivalence : public ::testing::TestWithParam<EncodedKind> {
protected:
    void TearDown() override { ResetErrorTraceState(); }

    // Sends the lines either as a file of CR LF-ended lines in the temp folder or as lines widened
    // to UTF-16. It waits for the callback's stop and returns the error text and the first
    // result's XML, both as UTF-8. Loan balance goes through the CAC component's ...2 entry
    // points; the other kinds go through the interface of the component their call selects.
    std::pair<std::string, std::string> convert(bool fromFile, const std::vector<std::string>& lines) {
        const EncodedKind& c = GetParam();
        auto callback = std::make_shared<RecordingCallback>();
        CDCCsvConvXML cdc;
        CACCsvConvXML cac;
        // Both components are built, but only the one bound here runs. The error text and results
        // are read back from the same reference, so it must not change between start and read.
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
            // The data entry takes UTF-16 lines, so the CP932 bytes the encoder wrote are widened
            // first.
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
    const EncodedKind& c = GetParam();
    auto record = c.record();
    // A grouped kind needs a grouping code in column 2. The encoder is given the same code so that
    // the line it writes carries it too.
    if (c.grouped) record[1] = "0001";
    auto encoder = ZqCCSVConverter::Create(c.certKind);
    if (c.grouped) encoder->setGroupingCode(1ul);
    std::vector<std::string> encoded;
    // The main screen's items reach the encoder as common items.
    DataKeyMap items = certificateItems(c, record);
    // The items go in both as the common items and as the single entry of the record list. Exactly
    // one line must come out, byte-equal to the CSV line that join builds from the record.
    encoder->convertCSVData(items, {items}, encoded);
    ASSERT_EQ(encoded.size(), 1u);
    EXPECT_EQ(encoded[0], join(record));

    auto [lineErrors, lineXml] = convert(false, encoded);
    auto [fileErrors, fileXml] = convert(true, {join(record)});
    EXPECT_EQ(lineErrors, "");
    EXPECT_EQ(fileErrors, "");
    ASSERT_FALSE(lineXml.empty());
    // The XML must be non-empty as well as equal, since two failed conversions would both give
    // empty XML and so compare equal.
    EXPECT_EQ(lineXml, fileXml);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EncoderEquivalence, ::testing::ValuesIn(encodedKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
