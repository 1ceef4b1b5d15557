// What the input screens accept must convert when they commit it: the last values their validators
// let through go through the kind's encoder and the engine into XML that the form's schema accepts,
// and the first values beyond the engine's limit are refused with the message that names it. The
// engine's characters are the filing service's, judged as the validators judge them.
#include <gtest/gtest.h>

#include "ConverterTestSupport.h"
#include "converter/CACCsvConvXML.h"
#include "converter/CDCCsvConvXML.h"
#include "converter/FormTable.h"
#include "module/ZqCCSVConverter.h"
#include "platform/Cp932.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/PelmoChars.h"

using namespace converter_test;

namespace {

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

const std::string kKanji = "証"_mb;

struct Conversion {
    std::string errors;
    std::string xml;
};

const EncodedKind& kindNamed(const std::string& name) {
    for (const EncodedKind& kind : encodedKinds())
        if (kind.name == name) return kind;
    throw std::invalid_argument("no kind " + name);
}

// The certificate as the screens commit it: its items through the kind's encoder, the lines
// through the kind's component.
Conversion commit(const EncodedKind& kind, std::vector<std::string> record,
                  const std::u16string& software = u"viravover") {
    if (kind.grouped) record[1] = "0001";
    auto encoder = ZqCCSVConverter::Create(kind.certKind);
    if (kind.grouped) encoder->setGroupingCode(1ul);
    DataKeyMap items = certificateItems(kind, record);
    std::vector<std::string> lines;
    encoder->convertCSVData(items, {items}, lines);
    std::vector<std::u16string> wide;
    for (const auto& line : lines) wide.push_back(platform::Cp932::toUtf16(line));

    auto callback = std::make_shared<RecordingCallback>();
    CDCCsvConvXML cdc;
    CACCsvConvXML cac;
    ICDCCsvConvXML& component = kind.call == Call::Deduction ? static_cast<ICDCCsvConvXML&>(cdc) : cac;
    std::u16string code = utf16(kind.formCode), version = utf16(kind.version),
                   folder = utf16(propertyFolder().string());
    HRESULT started = kind.call == Call::LoanBalance
                          ? cac.ConvertCSVData2(wide, code, version, folder, software, u"", callback)
                          : component.ConvertCSVData(wide, code, version, folder, software, u"", callback);
    EXPECT_EQ(started, S_OK);
    EXPECT_TRUE(callback->waitForStop());
    std::u16string text, line, xml;
    component.GetErrorText(text);
    component.GetFirstResult(line, xml);
    return {utf8(text), utf8(xml)};
}

std::string e(int column, int message) {
    return "1-" + std::to_string(column) + "-" + conv::CodeOfMessage(message);
}

// Columns of a record and their values.
using Fields = std::vector<std::pair<int, std::string>>;

struct LimitCase {
    const char* kind;
    int column;
    std::string lastAccepted;  // the last value the screen's validator lets through
    std::string firstRefused;  // the first value beyond the engine's limit
    int message;               // the converter message that names the limit
    // Columns the screen fills along with it (the totals it computes), in both records.
    Fields with{};
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.kind << " column " << c.column;
}

const std::string k15Digits = "999999999999999";
const std::string k16Digits = "1000000000000000";
const std::string k13Digits = "9999999999999";

// A trade report whose listed proceeds are the largest amount the screen takes, without costs, and
// one whose listed and margin transfers are the screen's extremes with a loss: the differences and
// totals the screen computes from them.
const std::string kLeast13 = "-" + k13Digits, kLeast14 = "-19999999999998";
const Fields kLargestGain = {{79, k13Digits}, {81, "0"}, {83, k13Digits},
                             {87, k13Digits}, {88, "0"}, {89, k13Digits}};
const Fields kLargestLoss = {{79, kLeast13},          {81, k13Digits}, {83, kLeast14}, {84, kLeast13},
                             {85, k13Digits},         {86, kLeast14},  {87, kLeast14}, {88, "19999999999998"},
                             {89, "-39999999999996"}, {76, "0"},       {77, "0"}};

// ⑨ of the five lines of the first page at the screen's limit, and the outer deductions of the four
// lines of ⑨ of the second form at theirs.
const Fields kFiveLargestLines = {{142, k13Digits}, {145, k13Digits}, {148, k13Digits},
                                  {151, k13Digits}, {155, k13Digits}, {187, "49999999999995"}};
const Fields kFourLeastDeductions = {{207, kLeast13}, {209, kLeast13}, {211, kLeast13}, {213, kLeast13}};

Fields operator+(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ScreenLimits : public ::testing::TestWithParam<LimitCase> {
  protected:
    void TearDown() override { ResetErrorTraceState(); }
};

TEST_P(ScreenLimits, TheLastAcceptedValueConvertsAndTheFirstRefusedNamesTheLimit) {
    const LimitCase& c = GetParam();
    const EncodedKind& kind = kindNamed(c.kind);
    auto record = kind.record();
    for (const auto& [column, value] : c.with) record[static_cast<size_t>(column - 1)] = value;
    record[static_cast<size_t>(c.column - 1)] = c.lastAccepted;
    Conversion accepted = commit(kind, record);
    EXPECT_EQ(accepted.errors, "");
    ASSERT_FALSE(accepted.xml.empty());
    EXPECT_EQ(schemaProblems(accepted.xml, propertyFolder() / formOf(kind).schemaFile()), "") << accepted.xml;

    record[static_cast<size_t>(c.column - 1)] = c.firstRefused;
    Conversion refused = commit(kind, record);
    EXPECT_EQ(refused.errors, e(c.column, c.message));
    EXPECT_TRUE(refused.xml.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ScreenLimits,
    ::testing::Values(
        // Life insurance: title, policy number (any characters), contractor, insured, payee,
        // payment method, remarks, office code, premiums (signed) and dividends.
        LimitCase{"life_insurance", 3, repeat(kKanji, 35), repeat(kKanji, 36), 90},
        LimitCase{"life_insurance", 4, repeat("Ａ"_mb, 30), repeat("Ａ"_mb, 31), 91},
        LimitCase{"life_insurance", 7, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"life_insurance", 8, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"life_insurance", 9, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"life_insurance", 52, repeat(kKanji, 15), repeat(kKanji, 16), 100},
        LimitCase{"life_insurance", 67, repeat(kKanji, 500), repeat(kKanji, 501), 123},
        LimitCase{"life_insurance", 68, repeat(kKanji, 30), repeat(kKanji, 31), 91},
        LimitCase{"life_insurance", 69, repeat(kKanji, 20), repeat(kKanji, 21), 105},
        LimitCase{"life_insurance", 28, "-" + k15Digits, "-" + k16Digits, 102},
        LimitCase{"life_insurance", 30, k15Digits, k16Digits, 102},
        LimitCase{"life_insurance", 29, k15Digits, k16Digits, 101},
        LimitCase{"life_insurance", 56, "-" + k15Digits, k16Digits, 102},
        // Earthquake insurance.
        LimitCase{"earthquake_insurance", 3, repeat(kKanji, 30), repeat(kKanji, 31), 91},
        LimitCase{"earthquake_insurance", 4, repeat(kKanji, 5), repeat(kKanji, 6), 109},
        LimitCase{"earthquake_insurance", 5, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"earthquake_insurance", 8, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"earthquake_insurance", 25, "-" + k15Digits, "-" + k16Digits, 102},
        LimitCase{"earthquake_insurance", 27, k15Digits, k16Digits, 102},
        LimitCase{"earthquake_insurance", 29, repeat(kKanji, 500), repeat(kKanji, 501), 123},
        // Donation receipt.
        LimitCase{"donation_receipt", 3, std::string(50, 'A'), std::string(51, 'A'), 114},
        LimitCase{"donation_receipt", 4, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"donation_receipt", 7, k15Digits, k16Digits, 101},
        LimitCase{"donation_receipt", 8, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"donation_receipt", 13, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"donation_receipt", 14, std::string(50, 'A'), std::string(51, 'A'), 114},
        // Donation deduction.
        LimitCase{"donation_deduction", 3, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"donation_deduction", 17, std::string(50, 'A'), std::string(51, 'A'), 114},
        LimitCase{"donation_deduction", 23, "9999999999999", "10000000000000", 211},
        // National pension: the issuer and the issuing body of the main screen.
        LimitCase{"national_pension", 224, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"national_pension", 225, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        // Mutual aid: the issuer of the main screen, the amounts.
        LimitCase{"mutual_aid", 53, repeat(kKanji, 100), repeat(kKanji, 101), 94},
        LimitCase{"mutual_aid", 11, k15Digits, k16Digits, 101},
        LimitCase{"mutual_aid", 21, k15Digits, k16Digits, 101},
        LimitCase{"mutual_aid", 24, k15Digits, k16Digits, 101},
        // Loan balance: amounts, the number as text, the issue count from 0, the remarks.
        LimitCase{"loan_balance", 6, k15Digits, k16Digits, 101},
        LimitCase{"loan_balance", 11, k15Digits, k16Digits, 101},
        LimitCase{"loan_balance", 46, "A-123" + repeat(kKanji, 10), "A-123" + repeat(kKanji, 11), 100},
        LimitCase{"loan_balance", 47, "0", "100", 191},
        LimitCase{"loan_balance", 48, repeat(kKanji, 500), repeat(kKanji, 501), 123},
        // Trade report: the remarks the screen takes (125 characters) within the engine's 200.
        LimitCase{"trade_report", 192, repeat(kKanji, 125), repeat(kKanji, 201), 212},
        // Trade report amounts: the screens take 13 digits and a sign and compute totals of 15; no
        // message names 13 digits with a sign, so every amount goes as far as the one naming 15
        // digits with a sign, and a value beyond gets that message, whichever its sign.
        LimitCase{"trade_report", 31, kLeast13, "-" + k16Digits, 102},
        LimitCase{"trade_report", 93, k13Digits, k16Digits, 102},
        LimitCase{"trade_report", 80, kLeast13, "-" + k16Digits, 102},
        LimitCase{"trade_report", 79, k13Digits, k16Digits, 102, kLargestGain},
        LimitCase{"trade_report", 89, "-39999999999996", "-" + k16Digits, 102, kLargestLoss},
        // The rates at the largest gain: 15.315 % and 5 % plus 100 yen, computed exactly.
        LimitCase{"trade_report", 76, "1531500000099", "1531500000100", 166, kLargestGain},
        LimitCase{"trade_report", 77, "500000000099", "500000000100", 167, kLargestGain},
        // ⑯ takes 15 digits; it carries the size of the loss, so as far as that reaches.
        LimitCase{"trade_report", 186, "39999999999996", k16Digits, 102,
                  kLargestLoss + Fields{{187, "0"}, {188, "99"}, {190, "1432"}}},
        // ⑱ paid below 0 makes ⑲ a refund of 14 digits.
        LimitCase{"trade_report", 188, kLeast13, "-" + k16Digits, 102, {{190, "10000000001530"}}},
        LimitCase{"trade_report", 142, k13Digits, k16Digits, 102, {{159, k13Digits}, {187, k13Digits}}},
        LimitCase{"trade_report", 159, "49999999999995", k16Digits, 102, kFiveLargestLines},
        LimitCase{"trade_report_second_form", 201, kLeast13, "-" + k16Digits, 102},
        LimitCase{"trade_report_second_form", 207, kLeast13, "-" + k16Digits, 102, {{215, kLeast13}}},
        LimitCase{"trade_report_second_form", 215, "-39999999999996", "-" + k16Digits, 102,
                  kFourLeastDeductions}),
    [](const auto& info) { return std::string(info.param.kind) + "_" + std::to_string(info.param.column); });

// Characters in a single-line column (the life-insurance title) and in a multi-line one (its
// remarks): the engine and the validators' check give the same answer.
TEST(ScreenCharacters, TheEngineAcceptsTheCharactersTheServiceAccepts) {
    struct Case {
        const char* text;  // UTF-8
        bool multiLine;
    };
    const Case cases[] = {
        {"☆", false},
        {"℃", false},
        {"①", false},
        {"ⅰ", false},
        {"㍻", false},
        {"ｱ", false},
        {"｡", false},
        {"♪", true},
        {"№", true},
        {"Ⅰ", true},
        {"～", true},
        {"漢字", true},
        {"上の行\r\n下の行", true},
    };
    const EncodedKind& life = kindNamed("life_insurance");
    for (const Case& c : cases) {
        std::string text = operator""_mb(c.text, std::char_traits<char>::length(c.text));
        auto record = life.record();
        record[static_cast<size_t>(c.multiLine ? 66 : 2)] = text;
        Conversion result = commit(life, record);
        bool accepted = result.errors.empty();
        EXPECT_EQ(accepted, isPelmoChars(text)) << c.text;
        if (accepted)
            EXPECT_EQ(schemaProblems(result.xml, propertyFolder() / "LFI001-001.xsd"), "") << c.text;
        else
            EXPECT_EQ(result.errors, e(c.multiLine ? 67 : 3, 78)) << c.text;
    }
}

TEST(ScreenCharacters, LineBreaksStayInMultiLineFieldsOnly) {
    const EncodedKind& life = kindNamed("life_insurance");
    auto record = life.record();
    record[66] = "上の行\r\n下の行"_mb;
    Conversion remarks = commit(life, record);
    EXPECT_EQ(remarks.errors, "");
    EXPECT_NE(remarks.xml.find("上の行&#13;&#10;下の行"), std::string::npos)
        << "the line break reaches the XML whole";

    record = life.record();
    record[2] = "上の行\r\n下の行"_mb;
    EXPECT_EQ(commit(life, record).errors, e(3, 78)) << "a single-line field takes no line break";
}

TEST(ScreenCharacters, TheSoftwareNameTakesTheServicesCharacters) {
    const EncodedKind& life = kindNamed("life_insurance");
    EXPECT_EQ(commit(life, life.record(), u"ソフト㍻①").errors, "");
    EXPECT_EQ(commit(life, life.record(), u"ソフト℃").errors, "0-0-" + conv::CodeOfMessage(72));
    EXPECT_EQ(commit(life, life.record(), u"ソフト☆").errors, "0-0-" + conv::CodeOfMessage(72));
}

}  // namespace
