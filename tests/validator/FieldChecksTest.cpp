/*
 * Tests the free functions of FieldChecks on CP932 byte strings, UTF-16 text and key-indexed item
 * maps. It covers character-class patterns, lengths counted in characters, integer ranges, a
 * corporate-number check digit, calendar and era dates, and file and path checks. Most tests are
 * tables of inputs with expected verdicts. One test runs each pattern on million-byte input. The
 * file test uses a FIFO, a directory, an over-long path and a Japanese file name in a temporary
 * folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "platform/Cp932.h"
#include "support/TestEnvironment.h"

namespace {

// Counts as blank but not as half-width below, alone or mixed with ASCII blanks.
const std::string kFullWidthSpace = "\x81\x40";

// Each row gives one text and the verdicts of all five patterns. Empty text is half-width but
// neither digits nor blank. '-' is the only sign accepted, and only before digits. DEL, half-width
// kana, multibyte text and a lone lead byte are never half-width.
TEST(FieldChecksTest, TextPatterns) {
    struct Case {
        std::string text;
        bool digits, signedDigits, alphanumeric, halfWidth, blank;
    };
    const Case cases[] = {
        {"", false, false, false, true, false},
        {"0123", true, true, true, true, false},
        {"-0", false, true, false, true, false},
        {"007", true, true, true, true, false},
        {"+5", false, false, false, true, false},
        {"- 5", false, false, false, true, false},
        {"-", false, false, false, true, false},
        {"12 ", false, false, false, true, false},
        {"12\n", false, false, false, true, false},
        {"０１"_mb, false, false, false, false, false},
        {"aZ9", false, false, true, true, false},
        {"a-1", false, false, false, true, false},
        {"Ab 1!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\t", false, false, false, true, false},
        {"\x0B", false, false, false, true, true},  // VT: white space, half-width
        {"\x7F", false, false, false, false, false},
        {"ｱ"_mb, false, false, false, false, false},
        {"あ"_mb, false, false, false, false, false},
        {" ", false, false, false, true, true},
        {kFullWidthSpace, false, false, false, false, true},
        {" " + kFullWidthSpace + "\t", false, false, false, false, true},
        {kFullWidthSpace + "a", false, false, false, false, false},
        {"\x81", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(isDigits(c.text), c.digits);
        EXPECT_EQ(isSignedDigits(c.text), c.signedDigits);
        EXPECT_EQ(isAlphanumeric(c.text), c.alphanumeric);
        EXPECT_EQ(isHalfWidthChars(c.text), c.halfWidth);
        EXPECT_EQ(isBlank(c.text), c.blank);
    }
}

TEST(FieldChecksTest, FixedDigits) {
    // The length must match exactly; a length of 0 accepts only empty text, and a negative length
    // accepts nothing.
    EXPECT_TRUE(isFixedDigits("0123", 4));
    EXPECT_FALSE(isFixedDigits("123", 4));
    EXPECT_FALSE(isFixedDigits("01234", 4));
    EXPECT_TRUE(isFixedDigits("", 0));
    EXPECT_FALSE(isFixedDigits("1", 0));
    EXPECT_FALSE(isFixedDigits("", -1));
}

// A pasted remark of a million bytes once overflowed the stack of the pattern engine.
TEST(FieldChecksTest, MillionByteTextsThroughEveryPattern) {
    const std::string digits(1000000, '7');
    EXPECT_TRUE(isDigits(digits));
    EXPECT_TRUE(isSignedDigits("-" + digits));
    EXPECT_TRUE(isFixedDigits(digits, 1000000));
    EXPECT_TRUE(isAlphanumeric(std::string(1000000, 'a')));
    EXPECT_TRUE(isHalfWidthChars(std::string(1000000, '~')));
    EXPECT_TRUE(isBlank(std::string(1000000, ' ')));
    std::string wide;
    // 500,000 two-byte characters make 1,000,000 bytes but 500,000 characters, so a limit of
    // 499,999 fails and 500,000 passes.
    for (int i = 0; i < 500000; ++i) wide += "漢"_mb;
    EXPECT_FALSE(isHalfWidthChars(wide));
    EXPECT_FALSE(isWithinLength(wide, 499999));
    EXPECT_TRUE(isWithinLength(wide, 500000));
    EXPECT_TRUE(isPelmoChars(wide));
    // A million sevens lie beyond int64, so the range check fails although every character is a
    // digit.
    EXPECT_FALSE(isInt64InRange(digits, 0, 999999999999999));
}

TEST(FieldChecksTest, WithinLengthCountsCharacters) {
    EXPECT_TRUE(isWithinLength("あいう"_mb, 3));
    EXPECT_FALSE(isWithinLength("abcd", 3));
    EXPECT_TRUE(isWithinLength("", 0));
    // A lead byte standing last is not a character.
    EXPECT_TRUE(isWithinLength("abc\x82", 3));
}

// Comparison is exact text equality, so "016" is not "16"; an absent key is false even against the
// empty text.
TEST(FieldChecksTest, ValueEqual) {
    DataKeyMap items = {{1, "16"}, {2, ""}};
    EXPECT_TRUE(isValueEqual(items, 1, "16"));
    EXPECT_FALSE(isValueEqual(items, 1, "016"));
    EXPECT_TRUE(isValueEqual(items, 2, ""));
    EXPECT_FALSE(isValueEqual(items, 3, ""));
}

TEST(FieldChecksTest, Int64InRange) {
    EXPECT_TRUE(isInt64InRange("0005", 1, 9));
    // Values beyond int64 are expected to count as its nearest end. Twenty nines pass only a range
    // reaching INT64_MAX, and their negative only one reaching INT64_MIN; decimals and blanks
    // fail.
    EXPECT_FALSE(isInt64InRange("99999999999999999999", 0, 999999999999999));
    EXPECT_TRUE(isInt64InRange("99999999999999999999", 0, INT64_MAX));
    EXPECT_TRUE(isInt64InRange("-99999999999999999999", INT64_MIN, 0));
    EXPECT_FALSE(isInt64InRange("-1", 0, 10));
    EXPECT_FALSE(isInt64InRange("1.5", 0, 10));
    EXPECT_FALSE(isInt64InRange(" ", 0, 10));
    EXPECT_TRUE(isInt64InRange("9223372036854775807", INT64_MAX, INT64_MAX));
}

// A sign only where the range goes below 0: "-0" is zero, but no number of a range from 0.
TEST(FieldChecksTest, NumberInRangeTakesASignOnlyBelowZero) {
    EXPECT_FALSE(isNumberInRange("-0", 0, 10));
    EXPECT_FALSE(isNumberInRange("-00", 0, 10));
    EXPECT_FALSE(isNumberInRange("-1", 0, 10));
    EXPECT_TRUE(isNumberInRange("0", 0, 10));
    EXPECT_TRUE(isNumberInRange("007", 0, 10));
    EXPECT_FALSE(isNumberInRange("11", 0, 10));
    EXPECT_TRUE(isNumberInRange("-0", -10, 10));
    EXPECT_TRUE(isNumberInRange("-10", -10, 10));
    EXPECT_FALSE(isNumberInRange("-11", -10, 10));
    // Empty text and a '+' sign fail whatever the range.
    EXPECT_FALSE(isNumberInRange("", 0, 10));
    EXPECT_FALSE(isNumberInRange("+1", 0, 10));
}

// The cases show the leading digit checking the twelve after it. All zeros need 9, a 1 in the last
// place lowers it to 8, and a 1 one place further left lowers it to 7, so that place weighs twice.
// Only thirteen characters pass.
TEST(FieldChecksTest, CorporateNumberCheckDigit) {
    const std::pair<std::string, bool> cases[] = {
        {"0000000000000", false}, {"9000000000000", true},  {"8000000000001", true},
        {"7000000000010", true},  {"0123456789012", false}, {"900000000000", false},
        {"90000000000000", false},
        // A non-digit counts as 0: the callers test digits first.
        {"900000000000a", true},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(isCorporateNumber(text), valid) << text;
}

// Full-width katakana, including ヴ and the U+3000 space, pass. Hiragana, kanji, half-width
// katakana and tab fail, as do U+30A0 and U+30FF at the two ends of the Unicode Katakana block,
// and U+FF65.
TEST(FieldChecksTest, FuriganaChars) {
    EXPECT_TRUE(isFuriganaChars(u""));
    EXPECT_TRUE(isFuriganaChars(u"ヤマダ\u3000タロウ"));
    EXPECT_TRUE(isFuriganaChars(u"ヴ"));
    EXPECT_FALSE(isFuriganaChars(u"やまだ"));
    EXPECT_FALSE(isFuriganaChars(u"山田"));
    EXPECT_FALSE(isFuriganaChars(u"ｱ"));
    EXPECT_FALSE(isFuriganaChars(u"\t"));
    EXPECT_FALSE(isFuriganaChars(u"\u30A0"));
    EXPECT_FALSE(isFuriganaChars(u"\u30FF"));
    EXPECT_FALSE(isFuriganaChars(u"\uFF65"));
}

// Leap years follow the Gregorian rule: 2024 and 2000 have February 29, 1900 does not. Month and
// day read as numbers, so "5" and "05" are the same month.
TEST(FieldChecksTest, ValidDate) {
    EXPECT_TRUE(isValidDate("2024", "02", "29"));
    EXPECT_TRUE(isValidDate("2024", "5", "1"));
    EXPECT_FALSE(isValidDate("2023", "2", "29"));
    EXPECT_FALSE(isValidDate("2024", "4", "31"));
    EXPECT_FALSE(isValidDate("2024", "13", "1"));
    EXPECT_FALSE(isValidDate("2024", "", "1"));
    EXPECT_TRUE(isValidDate("1900", "2", "28"));
    EXPECT_FALSE(isValidDate("1900", "2", "29"));
    EXPECT_TRUE(isValidDate("2000", "2", "29"));
    // Texts longer than the screens allow are read as numbers, never formatted into a buffer.
    EXPECT_TRUE(isValidDate("2024", "001", "031"));
    EXPECT_TRUE(isValidDate("00002024", "0000012", "0000031"));
    // Dates are those of automation dates: from the year 100.
    EXPECT_FALSE(isValidDate("0099", "12", "31"));
    EXPECT_TRUE(isValidDate("0100", "1", "1"));
    EXPECT_TRUE(isValidDate("9999", "12", "31"));
}

// Items 14 to 17 hold era, year, month and day. The rows bound era 4 from 1/1/8 to 31/4/30 and era
// 5 from 1/5/1 on. February 29 is absent in year 31 of era 4 and present in year 2 of era 5, and
// era 6 fails.
TEST(FieldChecksTest, EraDateBoundaries) {
    struct Case {
        const char *era, *year, *month, *day;
        bool valid;
    };
    const Case cases[] = {
        {"4", "31", "4", "30", true}, {"4", "31", "5", "1", false}, {"5", "1", "4", "30", false},
        {"5", "1", "5", "1", true},   {"4", "1", "1", "7", false},  {"4", "1", "1", "8", true},
        {"4", "31", "2", "29", false}, {"5", "2", "2", "29", true}, {"5", "07", "12", "31", true},
        {"6", "1", "1", "1", false},  {"5", "2", "001", "1", true}, {"5", "2", "1", "031", true},
        // The blank row: no era chosen reads as era 0, whose years fall before any real date.
        {"", "1", "1", "1", false},   {"0", "99", "12", "31", false},
    };
    for (const Case& c : cases) {
        DataKeyMap items = {{14, c.era}, {15, c.year}, {16, c.month}, {17, c.day}};
        EXPECT_EQ(isValidEraDate(items, 14, 15, 16, 17), c.valid) << c.era << "/" << c.year << "/" << c.month << "/" << c.day;
    }
    // Absent items read as empty texts and are never added.
    DataKeyMap partial = {{15, "1"}, {16, "1"}, {17, "1"}};
    EXPECT_FALSE(isValidEraDate(partial, 14, 15, 16, 17));
    EXPECT_EQ(partial.size(), 3u);
}

// Items 1 to 3 hold era, year and month; era 4 ends at year 31 month 4, era 5 starts at year 1
// month 5, and era 9 fails.
TEST(FieldChecksTest, EraYearMonthBoundaries) {
    struct Case {
        const char *era, *year, *month;
        bool valid;
    };
    const Case cases[] = {
        {"4", "31", "4", true}, {"4", "31", "5", false}, {"5", "1", "4", false}, {"5", "1", "5", true},
        {"5", "99", "12", true}, {"5", "2", "13", true}, {"4", "1", "1", true},  {"9", "1", "1", false},
        {"0", "1", "0", true},
    };
    for (const Case& c : cases) {
        DataKeyMap items = {{1, c.era}, {2, c.year}, {3, c.month}};
        EXPECT_EQ(isValidEraYearMonth(items, 1, 2, 3), c.valid) << c.era << "/" << c.year << "/" << c.month;
    }
}

// isPathLengthValid fails a missing path as well as an over-long one, while a directory passes it;
// canOpenFile fails both a directory and a FIFO.
TEST(FieldChecksTest, FilesAndPaths) {
    testing_support::TempFolder folder;
    std::string file = (folder.path() / "a.csv").string();
    testing_support::WriteFile(file, "x");
    std::string fifo = (folder.path() / "pipe").string();
    // Mode 0600 lets the test's own user read and write the FIFO; nothing ever opens it for
    // writing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_TRUE(pathExists(file));
    EXPECT_TRUE(isPathLengthValid(file));
    EXPECT_TRUE(canOpenFile(file));

    std::string missing = (folder.path() / "none.csv").string();
    EXPECT_FALSE(pathExists(missing));
    EXPECT_FALSE(isPathLengthValid(missing));
    EXPECT_FALSE(canOpenFile(missing));

    EXPECT_TRUE(isPathLengthValid(folder.path().string()));
    EXPECT_FALSE(canOpenFile(folder.path().string()));

    // A FIFO without a writer must neither block the check nor pass as a readable file.
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(canOpenFile(fifo));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    // A path of 260 characters or more fails even when it exists.
    std::filesystem::path deep = folder.path();
    while (deep.string().size() < 300) deep /= std::string(50, 'd');
    // The loop added 50-character folders until the path reached at least 300 characters; creating
    // them proves the path exists before its length is judged.
    std::filesystem::create_directories(deep);
    EXPECT_TRUE(pathExists(deep.string()));
    EXPECT_FALSE(isPathLengthValid(deep.string()));

    // Paths are CP932 texts; the file system names them in UTF-8.
    std::filesystem::path japanese = folder.path() / platform::Cp932::toUtf8("証明書.p12"_mb);
    // The file is created under its UTF-8 name while canOpenFile gets the CP932 form, so the check
    // must convert the name before opening it.
    testing_support::WriteFile(japanese, "x");
    EXPECT_TRUE(canOpenFile(folder.path().string() + "/" + "証明書.p12"_mb));
}

}  // namespace
