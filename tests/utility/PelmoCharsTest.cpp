// The filing service's character set, as the validators and the converter engine both judge text.
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"
#include "utility/PelmoChars.h"

namespace {

const std::string kFullWidthSpace = "\x81\x40";

TEST(PelmoCharsTest, EmptyAndNull) {
    EXPECT_FALSE(isPelmoChars(""));
    EXPECT_TRUE(isPelmoCharsW(nullptr));
    EXPECT_TRUE(isPelmoCharsW(u""));
    EXPECT_TRUE(isPelmoCharsW(u"漢字"));
    EXPECT_FALSE(isPelmoCharsW(u"\u2103"));
}

TEST(PelmoCharsTest, ControlCharactersAndBlanks) {
    EXPECT_TRUE(isPelmoChars(" "));
    EXPECT_TRUE(isPelmoChars(kFullWidthSpace));
    EXPECT_TRUE(isPelmoChars("\t\r\n"));
    EXPECT_FALSE(isPelmoChars("\x0B"));
    EXPECT_FALSE(isPelmoChars("\x0C"));
    EXPECT_FALSE(isPelmoChars("\x7F"));
}

TEST(PelmoCharsTest, RefusedDoubleByteCharacters) {
    for (const char* refused : {"♂", "♀", "℃", "☆", "★", "⌒", "\u212B", "♯", "♭", "♪", "№", "℡"}) {
        std::string text =
            "山田"_mb + operator""_mb(refused, std::char_traits<char>::length(refused)) + "abc";
        EXPECT_FALSE(isPelmoChars(text)) << refused;
    }
    // A user-defined character (the first of the code page's user area).
    EXPECT_FALSE(isPelmoChars("\xF0\x40"));
    for (const char* accepted : {"漢字かなカナ", "①", "Ⅰ", "㍻", "～", "￥", "∵", "─", "■", "Ω", "Я", "α"}) {
        EXPECT_TRUE(isPelmoChars(operator""_mb(accepted, std::char_traits<char>::length(accepted))))
            << accepted;
    }
}

TEST(PelmoCharsTest, HalfWidthKatakanaAndPunctuation) {
    EXPECT_FALSE(isPelmoChars("ｱ"_mb));
    EXPECT_TRUE(isPelmoChars("｡｢｣､･"_mb));
}

// Bytes that CP932 does not define, or that do not make a character, have no form the service can
// take: they fail, and so does a zero byte, which once ended the text early.
TEST(PelmoCharsTest, TextsWithoutCp932Form) {
    for (std::string text :
         {std::string("\x80"), std::string("\xA0"), std::string("\xFD"), std::string("\xFE"),
          std::string("\xFF"), std::string("abc\x82"), std::string("\x82\x20"), std::string("\0", 1),
          std::string("\0abc", 4), std::string("abc\0", 4)}) {
        EXPECT_FALSE(isPelmoChars(text)) << testing::PrintToString(text);
    }
}

}  // namespace
