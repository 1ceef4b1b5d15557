/*
 * Tests the tax-year writer, which picks one layout edition from the era and year in items 748 and
 * 749 when it is built and then writes the slip with that edition's table. It throws logic_error
 * when no edition covers the year and invalid_argument when the year is not a number. The tests
 * check the shape and row counts of every edition table and the exact output of small slips. They
 * also run full slips of each edition through xmllint against its schema and through its XSLT
 * stylesheet with libxslt. PinnedClock fixes the time so that ids and sakuseiDay are predictable.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QProcess>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "module/SlipTestSupport.h"
#include "module/ZqCXMLConverterKGC.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"

namespace {

using slip_test::PinnedClock;
using slip_test::TokyoTime;
using slip_test::Utf8;

// Goes two folders above the test data folder and into property/TEG, where each edition's .xsd and
// stylesheet are named after the edition.
std::filesystem::path PropertyFolder() {
    return std::filesystem::path(QXZ_TEST_DATA_DIR).parent_path().parent_path() / "property/TEG";
}

// Searches the editions linearly by root tag. An unknown tag throws logic_error, so a mistyped
// edition name fails the test instead of reading past the list.
const SlipFormEdition& Edition(const std::string& rootTag) {
    for (const SlipFormEdition& edition : SlipFormEditions()) {
        if (rootTag == edition.rootTag) return edition;
    }
    throw std::logic_error("no edition " + rootTag);
}

// The tax year of each edition used by the whole-slip tests.
const std::map<std::string, std::pair<const char*, const char*>> kTaxYears = {
    {"TEG104", {"4", "28"}}, {"TEG105", {"4", "30"}}, {"TEG106", {"5", "2"}},
    {"TEG107", {"5", "4"}},  {"TEG108", {"5", "5"}},
};

// These are the two items the constructor reads to choose the edition; for example, {"5", "5"}
// selects TEG108 and {"4", "27"} selects none.
DataKeyMap TaxYear(const std::string& era, const std::string& year) {
    return {{748, era}, {749, year}};
}

// The writer chooses its edition in the constructor, so an unknown year throws here, before
// convertToXML runs. The UTF-16 result is turned into UTF-8 so it can be compared with plain
// literals.
std::string Convert(const DataKeyMap& items) {
    ZqCXMLConverterKGC writer(items);
    std::u16string out;
    writer.convertToXML(out);
    return Utf8(out);
}

// Returns what lies between the end of the root's start tag, which ends with the softNM attribute,
// and the last "</", which is the root's end tag.
std::string Body(const std::string& document) {
    const std::string start = "softNM=\"viravover\">";
    const auto from = document.find(start) + start.size();
    return document.substr(from, document.rfind("</") - from);
}

// The search restarts one character after each hit, so overlapping matches are counted: "aa"
// occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// Every item of the edition's table filled, the markup characters among them, and the items that
// no table holds or that the writer fixes filled with values that must not appear.
DataKeyMap FullSlip(const SlipFormEdition& edition) {
    // The year comes from kTaxYears, so the constructor picks this same edition for the slip.
    const auto& [era, year] = kTaxYears.at(edition.rootTag);
    DataKeyMap items = TaxYear(era, year);
    // Item 10 becomes the root's sakuseiNM attribute, and its markup characters test attribute
    // escaping.
    items[10] = "見本&<商事>"_mb;
    for (const XmlLayoutRow& row : edition.layout) {
        // Group rows hold only key 0 and write no value of their own.
        if (row.kind == kXmlGroupKind) continue;
        const DATA_KEY key = row.itemKeys[0];
        std::vector<std::string> values;
        switch (row.kind) {
            case 2:
            case 7:
                // Each number item gets its own key times 100, so values differ by row; key 763
                // gives 76300, the figure the stylesheet test looks for as 76,300円.
                values = {std::to_string(key * 100)};
                break;
            case 3:
            case 4:
                values = {"1"};
                break;
            case 10:
                // These are the three telephone parts, written in the table's key order.
                values = {"03", "1234", "5678"};
                break;
            case 11:
                break;  // the tax year, set above
            case 12:
                // This is an era date with month and day; the stylesheet test expects it shown as
                // 平成30年3月15日.
                values = {"4", "30", "03", "15"};
                break;
            default:
                // This holds quotes, an apostrophe and an ampersand to show which characters the
                // text kinds escape.
                values = {"山田　\"太郎\" 'A&B'"_mb};
        }
        // This relies on each row's key count matching the number of values for its kind, which
        // the table test checks through keysByKind.
        for (std::size_t i = 0; i < values.size(); ++i) items[row.itemKeys[i]] = values[i];
    }
    // No table holds these keys, and the writer replaces 747 and 790 itself, so "NEVER" must not
    // reach the output.
    for (DATA_KEY key : {818, 819, 820, 833, 834, 835}) items[key] = "NEVER";
    items[747] = "NEVER";
    items[790] = "NEVER";
    return items;
}

// Holds xmllint's exit code and its standard error, where the validation messages appear.
struct Lint {
    int exitCode;
    std::string errors;
};

// Writes the document to a temporary file and runs xmllint with --noout, --nonet and --schema on
// it. It waits up to 60 seconds for xmllint to finish.
Lint XmlLint(const std::filesystem::path& schema, const std::string& documentUtf8) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "slip.xml";
    testing_support::WriteFile(file, documentUtf8);
    QProcess process;
    process.start("xmllint", {"--noout", "--nonet", "--schema", QString::fromStdString(schema.string()),
                              QString::fromStdString(file.string())});
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardError().toStdString()};
}

std::string TransformToHtml(const std::filesystem::path& styleSheet, const std::string& documentUtf8) {
    // Parses the stylesheet from its file and the document from memory. XML_PARSE_NONET keeps
    // parsing from going to the network.
    xsltStylesheetPtr sheet = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(styleSheet.c_str()));
    xmlDocPtr document = xmlReadMemory(documentUtf8.data(), static_cast<int>(documentUtf8.size()), "slip.xml",
                                       nullptr, XML_PARSE_NONET);
    std::string html;
    // If any step fails, html stays empty, which is why callers assert that it is not empty.
    if (sheet != nullptr && document != nullptr) {
        xmlDocPtr result = xsltApplyStylesheet(sheet, document, nullptr);
        xmlChar* bytes = nullptr;
        int length = 0;
        if (result != nullptr && xsltSaveResultToString(&bytes, &length, result, sheet) == 0 &&
            bytes != nullptr) {
            html.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
        }
        xmlFree(bytes);
        xmlFreeDoc(result);
    }
    xmlFreeDoc(document);
    xsltFreeStylesheet(sheet);
    return html;
}

}  // namespace

// Each case sits on an edge of an edition's window. 4/27 has none, 4/28 is TEG104, 4/30 is TEG105,
// 5/2 is TEG106, 5/4 is TEG107, and 5/5 through 9/99 is TEG108. The cases order years by era and
// then year, so 4/31 and 5/1 both fall in TEG105. An era above 9, a year above 99, or an empty
// part has no edition.
TEST(ZqCXMLConverterKGC, PicksTheEditionByTaxYearAtEveryWindowEdge) {
    const struct {
        const char* era;
        const char* year;
        const char* edition;  // nullptr: no edition
    } cases[] = {
        {"4", "27", nullptr},  {"4", "28", "TEG104"}, {"4", "29", "TEG104"},  {"4", "30", "TEG105"},
        {"4", "31", "TEG105"}, {"5", "1", "TEG105"},  {"5", "2", "TEG106"},   {"5", "3", "TEG106"},
        {"5", "4", "TEG107"},  {"5", "5", "TEG108"},  {"5", "12", "TEG108"},  {"6", "1", "TEG108"},
        {"9", "99", "TEG108"}, {"9", "100", nullptr}, {"10", "1", nullptr},   {"3", "64", nullptr},
        {"", "5", nullptr},    {"5", "", nullptr},    {" 5", "05", "TEG108"},
    };
    // The time is pinned so that the clock cannot change the output between runs.
    PinnedClock clock(TokyoTime(2024, 3, 1, 9, 0, 0, 0));
    for (const auto& c : cases) {
        DataKeyMap items = TaxYear(c.era, c.year);
        // The root row needs item 10 for sakuseiNM; without it, writing throws out_of_range.
        items[10] = "x";
        if (c.edition == nullptr) {
            try {
                ZqCXMLConverterKGC writer(items);
                ADD_FAILURE() << c.era << "/" << c.year << " has an edition";
            } catch (const std::logic_error& e) {
                EXPECT_EQ(e.what(), "年分データがありません。"_mb) << c.era << "/" << c.year;
            }
            continue;
        }
        const std::string edition = c.edition;
        const std::string out = Convert(items);
        // The stylesheet instruction names CM plus the edition plus -001.xsl and is followed
        // directly by the root tag, so the first bytes show which edition was chosen.
        const std::string head =
            "<?xml-stylesheet type=\"text/xsl\" href=\"https://www.pelmo.example/xsl/1.0/CM" + edition +
            "-001.xsl\"?><" + edition + " xmlns=";
        EXPECT_EQ(out.substr(0, head.size()), head) << c.era << "/" << c.year;
        ZqCXMLConverterKGC writer(items);
        // getXMLStyleSheet returns just the processing instruction, up to and including "?>".
        EXPECT_EQ(writer.getXMLStyleSheet(), head.substr(0, head.find("?>") + 2));
    }
}

TEST(ZqCXMLConverterKGC, WithoutTaxYearItemsThereIsNoEdition) {
    try {
        // With neither 748 nor 749 present, the constructor raises the same message as a year
        // outside every window.
        ZqCXMLConverterKGC writer({{10, "x"}});
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(e.what(), "年分データがありません。"_mb);
    }
}

TEST(ZqCXMLConverterKGC, AYearThatIsNoNumberFailsWithTheNumberError) {
    // invalid_argument derives from logic_error, so this checks the more specific type and keeps a
    // bad number apart from the missing-year error.
    EXPECT_THROW(ZqCXMLConverterKGC writer(TaxYear("5", "R4")), std::invalid_argument);
}

// Every table has 128 rows. TEG104 and TEG105 have two more rows at level 4 and two fewer at level
// 2 than the later editions. Between TEG106 and TEG108, four rows move from kind 3 to kind 4.
TEST(ZqCXMLConverterKGC, EachTableHasItsCountsByKindAndLevel) {
    using Counts = std::map<int, int>;
    const Counts newerLevels{{1, 1}, {2, 43}, {3, 70}, {4, 12}, {5, 2}};
    const Counts olderLevels{{1, 1}, {2, 41}, {3, 70}, {4, 14}, {5, 2}};
    const Counts kinds108{{1, 2},  {2, 25}, {3, 20}, {4, 6},  {5, 10}, {6, 11},
                          {7, 13}, {8, 6},  {9, 29}, {10, 1}, {11, 1}, {12, 4}};
    const Counts kinds106{{1, 2},  {2, 25}, {3, 24}, {4, 2},  {5, 10}, {6, 11},
                          {7, 13}, {8, 6},  {9, 29}, {10, 1}, {11, 1}, {12, 4}};
    const Counts kinds104{{1, 2},  {2, 23}, {3, 25}, {4, 2},  {5, 10}, {6, 11},
                          {7, 13}, {8, 6},  {9, 30}, {10, 1}, {11, 1}, {12, 4}};
    const struct {
        const char* edition;
        const Counts& kinds;
        const Counts& levels;
    } cases[] = {
        {"TEG104", kinds104, olderLevels}, {"TEG105", kinds104, olderLevels},
        {"TEG106", kinds106, newerLevels}, {"TEG107", kinds106, newerLevels},
        {"TEG108", kinds108, newerLevels},
    };
    for (const auto& c : cases) {
        const XmlLayoutTable& table = Edition(c.edition).layout;
        // The kinds and levels are tallied in maps, so missing or extra values also fail the
        // equality check.
        Counts kinds, levels;
        for (const XmlLayoutRow& row : table) {
            ++kinds[row.kind];
            ++levels[row.level];
        }
        EXPECT_EQ(table.size(), 128u) << c.edition;
        EXPECT_EQ(kinds, c.kinds) << c.edition;
        EXPECT_EQ(levels, c.levels) << c.edition;
    }
}

// These are the rules every edition table must keep for the writer's walk. Row 0 is the root with
// kind 9, level 1 and item 10. Every other tag has 8 characters and the edition's prefix, and each
// kind has a fixed key count: 3 for telephone, 2 for era and year, 4 for an era date. No item key
// appears twice, and the table does not end on a group.
TEST(ZqCXMLConverterKGC, EachTableKeepsTheWritersRulesAndItsItems) {
    const std::map<std::string, std::string> prefixes{
        {"TEG104", "ZF"}, {"TEG105", "ZI"}, {"TEG106", "ZK"}, {"TEG107", "ZO"}, {"TEG108", "ZP"}};
    const std::map<int, std::size_t> keysByKind{{1, 1}, {2, 1}, {3, 1}, {4, 1},  {5, 1},  {6, 1},
                                                {7, 1}, {8, 1}, {9, 1}, {10, 3}, {11, 2}, {12, 4}};
    for (const SlipFormEdition& edition : SlipFormEditions()) {
        const std::string name = edition.rootTag;
        const XmlLayoutTable& table = edition.layout;
        // The names all have the same length and prefix, so string order matches edition order.
        const bool newer = name >= "TEG106";
        const XmlLayoutRow& root = table.front();
        EXPECT_EQ(root.tag, name);
        EXPECT_EQ(root.kind, 9);
        EXPECT_EQ(root.level, 1);
        EXPECT_EQ(root.itemKeys, std::vector<DATA_KEY>{10});
        std::set<DATA_KEY> items;
        for (std::size_t i = 1; i < table.size(); ++i) {
            const XmlLayoutRow& row = table[i];
            const XmlLayoutRow& before = table[i - 1];
            EXPECT_EQ(row.tag.size(), 8u) << row.tag;
            EXPECT_EQ(row.tag.substr(0, 2), prefixes.at(name)) << row.tag;
            EXPECT_GE(row.level, 2) << row.tag;
            // The row after a group is exactly one level deeper. The row after a value row is at
            // the same level or shallower; for example, after a level-4 value the next row may be
            // at 4, 3 or 2, but not 5.
            if (before.kind == kXmlGroupKind)
                EXPECT_EQ(row.level, before.level + 1) << row.tag;
            else
                EXPECT_LE(row.level, before.level) << row.tag;
            EXPECT_EQ(row.itemKeys.size(), keysByKind.at(row.kind)) << row.tag;
            if (row.kind == kXmlGroupKind) {
                // Group rows carry the single key 0 and are left out of the duplicate check.
                EXPECT_EQ(row.itemKeys, std::vector<DATA_KEY>{0}) << row.tag;
                continue;
            }
            for (DATA_KEY key : row.itemKeys)
                EXPECT_TRUE(items.insert(key).second) << name << " item " << key;
        }
        EXPECT_NE(table.back().kind, kXmlGroupKind);
        for (DATA_KEY key : {818, 819, 820, 833, 834, 835})
            EXPECT_EQ(items.count(key), 0u) << name << " " << key;
        // Keys 798, 799, 859 and 860 exist only from TEG106 on, and keys 855 to 857 only before
        // it.
        for (DATA_KEY key : {798, 799, 859, 860})
            EXPECT_EQ(items.count(key), newer ? 1u : 0u) << name << " " << key;
        for (DATA_KEY key : {855, 856, 857})
            EXPECT_EQ(items.count(key), newer ? 0u : 1u) << name << " " << key;
    }
}

TEST(ZqCXMLConverterKGC, OlderEditionsDifferFromTheNewestAsTheFormsDid) {
    // Same rows apart from the prefix: TEG105 from TEG104, TEG107 from TEG106; TEG106 from TEG108
    // also in the kind of the dependants' class rows.
    const struct {
        const char* edition;
        const char* from;
    } pairs[] = {{"TEG105", "TEG104"}, {"TEG107", "TEG106"}, {"TEG106", "TEG108"}};
    for (const auto& p : pairs) {
        const XmlLayoutTable& table = Edition(p.edition).layout;
        const XmlLayoutTable& from = Edition(p.from).layout;
        ASSERT_EQ(table.size(), from.size());
        // The comparison starts at 1 because the root's tag is the bare edition name and has no
        // two-letter prefix to strip.
        for (std::size_t i = 1; i < table.size(); ++i) {
            EXPECT_EQ(table[i].tag.substr(2), from[i].tag.substr(2)) << p.edition << " row " << i + 1;
            EXPECT_EQ(table[i].level, from[i].level) << p.edition << " row " << i + 1;
            EXPECT_EQ(table[i].itemKeys, from[i].itemKeys) << p.edition << " row " << i + 1;
            // Only the dependants' class rows differ in kind, and only between TEG106 and TEG108,
            // where TEG106 uses kind 3.
            const bool classRow = table[i].tag.substr(2) == "H10030" && std::string(p.from) == "TEG108";
            EXPECT_EQ(table[i].kind, classRow ? 3 : from[i].kind) << p.edition << " row " << i + 1;
        }
    }
    // TEG104 in its own row numbers: the rows that TEG108 lacks, and the rows around them.
    const XmlLayoutTable& teg104 = Edition("TEG104").layout;
    const XmlLayoutTable& teg108 = Edition("TEG108").layout;
    const std::vector<XmlLayoutRow> expected104{
        {"ZFU00050", 3, 4, {854}}, {"ZFU00060", 9, 3, {0}},   {"ZFU00070", 3, 4, {855}},
        {"ZFU00080", 3, 4, {856}}, {"ZFU00090", 3, 3, {857}}, {"ZFU00100", 3, 3, {858}},
    };
    for (std::size_t i = 0; i < expected104.size(); ++i) {
        // In TEG104 these rows form the older block for keys 854 to 858. A level-3 group holds 855
        // and 856 at level 4, which matches the nesting written in the widow test.
        const XmlLayoutRow& row = teg104[110 + i];  // rows 111-116
        EXPECT_EQ(row.tag, expected104[i].tag);
        EXPECT_EQ(row.kind, expected104[i].kind) << row.tag;
        EXPECT_EQ(row.level, expected104[i].level) << row.tag;
        EXPECT_EQ(row.itemKeys, expected104[i].itemKeys) << row.tag;
    }
    EXPECT_EQ(teg104[72].tag, "ZFG10000");  // row 73
    EXPECT_EQ(teg104[73].tag, "ZFH10000");  // row 74
    // TEG104 starts its dependants group right after G10000. TEG108 puts J10000 and K10000 first,
    // so its first slot's class sits two rows later at index 78 and has kind 4 instead of 3.
    EXPECT_EQ(teg104[76].kind, 3);          // row 77, the first slot's class
    const std::vector<std::pair<std::size_t, std::string>> rows108{{73, "ZPJ10000"},  {74, "ZPK10000"},
                                                                   {75, "ZPH10000"},  {113, "ZPU00070"},
                                                                   {114, "ZPU00090"}, {127, "ZPX00030"}};
    // In TEG108, U00070 and U00090 hold the newer keys 859 and 860, and the last row is the
    // payer's telephone.
    for (const auto& [index, tag] : rows108) EXPECT_EQ(teg108[index].tag, tag) << "row " << index + 1;
    EXPECT_EQ(teg108[113].itemKeys, std::vector<DATA_KEY>{859});
    EXPECT_EQ(teg108[114].itemKeys, std::vector<DATA_KEY>{860});
    EXPECT_EQ(teg108[78].kind, 4);  // row 79, the first slot's class
}

TEST(ZqCXMLConverterKGC, APayerOnlySlipWritesTheFixedItemsTheYearAndThePayer) {
    // The id's sequence counter is shared across calls and restarts only when the timestamp base
    // changes. Each test therefore pins a different time so its first id ends in 001.
    PinnedClock clock(TokyoTime(2024, 3, 2, 9, 0, 0, 0));
    DataKeyMap items = TaxYear("5", "5");
    items.insert({{10, "見本商事"_mb},
                  {750, "東京都"_mb},
                  {751, "見本商事"_mb},
                  {752, "03"},
                  {753, "1234"},
                  {754, "5678"}});
    // The title and the electronic-delivery text are written although the input holds neither. The
    // id is TEG108, then 240302090000, then the first two millisecond digits 00, then the sequence
    // 001.
    const std::string out = Convert(items);
    EXPECT_EQ(
        out,
        "<?xml-stylesheet type=\"text/xsl\" href=\"https://www.pelmo.example/xsl/1.0/CMTEG108-001.xsl\"?>"
        "<TEG108 xmlns=\"http://www.pelmo.example/XSD/kyotsu\" "
        "xmlns:gen=\"http://www.pelmo.example/XSD/general\" "
        "xmlns:kyo=\"http://www.pelmo.example/XSD/kyotsu\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "VR=\"1.0\" id=\"TEG10824030209000000001\" page=\"1\" sakuseiDay=\"2024-03-02\" "
        "sakuseiNM=\"見本商事\" "
        "softNM=\"viravover\">"
        "<ZPA00000>給与所得の源泉徴収票</ZPA00000>"
        "<ZPB00000><gen:era>5</gen:era><gen:yy>5</gen:yy></ZPB00000>"
        "<ZPQ00000><ZPQ00020>電子交付</ZPQ00020></ZPQ00000>"
        "<ZPX00000><ZPX00010>東京都</ZPX00010><ZPX00020>見本商事</ZPX00020>"
        "<ZPX00030><gen:tel1>03</gen:tel1><gen:tel2>1234</gen:tel2><gen:tel3>5678</gen:tel3></ZPX00030>"
        "</ZPX00000></TEG108>");
}

// An empty item 10, an unrelated value in 747 and an empty 790 still produce the fixed title and
// delivery text. This shows the writer supplies these items itself. Year 5/4 selects TEG107, so
// the tags use ZO.
TEST(ZqCXMLConverterKGC, TheFixedItemsReplaceWhatTheSlipHeld) {
    PinnedClock clock(TokyoTime(2024, 3, 3, 9, 0, 0, 0));
    DataKeyMap items = TaxYear("5", "4");
    items.insert({{10, ""}, {747, "other"}, {790, ""}});
    EXPECT_EQ(
        Body(Convert(items)),
        "<ZOA00000>給与所得の源泉徴収票</ZOA00000><ZOB00000><gen:era>5</gen:era><gen:yy>4</gen:yy></ZOB00000>"
        "<ZOQ00000><ZOQ00020>電子交付</ZOQ00020></ZOQ00000>");
}

// Year 5/6 falls in TEG108. Keys 821 to 823 fill the first slot, 824 to 826 leave the second slot
// empty, and 829 is the third slot's class. The empty slot writes nothing, so the third slot's
// group follows the first one directly.
TEST(ZqCXMLConverterKGC, DependantSlotsCollapseToThoseThatHoldSomething) {
    PinnedClock clock(TokyoTime(2024, 3, 4, 9, 0, 0, 0));
    DataKeyMap items = TaxYear("5", "6");
    items.insert({{10, "x"},
                  {821, "ｲﾁ"_mb},
                  {822, "一"_mb},
                  {823, "1"},
                  {824, ""},
                  {825, ""},
                  {826, ""},
                  {829, "3"},
                  {845, "ﾖﾝ"_mb}});
    const std::string body = Body(Convert(items));
    const std::string dependants =
        "<ZPH10000><ZPH10010>ｲﾁ</ZPH10010><ZPH10020>一</ZPH10020><ZPH10030><kubun_CD>1</kubun_CD></"
        "ZPH10030></ZPH10000>"
        "<ZPH10000><ZPH10030><kubun_CD>3</kubun_CD></ZPH10030></ZPH10000>"
        "<ZPI10000><ZPI10010>ﾖﾝ</ZPI10010></ZPI10000>";
    EXPECT_NE(body.find(dependants), std::string::npos) << body;
    EXPECT_EQ(Count(body, "<ZPH10000>"), 2u);
    EXPECT_EQ(Count(body, "<ZPI10000>"), 1u);
}

TEST(ZqCXMLConverterKGC, TheWidowAndSingleParentClassesFollowTheEdition) {
    // The same items go to two editions. Each edition writes only the keys its table holds and
    // ignores the rest.
    const DataKeyMap classes{{10, "x"},  {798, "480000"}, {799, "150000"}, {855, "1"},
                             {856, "2"}, {857, "3"},      {859, "4"},      {860, "5"}};
    PinnedClock clock(TokyoTime(2024, 3, 5, 9, 0, 0, 0));
    DataKeyMap heisei30 = classes;
    // merge moves the year keys in; classes holds neither 748 nor 749, so nothing stays behind in
    // the source map.
    heisei30.merge(TaxYear("4", "30"));
    const std::string older = Body(Convert(heisei30));
    EXPECT_EQ(older.find("ZIJ10000"), std::string::npos);
    EXPECT_EQ(older.find("ZIK10000"), std::string::npos);
    EXPECT_NE(
        older.find("<ZIU00000><ZIU00060><ZIU00070><kubun_CD>1</kubun_CD></ZIU00070><ZIU00080><kubun_CD>2"
                   "</kubun_CD></ZIU00080></ZIU00060><ZIU00090><kubun_CD>3</kubun_CD></ZIU00090></ZIU00000>"),
        std::string::npos)
        << older;

    DataKeyMap reiwa2 = classes;
    reiwa2.merge(TaxYear("5", "2"));
    // TEG106 writes 798 and 799 as J10000 and K10000 and the classes from 859 and 860. The older
    // keys 855 to 857 and their U00060 and U00080 elements are dropped.
    const std::string newer = Body(Convert(reiwa2));
    EXPECT_NE(newer.find("<ZKJ10000>480000</ZKJ10000><ZKK10000>150000</ZKK10000>"), std::string::npos)
        << newer;
    EXPECT_NE(
        newer.find("<ZKU00000><ZKU00070><kubun_CD>4</kubun_CD></ZKU00070><ZKU00090><kubun_CD>5</kubun_CD>"
                   "</ZKU00090></ZKU00000>"),
        std::string::npos)
        << newer;
    EXPECT_EQ(newer.find("U00060"), std::string::npos);
    EXPECT_EQ(newer.find("U00080"), std::string::npos);
}

TEST(ZqCXMLConverterKGC, AFullSlipOfEachEditionValidatesAgainstItsSchema) {
    PinnedClock clock(TokyoTime(2024, 3, 6, 9, 0, 0, 0));
    for (const SlipFormEdition& edition : SlipFormEditions()) {
        const std::string name = edition.rootTag;
        const std::string out = Convert(FullSlip(edition));
        // Every row wrote its element, the repeated groups once per slot; nothing else got in.
        for (const XmlLayoutRow& row : edition.layout) {
            std::size_t rows = 0;
            // Dependant slot rows repeat the same tag, so a tag's expected element count is the
            // number of rows that carry it.
            for (const XmlLayoutRow& other : edition.layout) rows += other.tag == row.tag;
            // Counting "<tag " as well catches the root, whose start tag carries attributes.
            EXPECT_EQ(Count(out, "<" + row.tag + ">") + Count(out, "<" + row.tag + " "), rows) << row.tag;
        }
        EXPECT_EQ(out.find("NEVER"), std::string::npos) << name;
        // Text values escape quotes and ampersands but keep the apostrophe.
        EXPECT_NE(out.find("山田　&quot;太郎&quot; 'A&amp;B'"), std::string::npos) << name;
        EXPECT_NE(out.find("sakuseiNM=\"見本&amp;&lt;商事&gt;\""), std::string::npos) << name;

        const auto schema = PropertyFolder() / (name + ".xsd");
        const Lint plain = XmlLint(schema, out);
        EXPECT_EQ(plain.exitCode, 0) << name << ": " << plain.errors;

        // As the signer leaves it: a declaration in front and the signature as the root's last child.
        std::string signedShape = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + out;
        signedShape.insert(
            signedShape.rfind("</"),
            "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
            "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
            "</ds:SignedInfo><ds:SignatureValue>AAAA</ds:SignatureValue></ds:Signature>");
        const Lint signedLint = XmlLint(schema, signedShape);
        EXPECT_EQ(signedLint.exitCode, 0) << name << ": " << signedLint.errors;

        // The payer group moved to the front is out of place.
        const std::string payerStart = "<" + edition.layout.back().tag.substr(0, 2) + "X00000>";
        const auto from = out.find(payerStart);
        const auto to = out.rfind("</");
        std::string misplaced = out;
        const std::string payer = misplaced.substr(from, to - from);
        misplaced.erase(from, to - from);
        // 19 is the length of softNM="viravover">, so the payer group lands right after the root's
        // start tag.
        misplaced.insert(misplaced.find("softNM=\"viravover\">") + 19, payer);
        const Lint rejected = XmlLint(schema, misplaced);
        EXPECT_NE(rejected.exitCode, 0) << name;
        // With the payer group first, the schema objects to the title element A00000, which now
        // comes after it.
        EXPECT_NE(rejected.errors.find("A00000': This element is not expected"), std::string::npos)
            << rejected.errors;
    }
}

TEST(ZqCXMLConverterKGC, EachStylesheetShowsTheCaptionsAndValues) {
    PinnedClock clock(TokyoTime(2024, 3, 7, 9, 0, 0, 0));
    const std::map<std::string, std::vector<std::string>> ownCaptions{
        {"TEG104", {"寡夫", "<h1>平成28年分　給与所得の源泉徴収票</h1>"}},
        {"TEG105", {"寡夫", "<h1>平成30年分　給与所得の源泉徴収票</h1>"}},
        {"TEG106", {"ひとり親", "基礎控除の額", "<h1>令和2年分　給与所得の源泉徴収票</h1>"}},
        {"TEG107", {"ひとり親", "所得金額調整控除額", "<h1>令和4年分　給与所得の源泉徴収票</h1>"}},
        {"TEG108", {"ひとり親", "基礎控除の額", "<h1>令和5年分　給与所得の源泉徴収票</h1>"}},
    };
    for (const SlipFormEdition& edition : SlipFormEditions()) {
        const std::string html =
            TransformToHtml(PropertyFolder() / edition.styleSheet, Convert(FullSlip(edition)));
        ASSERT_FALSE(html.empty()) << edition.rootTag;
        // Every edition must show these captions and formatted values: money with commas and 円,
        // the telephone parts joined with hyphens, and the era date written out.
        for (const std::string& expected :
             {std::string("<title>給与所得の源泉徴収票</title>"), std::string("<th>支払金額</th>"),
              std::string("<td class=\"n\">76,300円</td>"), std::string("<th>電話番号</th>"), std::string("<td>03-1234-5678</td>"),
              std::string("<th>居住開始年月日（1回目）</th>"), std::string("<td class=\"d\">平成30年3月15日</td>"),
              std::string("電子交付"),
              std::string("山田　\"太郎\" 'A&amp;B'"), std::string("控除対象扶養親族")}) {
            EXPECT_NE(html.find(expected), std::string::npos) << edition.rootTag << ": " << expected;
        }
        // The older editions show the widow caption and the later ones the single-parent caption,
        // each with a heading for its own year.
        for (const std::string& expected : ownCaptions.at(edition.rootTag)) {
            EXPECT_NE(html.find(expected), std::string::npos) << edition.rootTag << ": " << expected;
        }
        // One line per dependant slot written, under the table's headings.
        const std::size_t box = html.find("<h2>控除対象扶養親族</h2>");
        ASSERT_NE(box, std::string::npos) << edition.rootTag;
        // Five <tr> rows are counted between the dependants heading and the first </table> after
        // it.
        EXPECT_EQ(Count(html.substr(box, html.find("</table>", box) - box), "<tr>"), 5u) << edition.rootTag;
    }
}
