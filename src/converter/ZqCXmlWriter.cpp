#include "converter/ZqCXmlWriter.h"

#include <algorithm>

#include "converter/ZqCCharacterRules.h"
#include "utility/ServiceHost.h"

namespace {

void twoDigits(std::string& out, const std::string& value) {
    if (value.size() < 2) out += '0';
    out += value;
}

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

int ZqCXmlWriter::dateColumn(const conv::DateGroup& date) {
    int first = std::min(date.year, date.month);
    return date.day ? std::min(first, date.day) : first;
}

ZqCXmlWriter::ZqCXmlWriter(const conv::FormTable& form) : m_form(form), m_dateAt(static_cast<size_t>(form.fieldCount() + 1), -1) {
    for (std::size_t d = 0; d < form.dates.size(); ++d) m_dateAt[static_cast<size_t>(dateColumn(form.dates[d]))] = static_cast<int>(d);
    // Made once: every record writes them again.
    for (int number = 0; number <= form.fieldCount(); ++number) m_elements.push_back(form.element(number));
}

void ZqCXmlWriter::item(std::string& out, const std::vector<std::string>& fields, int number) const {
    auto value = [&](int n) -> const std::string& { return fields[static_cast<size_t>(n - 1)]; };
    std::string text;
    if (int d = m_dateAt[static_cast<size_t>(number)]; d >= 0) {
        const conv::DateGroup& date = m_form.dates[static_cast<size_t>(d)];
        if (value(date.year).empty()) return;
        text = value(date.year) + '-';
        twoDigits(text, value(date.month));
        if (date.day) {
            text += '-';
            twoDigits(text, value(date.day));
        }
    } else {
        const conv::Column& column = m_form.column(number);
        if (column.role != conv::Role::Item || value(number).empty()) return;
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
