/*
 * Tests ZqCXSLIniReader, a process-wide singleton that reads comma-separated lines of root name,
 * VR, stylesheet path and schema path and answers getReportInfo for an exact root and VR pair. The
 * fixture's lookup wraps getReportInfo in std::optional so a miss compares as nullopt, and count
 * counts a message in the error trace. The singleton keeps its entries between tests, so each test
 * reads a file from its own temporary folder before looking anything up.
 */
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCXSLIniReader.h"

using testing_support::TempFolder;
using testing_support::WriteFile;

namespace {

using Fields = std::array<std::string, 4>;

class ZqCXSLIniReaderTest : public testing::Test {
  protected:
    void SetUp() override { ResetErrorTraceState(); }
    void TearDown() override { ResetErrorTraceState(); }

    ZqCXSLIniReader& reader() { return ZqCXSLIniReader::getInstance(); }
    std::optional<Fields> lookup(const std::string& root, const std::string& vr) {
        Fields out;
        if (!reader().getReportInfo(root, vr, out)) return std::nullopt;
        return out;
    }
    std::string path(const char* name) const { return (m_folder.path() / name).string(); }
    static int count(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    TempFolder m_folder;
};

TEST_F(ZqCXSLIniReaderTest, ReadsFormLinesAndSkipsBlanksAndComments) {
    // The expectations fit these rules: fields split at commas, trimmed of spaces and tabs, with
    // double quotes removed, and fields past the fourth dropped. A line holding '#' or '//'
    // anywhere, as ROOT10 and ROOT11 do, is skipped without a record. Blank lines are skipped, but
    // a line of one full-width space becomes a key.
    const std::string lines[] = {
        /* 1 */ "ROOT1,2.0,./xsl/form1.xsl,./xsd/form1.xsd",
        /* 2 */ " \t\"ROOT2\" ,\t\"2.0\"\t, \"./xsl/form2.xsl\",\"./xsd/form2.xsd\" ",
        /* 3 */ "ROOT3,3.0,a.xsl,a.xsd,extra,more",
        /* 4 */ "ROOT4,4.0",
        /* 5 */ "ROOT5,5.0,b.xsl,",
        /* 6 */ "ROOT6,6.0,c.xsl, ",
        /* 7 */ "ROOT7,,d.xsl,d.xsd",
        /* 8 */ "#ROOT8,8.0,e.xsl,e.xsd",
        /* 9 */ "  //ROOT9,9.0,f.xsl,f.xsd",
        /* 10 */ "ROOT10,10.0,./xsl#/g.xsl,g.xsd",
        /* 11 */ "ROOT11,11.0,http://host/h.xsl,h.xsd",
        /* 12 */ " \t ",
        /* 13 */ "",
        /* 14 */ "　"_mb,
        /* 15 */ "ROOT1,2.0,./xsl/later.xsl,./xsd/later.xsd",
        /* 16 */ "\"ROOT16\",\" 16 \",\"\",\"",
        /* 17 */ "ROOT17",
        /* 18 */ "ROOT18,18.0,i.xsl,i.xsd\r",
    };
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    WriteFile(path("ReportCatalog.csv"), bytes);
    ASSERT_TRUE(reader().readIni(path("ReportCatalog.csv")));

    // Lines with fewer than four fields are still stored, with the missing fields empty. When a
    // root and VR pair repeats, the first line read wins, so ROOT1 keeps form1.
    const std::pair<std::pair<std::string, std::string>, std::optional<Fields>> cases[] = {
        {{"ROOT1", "2.0"}, Fields{"ROOT1", "2.0", "./xsl/form1.xsl", "./xsd/form1.xsd"}},
        {{"ROOT2", "2.0"}, Fields{"ROOT2", "2.0", "./xsl/form2.xsl", "./xsd/form2.xsd"}},
        {{"ROOT3", "3.0"}, Fields{"ROOT3", "3.0", "a.xsl", "a.xsd"}},
        {{"ROOT4", "4.0"}, Fields{"ROOT4", "4.0", "", ""}},
        {{"ROOT5", "5.0"}, Fields{"ROOT5", "5.0", "b.xsl", ""}},
        {{"ROOT6", "6.0"}, Fields{"ROOT6", "6.0", "c.xsl", ""}},
        {{"ROOT7", ""}, Fields{"ROOT7", "", "d.xsl", "d.xsd"}},
        {{"ROOT8", "8.0"}, std::nullopt},
        {{"#ROOT8", "8.0"}, std::nullopt},
        {{"//ROOT9", "9.0"}, std::nullopt},
        {{"ROOT10", "10.0"}, std::nullopt},
        {{"ROOT11", "11.0"}, std::nullopt},
        {{"　"_mb, ""}, Fields{"　"_mb, "", "", ""}},
        {{"ROOT16", " 16 "}, Fields{"ROOT16", " 16 ", "", ""}},
        {{"ROOT17", ""}, Fields{"ROOT17", "", "", ""}},
        // every line ends "\r\n" and only that carriage return goes: a stray one stays
        {{"ROOT18", "18.0"}, Fields{"ROOT18", "18.0", "i.xsl", "i.xsd\r"}},
        // exact, case-sensitive comparison
        {{"root1", "2.0"}, std::nullopt},
        {{"ROOT1", "2.0 "}, std::nullopt},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(lookup(key.first, key.second), expected) << key.first;

    // One record per incomplete line, numbered by physical line, the skipped ones counted.
    std::string trace = PeekErrorTrace();
    std::string prefix = "CSVファイルが不正です。file="_mb + path("ReportCatalog.csv");
    for (const auto& [line, column] : {std::pair{4, 3}, {5, 4}, {14, 2}, {17, 2}}) {
        // Columns fit the first field that is missing or empty: ROOT4 has two fields, so column 3,
        // and ROOT5's empty field after its last comma gives column 4, while ROOT6's single blank
        // trims to empty with no record. Line numbers count the skipped lines too.
        std::string record =
            prefix + ", line=[" + std::to_string(line) + "],colmun=[" + std::to_string(column) + "]\n\r\n";
        EXPECT_EQ(count(trace, record), 1) << platform::Cp932::toUtf8(record);
    }
    EXPECT_EQ(count(trace, "CSVファイルが不正です。"_mb), 4);
    EXPECT_EQ(count(trace, "ZqCXSLIniReader::readIni\r\n"), 4);
}

TEST_F(ZqCXSLIniReaderTest, KeepsWhatItReadWhileTheFileGaveEntries) {
    WriteFile(path("a.csv"), "");
    ASSERT_TRUE(reader().readIni(path("a.csv")));
    EXPECT_EQ(lookup("A", "1"), std::nullopt);

    // A file that gave nothing is read again; one that gave entries is not.
    WriteFile(path("a.csv"), "A,1,a.xsl,a.xsd\n");
    ASSERT_TRUE(reader().readIni(path("a.csv")));
    EXPECT_EQ(lookup("A", "1"), (Fields{"A", "1", "a.xsl", "a.xsd"}));
    WriteFile(path("a.csv"), "A,1,changed.xsl,changed.xsd\n");
    // These changed contents are ignored because this path already gave entries.
    ASSERT_TRUE(reader().readIni(path("a.csv")));
    EXPECT_EQ(lookup("A", "1"), (Fields{"A", "1", "a.xsl", "a.xsd"}));

    // A file that cannot be opened changes nothing.
    EXPECT_FALSE(reader().readIni(path("missing.csv")));
    EXPECT_EQ(count(PeekErrorTrace(), "INIファイルが開けません。"_mb), 1);
    EXPECT_EQ(lookup("A", "1"), (Fields{"A", "1", "a.xsl", "a.xsd"}));
    std::filesystem::remove(path("a.csv"));
    // A removed file fails like a missing one, and the entries it gave stay.
    EXPECT_FALSE(reader().readIni(path("a.csv")));
    EXPECT_EQ(lookup("A", "1"), (Fields{"A", "1", "a.xsl", "a.xsd"}));

    // Another file replaces the entries.
    WriteFile(path("b.csv"), "B,2,b.xsl,b.xsd");
    ASSERT_TRUE(reader().readIni(path("b.csv")));
    // A successful read of another path drops A entirely rather than merging.
    EXPECT_EQ(lookup("A", "1"), std::nullopt);
    EXPECT_EQ(lookup("B", "2"), (Fields{"B", "2", "b.xsl", "b.xsd"}));
}

TEST_F(ZqCXSLIniReaderTest, ReadsTheCatalogueBesideTheExecutable) {
    // readReportCatalog looks for ReportCatalog.csv in the overridden folder. Every check is an
    // EXPECT, so the override is undone at the end even when one fails.
    platform::Folders::overrideExecutableFolder(m_folder.path());
    EXPECT_FALSE(reader().readReportCatalog());
    WriteFile(m_folder.path() / "ReportCatalog.csv", "C,3,./xsl/c.xsl,./xsd/c.xsd\n");
    EXPECT_TRUE(reader().readReportCatalog());
    EXPECT_EQ(lookup("C", "3"), (Fields{"C", "3", "./xsl/c.xsl", "./xsd/c.xsd"}));
    platform::Folders::overrideExecutableFolder({});
}

}  // namespace
