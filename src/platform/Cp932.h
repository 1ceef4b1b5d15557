#pragma once
// The program keeps its text as CP932 (Windows-31J) bytes in std::string; these are the only
// conversions to and from the other encodings it meets at its edges.
#include <optional>
#include <string>
#include <string_view>

class QString;

namespace platform {

class Cp932 {
  public:
    // Undefined CP932 bytes decode to U+FFFD.
    static std::u16string toUtf16(std::string_view cp932);
    static std::string toUtf8(std::string_view cp932);
    // An unpaired surrogate becomes U+FFFD, as Windows writes it.
    static std::string toUtf8(std::u16string_view utf16);
    // Decoded into `utf16`; false, with `utf16` empty, for bytes that are not UTF-8 (overlong forms
    // and encoded surrogates included).
    static bool utf8ToUtf16(std::string_view utf8, std::u16string& utf16);
    // No half of a surrogate pair stands alone: the text has a UTF-8 form that reads back as itself.
    static bool isWellFormed(std::u16string_view utf16);
    static QString toQString(std::string_view cp932);

    // Empty result when a character has no CP932 form: such text must be refused, never mangled.
    static std::optional<std::string> fromUtf16(std::u16string_view utf16);
    static std::optional<std::string> fromUtf8(std::string_view utf8);
    static std::optional<std::string> fromQString(const QString& text);

    // Lead byte of a double-byte character: 0x81-0x9F and 0xE0-0xFC.
    static constexpr bool isLeadByte(unsigned char byte) {
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
    static std::size_t byteLength(std::string_view cp932) { return cp932.size(); }
};

}  // namespace platform

// Japanese literals are written in UTF-8 in the source and become CP932 through this operator only.
std::string operator""_mb(const char* utf8, std::size_t length);
// The same for UTF-8 program text kept in tables (captions, message parameters).
std::string mb(const char* utf8);
