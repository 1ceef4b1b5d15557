#include "platform/Cp932.h"

#include <iconv.h>

#include <QString>
#include <cerrno>
#include <stdexcept>

namespace platform {
namespace {

// Conversions through iconv. Invalid input is replaced (decoding) or reported (encoding). Each
// direction keeps one converter per thread for the thread's life: opening one loads glibc's
// conversion modules and closing the last one unloads them again, which cost more than the
// conversion itself when every item of a run converts its text.
class IconvConverter {
  public:
    IconvConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    }
    ~IconvConverter() { iconv_close(m_cd); }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // Converts the whole input; on an invalid sequence calls onInvalid with the remaining input,
    // which returns how many bytes to skip and what to emit instead, or nullopt to give up.
    template <typename OnInvalid>
    std::optional<std::string> run(std::string_view input, OnInvalid onInvalid) {
        // Each run starts from the initial shift state, whatever the last one left behind.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr - buffer);
            if (rc != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            auto replacement = onInvalid(std::string_view(in, inLeft));
            if (!replacement) return std::nullopt;
            out += replacement->second;
            in += replacement->first;
            inLeft -= replacement->first;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t m_cd;
};

std::string_view bytesOf(std::u16string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

// Bytes of the UTF-8 sequence that `lead` starts; 0 for a byte no sequence starts with.
std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::u16string utf16Of(const std::string& bytes) {
    std::u16string out(bytes.size() / 2, u'\0');
    if (!out.empty())
        std::char_traits<char>::copy(reinterpret_cast<char*>(out.data()), bytes.data(), out.size() * 2);
    return out;
}

}  // namespace

std::u16string Cp932::toUtf16(std::string_view cp932) {
    thread_local IconvConverter cd("UTF-16LE", "CP932");
    const std::string replacement("\xFD\xFF", 2);  // U+FFFD, little endian
    // An undefined byte (or a lead byte without a valid trail) is replaced on its own, so the
    // byte after it is read again as the start of the next character.
    auto bytes = cd.run(cp932, [&](std::string_view) {
        return std::optional<std::pair<size_t, std::string>>({1, replacement});
    });
    return utf16Of(*bytes);
}

std::string Cp932::toUtf8(std::string_view cp932) {
    return toUtf8(toUtf16(cp932));
}

// Encoded by hand rather than through iconv: no intermediate buffer is left holding the text, which
// matters when it is a password. A lone surrogate becomes U+FFFD.
std::string Cp932::toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Decoded by hand for the same reason as the encoding above.
bool Cp932::utf8ToUtf16(std::string_view utf8, std::u16string& utf16) {
    utf16.clear();
    utf16.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = utf8SequenceLength(lead);
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto trail = static_cast<unsigned char>(utf8[i + k]);
            valid = (trail & 0xC0) == 0x80;
            c = (c << 6) | (trail & 0x3F);
        }
        // The shortest form only, and no surrogate or value beyond U+10FFFF.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            utf16.clear();
            return false;
        }
        if (c >= 0x10000) {
            utf16 += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            utf16 += static_cast<char16_t>(c);
        }
        i += length;
    }
    return true;
}

bool Cp932::isWellFormed(std::u16string_view utf16) {
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

QString Cp932::toQString(std::string_view cp932) {
    std::u16string utf16 = toUtf16(cp932);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

std::optional<std::string> Cp932::fromUtf16(std::u16string_view utf16) {
    thread_local IconvConverter cd("CP932", "UTF-16LE");
    return cd.run(bytesOf(utf16),
                  [](std::string_view) { return std::optional<std::pair<size_t, std::string>>(); });
}

std::optional<std::string> Cp932::fromUtf8(std::string_view utf8) {
    thread_local IconvConverter cd("CP932", "UTF-8");
    return cd.run(utf8, [](std::string_view) { return std::optional<std::pair<size_t, std::string>>(); });
}

std::optional<std::string> Cp932::fromQString(const QString& text) {
    return fromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

}  // namespace platform

std::string operator""_mb(const char* utf8, std::size_t length) {
    auto converted = platform::Cp932::fromUtf8(std::string_view(utf8, length));
    if (!converted) throw std::logic_error("literal has no CP932 form");
    return *converted;
}

std::string mb(const char* utf8) {
    return operator""_mb(utf8, std::char_traits<char>::length(utf8));
}
