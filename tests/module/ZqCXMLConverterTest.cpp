/*
 * Tests the base writer against small tables built inside each test. TableWriter points the
 * converter's layout and cursor at such a table, and Write runs convertToXML on it. The tests
 * cover the root template and its attributes, how each element kind writes or skips its items,
 * when groups are dropped, and the errors for malformed tables. They also cover the free helpers
 * for escaping, number reprinting, timestamps, ids and sakuseiDay. The id sequence is shared
 * state, so each test pins its own time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "module/SlipTestSupport.h"
#include "module/ZqCXMLConverter.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"

namespace {

using slip_test::PinnedClock;
using slip_test::TokyoTime;
using slip_test::Utf8;

// The writer over a table of the test's own.
class TableWriter : public ZqCXMLConverter {
  public:
    // The layout and cursor are set after the base is constructed. The cursor must start on the
    // table's first row, the root, where convertToXML begins its walk. The writer keeps a pointer
    // to the table, so the table must outlive it.
    TableWriter(const XmlLayoutTable& table, const DataKeyMap& data) : ZqCXMLConverter(data) {
        m_layout = &table;
        m_cursor = table.begin();
    }
};

std::string Write(const XmlLayoutTable& table, const DataKeyMap& data) {
    TableWriter writer(table, data);
    // The string starts non-empty, and the exact-match tests show the output replaces it rather
    // than being appended.
    std::u16string out = u"left over";
    writer.convertToXML(out);
    return Utf8(out);
}

// What lies between the root's start and end tags.
std::string Body(const std::string& document) {
    const std::string start = "softNM=\"viravover\">";
    const auto from = document.find(start) + start.size();
    return document.substr(from, document.rfind("</") - from);
}

// The root row reads item 10 for sakuseiNM.
XmlLayoutRow Root(const char* tag = "ROOT") {
    // This row has kind 9, level 1 and the single item 10.
    return {tag, 9, 1, {10}};
}

}  // namespace

TEST(ZqCXMLConverter, WritesTheRootTemplateWithItsAttributesInOrder) {
    // The id is DOCA, then 241231153045, then the first two millisecond digits 12, then the
    // sequence 001.
    PinnedClock clock(TokyoTime(2024, 12, 31, 15, 30, 45, 123));
    const XmlLayoutTable table{Root("DOCA"), {"A", 1, 2, {20}}};
    // In the attribute, &, < and the double quote are escaped, while % passes through unchanged.
    const std::string out = Write(table, {{10, "山田&<\"商事\"%5"_mb}, {20, "x"}});
    EXPECT_EQ(out,
              "<DOCA xmlns=\"http://www.pelmo.example/XSD/kyotsu\" "
              "xmlns:gen=\"http://www.pelmo.example/XSD/general\" "
              "xmlns:kyo=\"http://www.pelmo.example/XSD/kyotsu\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "VR=\"1.0\" id=\"DOCA24123115304512001\" page=\"1\" sakuseiDay=\"2024-12-31\" "
              "sakuseiNM=\"山田&amp;&lt;&quot;商事&quot;%5\" softNM=\"viravover\"><A>x</A></DOCA>");
}

TEST(ZqCXMLConverter, AnEmptyBodyStillMakesADocument) {
    PinnedClock clock(TokyoTime(2024, 1, 2, 3, 4, 5, 6));
    // A's item is missing and B's item is absent, so group G has no written child and is dropped
    // along with everything else.
    const XmlLayoutTable table{Root("DOCB"), {"G", 9, 2, {0}}, {"A", 1, 3, {20}}, {"B", 2, 2, {21}}};
    const std::string out = Write(table, {{10, ""}});
    EXPECT_NE(out.find("sakuseiNM=\"\""), std::string::npos);
    EXPECT_NE(out.find("id=\"DOCB24010203040500001\""), std::string::npos) << out;
    EXPECT_EQ(Body(out), "");
    EXPECT_EQ(out.find('\n'), std::string::npos);
    // 26 is the length of softNM="viravover"></DOCB>, so the root's end tag follows its start tag
    // directly.
    EXPECT_EQ(out.rfind("softNM=\"viravover\"></DOCB>"), out.size() - 26);
}

// Each case writes a table with just the root and one level-2 row T. The empty expected bodies
// show that an empty or missing item writes nothing, while a single blank still counts as present.
// Numbers are reprinted, so "0012" becomes 12 and " 1,000" becomes 1. Era year and era date parts
// are reprinted too: "05" becomes 5 and "03" becomes 3.
TEST(ZqCXMLConverter, EachKindWritesItsElementOnlyWhenItsItemsArePresent) {
    struct Case {
        XmlElementKind kind;
        std::vector<DATA_KEY> keys;
        DataKeyMap items;
        const char* expected;  // body; empty when nothing is written
    };
    const std::string name = "山田　太郎"_mb;
    const Case cases[] = {
        // text kinds: escaped, apostrophes kept, a blank counts as present
        {1, {20}, {{20, "a<b&c\"d'e>"}}, "<T>a&lt;b&amp;c&quot;d'e&gt;</T>"},
        {5, {20}, {{20, "ﾔﾏﾀﾞ"_mb}}, "<T>ﾔﾏﾀﾞ</T>"},
        {6, {20}, {{20, name}}, "<T>山田　太郎</T>"},
        {8, {20}, {{20, " "}}, "<T> </T>"},
        {1, {20}, {{20, ""}}, ""},
        {1, {20}, {{21, "other"}}, ""},
        // numbers
        {2, {20}, {{20, "0012"}}, "<T>12</T>"},
        {7, {20}, {{20, "abc"}}, "<T>0</T>"},
        {2, {20}, {{20, " 1,000"}}, "<T>1</T>"},
        {7, {20}, {{20, ""}}, ""},
        // codes: wrapped, and escaped like any value
        {3, {20}, {{20, "1"}}, "<T><kubun_CD>1</kubun_CD></T>"},
        {4, {20}, {{20, "<&\""}}, "<T><kubun_CD>&lt;&amp;&quot;</kubun_CD></T>"},
        {4, {20}, {{20, ""}}, ""},
        // telephone: each part by itself
        {10,
         {20, 21, 22},
         {{20, "03"}, {21, "1234"}, {22, "5678"}},
         "<T><gen:tel1>03</gen:tel1><gen:tel2>1234</gen:tel2><gen:tel3>5678</gen:tel3></T>"},
        {10, {20, 21, 22}, {{20, ""}, {21, "1234"}}, "<T><gen:tel2>1234</gen:tel2></T>"},
        {10, {20, 21, 22}, {{22, "5&6"}}, "<T><gen:tel3>5&amp;6</gen:tel3></T>"},
        {10, {20, 21, 22}, {{20, ""}, {21, ""}, {22, ""}}, ""},
        // era year: both parts needed
        {11, {20, 21}, {{20, "5"}, {21, "05"}}, "<T><gen:era>5</gen:era><gen:yy>5</gen:yy></T>"},
        {11, {20, 21}, {{20, "5"}, {21, ""}}, ""},
        {11, {20, 21}, {{21, "5"}}, ""},
        // era date: all four parts needed
        {12,
         {20, 21, 22, 23},
         {{20, "4"}, {21, "30"}, {22, "03"}, {23, "9"}},
         "<T><gen:era>4</gen:era><gen:yy>30</gen:yy><gen:mm>3</gen:mm><gen:dd>9</gen:dd></T>"},
        {12, {20, 21, 22, 23}, {{20, "4"}, {21, "30"}, {22, "03"}, {23, ""}}, ""},
        {12, {20, 21, 22, 23}, {{20, "4"}, {21, "30"}, {22, "03"}}, ""},
        {12, {20, 21, 22, 23}, {{21, "30"}, {22, "03"}, {23, "9"}}, ""},
    };
    PinnedClock clock(TokyoTime(2024, 2, 3, 4, 5, 6, 7));
    for (const Case& c : cases) {
        DataKeyMap items = c.items;
        // The root needs item 10 or the write throws out_of_range.
        items[10] = "issuer";
        const XmlLayoutTable table{Root(), {"T", c.kind, 2, c.keys}};
        EXPECT_EQ(Body(Write(table, items)), c.expected) << "kind " << c.kind;
    }
}

TEST(ZqCXMLConverter, TheGroupKindsMapEntryWritesNothing) {
    std::u16string element = u"kept";
    // The group kind's writer returns false and leaves the element string untouched.
    EXPECT_FALSE(convNothing({{0, "x"}}, {0}, "G", element));
    EXPECT_EQ(element, u"kept");
}

TEST(ZqCXMLConverter, GroupsAreWrittenOnlyWhenAChildWroteSomething) {
    const XmlLayoutTable table{
        Root(),
        {"G1", 9, 2, {0}},  // holds only an empty group
        {"G2", 9, 3, {0}},
        {"A", 1, 4, {20}},
        {"G3", 9, 2, {0}},  // holds one written child below an empty one
        {"G4", 9, 3, {0}},
        {"B", 1, 4, {21}},
        {"C", 2, 3, {22}},
        {"D", 1, 2, {23}},
    };
    PinnedClock clock(TokyoTime(2024, 2, 3, 4, 5, 7, 0));
    // G1 is dropped because its only child, G2, holds nothing but the empty A. G3 is kept because
    // C wrote something, even though G4 and its B did not.
    EXPECT_EQ(Body(Write(table, {{10, "x"}, {20, ""}, {22, "7"}, {23, "d"}})), "<G3><C>7</C></G3><D>d</D>");
    EXPECT_EQ(Body(Write(table, {{10, "x"}, {20, "a"}, {21, "b"}})),
              "<G1><G2><A>a</A></G2></G1><G3><G4><B>b</B></G4></G3>");
}

// Malformed nesting raises logic_error with the level or recursion text. An unknown kind, kind 0
// or a missing root item raises out_of_range with a map lookup's message.
TEST(ZqCXMLConverter, BrokenTablesAndMissingItemsFailWithTheirTexts) {
    struct Case {
        const char* what;
        XmlLayoutTable table;
        DataKeyMap items;
        std::string message;
        bool logicError;  // otherwise out_of_range
    };
    const std::string badLevel = "親子の階層levelに異常があります。"_mb;
    const Case cases[] = {
        {"group followed by a row at its own level",
         {Root(), {"G", 9, 2, {0}}, {"A", 1, 2, {20}}},
         {{10, "x"}},
         badLevel,
         true},
        {"first body row not at level 2", {Root(), {"A", 1, 3, {20}}}, {{10, "x"}}, badLevel, true},
        {"group as the last row", {Root(), {"A", 1, 2, {20}}, {"G", 9, 2, {0}}}, {{10, "x"}}, badLevel, true},
        {"root as the only row", {Root()}, {{10, "x"}}, badLevel, true},
        {"deeper row after a group's children",
         {Root(), {"G", 9, 2, {0}}, {"A", 1, 3, {20}}, {"B", 1, 4, {21}}, {"C", 1, 3, {22}}},
         {{10, "x"}},
         "子の階層から再帰しました。"_mb,
         true},
        {"kind without a writer", {Root(), {"A", 13, 2, {20}}}, {{10, "x"}}, "invalid map<K, T> key", false},
        {"kind 0", {Root(), {"A", 0, 2, {20}}}, {{10, "x"}}, "invalid map<K, T> key", false},
        {"root item missing", {Root(), {"A", 1, 2, {20}}}, {{20, "a"}}, "invalid map<K, T> key", false},
    };
    PinnedClock clock(TokyoTime(2024, 2, 3, 4, 5, 8, 0));
    for (const Case& c : cases) {
        try {
            Write(c.table, c.items);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::out_of_range& e) {
            EXPECT_FALSE(c.logicError) << c.what;
            EXPECT_EQ(e.what(), c.message) << c.what;
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(c.logicError) << c.what;
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

// & is escaped even when it already starts an entity, and the apostrophe is left as it is.
TEST(ZqCXMLConverter, EscapesTheFourMarkupCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a&b", "a&amp;b"},
        {"&amp;", "&amp;amp;"},
        {"<>\"'", "&lt;&gt;&quot;'"},
        {"表示"_mb, "表示"_mb},  // 0x95 0x5C: a trail byte that is not markup
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(escapeXMLText(text), expected) << text;
}

// The expected values follow base-10 signed parsing. Leading whitespace is skipped, one sign is
// allowed, digits are read up to the first non-digit, and results are clamped to the 64-bit
// limits. Input with no digits, including a space after the sign, gives 0.
TEST(ZqCXMLConverter, ReadsNumbersLikeASigned64BitDecimal) {
    const std::pair<std::string, std::string> cases[] = {
        {"007", "7"},
        {" \t\n\v\f\r42", "42"},
        {"1,000", "1"},
        {"abc", "0"},
        {"", "0"},
        {"+5", "5"},
        {"-5", "-5"},
        {"-0", "0"},
        {"- 5", "0"},
        {"12abc", "12"},
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", "9223372036854775807"},
        {"99999999999999999999999", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"-9223372036854775809", "-9223372036854775808"},
        {"１２"_mb, "0"},  // full-width digits are not digits
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(reprintNumber(text), expected) << text;
}

TEST(ZqCXMLConverter, StampsTheLocalTimeWithMilliseconds) {
    {
        PinnedClock clock(TokyoTime(2024, 12, 31, 15, 30, 45, 123));
        // The stamp is year, month, day, hour, minute and second, followed by milliseconds padded
        // to three digits, so 7 ms becomes 007.
        EXPECT_EQ(makeTimeStamp(), "20241231153045123");
    }
    {
        PinnedClock clock(TokyoTime(2025, 1, 1, 0, 0, 0, 7));
        EXPECT_EQ(makeTimeStamp(), "20250101000000007");
    }
    // sakuseiDay is the first eight digits of the stamp with dashes inserted.
    EXPECT_EQ(convDateToSakuseiDay("20241231153045123"), "2024-12-31");
}

TEST(ZqCXMLConverter, NumbersIdsWithinOneTenMillisecondWindow) {
    // The id is the prefix plus stamp characters 2 to 15, which are yyMMddHHmmss and the first two
    // millisecond digits, then a sequence number. 123 and 129 share the base ending in 12 and get
    // 001 and 002, while 130 starts a new base.
    EXPECT_EQ(convDateToID("TEG108", "20241231153045123"), "TEG10824123115304512001");
    EXPECT_EQ(convDateToID("TEG108", "20241231153045129"), "TEG10824123115304512002");
    EXPECT_EQ(convDateToID("TEG108", "20241231153045130"), "TEG10824123115304513001");
    EXPECT_EQ(convDateToID("TEG107", "20241231153045130"), "TEG10724123115304513001");
    // Going back to an earlier base starts again: only the last base is remembered.
    EXPECT_EQ(convDateToID("TEG108", "20241231153045130"), "TEG10824123115304513001");
    // A short stamp gives a short base.
    EXPECT_EQ(convDateToID("IDX", "20241231"), "IDX241231001");
}

// After 1000 calls with the same base, the sequence reads 1000: it is padded to at least three
// digits and never wraps.
TEST(ZqCXMLConverter, TheSequenceGrowsPast999WithoutWrapping) {
    std::string id;
    for (int i = 0; i < 1000; ++i) id = convDateToID("SEQ", "20300101000000000");
    EXPECT_EQ(id, "SEQ300101000000001000");
    EXPECT_EQ(convDateToID("SEQ", "20300101000000000"), "SEQ300101000000001001");
}

// Stamps too short to slice make both functions record a trace naming the function and the
// unexpected-exception text, then throw the int -1. The trace is reset before each case and at the
// end so no other test sees leftovers.
TEST(ZqCXMLConverter, DateFunctionsTraceAFailureAndThrowMinusOne) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { convDateToID("TEG108", "2"); }, "convDateToID"},
        {[] { convDateToSakuseiDay("202"); }, "convDateToSakuseiDay"},
    };
    for (const auto& [call, function] : cases) {
        ResetErrorTraceState();
        std::optional<int> thrown;
        try {
            call();
        } catch (int value) {
            thrown = value;
        }
        EXPECT_EQ(thrown, -1) << function;
        const std::string trace = PeekErrorTrace();
        EXPECT_NE(trace.find(function), std::string::npos) << trace;
        EXPECT_NE(trace.find("予期せぬ例外が発生しました。"_mb), std::string::npos) << function;
    }
    ResetErrorTraceState();
}
