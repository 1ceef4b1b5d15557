#pragma once
// The characters the filing service takes, and the character classes the form rules ask for, on
// CP932 bytes; also the UTF-8 form of accepted text, which the certificate XML is written in.
#include <cstddef>
#include <string>
#include <string_view>

class ZqCCharacterRules {
public:
    // Every character lies in the filing service's set (the one the screens' validators check);
    // its tabs and line breaks only where the column takes line breaks. Undefined bytes never pass.
    static bool accepted(std::string_view cp932, bool lineBreaks = false);
    // Characters, a double-byte character counting as one.
    static std::size_t characters(std::string_view cp932);
    static bool halfWidth(std::string_view cp932);
    static bool halfWidthKana(std::string_view cp932);
    // UTF-8 of accepted text.
    static std::string toUtf8(std::string_view cp932);
    // The same, appended to `out`: the XML writes every item into one buffer.
    static void appendUtf8(std::string& out, std::string_view cp932);
};
