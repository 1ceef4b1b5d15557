#include "converter/ZqCXmlWriter.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "converter/ZqCCharacterRules.h"
#include "converter/ZqCRecordChecker.h"
#include "utility/ServiceHost.h"

namespace {

// The characters that text content and attribute values escape; tabs and line breaks as
// references, so that a parser keeps them as they were (a bare CR LF would come back as LF). All
// are below 0x40, so they are never the second byte of a double-byte CP932 character nor part of a
// multi-byte UTF-8 one.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'&', '<', '>', '"', '\t', '\n', '\r'}) table[c] = true;
    return table;
}();

bool escaped(char c) { return kEscaped[static_cast<unsigned char>(c)]; }

// A number of at least `width` digits, zeros in front.
void appendPadded(std::string& out, int value, int width) {
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    for (auto length = static_cast<int>(end - digits); length < width; ++length) out += '0';
    out.append(digits, end);
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view utf8) {
    // The text between the characters to escape is appended in one piece.
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!escaped(utf8[i])) continue;
        const char* entity = "";
        switch (utf8[i]) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '"': entity = "&quot;"; break;
            case '\t': entity = "&#9;"; break;
            case '\n': entity = "&#10;"; break;
            case '\r': entity = "&#13;"; break;
        }
        out.append(utf8, start, i - start);
        out += entity;
        start = i + 1;
    }
    out.append(utf8, start);
}

ZqCXmlWriter::ZqCXmlWriter(const conv::FormTable& form) : m_form(form), m_dateAt(static_cast<size_t>(form.fieldCount() + 1), -1) {
    for (std::size_t d = 0; d < form.dates.size(); ++d) m_dateAt[static_cast<size_t>(conv::DateColumn(form.dates[d]))] = static_cast<int>(d);
    // Made once: every record writes them again.
    for (int number = 0; number <= form.fieldCount(); ++number) {
        m_elements.push_back(form.element(number));
        m_markupBytes += 2 * m_elements.back().size() + 6;
    }
}

void ZqCXmlWriter::item(std::string& out, const std::vector<std::string>& fields, int number) const {
    auto value = [&](int n) -> const std::string& { return fields[static_cast<size_t>(n - 1)]; };
    const std::string& element = m_elements[static_cast<size_t>(number)];
    auto open = [&] {
        out += '<';
        out += element;
        out += '>';
    };
    if (int d = m_dateAt[static_cast<size_t>(number)]; d >= 0) {
        const conv::DateGroup& date = m_form.dates[static_cast<size_t>(d)];
        // The checks have passed every date, so a date that does not read is an empty one.
        auto ymd = conv::DateOf(date, fields);
        if (!ymd) return;
        open();
        appendPadded(out, ymd->year, 4);
        if (date.month || date.day) {
            out += '-';
            appendPadded(out, ymd->month, 2);
        }
        if (date.day) {
            out += '-';
            appendPadded(out, ymd->day, 2);
        }
    } else {
        const conv::Column& column = m_form.column(number);
        const std::string& raw = value(number);
        if (column.role != conv::Role::Item || raw.empty()) return;
        if (column.zeroNotWritten && raw == "0") return;
        if (column.phone && !PhoneNumberWritten(raw)) return;
        open();
        if (column.xml == conv::XmlType::Integer) {
            bool negative = raw[0] == '-';
            std::size_t start = raw.find_first_not_of('0', negative ? 1 : 0);
            if (start == std::string::npos) {
                out += '0';
            } else {
                if (negative) out += '-';
                AppendEscaped(out, std::string_view(raw).substr(start));
            }
        } else if (std::none_of(raw.begin(), raw.end(), escaped)) {
            // Nothing to escape in the CP932 text means nothing to escape in its UTF-8 either.
            ZqCCharacterRules::appendUtf8(out, raw);
        } else {
            AppendEscaped(out, ZqCCharacterRules::toUtf8(raw));
        }
    }
    out += "</";
    out += element;
    out += ">\n";
}

std::string ZqCXmlWriter::write(const XmlHeader& header,
                                const std::vector<const std::vector<std::string>*>& rows) const {
    std::size_t textBytes = 0;
    for (const auto* fields : rows)
        for (const std::string& field : *fields) textBytes += field.size();
    // One buffer for the whole file: a double-byte character takes three bytes in UTF-8.
    std::string out;
    out.reserve(512 + rows.size() * m_markupBytes + textBytes * 3 / 2);
    out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
    out += m_form.root;
    out += " xmlns=\"";
    out += kKyotsuNamespace;
    out += "\" xmlns:gen=\"";
    out += kGeneralNamespace;
    out += "\" VR=\"";
    out += m_form.vr;
    out += "\" id=\"";
    AppendEscaped(out, header.id);
    out += "\" page=\"1\" sakuseiDay=\"";
    out += header.day;
    out += "\" sakuseiNM=\"";
    AppendEscaped(out, ZqCCharacterRules::toUtf8(header.creator));
    out += "\" softNM=\"";
    AppendEscaped(out, ZqCCharacterRules::toUtf8(header.software));
    out += "\">\n";
    int count = m_form.fieldCount();
    for (int number = 1; number <= count; ++number)
        if (m_form.column(number).perFile) item(out, *rows.front(), number);
    const std::string& record = m_elements[0];
    for (const auto* fields : rows) {
        out += '<';
        out += record;
        out += ">\n";
        for (int number = 1; number <= count; ++number)
            if (!m_form.column(number).perFile) item(out, *fields, number);
        out += "</";
        out += record;
        out += ">\n";
    }
    out += "</";
    out += m_form.root;
    out += ">\n";
    return out;
}
