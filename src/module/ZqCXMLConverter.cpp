#include "module/ZqCXMLConverter.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/ServiceHost.h"

namespace {

using Writer =
    std::function<bool(const DataKeyMap&, std::vector<DATA_KEY>, const std::string&, std::u16string&)>;

// The text the program has always given for a lookup that must succeed and did not.
constexpr const char* kInvalidKey = "invalid map<K, T> key";

const std::map<XmlElementKind, Writer> FormConverterMap = {
    {1, convText},    {2, convNumber}, {3, convKubunCode}, {4, convKubunCode},
    {5, convText},    {6, convText},   {7, convNumber},    {8, convText},
    {9, convNothing}, {10, convTel},   {11, convEraYear},  {12, convEraDate},
};

// %0 root tag, %1 VR, %2 id, %3 creation date, %4 creator's name, %5 software name.
const std::string RootElementTemplate =
    std::string("<%0 xmlns=\"") + kKyotsuNamespace + "\" xmlns:gen=\"" + kGeneralNamespace +
    "\" xmlns:kyo=\"" + kKyotsuNamespace +
    "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" VR=\"%1\" "
    "id=\"%2\" page=\"1\" sakuseiDay=\"%3\" sakuseiNM=\"%4\" softNM=\"%5\">";

// The template's own placeholders are filled in one pass: a value is never searched again, so an
// issuer's name holding "%5" stays as typed.
std::string fillRootTemplate(const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < RootElementTemplate.size(); ++i) {
        const char next = i + 1 < RootElementTemplate.size() ? RootElementTemplate[i + 1] : '\0';
        if (RootElementTemplate[i] == '%' && next >= '0' &&
            static_cast<std::size_t>(next - '0') < values.size()) {
            out += values[static_cast<std::size_t>(next - '0')];
            ++i;
        } else {
            out += RootElementTemplate[i];
        }
    }
    return out;
}

bool isPresent(const DataKeyMap& data, DATA_KEY key) {
    auto it = data.find(key);
    return it != data.end() && !it->second.empty();
}

const std::string& mustFind(const DataKeyMap& data, DATA_KEY key) {
    auto it = data.find(key);
    if (it == data.end()) throw std::out_of_range(kInvalidKey);
    return it->second;
}

// The process-wide id state: the sequence restarts only when the base changes.
std::string g_lastIdBase;
unsigned long g_idSequence = 0;

// Joins the parts of a telephone or era element, each written only when `present`.
std::u16string joinParts(const DataKeyMap& data, const std::vector<DATA_KEY>& keys,
                         const std::vector<const char*>& tags, bool numbers) {
    std::u16string parts;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (!isPresent(data, keys[i])) continue;
        const std::string& value = data.at(keys[i]);
        parts += wrapElement(numbers ? reprintNumber(value) : escapeXMLText(value), tags[i]);
    }
    return parts;
}

// Era year and era date need every part; the first part that is missing gives up.
bool convEraParts(const DataKeyMap& data, const std::vector<DATA_KEY>& keys, const std::string& tag,
                  const std::vector<const char*>& tags, std::u16string& element) {
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (!isPresent(data, keys[i])) return false;
    }
    element = wrapElement(joinParts(data, keys, tags, true), tag);
    return true;
}

}  // namespace

ZqCXMLConverter::ZqCXMLConverter(const DataKeyMap& data) : m_data(data) {}

ZqCXMLConverter::~ZqCXMLConverter() = default;

std::string ZqCXMLConverter::getXMLStyleSheet() const {
    return {};
}

void ZqCXMLConverter::convertToXML(std::u16string& out) {
    const XmlLayoutRow rootRow = *m_cursor;
    ++m_cursor;
    std::u16string body;
    makeElements(m_data, 1, body);  // an empty body still makes a document
    std::u16string document;
    makeDocument(m_data, rootRow, body, document);
    out = platform::Cp932::toUtf16(getXMLStyleSheet()) + document;
}

bool ZqCXMLConverter::makeElements(const DataKeyMap& data, int parentLevel, std::u16string& out) {
    const auto end = m_layout->end();
    // A parent without a first child one level below it is a broken table; a group as the last
    // row counts as such, rather than reading past the table.
    if (m_cursor == end || m_cursor->level != parentLevel + 1) {
        throw std::logic_error("親子の階層levelに異常があります。"_mb);
    }
    bool wrote = false;
    for (;;) {
        const XmlLayoutRow& current = *m_cursor;
        if (current.kind == kXmlGroupKind) {
            ++m_cursor;
            std::u16string children;
            if (makeElements(data, current.level, children)) {
                out += wrapElement(children, current.tag);
                wrote = true;
            }
            if (m_cursor == end) return wrote;
            if (m_cursor->level > current.level) throw std::logic_error("子の階層から再帰しました。"_mb);
        } else {
            auto writer = FormConverterMap.find(current.kind);
            if (writer == FormConverterMap.end()) throw std::out_of_range(kInvalidKey);
            std::u16string element;
            if (writer->second(data, current.itemKeys, current.tag, element)) {
                out += element;
                wrote = true;
            }
            ++m_cursor;
        }
        if (m_cursor == end || m_cursor->level < current.level) return wrote;
    }
}

void ZqCXMLConverter::makeDocument(const DataKeyMap& data, const XmlLayoutRow& rootRow,
                                   const std::u16string& body, std::u16string& out) {
    const std::string stamp = makeTimeStamp();
    const std::string sakuseiDay = convDateToSakuseiDay(stamp);
    const std::string id = convDateToID(rootRow.tag, stamp);
    const std::string creator = escapeXMLText(mustFind(data, rootRow.itemKeys.at(0)));
    const std::string startTag = fillRootTemplate({rootRow.tag, "1.0", id, sakuseiDay, creator, "viravover"});
    out = platform::Cp932::toUtf16(startTag) + body + platform::Cp932::toUtf16("</" + rootRow.tag + ">");
}

std::string makeTimeStamp() {
    // The Gregorian date is formatted directly: whatever calendar the user prefers, the stamp has
    // four-digit Western years, and no setting is touched to get them.
    const auto now = platform::Clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return buffer;
}

std::string convDateToID(const std::string& rootTag, const std::string& stamp) {
    try {
        const std::string base = rootTag + stamp.substr(2, 14);
        if (g_lastIdBase.empty() || g_lastIdBase != base) {
            g_lastIdBase = base;
            g_idSequence = 1;
        } else {
            ++g_idSequence;
        }
        char sequence[32];
        std::snprintf(sequence, sizeof sequence, "%03lu", g_idSequence);
        return base + sequence;
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTraceIn("convDateToID", "予期せぬ例外が発生しました。"_mb, 0);
        throw -1;
    }
}

std::string convDateToSakuseiDay(const std::string& stamp) {
    try {
        return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2);
    } catch (...) {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTraceIn("convDateToSakuseiDay", "予期せぬ例外が発生しました。"_mb, 0);
        throw -1;
    }
}

std::string escapeXMLText(const std::string& text) {
    // One pass gives what replacing "&" first and then "<", ">" and '"' gives; none of the four
    // bytes occurs as the second byte of a CP932 character.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string reprintNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a magnitude so that the minimum of the range is reachable.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (magnitude == 0) return "0";
    return (negative ? "-" : "") + std::to_string(magnitude);
}

std::u16string wrapElement(const std::u16string& content, const std::string& tag) {
    const std::u16string name = platform::Cp932::toUtf16(tag);
    return u"<" + name + u">" + content + u"</" + name + u">";
}

std::u16string wrapElement(const std::string& content, const std::string& tag) {
    return wrapElement(platform::Cp932::toUtf16(content), tag);
}

bool convText(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
              std::u16string& element) {
    if (!isPresent(data, keys[0])) return false;
    element = wrapElement(escapeXMLText(data.at(keys[0])), tag);
    return true;
}

bool convNumber(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                std::u16string& element) {
    if (!isPresent(data, keys[0])) return false;
    element = wrapElement(reprintNumber(data.at(keys[0])), tag);
    return true;
}

// Codes are escaped like any text: a code of digits comes out the same, and one typed with a markup
// character cannot break the document.
bool convKubunCode(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                   std::u16string& element) {
    if (!isPresent(data, keys[0])) return false;
    element = wrapElement(wrapElement(escapeXMLText(data.at(keys[0])), "kubun_CD"), tag);
    return true;
}

bool convNothing(const DataKeyMap&, std::vector<DATA_KEY>, const std::string&, std::u16string&) {
    return false;
}

bool convTel(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
             std::u16string& element) {
    // Each part stands by itself; the row is written when any of them is there.
    std::u16string parts = joinParts(data, keys, {"gen:tel1", "gen:tel2", "gen:tel3"}, false);
    if (parts.empty()) return false;
    element = wrapElement(parts, tag);
    return true;
}

bool convEraYear(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                 std::u16string& element) {
    return convEraParts(data, keys, tag, {"gen:era", "gen:yy"}, element);
}

bool convEraDate(const DataKeyMap& data, std::vector<DATA_KEY> keys, const std::string& tag,
                 std::u16string& element) {
    return convEraParts(data, keys, tag, {"gen:era", "gen:yy", "gen:mm", "gen:dd"}, element);
}
