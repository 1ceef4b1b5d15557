/*
 * Supplies the shared parts of the XSLT stylesheets that render certificates as HTML preview
 * sheets: the output declaration, the page head with its style, and named templates for dates,
 * amounts, terms, phone numbers and check marks. The era templates are generated from EraTable on
 * each call, so their names and start dates follow the table. A caller places output() and
 * templates() at the stylesheet's top level and head() in the page it writes.
 */
#include "utility/PreviewSheet.h"

#include <algorithm>
#include <vector>

#include "platform/Cp932.h"
#include "utility/EraTable.h"

namespace {

// One sheet of A4 per certificate, on screen and on paper; a box per section of the form.
constexpr const char* kStyle =
    "@page { size: A4; margin: 0; }\n"
    "* { box-sizing: border-box; }\n"
    "html, body, table, th, td, h1, h2, div { font-family: \"Noto Sans CJK JP\", sans-serif; }\n"
    "body { margin: 0; font-size: 9pt; line-height: 1.15; color: #000; background: #fff; }\n"
    ".sheet { width: 210mm; min-height: 297mm; padding: 6mm 10mm; break-after: page; page-break-after: "
    "always; }\n"
    ".sheet:last-child { break-after: auto; page-break-after: auto; }\n"
    "@media screen { body { background: #777; padding: 1px 0; }"
    " .sheet { background: #fff; margin: 6mm auto; box-shadow: 0 0 2mm #333; } }\n"
    "@media print { .sheet { min-height: 0; } }\n"
    "h1 { font-size: 14pt; text-align: center; letter-spacing: .15em; margin: 0 0 2mm; padding-bottom: 1mm;"
    " border-bottom: .8mm double #000; }\n"
    ".top { display: flex; gap: 4mm; align-items: flex-start; margin-bottom: 1mm; }\n"
    ".top > * { flex: 1 1 0; }\n"
    ".top > .box { margin-top: 0; }\n"
    ".box { border: .3mm solid #000; margin-top: 1.2mm; break-inside: avoid; page-break-inside: avoid; }\n"
    ".box > h2 { font-size: 8.5pt; margin: 0; padding: .1mm 2mm; border-bottom: .3mm solid #000;"
    " background: #e8e8e8; }\n"
    ".box > .blank { height: 5mm; }\n"
    "table { border-collapse: collapse; width: 100%; font-size: inherit; }\n"
    ".box > table { border-style: hidden; }\n"
    "th, td { border: .2mm solid #000; padding: .2mm 1.5mm; vertical-align: top; text-align: left; }\n"
    "th { font-weight: normal; background: #f3f3f3; }\n"
    // Every cell holds at least one line, so that a row left empty is as high as a filled one.
    "th::before, td::before { content: \"\\200B\"; }\n"
    "table.rows th { width: 40%; }\n"
    "table.grid th { text-align: center; vertical-align: middle; }\n"
    "table.grid th, table.grid td { padding: .1mm .8mm; font-size: 7.5pt; }\n"
    // A table with more columns than the sheet holds at that size: its values stand whole on one
    // line in columns as wide as the value or six characters (room for their headings), so that
    // its texts have the rest and wrap a few words to a line rather than a character to a line.
    "table.wide th, table.wide td { padding: .1mm .5mm; font-size: 7pt; }\n"
    "table.wide td:not(.t) { width: 6em; white-space: nowrap; }\n"
    "td.n { text-align: right; white-space: nowrap; }\n"
    "td.c { text-align: center; }\n"
    // A date reads as one word: it moves to a line of its own rather than breaking inside.
    "td.d { white-space: nowrap; }\n"
    "td.t { white-space: pre-wrap; overflow-wrap: anywhere; }\n";

// Era names are held as CP932, while the stylesheet is UTF-8 text.
std::string utf8(const std::string& cp932) {
    return platform::Cp932::toUtf8(cp932);
}

// Eras from the latest back, as dates to compare with (yyyymmdd).
struct Era {
    std::string name;  // UTF-8
    int startYear;
    // The start as yyyymmdd: 2019, 5, 1 gives 20190501, so dates compare as plain numbers.
    long start;
};

// The blank row, number 0, is left out. Sorting by start overrides the map's name order, giving
// 令和, 平成, 昭和, 大正, 明治.
std::vector<Era> erasLatestFirst() {
    std::vector<Era> eras;
    for (const auto& [name, info] : EraTable::rows())
        if (info.number != 0)
            eras.push_back({utf8(name), info.startYear,
                            info.startYear * 10000L + info.startMonth * 100L + info.startDay});
    std::sort(eras.begin(), eras.end(), [](const Era& a, const Era& b) { return a.start > b.start; });
    return eras;
}

// "元" for the first year of an era, as the forms write it.
const char* const kEraYear =
    " <xsl:template name=\"era-year\">\n"
    "  <xsl:param name=\"name\"/><xsl:param name=\"n\"/>\n"
    "  <xsl:value-of select=\"$name\"/><xsl:choose><xsl:when test=\"$n = 1\">元</xsl:when>"
    "<xsl:otherwise><xsl:value-of select=\"$n\"/></xsl:otherwise></xsl:choose><xsl:text>年</xsl:text>\n"
    " </xsl:template>\n";

// Reads a yyyy-mm-dd value: the year from characters 1-4, the month from 6-7 and the day from
// 9-10. A missing part reads as NaN, which fails every >= test. For example, 1989-01-07 keys as
// 19890107, below 平成's 19890108, so it is 昭和 year 1989 - 1925 = 64: 昭和64年1月7日. A bare 2019 keys as
// 20191231 and reads 令和元年.
std::string eraDateTemplate() {
    std::string out =
        " <xsl:template name=\"era-date\">\n"
        "  <xsl:param name=\"v\" select=\".\"/>\n"
        "  <xsl:if test=\"string($v) != ''\">\n"
        "   <xsl:variable name=\"y\" select=\"number(substring($v, 1, 4))\"/>\n"
        "   <xsl:variable name=\"m\" select=\"number(substring($v, 6, 2))\"/>\n"
        "   <xsl:variable name=\"d\" select=\"number(substring($v, 9, 2))\"/>\n"
        // A year or a year-month stands in the era of its last day.
        "   <xsl:variable name=\"mk\"><xsl:choose><xsl:when test=\"$m &gt;= 1\"><xsl:value-of select=\"$m\"/>"
        "</xsl:when><xsl:otherwise>12</xsl:otherwise></xsl:choose></xsl:variable>\n"
        "   <xsl:variable name=\"dk\"><xsl:choose><xsl:when test=\"$d &gt;= 1\"><xsl:value-of select=\"$d\"/>"
        "</xsl:when><xsl:otherwise>31</xsl:otherwise></xsl:choose></xsl:variable>\n"
        "   <xsl:variable name=\"key\" select=\"$y * 10000 + $mk * 100 + $dk\"/>\n"
        "   <xsl:choose>\n";
    // The first when whose start the key reaches wins, which is why the eras run newest first. A
    // date before every era falls to otherwise and prints its Gregorian year.
    for (const Era& era : erasLatestFirst()) {
        out += "    <xsl:when test=\"$key &gt;= " + std::to_string(era.start) +
               "\"><xsl:call-template name=\"era-year\"><xsl:with-param name=\"name\">" + era.name +
               "</xsl:with-param><xsl:with-param name=\"n\" select=\"$y - " +
               std::to_string(era.startYear - 1) + "\"/></xsl:call-template></xsl:when>\n";
    }
    out +=
        "    <xsl:otherwise><xsl:value-of select=\"$y\"/><xsl:text>年</xsl:text></xsl:otherwise>\n"
        "   </xsl:choose>\n"
        "   <xsl:if test=\"$m &gt;= 1\"><xsl:value-of select=\"$m\"/><xsl:text>月</xsl:text></xsl:if>\n"
        "   <xsl:if test=\"$d &gt;= 1\"><xsl:value-of select=\"$d\"/><xsl:text>日</xsl:text></xsl:if>\n"
        "  </xsl:if>\n"
        " </xsl:template>\n";
    return out;
}

// For each element of $v that has children, takes the era name from its era child's number and
// writes the yy child as the year, then mm and dd when present. number() drops leading zeros, so
// era 5, yy 01, mm 05 prints 令和元年5月. An era number with no row leaves the name empty.
std::string eraPartsTemplate() {
    std::string out =
        " <xsl:template name=\"era-parts\">\n"
        "  <xsl:param name=\"v\" select=\".\"/>\n"
        "  <xsl:for-each select=\"$v[*]\">\n"
        "   <xsl:variable name=\"name\"><xsl:choose>\n";
    for (const auto& [name, info] : EraTable::rows())
        if (info.number != 0)
            out += "    <xsl:when test=\"*[local-name() = 'era'] = " + std::to_string(info.number) + "\">" +
                   utf8(name) + "</xsl:when>\n";
    out +=
        "   </xsl:choose></xsl:variable>\n"
        "   <xsl:call-template name=\"era-year\"><xsl:with-param name=\"name\" select=\"$name\"/>"
        "<xsl:with-param name=\"n\" select=\"number(*[local-name() = 'yy'])\"/></xsl:call-template>\n"
        "   <xsl:for-each select=\"*[local-name() = 'mm']\"><xsl:value-of select=\"number(.)\"/>"
        "<xsl:text>月</xsl:text></xsl:for-each>\n"
        "   <xsl:for-each select=\"*[local-name() = 'dd']\"><xsl:value-of select=\"number(.)\"/>"
        "<xsl:text>日</xsl:text></xsl:for-each>\n"
        "  </xsl:for-each>\n"
        " </xsl:template>\n";
    return out;
}

// gregorian-date reads the same yyyy-mm-dd layout without eras. yen writes a negative amount with
// △ in place of the minus sign, so -1234 gives △1,234円. term writes 999 as 終身. phone turns
// parentheses into hyphens, so (012)345 gives 012-345. check writes ✓ when the value equals on,
// which is '1' by default.
const char* const kOtherTemplates =
    " <xsl:template name=\"gregorian-date\">\n"
    "  <xsl:param name=\"v\" select=\".\"/>\n"
    "  <xsl:if test=\"string($v) != ''\">\n"
    "   <xsl:value-of select=\"number(substring($v, 1, 4))\"/><xsl:text>年</xsl:text>\n"
    "   <xsl:if test=\"number(substring($v, 6, 2)) &gt;= 1\"><xsl:value-of select=\"number(substring($v, 6, "
    "2))\"/>"
    "<xsl:text>月</xsl:text></xsl:if>\n"
    "   <xsl:if test=\"number(substring($v, 9, 2)) &gt;= 1\"><xsl:value-of select=\"number(substring($v, 9, "
    "2))\"/>"
    "<xsl:text>日</xsl:text></xsl:if>\n"
    "  </xsl:if>\n"
    " </xsl:template>\n"
    " <xsl:template name=\"yen\">\n"
    "  <xsl:param name=\"v\" select=\".\"/>\n"
    "  <xsl:if test=\"string($v) != ''\">\n"
    "   <xsl:choose>\n"
    "    <xsl:when test=\"number($v) &lt; 0\"><xsl:text>△</xsl:text>"
    "<xsl:value-of select=\"format-number(-number($v), '#,##0')\"/></xsl:when>\n"
    "    <xsl:otherwise><xsl:value-of select=\"format-number(number($v), '#,##0')\"/></xsl:otherwise>\n"
    "   </xsl:choose>\n"
    "   <xsl:text>円</xsl:text>\n"
    "  </xsl:if>\n"
    " </xsl:template>\n"
    " <xsl:template name=\"term\">\n"
    "  <xsl:param name=\"v\" select=\".\"/>\n"
    "  <xsl:choose>\n"
    "   <xsl:when test=\"string($v) = ''\"/>\n"
    "   <xsl:when test=\"number($v) = 999\"><xsl:text>終身</xsl:text></xsl:when>\n"
    "   <xsl:otherwise><xsl:value-of select=\"number($v)\"/><xsl:text>年</xsl:text></xsl:otherwise>\n"
    "  </xsl:choose>\n"
    " </xsl:template>\n"
    " <xsl:template name=\"phone\">\n"
    "  <xsl:param name=\"v\" select=\".\"/>\n"
    "  <xsl:variable name=\"s\" select=\"normalize-space(translate(string($v), '()', '  '))\"/>\n"
    "  <xsl:value-of select=\"translate($s, ' ', '-')\"/>\n"
    " </xsl:template>\n"
    " <xsl:template name=\"phone-parts\">\n"
    "  <xsl:param name=\"v\" select=\".\"/>\n"
    "  <xsl:for-each select=\"$v/*\"><xsl:if test=\"position() &gt; 1\"><xsl:text>-</xsl:text></xsl:if>"
    "<xsl:value-of select=\".\"/></xsl:for-each>\n"
    " </xsl:template>\n"
    " <xsl:template name=\"check\">\n"
    "  <xsl:param name=\"v\" select=\".\"/><xsl:param name=\"on\" select=\"'1'\"/>\n"
    "  <xsl:if test=\"string($v) = $on\"><xsl:text>✓</xsl:text></xsl:if>\n"
    " </xsl:template>\n";

}  // namespace

// The legacy-compat system id is the doctype HTML accepts from generators that cannot write a bare
// <!DOCTYPE html>, so the page renders in standards mode.
std::string PreviewSheet::output() {
    return " <xsl:output method=\"html\" encoding=\"UTF-8\" indent=\"no\" "
           "doctype-system=\"about:legacy-compat\"/>\n";
}

// The title is inserted as given; the meta tag declares the same UTF-8 encoding as output().
std::string PreviewSheet::head(const std::string& title) {
    return "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/><title>" + title +
           "</title><style>\n" + kStyle + "</style></head>\n";
}

// era-date and era-parts both call era-year, so all four parts must go into the same stylesheet.
std::string PreviewSheet::templates() {
    return kEraYear + eraDateTemplate() + eraPartsTemplate() + kOtherTemplates;
}
