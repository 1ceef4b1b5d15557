#include "converter/ZqCXmlWriter.h"

#include <algorithm>
#include <cstdio>

#include "converter/ZqCCharacterRules.h"
#include "converter/ZqCRecordChecker.h"
#include "utility/ServiceHost.h"

namespace {

}  // namespace

void AppendEscaped(std::string& out, const std::string& utf8) {
    // The text between the characters to escape is appended in one piece.
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char* entity;
        switch (utf8[i]) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '"': entity = "&quot;"; break;
            default: continue;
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
    for (int number = 0; number <= form.fieldCount(); ++number) m_elements.push_back(form.element(number));
}

void ZqCXmlWriter::item(std::string& out, const std::vector<std::string>& fields, int number) const {
    auto value = [&](int n) -> const std::string& { return fields[static_cast<size_t>(n - 1)]; };
    std::string text;
    if (int d = m_dateAt[static_cast<size_t>(number)]; d >= 0) {
        const conv::DateGroup& date = m_form.dates[static_cast<size_t>(d)];
        // The checks have passed every date, so a date that does not read is an empty one.
        auto ymd = conv::DateOf(date, fields);
        if (!ymd) return;
        char buffer[32];
        if (date.day)
            std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", ymd->year, ymd->month, ymd->day);
        else if (date.month)
            std::snprintf(buffer, sizeof buffer, "%04d-%02d", ymd->year, ymd->month);
        else
            std::snprintf(buffer, sizeof buffer, "%04d", ymd->year);
        text = buffer;
    } else {
        const conv::Column& column = m_form.column(number);
        if (column.role != conv::Role::Item || value(number).empty()) return;
        if (column.zeroNotWritten && value(number) == "0") return;
        if (column.phone && !PhoneNumberWritten(value(number))) return;
        if (column.xml == conv::XmlType::Integer) {
            const std::string& raw = value(number);
            bool negative = raw[0] == '-';
            std::size_t start = raw.find_first_not_of('0', negative ? 1 : 0);
            std::string digits = start == std::string::npos ? "0" : raw.substr(start);
            text = negative && digits != "0" ? "-" + digits : digits;
        } else {
            text = ZqCCharacterRules::toUtf8(value(number));
        }
    }
    const std::string& element = m_elements[static_cast<size_t>(number)];
    out += '<';
    out += element;
    out += '>';
    AppendEscaped(out, text);
    out += "</";
    out += element;
    out += ">\n";
}

std::string ZqCXmlWriter::write(const XmlHeader& header,
                                const std::vector<const std::vector<std::string>*>& rows) const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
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
