// The value templates every preview stylesheet shares write values as the forms write them: dates in
// the era of the day across the era changes, yen with separators and a loss marked, terms for life.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <string>

#include "utility/PreviewSheet.h"

namespace {

// The text the named template writes for the value.
std::string written(const char* name, const std::string& value) {
    // The named template is called on the root element v, and the shared templates are appended
    // after it inside the same stylesheet. Text output means the result is the bare string the
    // template writes.
    const std::string sheet =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
        " <xsl:output method=\"text\" encoding=\"UTF-8\"/>\n"
        " <xsl:template match=\"/v\"><xsl:call-template name=\"" +
        std::string(name) + "\"/></xsl:template>\n" + PreviewSheet::templates() + "</xsl:stylesheet>\n";
    // The value is placed as raw XML, so a case can pass child elements such as era or tel1 as
    // well as plain text.
    const std::string input = "<v>" + value + "</v>";
    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    xmlDocPtr sheetDoc =
        xmlReadMemory(sheet.data(), static_cast<int>(sheet.size()), "sheet.xsl", nullptr, XML_PARSE_NONET);
    // The stylesheet takes over sheetDoc and frees it in xsltFreeStylesheet, so sheetDoc is not
    // freed on its own below.
    xsltStylesheetPtr style = xsltParseStylesheetDoc(sheetDoc);
    EXPECT_NE(style, nullptr);
    // A sheet that does not parse fails the test through the check above, and this returns a text
    // that matches no expected value.
    if (!style) return "(no stylesheet)";
    xmlDocPtr doc =
        xmlReadMemory(input.data(), static_cast<int>(input.size()), "value.xml", nullptr, XML_PARSE_NONET);
    xmlDocPtr result = xsltApplyStylesheet(style, doc, nullptr);
    xmlChar* text = nullptr;
    int length = 0;
    xsltSaveResultToString(&text, &length, result, style);
    // A null result string gives an empty output, which is what the cases with empty values
    // expect.
    std::string out =
        text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)) : "";
    xmlFree(text);
    xmlFreeDoc(result);
    xmlFreeDoc(doc);
    xsltFreeStylesheet(style);
    // The templates' own line breaks are not part of the value.
    std::string compact;
    // Every space is dropped as well as every line break, so an expected value can never contain a
    // space.
    for (char c : out)
        if (c != '\n' && c != ' ') compact += c;
    return compact;
}

// One template call: the template's name constant, the content of the v element and the text it
// must write.
struct Case {
    const char* name;
    std::string value;
    std::string expected;
};

TEST(PreviewSheet, ValuesAreWrittenAsTheFormsWriteThem) {
    // The era dates test both sides of each era change, such as 30 April and 1 May 2019. Year 1 of
    // an era is written 元年. A bare year takes the era of 31 December, so 2019 is 令和元年. A bare
    // year-month takes the era of its last day, so 2019-04 stays in 平成. A yen loss is written with
    // △ before the digits, a term of 999 is 終身, and check value 1 gives ✓ while 2 gives nothing.
    const Case cases[] = {
        {PreviewSheet::kEraDate, "2024-10-15", "令和6年10月15日"},
        {PreviewSheet::kEraDate, "2019-05-01", "令和元年5月1日"},
        {PreviewSheet::kEraDate, "2019-04-30", "平成31年4月30日"},
        {PreviewSheet::kEraDate, "1989-01-08", "平成元年1月8日"},
        {PreviewSheet::kEraDate, "1989-01-07", "昭和64年1月7日"},
        {PreviewSheet::kEraDate, "1926-12-25", "昭和元年12月25日"},
        {PreviewSheet::kEraDate, "1912-07-30", "大正元年7月30日"},
        {PreviewSheet::kEraDate, "1900-01-01", "明治33年1月1日"},
        // A year or a year-month stands in the era of its last day.
        {PreviewSheet::kEraDate, "2019", "令和元年"},
        {PreviewSheet::kEraDate, "2019-04", "平成31年4月"},
        {PreviewSheet::kEraDate, "2019-05", "令和元年5月"},
        {PreviewSheet::kEraDate, "", ""},
        {PreviewSheet::kGregorianDate, "2024-10-05", "2024年10月5日"},
        {PreviewSheet::kGregorianDate, "2024-01", "2024年1月"},
        {PreviewSheet::kGregorianDate, "2024", "2024年"},
        {PreviewSheet::kEraParts, "<era>5</era><yy>1</yy><mm>05</mm><dd>1</dd>", "令和元年5月1日"},
        {PreviewSheet::kEraParts, "<era>4</era><yy>30</yy>", "平成30年"},
        {PreviewSheet::kYen, "120000", "120,000円"},
        {PreviewSheet::kYen, "0", "0円"},
        {PreviewSheet::kYen, "-1234567", "△1,234,567円"},
        {PreviewSheet::kYen, "999999999999999", "999,999,999,999,999円"},
        {PreviewSheet::kYen, "-999999999999999", "△999,999,999,999,999円"},
        {PreviewSheet::kYen, "", ""},
        {PreviewSheet::kTerm, "999", "終身"},
        {PreviewSheet::kTerm, "010", "10年"},
        {PreviewSheet::kTerm, "", ""},
        {PreviewSheet::kPhone, "(03)(1234)(5678)", "03-1234-5678"},
        {PreviewSheet::kPhoneParts, "<tel1>03</tel1><tel3>5678</tel3>", "03-5678"},
        {PreviewSheet::kCheck, "1", "✓"},
        {PreviewSheet::kCheck, "2", ""},
    };
    // The template name and the value are printed with each failure, so a broken case can be told
    // apart from the others.
    for (const Case& c : cases) EXPECT_EQ(written(c.name, c.value), c.expected) << c.name << " " << c.value;
}

TEST(PreviewSheet, ThePageIsOneFontOnA4SheetsAndLoadsNothing) {
    const std::string head = PreviewSheet::head("題");
    EXPECT_NE(head.find("font-family: \"Noto Sans CJK JP\", sans-serif"), std::string::npos);
    EXPECT_NE(head.find("size: A4"), std::string::npos);
    // With no url( and no @import in the head, the page loads nothing from outside itself.
    EXPECT_EQ(head.find("url("), std::string::npos);
    EXPECT_EQ(head.find("@import"), std::string::npos);
    // The output carries the about:legacy-compat doctype, which keeps the page in standards mode.
    EXPECT_NE(PreviewSheet::output().find("about:legacy-compat"), std::string::npos) << "standards mode";
}

}  // namespace
