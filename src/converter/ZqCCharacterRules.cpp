#include "converter/ZqCCharacterRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/Cp932.h"
#include "utility/PelmoChars.h"

namespace {

constexpr bool asciiPrintable(unsigned char b) { return b >= 0x20 && b <= 0x7E; }
constexpr bool halfKana(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }

// The classes of a single byte, looked up once per byte: every field of every record goes through them.
enum ByteClass : std::uint8_t {
    kHalfWidth = 1,  // a character of its own: printable ASCII or half-width katakana
    kKanaField = 2,  // taken by a half-width kana column: kana, digits, capitals and a few signs
    kLead = 4,       // the first byte of a double-byte character
};

constexpr std::array<std::uint8_t, 256> kByteClass = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        auto c = static_cast<unsigned char>(b);
        std::uint8_t bits = 0;
        if (asciiPrintable(c) || halfKana(c)) bits |= kHalfWidth;
        if (halfKana(c) || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || std::string_view(" ()-./").find(static_cast<char>(c)) != std::string_view::npos)
            bits |= kKanaField;
        if (platform::Cp932::isLeadByte(c)) bits |= kLead;
        table[b] = bits;
    }
    return table;
}();

bool is(char c, ByteClass byteClass) { return kByteClass[static_cast<unsigned char>(c)] & byteClass; }

// UTF-16 of every CP932 character in the filing service's set, 0 for the rest; built once from the
// codec and the service's set, so that the engine and the screens' validators judge alike.
class CharacterTable {
public:
    CharacterTable() : m_double(std::make_unique<std::array<char16_t, 65536>>()) {
        m_double->fill(0);
        // Each candidate is followed by a blank: an undefined one then decodes to a replacement
        // character of its own and the blanks keep the candidates apart.
        std::string singles;
        for (unsigned b = 1; b < 256; ++b) {
            if (platform::Cp932::isLeadByte(static_cast<unsigned char>(b))) continue;
            singles += static_cast<char>(b);
            singles += ' ';
        }
        keep(singles, [&](unsigned b) { return !platform::Cp932::isLeadByte(static_cast<unsigned char>(b)); }, 1, 256,
             [&](unsigned b) -> char16_t& { return m_single[b]; });
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!platform::Cp932::isLeadByte(static_cast<unsigned char>(lead))) continue;
            std::string row;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (trail == 0x7F) continue;
                row += static_cast<char>(lead);
                row += static_cast<char>(trail);
                row += ' ';
            }
            keep(row, [](unsigned trail) { return trail != 0x7F; }, 0x40, 0xFD,
                 [&](unsigned trail) -> char16_t& { return (*m_double)[lead << 8 | trail]; });
        }
    }
    char16_t single(unsigned char b) const { return m_single[b]; }
    char16_t pair(unsigned char lead, unsigned char trail) const { return (*m_double)[lead << 8 | trail]; }

private:
    // Decodes the blank-separated candidates `from`..`to` (those `taken`) and keeps those in the set.
    template <typename Taken, typename Slot>
    static void keep(const std::string& candidates, Taken taken, unsigned from, unsigned to, Slot slot) {
        std::u16string decoded = platform::Cp932::toUtf16(candidates);
        std::size_t pos = 0;
        for (unsigned code = from; code < to; ++code) {
            if (!taken(code)) continue;
            std::size_t blank = decoded.find(u' ', pos + 1);
            if (blank == std::u16string::npos) break;
            if (blank == pos + 1 && isPelmoUnit(decoded[pos])) slot(code) = decoded[pos];
            pos = blank + 1;
        }
    }

    std::array<char16_t, 256> m_single{};
    std::unique_ptr<std::array<char16_t, 65536>> m_double;
};

const CharacterTable& table() {
    static const CharacterTable instance;
    return instance;
}

void appendCodeUnit(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool ZqCCharacterRules::accepted(std::string_view cp932, bool lineBreaks) {
    const CharacterTable& characters = table();
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        auto b = static_cast<unsigned char>(cp932[i]);
        if (!is(cp932[i], kLead)) {
            // Tabs and line breaks are the only control characters in the set.
            if (!characters.single(b) || (b < 0x20 && !lineBreaks)) return false;
            continue;
        }
        if (i + 1 >= cp932.size() || !characters.pair(b, static_cast<unsigned char>(cp932[i + 1]))) return false;
        ++i;
    }
    return true;
}

std::size_t ZqCCharacterRules::characters(std::string_view cp932) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < cp932.size(); ++i, ++count)
        if (is(cp932[i], kLead)) ++i;
    return count;
}

bool ZqCCharacterRules::halfWidth(std::string_view cp932) {
    return std::all_of(cp932.begin(), cp932.end(), [](char c) { return is(c, kHalfWidth); });
}

bool ZqCCharacterRules::halfWidthKana(std::string_view cp932) {
    return std::all_of(cp932.begin(), cp932.end(), [](char c) { return is(c, kKanaField); });
}

std::string ZqCCharacterRules::toUtf8(std::string_view cp932) {
    std::string out;
    appendUtf8(out, cp932);
    return out;
}

void ZqCCharacterRules::appendUtf8(std::string& out, std::string_view cp932) {
    out.reserve(out.size() + cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        auto b = static_cast<unsigned char>(cp932[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (halfKana(b)) {
            appendCodeUnit(out, static_cast<char16_t>(0xFF61 + (b - 0xA1)));
        } else if (i + 1 < cp932.size()) {
            char16_t c = table().pair(b, static_cast<unsigned char>(cp932[i + 1]));
            appendCodeUnit(out, c ? c : u'\uFFFD');
            ++i;
        } else {
            appendCodeUnit(out, u'\uFFFD');
        }
    }
}
