/*
 * Table-driven tests of the ZqCUtil text helpers (trimming, splitting, placeholder filling) and of
 * the conversions between UTF-16 text, byte arrays and CP932 lines. Each failing conversion is
 * checked both by its return value and by the error trace it leaves. The value tests share a
 * fixture that clears the trace state around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCUtil.h"

using Fields = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

// Only spaces and tabs count as blanks: CR, LF and the full-width blank survive at either end.
TEST(ZqCUtilText, TrimsBlanksAndTabsOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"  abc\t", "abc"},         {"\t a b \t", "a b"},         {" \t \t", ""}, {"", ""}, {"abc", "abc"},
        {"\r\nabc\n", "\r\nabc\n"}, {"　abc　"_mb, "　abc　"_mb},  // full-width blanks stay
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ZqCUtil::Trim(text), expected) << text;
}

// Blanks go first, then one quote at each end is removed only when both ends have one; a lone
// quote, even inside blanks, leaves nothing.
TEST(ZqCUtilText, TrimsOnePairOfEnclosingQuotes) {
    const std::pair<std::string, std::string> cases[] = {
        {"  \"abc\"\t", "abc"}, {"\"\"abc\"\"", "\"abc\""}, {"\"", ""},         {" \" ", ""},
        {"\"\"", ""},           {"\"abc", "\"abc"},         {"abc\"", "abc\""}, {"a\"b\"c", "a\"b\"c"},
        {" abc ", "abc"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ZqCUtil::TrimQuotes(text), expected) << text;
}

// The output is replaced, not appended to, as the left-over entry checks. Every delimiter yields a
// field, so a trailing one adds a last empty field and a doubled one an empty field between.
TEST(ZqCUtilText, SplitsAtEveryDelimiter) {
    struct Case {
        std::string text;
        std::string delimiter;
        Fields expected;
    };
    const Case cases[] = {
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {",", ",", {"", ""}},
        {"HCD6012E-1-2", "-", {"HCD6012E", "1", "2"}},
        {"a--b----c", "--", {"a", "b", "", "c"}},
        {"abc", ",", {"abc"}},
        // an empty delimiter splits nothing
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        Fields out{"left over"};
        ZqCUtil::SplitString(c.text, c.delimiter, out);
        EXPECT_EQ(out, c.expected) << c.text << " at " << c.delimiter;
    }
}

TEST(ZqCUtilText, SplitsOneCsvLine) {
    const std::string so = "ソ"_mb;   // trail byte 0x5C
    const std::string lead = "\x83";  // a lead byte
    // Outside quotes, a field ends at a comma, CR, LF or CRLF, with CRLF counting as one break. A
    // quote opens a field only at its start, a doubled quote inside is one quote, and text after
    // the closing quote joins the field. A trailing comma adds no field, while a lone comma gives
    // one empty field.
    const std::pair<std::string, Fields> cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"ab\"c", {"ab\"c"}},
        {"\"ab\"cd,e", {"abcd", "e"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"\"a\r\nb\"", {"a\r\nb"}},
        {"", {}},
        {"a\rb\nc\r\n", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {",", {""}},
        {"\"\",x", {"", "x"}},
        {"\"a,\"\"b\"\"\",c", {"a,\"b\"", "c"}},
        {"\"open,quote", {"open,quote"}},
        {so + "," + so, {so, so}},
        {"\"" + so + "\"", {so}},
        // a lead byte takes the next byte with it, whatever it is
        {"a" + lead + ",b", {"a" + lead + ",b"}},
        {"\"a" + lead + "\",b\"", {"a" + lead + "\",b"}},
        {"a," + lead, {"a", lead}},
    };
    for (const auto& [line, expected] : cases) {
        Fields out;
        ZqCUtil::SplitCSVLine(line, out);
        EXPECT_EQ(out, expected) << line;
    }
}

// Unlike SplitString, each call appends, and the CRLF ending the first line adds no empty field.
TEST(ZqCUtilText, SplitCsvLineAppendsToTheFields) {
    Fields out;
    ZqCUtil::SplitCSVLine("a,b\r\n", out);
    ZqCUtil::SplitCSVLine("c,,d", out);
    EXPECT_EQ(out, (Fields{"a", "b", "c", "", "d"}));
}

// Item i replaces every %i, the items taken in ascending order; a placeholder with no item stays
// as written.
TEST(ZqCUtilText, ReplacesPlaceholdersNumberedFromZero) {
    struct Case {
        std::string text;
        Fields items;
        std::string expected;
    };
    const Case cases[] = {
        {"%0-%1-%0", {"A", "B"}, "A-B-A"},
        {"%0", {}, "%0"},
        {"%1 %2", {"A", "B"}, "B %2"},
        // a later item sees what an earlier one inserted
        {"%0", {"%1", "B"}, "B"},
        // inserted text is not searched again by its own item
        {"%0.", {"%0%0"}, "%0%0."},
        // the placeholder of item 1 matches the start of %10
        {"%10", {"A", "B"}, "B0"},
        {"100%0", {"%"}, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZqCUtil::ReplacePlaceholders(c.text, c.items), c.expected) << c.text;
}

// Resetting before and after each test keeps one test's trace out of the next test's checks.
class ZqCUtilValues : public testing::Test {
  protected:
    void SetUp() override { ResetErrorTraceState(); }
    void TearDown() override { ResetErrorTraceState(); }

    // The trace must hold the kind line ended by CRLF, the source-file marker, and the function
    // and message each after a CRLF. The trace is CP932, so it is shown as UTF-8 on failure.
    static void expectTrace(const std::string& kindText, const std::string& function,
                            const std::string& message) {
        std::string trace = PeekErrorTrace();
        EXPECT_NE(trace.find(kindText + "\r\n"), std::string::npos) << platform::Cp932::toUtf8(trace);
        EXPECT_NE(trace.find("ZqCUtilText.cpp["_mb), std::string::npos) << platform::Cp932::toUtf8(trace);
        EXPECT_NE(trace.find("\r\n" + function + "\r\n" + message), std::string::npos)
            << platform::Cp932::toUtf8(trace);
    }
};

// The return is the byte count and the output is replaced, so the 0xFF sentinel must vanish. 令和
// takes three bytes per character, six in all; U+20BB7, a surrogate pair in UTF-16, takes four.
TEST_F(ZqCUtilValues, ConvertsUtf16TextToUtf8Bytes) {
    struct Case {
        std::u16string text;
        Bytes expected;
    };
    const Case cases[] = {
        {u"abc", {0x61, 0x62, 0x63}},
        {u"令和", {0xE4, 0xBB, 0xA4, 0xE5, 0x92, 0x8C}},
        {u"\U00020BB7", {0xF0, 0xA0, 0xAE, 0xB7}},
        // the text ends at its zero
        {std::u16string(u"ab\0cd", 5), {0x61, 0x62}},
        // unpaired surrogates become U+FFFD
        {u"a\xD800", {0x61, 0xEF, 0xBF, 0xBD}},
        {u"\xDC00z", {0xEF, 0xBF, 0xBD, 0x7A}},
        {u"\xD800\xD800z", {0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD, 0x7A}},
    };
    for (const auto& c : cases) {
        Bytes out{0xFF};
        EXPECT_EQ(ZqCUtil::ConvertBSTRtoByteArray(c.text, &out), static_cast<int>(c.expected.size()));
        EXPECT_EQ(out, c.expected);
    }
    EXPECT_EQ(PeekErrorTrace(), "");
}

// Text that is empty, or empty up to its first zero, fails with -1, keeps the sentinel and traces
// a conversion error.
TEST_F(ZqCUtilValues, EmptyTextIsAConversionError) {
    for (const std::u16string& text : {std::u16string(), std::u16string(u"\0abc", 4)}) {
        ResetErrorTraceState();
        Bytes out{0xFF};
        EXPECT_EQ(ZqCUtil::ConvertBSTRtoByteArray(text, &out), -1);
        EXPECT_EQ(out, Bytes{0xFF});
        expectTrace("エラー種別：エラー発生"_mb, "ZqCUtil::ConvertBSTRtoByteArray", "文字変換エラー"_mb);
    }
}

TEST_F(ZqCUtilValues, BstrConversionWithoutOutputIsAnArgumentError) {
    EXPECT_EQ(ZqCUtil::ConvertBSTRtoByteArray(u"abc", nullptr), -1);
    expectTrace("エラー種別：エラー発生"_mb, "ZqCUtil::ConvertBSTRtoByteArray", "引数エラー"_mb);
    std::string code;
    MakeErrorCode(code);
    EXPECT_EQ(code.substr(0, 13), "ZqCUtilText-A");
    EXPECT_EQ(code.substr(code.size() - 6), "--0001");
}

// The empty and the three-byte variant both replace all four old bytes and set length to 0 or 3,
// overwriting the 99.
TEST_F(ZqCUtilValues, CopiesAByteArrayOutOfAVariant) {
    for (const Bytes& variant : {Bytes{}, Bytes{0x00, 0x3C, 0xFF}}) {
        unsigned length = 99;
        Bytes out{0xAA, 0xBB, 0xCC, 0xDD};
        EXPECT_EQ(ZqCUtil::ConvertVARIANTtoLPBYTE(variant, length, out), 0);
        EXPECT_EQ(length, variant.size());
        EXPECT_EQ(out, variant);
    }
    EXPECT_EQ(PeekErrorTrace(), "");
}

// The zero byte in the middle is copied like any other, so the length alone bounds the copy; a
// length of 0 empties the output.
TEST_F(ZqCUtilValues, WrapsBytesInAVariant) {
    const uint8_t bytes[] = {0x3C, 0x00, 0xE3, 0x81, 0x82};
    Bytes out{0xFF};
    EXPECT_EQ(ZqCUtil::ConvertLPBYTEtoVARIANT(bytes, 5, &out), 0);
    EXPECT_EQ(out, Bytes(bytes, bytes + 5));
    EXPECT_EQ(ZqCUtil::ConvertLPBYTEtoVARIANT(bytes, 0, &out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(PeekErrorTrace(), "");
}

// Either null pointer fails with -1 and an invalid-argument trace; with null bytes the output
// keeps its sentinel.
TEST_F(ZqCUtilValues, WrappingNullBytesOrIntoNoVariantIsAnInvalidArgument) {
    const uint8_t bytes[] = {0x61};
    Bytes out{0xFF};
    EXPECT_EQ(ZqCUtil::ConvertLPBYTEtoVARIANT(nullptr, 1, &out), -1);
    EXPECT_EQ(out, Bytes{0xFF});
    expectTrace("エラー種別：引数不正"_mb, "ZqCUtil::ConvertLPBYTEtoVARIANT", "引数不正"_mb);

    ResetErrorTraceState();
    EXPECT_EQ(ZqCUtil::ConvertLPBYTEtoVARIANT(bytes, 1, nullptr), -1);
    expectTrace("エラー種別：引数不正"_mb, "ZqCUtil::ConvertLPBYTEtoVARIANT", "引数不正"_mb);
}

// The array is replaced, not appended to: four old entries give way to the four converted lines,
// and empty input leaves it empty. The byte 0xA0 comes back as U+FFFD.
TEST_F(ZqCUtilValues, ConvertsCp932LinesToAUtf16ArrayInOrder) {
    std::vector<std::u16string> out{u"old", u"older", u"oldest", u"ancient"};
    std::string undefined("\xA0", 1);
    EXPECT_EQ(ZqCUtil::ConvertVariantBSTRArray({"a,b", "令和,～"_mb, "", undefined}, out), 0);
    EXPECT_EQ(out, (std::vector<std::u16string>{u"a,b", u"令和,～", u"", u"\uFFFD"}));

    EXPECT_EQ(ZqCUtil::ConvertVariantBSTRArray({}, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(PeekErrorTrace(), "");
}
