#include <gtest/gtest.h>

#include <optional>

#include "platform/Cp932.h"

using platform::Cp932;

struct RoundTrip {
    const char* utf8;
    std::string cp932;
};

// Characters where CP932 differs from plain Shift_JIS or where vendor extensions live.
TEST(Cp932, RoundTripsExtensionAndLookalikeCharacters) {
    const RoundTrip cases[] = {
        {"～", std::string("\x81\x60", 2)},  // FULLWIDTH TILDE, not WAVE DASH
        {"－", std::string("\x81\x7C", 2)},  // FULLWIDTH HYPHEN-MINUS
        {"①", std::string("\x87\x40", 2)},   // NEC special row 13
        {"髙", std::string("\xFB\xFC", 2)},  // IBM extension
        {"ｱ", std::string("\xB1", 1)},       // half-width katakana
        {"ソ", std::string("\x83\x5C", 2)},  // trail byte 0x5C
        {"abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp932::fromUtf8(c.utf8), c.cp932);
        EXPECT_EQ(Cp932::toUtf8(c.cp932), c.utf8);
    }
}

// Windows maps MINUS SIGN onto the same byte pair, which reads back as the full-width hyphen-minus.
TEST(Cp932, MinusSignEncodesToTheFullWidthMinus) {
    EXPECT_EQ(Cp932::fromUtf8("−"), std::string("\x81\x7C", 2));
    EXPECT_EQ(Cp932::toUtf8(std::string("\x81\x7C", 2)), "－");
}

TEST(Cp932, UndefinedByteDecodesToReplacementCharacter) {
    EXPECT_EQ(Cp932::toUtf16(std::string("a\xA0z", 3)), u"a\uFFFDz");
    // A lead byte at the end of the text has no trail.
    EXPECT_EQ(Cp932::toUtf16(std::string("a\x82", 2)), u"a\uFFFD");
}

TEST(Cp932, CharacterWithoutCp932FormIsRefused) {
    EXPECT_FALSE(Cp932::fromUtf8("😀").has_value());
    EXPECT_FALSE(Cp932::fromUtf16(u"a\u00e9").has_value());
}

// Conversions on one thread share their converter: a refused or cut-off text must not leave
// anything behind for the next one.
TEST(Cp932, AFailedConversionDoesNotAffectTheNext) {
    EXPECT_FALSE(Cp932::fromUtf16(u"a\u00e9").has_value());
    EXPECT_EQ(Cp932::fromUtf16(u"ab\u4ee4"), std::optional<std::string>("ab" + "令"_mb));
    EXPECT_EQ(Cp932::toUtf16(std::string("a\x82", 2)), u"a\uFFFD");
    EXPECT_EQ(Cp932::toUtf16("\x82\xA0z"), u"\u3042z");
    EXPECT_FALSE(Cp932::fromUtf8("x😀").has_value());
    EXPECT_EQ(Cp932::fromUtf8("y"), std::optional<std::string>("y"));
}

TEST(Cp932, LeadBytes) {
    for (int byte : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(Cp932::isLeadByte(byte)) << byte;
    for (int byte : {0x80, 0xA0, 0xDF, 0xFD, 0x5C, 0x41}) EXPECT_FALSE(Cp932::isLeadByte(byte)) << byte;
    EXPECT_EQ(Cp932::byteLength("令和"_mb), 4u);
}

TEST(Cp932, Utf8DecodesToUtf16OnlyWhenItIsUtf8) {
    struct Case {
        std::string utf8;
        std::optional<std::u16string> utf16;
    };
    const Case cases[] = {
        {"a令😀\u200B", u"a\u4ee4\U0001F600\u200B"},
        {"", u""},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xC0\xAF", std::nullopt},          // overlong "/"
        {"\xE0\x80\xAF", std::nullopt},      // overlong "/" in three bytes
        {"\xED\xA0\x80", std::nullopt},      // an encoded surrogate
        {"\xF4\x90\x80\x80", std::nullopt},  // beyond U+10FFFF
        {"\xE4\xBB", std::nullopt},          // cut short
        {"\x80x", std::nullopt},             // a trail byte alone
        {"\x82\xA0", std::nullopt},          // CP932 bytes
    };
    for (const Case& c : cases) {
        std::u16string out = u"left over";
        EXPECT_EQ(Cp932::utf8ToUtf16(c.utf8, out), c.utf16.has_value()) << testing::PrintToString(c.utf8);
        EXPECT_EQ(out, c.utf16.value_or(u"")) << testing::PrintToString(c.utf8);
    }
}

TEST(Cp932, HalfASurrogatePairAloneIsNotWellFormed) {
    EXPECT_TRUE(Cp932::isWellFormed(u"a\U0001F600b"));
    for (std::u16string text : {u"a\xD83D", u"\xDE00z", u"\xD83D\xD83D\xDE00"})
        EXPECT_FALSE(Cp932::isWellFormed(text)) << testing::PrintToString(text);
}
