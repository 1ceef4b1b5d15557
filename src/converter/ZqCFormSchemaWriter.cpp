#include "converter/ZqCFormSchemaWriter.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "converter/FormLayout.h"
#include "converter/ZqCXmlWriter.h"
#include "utility/PreviewSheet.h"
#include "utility/ServiceHost.h"

namespace {

using conv::Chars;
using conv::Column;
using conv::Field;
using conv::FormTable;
using conv::Role;
using conv::Shown;
using conv::XmlType;

constexpr const char* kDsigNamespace = "http://www.w3.org/2000/09/xmldsig#";

void documentation(std::string& out, const char* caption, const std::string& indent) {
    out += indent + "<xs:annotation><xs:documentation>" + caption + "</xs:documentation></xs:annotation>\n";
}

std::string pattern(const Column& column) {
    if (column.phone) return "\\([0-9]+\\)\\(([0-9]+|    )\\)\\([0-9]+\\)";
    switch (column.chars) {
        case Chars::Any:
            return "";
        case Chars::Half:
            return "[ -~｡-ﾟ]+";
        case Chars::Digits:
            return column.max >= column.min && column.min < 0 ? "-?[0-9]+" : "[0-9]+";
        case Chars::Alnum:
            return "[0-9A-Za-z]+";
        case Chars::Kana:
            return "[｡-ﾟ0-9A-Z ()\\-./]+";
    }
    return "";
}

// The simple type of an item, inline in its element declaration.
std::string simpleType(const Column& column, const std::string& indent) {
    std::string inner = indent + "  ";
    std::string facets;
    std::string base = "xs:string";
    switch (column.xml) {
        case XmlType::Year:
            return indent + "<xs:simpleType><xs:restriction base=\"xs:gYear\"/></xs:simpleType>\n";
        case XmlType::Integer:
            base = "xs:integer";
            if (column.max >= column.min) {
                // A "0" that the XML leaves out never stands there.
                std::int64_t min = column.zeroNotWritten && column.min == 0 ? 1 : column.min;
                facets += inner + "<xs:minInclusive value=\"" + std::to_string(min) + "\"/>\n";
                facets += inner + "<xs:maxInclusive value=\"" + std::to_string(column.max) + "\"/>\n";
            }
            break;
        case XmlType::Code:
            for (std::string_view value : column.values)
                facets += inner + "<xs:enumeration value=\"" + std::string(value) + "\"/>\n";
            break;
        case XmlType::Text:
            if (column.exactChars) {
                facets += inner + "<xs:length value=\"" + std::to_string(column.exactChars) + "\"/>\n";
            } else {
                facets += inner + "<xs:minLength value=\"1\"/>\n";
                if (column.maxChars) facets += inner + "<xs:maxLength value=\"" + std::to_string(column.maxChars) + "\"/>\n";
            }
            if (std::string p = pattern(column); !p.empty()) {
                std::string escaped;
                AppendEscaped(escaped, p);
                facets += inner + "<xs:pattern value=\"" + escaped + "\"/>\n";
            }
            break;
    }
    return indent + "<xs:simpleType>\n" + indent + " <xs:restriction base=\"" + base + "\">\n" + facets + indent +
           " </xs:restriction>\n" + indent + "</xs:simpleType>\n";
}

// The element declarations of the items at one level (per file or per record), in column order.
void items(std::string& out, const FormTable& form, bool perFile, const std::string& indent) {
    for (int number = 1; number <= form.fieldCount(); ++number) {
        const Column& column = form.column(number);
        const conv::DateGroup* date = nullptr;
        for (const auto& d : form.dates)
            if (conv::DateColumn(d) == number) date = &d;
        if (column.perFile != perFile) continue;
        if (date) {
            out += indent + "<xs:element name=\"" + form.element(number) + "\" type=\"" +
                   (date->day ? "xs:date" : date->month ? "xs:gYearMonth" : "xs:gYear") + "\"" + (date->required ? "" : " minOccurs=\"0\"") +
                   ">\n";
            documentation(out, date->caption, indent + "  ");
            out += indent + "</xs:element>\n";
            continue;
        }
        if (column.role != Role::Item) continue;
        out += indent + "<xs:element name=\"" + form.element(number) + "\"" +
               (column.required ? "" : " minOccurs=\"0\"") + ">\n";
        documentation(out, column.caption, indent + "  ");
        out += simpleType(column, indent + "  ");
        out += indent + "</xs:element>\n";
    }
}

// The preview of a certificate: every field of the form's layout, checked against the form's table.
class SheetWriter {
  public:
    explicit SheetWriter(const FormTable& form) : m_form(form), m_layout(conv::FormLayoutOf(form)) {}

    std::string write() {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out += "<!-- Generated from the form table and layout of the converter engine: do not edit. -->\n";
        out += "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" xmlns:k=\"" +
               std::string(kKyotsuNamespace) + "\" exclude-result-prefixes=\"k\">\n";
        out += PreviewSheet::output();
        out += " <xsl:template match=\"/k:" + std::string(m_form.root) + "\">\n";
        out += "<html lang=\"ja\">" + PreviewSheet::head(m_form.title) + "<body>\n";
        m_inRecord = !m_layout.wholeFile;
        out += m_inRecord ? "<xsl:for-each select=\"k:" + m_form.recordElement() + "\">\n" : "<xsl:for-each select=\".\">\n";
        out += "<div class=\"sheet\">\n" + title();
        out += "<div class=\"top\">" + rowsTable(m_layout.heading) + "<div class=\"box\"><h2>" +
               m_layout.issuerCaption + "</h2>" + rowsTable(m_layout.issuer) + "</div></div>\n";
        for (const conv::Section& section : m_layout.sections) out += box(section);
        out += "</div>\n</xsl:for-each>\n</body></html>\n </xsl:template>\n";
        out += PreviewSheet::templates();
        out += "</xsl:stylesheet>\n";
        checkEveryItemShown();
        return out;
    }

  private:
    const conv::DateGroup* dateAt(int column) const {
        for (const auto& date : m_form.dates)
            if (conv::DateColumn(date) == column) return &date;
        return nullptr;
    }

    // The item's element seen from the sheet or the record at hand: the file's items stand beside
    // the records.
    std::string path(int column) const {
        const std::string element = "k:" + m_form.element(column);
        if (m_form.column(column).perFile) return (m_inRecord ? "../" : "") + element;
        return m_inRecord ? element : "k:" + m_form.recordElement() + "/" + element;
    }

    std::string label(const Field& field) const { return conv::FieldLabel(m_form, field); }

    [[noreturn]] void fault(const Field& field, const std::string& what) const {
        throw std::logic_error(std::string(m_form.root) + " column " + std::to_string(field.column) + ": " + what);
    }

    // The cell of a value, written the way the form writes it.
    std::string cell(const Field& field) {
        if (field.column < 1 || field.column > m_form.fieldCount()) fault(field, "no such column");
        const Column& column = m_form.column(field.column);
        const conv::DateGroup* date = dateAt(field.column);
        if (!date && column.role != Role::Item) fault(field, "not written to the XML");
        if (!m_shown.insert(field.column).second) fault(field, "shown twice");
        if (!m_inRecord && !column.perFile) fault(field, "an item of each record outside the records' table");
        const std::string p = path(field.column);
        auto call = [&](const char* name, const std::string& more = "") {
            return "<xsl:call-template name=\"" + std::string(name) + "\"><xsl:with-param name=\"v\" select=\"" + p +
                   "\"/>" + more + "</xsl:call-template>";
        };
        if ((field.shown == Shown::Date) != (date != nullptr)) fault(field, "a date is shown as a date");
        switch (field.shown) {
            case Shown::Text:
            case Shown::Number:
                if (field.shown == Shown::Number && column.xml != XmlType::Integer) fault(field, "not a number");
                return "<td class=\"" + std::string(field.shown == Shown::Number ? "n" : "t") +
                       "\"><xsl:value-of select=\"" + p + "\"/></td>";
            case Shown::Amount:
                if (column.xml != XmlType::Integer) fault(field, "not an amount");
                return "<td class=\"n\">" + call(PreviewSheet::kYen) + "</td>";
            case Shown::Term:
                if (column.exactChars != 3) fault(field, "not a term");
                return "<td>" + call(PreviewSheet::kTerm) + "</td>";
            case Shown::Date:
                return "<td class=\"d\">" + call(date->era ? PreviewSheet::kEraDate : PreviewSheet::kGregorianDate) + "</td>";
            case Shown::Year:
                if (column.xml != XmlType::Year) fault(field, "not a year");
                return "<td class=\"d\">" + call(PreviewSheet::kGregorianDate) + "</td>";
            case Shown::Phone:
                if (!column.phone) fault(field, "not a telephone number");
                return "<td>" + call(PreviewSheet::kPhone) + "</td>";
            case Shown::Check: {
                const auto& values = column.values;
                if (std::find(values.begin(), values.end(), std::string_view(field.on)) == values.end())
                    fault(field, "no such code to tick");
                return "<td class=\"c\">" + call(PreviewSheet::kCheck, "<xsl:with-param name=\"on\" select=\"'" +
                                                                         std::string(field.on) + "'\"/>") +
                       "</td>";
            }
            case Shown::Code: {
                if (column.xml != XmlType::Code || field.names.size() != column.values.size())
                    fault(field, "a name for every code");
                std::string out = "<td><xsl:choose>";
                for (std::size_t i = 0; i < field.names.size(); ++i)
                    out += "<xsl:when test=\"" + p + " = '" + std::string(column.values[i]) + "'\">" +
                           std::string(field.names[i]) + "</xsl:when>";
                return out + "<xsl:otherwise><xsl:value-of select=\"" + p + "\"/></xsl:otherwise></xsl:choose></td>";
            }
        }
        fault(field, "no way to show it");
    }

    std::string rowsTable(const std::vector<Field>& fields) {
        std::string out = "<table class=\"rows\">";
        for (const Field& field : fields) out += "<tr><th>" + label(field) + "</th>" + cell(field) + "</tr>";
        return out + "</table>";
    }

    // Whether any of the fields holds a value in the certificate.
    std::string anyGiven(const std::vector<Field>& fields) const {
        std::string test;
        for (const Field& field : fields) {
            if (field.column == 0) continue;
            if (!test.empty()) test += " | ";
            test += path(field.column);
        }
        return test;
    }

    std::string title() {
        if (!m_layout.titleColumn) return "<h1>" + std::string(m_form.title) + "</h1>\n";
        if (m_form.column(m_layout.titleColumn).role != Role::Item || !m_shown.insert(m_layout.titleColumn).second)
            throw std::logic_error(std::string(m_form.root) + ": the title is an item of its own");
        const std::string p = path(m_layout.titleColumn);
        return "<h1><xsl:choose><xsl:when test=\"string(" + p + ") != ''\"><xsl:value-of select=\"" + p +
               "\"/></xsl:when><xsl:otherwise>" + m_form.title + "</xsl:otherwise></xsl:choose></h1>\n";
    }

    std::string box(const conv::Section& section) {
        std::vector<Field> all = section.rows;
        for (const conv::Line& line : section.lines) all.insert(all.end(), line.cells.begin(), line.cells.end());
        std::string body;
        if (section.lines.empty()) {
            body = rowsTable(section.rows);
        } else if (section.headings.empty()) {
            if (section.everyRecord) throw std::logic_error(std::string(m_form.root) + ": records without headings");
            body = "<table class=\"pairs\">";
            for (const conv::Line& line : section.lines) {
                body += "<xsl:if test=\"" + anyGiven(line.cells) + "\"><tr>";
                if (line.label) body += "<th>" + std::string(line.label) + "</th>";
                for (const Field& field : line.cells) body += "<th>" + label(field) + "</th>" + cell(field);
                body += "</tr></xsl:if>";
            }
            body += "</table>";
        } else {
            body = std::string("<table class=\"grid") + (section.wide ? " wide" : "") + "\"><tr>";
            for (const char* heading : section.headings) body += "<th>" + std::string(heading) + "</th>";
            body += "</tr>";
            if (section.everyRecord) {
                if (!m_layout.wholeFile) throw std::logic_error(std::string(m_form.root) + ": records on a record's sheet");
                body += "<xsl:for-each select=\"k:" + m_form.recordElement() + "\">";
                m_inRecord = true;
            }
            for (const conv::Line& line : section.lines) {
                if (line.cells.size() + (line.label ? 1 : 0) != section.headings.size())
                    throw std::logic_error(std::string(m_form.root) + ": a cell for every heading of " + section.caption);
                body += "<xsl:if test=\"" + anyGiven(line.cells) + "\"><tr>";
                if (line.label) body += "<th>" + std::string(line.label) + "</th>";
                for (const Field& field : line.cells) body += field.column ? cell(field) : "<td></td>";
                body += "</tr></xsl:if>";
            }
            if (section.everyRecord) {
                body += "</xsl:for-each>";
                m_inRecord = false;
            }
            body += "</table>";
        }
        return "<div class=\"box\"><h2>" + std::string(section.caption) + "</h2><xsl:choose><xsl:when test=\"" +
               anyGiven(all) + "\">" + body +
               "</xsl:when><xsl:otherwise><div class=\"blank\"></div></xsl:otherwise></xsl:choose></div>\n";
    }

    // Every item the XML holds stands somewhere on the form.
    void checkEveryItemShown() const {
        for (int number = 1; number <= m_form.fieldCount(); ++number) {
            bool written = m_form.column(number).role == Role::Item || dateAt(number) != nullptr;
            if (written && !m_shown.count(number))
                throw std::logic_error(std::string(m_form.root) + " column " + std::to_string(number) +
                                       ": not on the form's layout");
        }
    }

    const FormTable& m_form;
    const conv::FormLayout& m_layout;
    std::set<int> m_shown;
    bool m_inRecord = true;
};

}  // namespace

std::string ZqCFormSchemaWriter::schema(const FormTable& form) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<!-- Generated from the form table of the converter engine: do not edit. -->\n";
    out += "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"" + std::string(kKyotsuNamespace) +
           "\" targetNamespace=\"" + kKyotsuNamespace + "\" elementFormDefault=\"qualified\">\n";
    out += " <xs:element name=\"" + std::string(form.root) + "\">\n";
    documentation(out, form.title, "  ");
    out += "  <xs:complexType>\n   <xs:sequence>\n";
    items(out, form, true, "    ");
    int limit = (form.groupingColumn() || !form.groupBy.empty()) && form.groupLimit ? form.groupLimit : 1;
    out += "    <xs:element name=\"" + form.recordElement() + "\" maxOccurs=\"" + std::to_string(limit) + "\">\n";
    out += "     <xs:complexType>\n      <xs:sequence>\n";
    items(out, form, false, "       ");
    out += "      </xs:sequence>\n     </xs:complexType>\n    </xs:element>\n";
    out += "    <xs:any namespace=\"" + std::string(kDsigNamespace) +
           "\" processContents=\"lax\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>\n";
    out += "   </xs:sequence>\n";
    out += "   <xs:attribute name=\"VR\" type=\"xs:string\" use=\"required\" fixed=\"" + std::string(form.vr) + "\"/>\n";
    out += "   <xs:attribute name=\"id\" type=\"xs:ID\" use=\"required\"/>\n";
    out += "   <xs:attribute name=\"page\" type=\"xs:positiveInteger\" use=\"required\"/>\n";
    out += "   <xs:attribute name=\"sakuseiDay\" type=\"xs:date\" use=\"required\"/>\n";
    out += "   <xs:attribute name=\"sakuseiNM\" use=\"required\">\n";
    out += "    <xs:simpleType><xs:restriction base=\"xs:string\"><xs:maxLength value=\"100\"/></xs:restriction></xs:simpleType>\n";
    out += "   </xs:attribute>\n";
    out += "   <xs:attribute name=\"softNM\" use=\"required\">\n";
    out += "    <xs:simpleType><xs:restriction base=\"xs:string\"><xs:minLength value=\"1\"/><xs:maxLength value=\"30\"/></xs:restriction></xs:simpleType>\n";
    out += "   </xs:attribute>\n";
    out += "  </xs:complexType>\n </xs:element>\n</xs:schema>\n";
    return out;
}

std::string ZqCFormSchemaWriter::stylesheet(const FormTable& form) { return SheetWriter(form).write(); }

std::string ZqCFormSchemaWriter::catalogueLine(const FormTable& form) {
    return std::string(form.root) + "," + form.vr + ",./property/" + form.stylesheetFile() + ",./property/" +
           form.schemaFile();
}

std::string ZqCFormSchemaWriter::mergeCatalogue(const std::string& catalogue) {
    std::set<std::string> ours;
    for (const FormTable* form : conv::AllForms()) ours.insert(std::string(form->root) + "," + form->vr + ",");
    std::string out;
    std::istringstream in(catalogue);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool mine = false;
        for (const auto& start : ours) mine = mine || line.rfind(start, 0) == 0;
        if (!mine) out += line + "\n";
    }
    for (const FormTable* form : conv::AllForms()) out += catalogueLine(*form) + "\n";
    return out;
}
