// Paths enter the program as CP932 text only when that text names exactly the path given.
#include <gtest/gtest.h>

#include <QString>

#include "platform/Cp932.h"
#include "platform/Folders.h"

namespace {

// Turns a UTF-8 literal into the UTF-16 text that textPathOfUtf16 takes.
std::u16string u16(const char* utf8) {
    return QString::fromUtf8(utf8).toStdU16String();
}

// For each case, the UTF-16 form and the native path must agree. When the path is held, its CP932
// text must decode to exactly the original.
TEST(TextPath, HoldsAPathOnlyWhenItsTextNamesExactlyThatPath) {
    struct Case {
        const char* why;
        const char* utf8;
        bool held;
    };
    // Refused cases are characters without a CP932 form, control characters, and characters whose
    // CP932 form decodes to a different character, so the path would not read back.
    const Case cases[] = {
        {"Japanese and ASCII", "/home/山田/out/交付用ファイル ①～－.xml", true},
        {"a backslash is a file name's character here", "/out/a\\b", true},
        {"a trail byte 0x5C", "/out/ソ表", true},
        {"an emoji", "/out/x\U0001F600y", false},
        {"a character outside the BMP", "/out/\U00020BB7野家", false},
        {"a zero-width space", "/out/x\u200By", false},
        {"an accented letter", "/out/caf\u00E9", false},
        {"the yen sign, whose CP932 form is the backslash", "/out/\u00A5y", false},
        {"the wave dash, whose CP932 form reads back as the full-width tilde", "/out/a\u301Cz", false},
        {"the overline, whose CP932 form is the tilde", "/out/a\u203E", false},
        {"the em dash, whose CP932 form reads back as the horizontal bar", "/out/a\u2014", false},
        {"a line break", "/out/x\ny", false},
        {"a tab", "/out/x\ty", false},
        {"DEL", "/out/x\x7Fy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<std::string> typed = platform::textPathOfUtf16(u16(c.utf8));
        const std::optional<std::string> native = platform::textPath(std::filesystem::path(c.utf8));
        EXPECT_EQ(typed.has_value(), c.held);
        EXPECT_EQ(native, typed);
        if (typed) {
            EXPECT_EQ(platform::Cp932::toUtf8(*typed), c.utf8) << "the text reads back as the path";
        }
    }
    // The length 8 keeps the embedded NUL, which a plain C-string would cut off.
    EXPECT_FALSE(platform::textPathOfUtf16(std::u16string(u"/out/x\0y", 8))) << "NUL";
    EXPECT_FALSE(platform::textPathOfUtf16(std::u16string(u"/out/\xD83D"))) << "half a surrogate pair";
    // The bytes 0x82 0xA0 are CP932, not UTF-8, so a native name made of them is refused.
    EXPECT_FALSE(platform::textPath(std::filesystem::path("/out/\x82\xA0")))
        << "a native name that is not UTF-8";
}

}  // namespace
