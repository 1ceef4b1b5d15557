#include "converter/ZqCFormSchemaWriter.h"

#include <set>
#include <sstream>

#include "converter/ZqCXmlWriter.h"
#include "utility/ServiceHost.h"

namespace {

using conv::Chars;
using conv::Column;
using conv::FormTable;
using conv::Role;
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

// Rows of the stylesheet's tables: a caption and the item's value.
void rows(std::string& out, const FormTable& form, bool perFile) {
    for (int number = 1; number <= form.fieldCount(); ++number) {
        const Column& column = form.column(number);
        const char* caption = column.caption;
        bool written = column.role == Role::Item;
        for (const auto& d : form.dates) {
            if (conv::DateColumn(d) == number) {
                caption = d.caption;
                written = true;
            }
        }
        if (!written || column.perFile != perFile) continue;
        out += "      <tr><th>" + std::string(caption) + "</th><td><xsl:value-of select=\"k:" + form.element(number) +
               "\"/></td></tr>\n";
    }
}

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

std::string ZqCFormSchemaWriter::stylesheet(const FormTable& form) {
    std::string title = form.title;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<!-- Generated from the form table of the converter engine: do not edit. -->\n";
    out += "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" xmlns:k=\"" +
           std::string(kKyotsuNamespace) + "\" exclude-result-prefixes=\"k\">\n";
    out += " <xsl:output method=\"html\" encoding=\"UTF-8\" indent=\"yes\"/>\n";
    out += " <xsl:template match=\"/k:" + std::string(form.root) + "\">\n";
    out += "  <html>\n   <head>\n    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n";
    out += "    <title>" + title + "</title>\n   </head>\n   <body>\n    <h1>" + title + "</h1>\n";
    out += "    <table border=\"1\">\n";
    rows(out, form, true);
    out += "      <tr><th>作成日</th><td><xsl:value-of select=\"@sakuseiDay\"/></td></tr>\n";
    out += "      <tr><th>作成者名</th><td><xsl:value-of select=\"@sakuseiNM\"/></td></tr>\n";
    out += "      <tr><th>作成ソフト名</th><td><xsl:value-of select=\"@softNM\"/></td></tr>\n";
    out += "    </table>\n";
    out += "    <xsl:for-each select=\"k:" + form.recordElement() + "\">\n";
    out += "     <h2>" + title + " <xsl:value-of select=\"position()\"/></h2>\n";
    out += "     <table border=\"1\">\n";
    rows(out, form, false);
    out += "     </table>\n    </xsl:for-each>\n   </body>\n  </html>\n </xsl:template>\n</xsl:stylesheet>\n";
    return out;
}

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
