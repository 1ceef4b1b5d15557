#include "utility/PelmoChars.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/Cp932.h"

namespace {

bool isPelmoText(std::u16string_view text) {
    for (char16_t unit : text)
        if (!isPelmoUnit(unit)) return false;
    return true;
}

}  // namespace

bool isPelmoUnit(char16_t unit) {
    static constexpr std::pair<char16_t, char16_t> kRanges[] = {
        {0x0020, 0x007E}, {0x00A0, 0x00FF}, {0x0370, 0x04FF}, {0x2000, 0x206F}, {0x2150, 0x22FF},
        {0x2460, 0x257F}, {0x25A0, 0x25FF}, {0x3000, 0x30FF}, {0x3200, 0x33FF}, {0x4E00, 0x9FFF},
        {0xF900, 0xFAFF}, {0xFF00, 0xFF65}, {0xFFA0, 0xFFEF}, {0x0009, 0x000A}, {0x000D, 0x000D},
    };
    for (const auto& [low, high] : kRanges)
        if (unit >= low && unit <= high) return true;
    return false;
}

bool isPelmoChars(const std::string& text) {
    if (text.empty()) return false;
    try {
        // Every byte is converted, a zero byte too, and a text that yields nothing is refused: an
        // empty conversion of a non-empty text once passed as if it were clean.
        std::u16string wide = platform::Cp932::toUtf16(text);
        return !wide.empty() && isPelmoText(wide);
    } catch (...) {
        return false;
    }
}

bool isPelmoCharsW(const char16_t* text) {
    return text == nullptr || isPelmoText(text);
}
