/*
 * Converts the whole text at once when CP932 holds all of it; otherwise converts character by
 * character, writing "?" for each one that fails.
 */
#include "utility/TraceText.h"

#include "platform/Cp932.h"

std::string Utf8ToTraceText(std::string_view utf8) {
    if (auto whole = platform::Cp932::fromUtf8(utf8)) return *whole;
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // Sequence length from the lead byte; a stray continuation byte counts as one and becomes
        // one "?".
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        auto one = platform::Cp932::fromUtf8(utf8.substr(i, length));
        text += one ? *one : "?";
        i += length;
    }
    return text;
}
