#pragma once
// What every generated preview stylesheet shares, so that each form reads like its paper
// certificate in the same way: an HTML5 page of A4 sheets, one certificate to a sheet, in one
// Japanese font, with no script and nothing loaded from outside; and the named templates that write
// values as the forms do (era and Gregorian dates, yen amounts, terms, telephone numbers, check
// marks). All text is UTF-8.
#include <string>

class PreviewSheet {
  public:
    PreviewSheet() = delete;

    // The xsl:output element: HTML5 (standards mode, so that tables take the page's font).
    static std::string output();
    // The page's head: character set, title and the style sheet.
    static std::string head(const std::string& title);
    // The named templates below, to be placed at the stylesheet's top level.
    static std::string templates();

    // Template names. Each takes the value in the parameter "v" (default: the context node) and
    // writes nothing for an empty value.
    // xs:date, xs:gYearMonth or xs:gYear in the era of its last day: 令和6年10月15日, 令和元年5月.
    static constexpr const char* kEraDate = "era-date";
    // The same in the Gregorian calendar: 2024年10月15日.
    static constexpr const char* kGregorianDate = "gregorian-date";
    // An era code with year, month and day children (gen:era, gen:yy, gen:mm, gen:dd).
    static constexpr const char* kEraParts = "era-parts";
    // Yen with thousands separators; an amount below 0 is marked △ as the forms mark a loss.
    static constexpr const char* kYen = "yen";
    // A number of years; 999 is for life (終身).
    static constexpr const char* kTerm = "term";
    // "(03)(1234)(5678)" as 03-1234-5678.
    static constexpr const char* kPhone = "phone";
    // Parts of a telephone number (gen:tel1 to gen:tel3) joined by "-".
    static constexpr const char* kPhoneParts = "phone-parts";
    // A check mark where the value is the parameter "on".
    static constexpr const char* kCheck = "check";
};
