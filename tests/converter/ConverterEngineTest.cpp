// The converter engine as the processing controller drives it: a file converted on a worker thread,
// lines converted on the calling thread, the notices, the results and the error text.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <latch>

#include "ConverterTestSupport.h"
#include "converter/CACCsvConvXML.h"
#include "converter/CDCCsvConvXML.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"

using namespace converter_test;

namespace {

// Defaults of a conversion call; a test changes one field to aim at a single check. The creator is
// empty by default.
struct Arguments {
    std::string formCode = "001";
    std::string version = "1.1";
    std::string property = propertyFolder().string();
    std::string software = "viravover";
    std::string creator;
};

// Everything one conversion left behind: the call's return value, the stop notice's result, the
// notice counts, the error text and the fetched results.
struct Outcome {
    HRESULT call = 0;
    HRESULT stop = 0;
    int starts = 0;
    int stops = 0;
    std::string errors;
    std::vector<std::pair<std::string, std::string>> results;  // result line, XML (UTF-8)
};

// Walks the results from GetFirstResult until the XML comes back empty, so a result with empty XML
// would also end the walk.
std::vector<std::pair<std::string, std::string>> fetchResults(ICDCCsvConvXML& component) {
    std::vector<std::pair<std::string, std::string>> results;
    std::u16string line, xml;
    for (component.GetFirstResult(line, xml); !xml.empty(); component.GetNextResult(line, xml))
        results.emplace_back(utf8(line), utf8(xml));
    return results;
}

// Only a successful call is waited on for its stop notice. A failed call is read at once, and the
// component's error text must match the text the stop notice carried.
Outcome finish(ICDCCsvConvXML& component, HRESULT call, RecordingCallback& callback) {
    Outcome outcome;
    outcome.call = call;
    if (SUCCEEDED(call)) {
        EXPECT_TRUE(callback.waitForStop());
    }
    outcome.stop = callback.result;
    outcome.starts = callback.starts;
    outcome.stops = callback.stops;
    std::u16string text;
    component.GetErrorText(text);
    outcome.errors = utf8(text);
    EXPECT_EQ(outcome.errors, utf8(callback.errorText));
    outcome.results = fetchResults(component);
    return outcome;
}

class ConverterEngine : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::setSource([] { return std::chrono::system_clock::from_time_t(1727740800); });  // 2024-10-01 09:00 JST
    }
    void TearDown() override { platform::Clock::setSource({}); }

    // Writes the bytes unchanged, so tests can pass CP932, UTF-8 or deliberately broken bytes.
    std::filesystem::path csv(const std::string& bytes, const char* name = "input.csv") {
        std::filesystem::path path = m_temp.path() / name;
        testing_support::WriteFile(path, bytes);
        return path;
    }

    // Calls ConvertCSVFile with an empty last string argument. A caller may pass its own callback
    // to hook the start or progress notices.
    Outcome convertFile(const std::filesystem::path& path, const Arguments& a = {},
                        std::shared_ptr<RecordingCallback> callback = std::make_shared<RecordingCallback>()) {
        HRESULT call = m_cdc.ConvertCSVFile(utf16(path.string()), utf16(a.formCode), utf16(a.version),
                                            utf16(a.property), utf16(a.software), utf16(a.creator), u"", callback);
        return finish(m_cdc, call, *callback);
    }

    // Lines are given as CP932 bytes and turned into UTF-16 first, because ConvertCSVData takes
    // decoded lines.
    Outcome convertLines(const std::vector<std::string>& cp932Lines, const Arguments& a = {}) {
        std::vector<std::u16string> lines;
        for (const auto& line : cp932Lines) lines.push_back(platform::Cp932::toUtf16(line));
        auto callback = std::make_shared<RecordingCallback>();
        HRESULT call = m_cdc.ConvertCSVData(lines, utf16(a.formCode), utf16(a.version), utf16(a.property),
                                            utf16(a.software), utf16(a.creator), callback);
        // These are checked before finish: the stop notice has already arrived by the time the
        // call returns, and it came on the calling thread, unlike a file conversion.
        EXPECT_EQ(callback->stops, 1) << "the lines' stop notice comes during the call";
        EXPECT_EQ(callback->stopThread, std::this_thread::get_id());
        return finish(m_cdc, call, *callback);
    }

    // Copies lifeRecord, sets column 2 to the grouping code and column 4 to P1, P2, ..., and ends
    // each row with CRLF. Example: lifeFile(2, "0007") gives two records sharing code 0007 with
    // ids P1 and P2.
    std::string lifeFile(int records, const std::string& grouping = "") {
        std::string bytes;
        for (int i = 0; i < records; ++i) {
            auto f = lifeRecord();
            f[1] = grouping;
            f[3] = "P" + std::to_string(i + 1);
            bytes += join(f) + "\r\n";
        }
        return bytes;
    }

    testing_support::TempFolder m_temp;
    // Shared by every call in a test, and the case loops below run many conversions through it one
    // after another.
    CDCCsvConvXML m_cdc;
};

TEST_F(ConverterEngine, ConvertsAValidFileIntoOneSchemaValidCertificatePerRecord) {
    auto callback = std::make_shared<RecordingCallback>();
    Outcome outcome = convertFile(csv(lifeFile(3)), {}, callback);

    EXPECT_EQ(outcome.call, S_OK);
    EXPECT_EQ(outcome.stop, S_OK);
    EXPECT_EQ(outcome.starts, 1);
    EXPECT_EQ(outcome.stops, 1);
    EXPECT_NE(callback->stopThread, std::this_thread::get_id()) << "a file converts on a worker thread";
    ASSERT_FALSE(callback->progress.empty());
    // The last progress pair is (3, 3): three records done out of three.
    EXPECT_EQ(callback->progress.back(), std::make_pair(3ul, 3ul));
    EXPECT_EQ(outcome.errors, "");
    ASSERT_EQ(outcome.results.size(), 3u);
    // The result line holds the record number, the id P2 set by lifeFile, the contractor's name
    // and a file name built from the number.
    EXPECT_EQ(outcome.results[1].first, "\"00002\",\"P2\",\"山田太郎\",\"生命保険料控除証明書_00002.xml\"");
    for (const auto& [line, xml] : outcome.results)
        EXPECT_EQ(schemaProblems(xml, propertyFolder() / "LFI001-001.xsd"), "") << xml;

    // The first certificate's root element with its exact attributes: the creation day comes from
    // the fixed clock and the software name from Arguments.
    const std::string& xml = outcome.results[0].second;
    EXPECT_NE(xml.find("<LFI001 xmlns=\"http://www.pelmo.example/XSD/kyotsu\" xmlns:gen=\"http://www.pelmo.example/XSD/general\" "
                       "VR=\"1.1\" id=\"LFI001-00001\" page=\"1\" sakuseiDay=\"2024-10-01\" sakuseiNM=\"\" softNM=\"viravover\">"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<LFI00070>山田太郎</LFI00070>"), std::string::npos) << "the contractor belongs to the file";
    EXPECT_NE(xml.find("<LFI00100>1980-04-01</LFI00100>"), std::string::npos) << "a date is one element";
    EXPECT_NE(xml.find("<LFI00590>2024-01</LFI00590>"), std::string::npos) << "a year-month is one element";
    EXPECT_NE(xml.find("<LFI00300>118000</LFI00300>"), std::string::npos) << "amounts lose leading zeros";
    EXPECT_EQ(xml.find("<LFI00010>"), std::string::npos) << "the kind is not an item";
}

TEST_F(ConverterEngine, PutsTheRecordsOfOneGroupingCodeIntoOneFile) {
    // Two records with code 0007 and one with an empty code must make two files, not three.
    std::string bytes = lifeFile(2, "0007") + lifeFile(1);
    Outcome outcome = convertFile(csv(bytes));

    ASSERT_EQ(outcome.errors, "");
    ASSERT_EQ(outcome.results.size(), 2u);
    // The grouped file's result line shows a dash where the other line shows its id.
    EXPECT_EQ(outcome.results[0].first, "\"00001\",\"-\",\"山田太郎\",\"生命保険料控除証明書_00001.xml\"");
    EXPECT_EQ(outcome.results[1].first, "\"00002\",\"P1\",\"山田太郎\",\"生命保険料控除証明書_00002.xml\"");
    const std::string& xml = outcome.results[0].second;
    // Finding a second <LFI00000> after the first shows that the grouped file holds two
    // certificates.
    EXPECT_EQ(xml.find("<LFI00000>", xml.find("<LFI00000>") + 1) != std::string::npos, true) << "two certificates";
    EXPECT_EQ(schemaProblems(xml, propertyFolder() / "LFI001-001.xsd"), "");
}

TEST_F(ConverterEngine, ChecksTheNumberOfRecordsAndTheSharedItemsOfAGroupingCode) {
    // 101 records under one code are reported on record 101, column 2, the record that crosses the
    // limit.
    EXPECT_EQ(convertFile(csv(lifeFile(101, "0001"))).errors, "101-2-HCD6027E");

    auto first = lifeRecord(), second = lifeRecord();
    first[1] = second[1] = "0001";
    // Column 7 differs between two records of one group, so the group disagrees on an item its
    // records must share.
    second[6] = "別人"_mb;
    Outcome outcome = convertFile(csv(join(first) + "\n" + join(second) + "\n"));
    EXPECT_EQ(outcome.errors, "2-7-HCD6064E");
    EXPECT_EQ(outcome.stop, E_FAIL);
    EXPECT_TRUE(outcome.results.empty());
}

// Each rule of the life-insurance form: the record and column it names and its code.
TEST_F(ConverterEngine, ReportsEachBrokenRuleWithItsRecordColumnAndCode) {
    // Each case changes some columns of a copy of the valid record. The expected text is the error
    // list as record-column-code entries joined by commas.
    struct Case {
        std::vector<std::pair<int, std::string>> changes;  // column, value
        const char* expected;
    };
    // Day 31 in month 4 and day 29 in month 2 of 2023 are each rejected on the day's column. The
    // last case breaks two columns and expects both errors.
    const Case cases[] = {
        {{{1, ""}}, "2-1-HCD6024E"},
        {{{1, "002"}}, "2-1-HCD6025E"},
        {{{1, "999"}}, "2-1-HCD6026E"},
        {{{2, "12345"}}, "2-2-HCD6033E"},
        {{{2, "12a"}}, "2-2-HCD6037E"},
        {{{3, "☆"_mb}}, "2-3-HCD6023E"},
        {{{3, "a\tb"}}, "2-3-HCD6023E"},
        {{{3, std::string("\x85\x40", 2)}}, "2-3-HCD6023E"},
        {{{3, std::string("ab\x88", 3)}}, "2-3-HCD6023E"},
        {{{3, std::string(36, 'x')}}, "2-3-HCD6035E"},
        {{{4, ""}}, "2-4-HCD6034E"},
        {{{4, std::string(31, 'A')}}, "2-4-HCD6036E"},
        {{{6, "10"}}, "2-6-HCD6038E"},
        {{{6, "1a0"}}, "2-6-HCD6037E"},
        {{{7, std::string(101, 'x')}}, "2-7-HCD6039E"},
        {{{11, "13"}}, "2-11-HCD6043E"},
        {{{12, "32"}}, "2-12-HCD6044E"},
        {{{11, "4"}, {12, "31"}}, "2-12-HCD6051E"},
        {{{10, "2023"}, {11, "2"}, {12, "29"}}, "2-12-HCD6051E"},
        {{{10, ""}}, "2-10-HCD6051E"},
        {{{29, "-5"}}, "2-29-HCD6037E"},
        {{{28, "-1000000000000000"}}, "2-28-HCD6047E"},
        {{{50, "1234567890123"}}, "2-50-HCD6041E"},
        {{{50, "123"}}, "2-50-HCD6048E"},
        {{{51, "24"}}, "2-51-HCD6040E"},
        {{{66, "4"}}, "2-66-HCD6049E"},
        {{{66, ""}}, "2-66-HCD6034E"},
        {{{59, "2024"}, {60, "12"}, {61, "2024"}, {62, "1"}}, "2-61-HCD6053E"},
        {{{61, ""}, {62, ""}}, "2-59-HCD6061E"},
        {{{63, ""}, {64, ""}, {65, ""}}, "2-63-HCD6034E"},
        {{{4, ""}, {66, "9"}}, "2-4-HCD6034E,2-66-HCD6049E"},
    };
    for (const Case& c : cases) {
        auto broken = lifeRecord();
        for (const auto& [column, value] : c.changes) broken[static_cast<size_t>(column - 1)] = value;
        // The broken record always follows a valid one, so every expected error names record 2,
        // and a run with an error gives no results for the valid record either.
        Outcome outcome = convertFile(csv(join(lifeRecord()) + "\r\n" + join(broken) + "\r\n"));
        EXPECT_EQ(outcome.errors, c.expected);
        EXPECT_EQ(outcome.stop, E_FAIL);
        EXPECT_EQ(outcome.stops, 1);
        EXPECT_TRUE(outcome.results.empty()) << "no partial XML";
    }
}

TEST_F(ConverterEngine, ChecksTheCallAndTheFileBeforeTheRecords) {
    std::filesystem::path good = csv(lifeFile(1));
    // A property folder that exists but holds no schema, unlike the path that does not exist at
    // all.
    std::filesystem::path noSchema = m_temp.path() / "empty-property";
    std::filesystem::create_directory(noSchema);
    struct Case {
        std::filesystem::path path;
        Arguments arguments;
        const char* expected;
    };
    // Builds Arguments with one field changed from the defaults.
    auto with = [](auto change) {
        Arguments a;
        change(a);
        return a;
    };
    // Every case fails before any record is read, so each error names record 0, column 0. A
    // directory gets the same code as the .xls name, and a file of blank lines the same code as an
    // empty one.
    const Case cases[] = {
        {"", {}, "0-0-HCD6010E"},
        {csv(lifeFile(1), "input.xls"), {}, "0-0-HCD6012E"},
        {m_temp.path() / "missing.csv", {}, "0-0-HCD6013E"},
        {m_temp.path(), {}, "0-0-HCD6012E"},
        {csv("", "empty.csv"), {}, "0-0-HCD6029E"},
        {csv("\r\n\r\n", "blank.csv"), {}, "0-0-HCD6029E"},
        {good, with([](Arguments& a) { a.property = ""; }), "0-0-HCD6011E"},
        {good, with([&](Arguments& a) { a.property = (m_temp.path() / "nowhere").string(); }), "0-0-HCD6016E"},
        {good, with([&](Arguments& a) { a.property = noSchema.string(); }), "0-0-HCD6020E"},
        {good, with([](Arguments& a) { a.software = ""; }), "0-0-HCD6031E"},
        {good, with([](Arguments& a) { a.software = std::string(31, 'v'); }), "0-0-HCD6032E"},
        {good, with([](Arguments& a) { a.software = "☆"; }), "0-0-HCD6017E"},
        {good, with([](Arguments& a) { a.creator = std::string(101, 'c'); }), "0-0-HCD6066E"},
        {good, with([](Arguments& a) { a.version = "1.0"; }), "0-0-HCD6022E"},
        {good, with([](Arguments& a) { a.formCode = "009"; }), "0-0-HCD6026E"},
    };
    for (const Case& c : cases) {
        Outcome outcome = convertFile(c.path, c.arguments);
        // The call itself still returns S_OK; these problems come back only through the stop
        // notice and the error text.
        EXPECT_EQ(outcome.call, S_OK);
        EXPECT_EQ(outcome.errors, c.expected) << c.path;
        EXPECT_EQ(outcome.stop, E_FAIL);
        EXPECT_EQ(outcome.stops, 1);
        EXPECT_TRUE(outcome.results.empty());
    }
}

TEST_F(ConverterEngine, EndsBadInputWithAnErrorListNeverACrash) {
    auto record = lifeRecord();
    std::string good = join(record);
    auto withField3 = [&](const std::string& value) {
        auto f = record;
        f[2] = value;
        return join(f);
    };
    auto short68 = record;
    short68.pop_back();
    auto long70 = record;
    long70.push_back("x");
    std::string manyLines;
    // So many lines are refused as a whole with a single record-0 error, not one error per short
    // line.
    for (int i = 0; i < 200000; ++i) manyLines += "001,\n";
    // A file that says it is UTF-8 and then is not: a stray byte and a sequence cut short.
    std::string brokenUtf8 = "\xEF\xBB\xBF" + platform::Cp932::toUtf8(withField3("FIELD3"));
    // Inside column 3 this puts a C3 lead byte before '(' and cuts an E3 sequence after its second
    // byte.
    brokenUtf8.replace(brokenUtf8.find("FIELD3"), 6, "a\xC3(b\xE3\x81");
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;
    };
    // A wrong field count on a later line is reported with column 0. A long first line and a
    // UTF-16 file share one code. The 10 MB field gets only a length error.
    const Case cases[] = {
        {"ragged line", good + "\n" + join(short68) + "\n" + good + "\n", "2-0-HCD6029E"},
        {"ragged first line", join(long70) + "\n" + good + "\n", "1-0-HCD6150E"},
        {"unbalanced quote", good + "\n001,,\"open" + "\n" + good + "\n", "2-3-HCD6029E"},
        {"NUL byte", withField3(std::string("a\0b", 3)) + "\n", "1-3-HCD6023E"},
        {"10 MB field", withField3(std::string(10 * 1024 * 1024, 'x')) + "\n", "1-3-HCD6035E"},
        {"UTF-16 file", std::string("\xFF\xFE" "0\0" "0\0" "1\0", 8), "1-0-HCD6150E"},
        {"broken UTF-8", brokenUtf8 + "\n", "1-3-HCD6023E"},
        {"200,000 lines", manyLines, "0-0-HCD6019E"},
        {"a field of line ends", withField3("\r\n\r\n") + "\n", "1-3-HCD6023E"},
    };
    for (const Case& c : cases) {
        Outcome outcome = convertFile(csv(c.bytes));
        EXPECT_EQ(outcome.errors, c.expected) << c.what;
        EXPECT_EQ(outcome.stops, 1) << c.what;
        EXPECT_TRUE(outcome.results.empty()) << c.what;
    }
}

TEST_F(ConverterEngine, StopsAtOneHundredThousandErrors) {
    // 69 rejected fields on each of 2000 lines would give 138,000 errors if every one were
    // reported.
    std::vector<std::string> bad(69, "①"_mb);
    std::string line = join(bad) + "\n";
    std::string bytes;
    for (int i = 0; i < 2000; ++i) bytes += line;
    Outcome outcome = convertFile(csv(bytes));
    EXPECT_EQ(outcome.stop, E_FAIL);
    ASSERT_GE(outcome.errors.size(), 13u);
    EXPECT_EQ(outcome.errors.substr(outcome.errors.size() - 13), ",0-0-HCD6021E");
    // 100,000 commas means 100,001 entries: 100,000 field errors plus the closing record-0 code
    // that marks the stop.
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), ','), 100000);
}

TEST_F(ConverterEngine, ReadsUtf8WithAByteOrderMarkLikeCp932) {
    Outcome cp932 = convertFile(csv(lifeFile(2)));
    Outcome utf8File = convertFile(csv("\xEF\xBB\xBF" + platform::Cp932::toUtf8(lifeFile(2)), "utf8.csv"));
    ASSERT_EQ(cp932.errors, "");
    EXPECT_EQ(utf8File.errors, "");
    // The UTF-8 file with a BOM must give the same result lines and XML as the CP932 file.
    EXPECT_EQ(utf8File.results, cp932.results);

    auto f = lifeRecord();
    std::string line = platform::Cp932::toUtf8(join(f));
    line.replace(line.find("山田花子"), std::string("山田花子").size(), "𠮷野");  // no CP932 form
    // The name sits in column 8 of record 1, and it is reported with the same code as the other
    // rejected characters.
    EXPECT_EQ(convertFile(csv("\xEF\xBB\xBF" + line + "\n", "utf8bad.csv")).errors, "1-8-HCD6023E");
}

TEST_F(ConverterEngine, CancelBetweenRecordsGivesOneStopNoticeAndNoResults) {
    auto callback = std::make_shared<RecordingCallback>();
    // Cancel is called from inside the progress notice, on the converting thread.
    callback->onProgress = [this](unsigned long) { m_cdc.Cancel(); };
    Outcome outcome = convertFile(csv(lifeFile(500)), {}, callback);
    EXPECT_EQ(outcome.stop, E_ABORT);
    EXPECT_EQ(outcome.stops, 1);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_TRUE(outcome.results.empty());
    // The last progress count is below 500, so the cancel took effect before the records ran out.
    EXPECT_LT(callback->progress.back().first, 500u) << "stopped between records";
}

TEST_F(ConverterEngine, AFileThatNeverEndsStopsAtTheLimitOrOnCancel) {
    // Its size reads 0 while reading it goes on and on.
    std::filesystem::path endless = m_temp.path() / "endless.csv";
    std::filesystem::create_symlink("/proc/self/pagemap", endless);
    Outcome outcome = convertFile(endless);
    EXPECT_EQ(outcome.stop, E_FAIL);
    EXPECT_EQ(outcome.stops, 1);
    EXPECT_EQ(outcome.errors, "0-0-HCD6063E") << "the file is too large";
    EXPECT_TRUE(outcome.results.empty());

    // A cancel reaches the first pass over the file, the one that counts the records.
    auto callback = std::make_shared<RecordingCallback>();
    // Cancelling from the start notice must end the record-counting pass over the endless file,
    // and the 5 s bound shows it did.
    callback->onStart = [this] { m_cdc.Cancel(); };
    auto start = std::chrono::steady_clock::now();
    outcome = convertFile(endless, {}, callback);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(outcome.stop, E_ABORT);
    EXPECT_EQ(outcome.stops, 1);
    EXPECT_TRUE(outcome.results.empty());
}

TEST_F(ConverterEngine, ACallbackThatThrowsStillGetsItsOneStopNotice) {
    auto callback = std::make_shared<RecordingCallback>();
    // A throwing progress notice ends the run with a record-0 error, and the stop notice still
    // arrives exactly once.
    callback->onProgress = [](unsigned long) { throw std::runtime_error("observer failed"); };
    Outcome outcome = convertFile(csv(lifeFile(2)), {}, callback);
    EXPECT_EQ(outcome.stop, E_FAIL);
    EXPECT_EQ(outcome.stops, 1);
    EXPECT_EQ(outcome.errors, "0-0-HCD6000E");
    EXPECT_TRUE(outcome.results.empty());
}

TEST_F(ConverterEngine, RefusesASecondConversionWhileOneRuns) {
    std::latch release(1);
    auto callback = std::make_shared<RecordingCallback>();
    // The start notice blocks on the latch, holding the first conversion open while the second
    // calls are tried.
    callback->onStart = [&] { release.wait(); };
    std::filesystem::path path = csv(lifeFile(1));
    Arguments a;
    ASSERT_EQ(m_cdc.ConvertCSVFile(utf16(path.string()), u"001", u"1.1", utf16(a.property), u"viravover", u"", u"",
                                   callback),
              S_OK);
    auto other = std::make_shared<RecordingCallback>();
    EXPECT_EQ(m_cdc.ConvertCSVFile(utf16(path.string()), u"001", u"1.1", utf16(a.property), u"viravover", u"", u"",
                                   other),
              E_UNEXPECTED);
    // ConvertCSVData is refused as well, even with no lines, while the file conversion runs.
    EXPECT_EQ(m_cdc.ConvertCSVData({}, u"001", u"1.1", utf16(a.property), u"viravover", u"", other), E_UNEXPECTED);
    release.count_down();
    ASSERT_TRUE(callback->waitForStop());
    EXPECT_EQ(callback->result, S_OK);
    // The refused calls sent no notice at all to their callback.
    EXPECT_EQ(other->starts + other->stops, 0);
    // Once the run has ended, a call with no callback is refused as an invalid argument.
    EXPECT_EQ(m_cdc.ConvertCSVFile(utf16(path.string()), u"001", u"1.1", utf16(a.property), u"viravover", u"", u"",
                                   nullptr),
              E_INVALIDARG);
}

TEST_F(ConverterEngine, ConvertsTheLinesOfACommitOnTheCallingThread) {
    auto f = lifeRecord();
    f[3] = "P1";
    // The id P1 is set as lifeFile(1) would set it, so the results of the two calls can be
    // compared whole.
    Outcome lines = convertLines({join(f)});
    Outcome file = convertFile(csv(lifeFile(1)));
    EXPECT_EQ(lines.call, S_OK);
    EXPECT_EQ(lines.stop, S_OK);
    EXPECT_EQ(lines.results, file.results) << "lines convert as the rows of a file";

    f[6] = "";
    // An empty column 7 in a line is reported as record 1, column 7.
    EXPECT_EQ(convertLines({join(f)}).errors, "1-7-HCD6034E");
    // A line end inside a field is a rejected character in column 3, and it is listed before the
    // column 7 error that is still there.
    f[2] = "改行\r\nあり"_mb;
    EXPECT_EQ(convertLines({join(f)}).errors, "1-3-HCD6023E,1-7-HCD6034E");
}

TEST_F(ConverterEngine, KnowsWhichComponentServesWhichForm) {
    CACCsvConvXML cac;
    auto callback = std::make_shared<RecordingCallback>();
    std::filesystem::path path = csv(lifeFile(1));
    // Form 001 sent to the trade-report component: the call returns S_OK, and the refusal comes
    // only through the stop notice.
    ASSERT_EQ(cac.ConvertCSVFile(utf16(path.string()), u"001", u"1.0", utf16(propertyFolder().string()), u"viravover",
                                 u"", u"", callback),
              S_OK);
    Outcome outcome = finish(cac, S_OK, *callback);
    EXPECT_EQ(outcome.errors, "0-0-HCD6072E") << "a trade-report call takes no life-insurance code";
}

}  // namespace
