#include <gtest/gtest.h>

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
