/*
 * Tests the era table and the ZqCUtil helpers built on it. These convert era number and year to
 * Gregorian years and eight-digit dates, order and compare era dates, join hyphenated items, and
 * check the tax-year windows read from items 748 and 749. Era numbers 1 (明治) to 5 (令和) find rows,
 * 0 finds a blank row, and a Gregorian year is the era's start year plus the era year minus one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "platform/Cp932.h"
#include "utility/EraTable.h"
#include "utility/ZqCUtil.h"

namespace {

// Builds a calendar day so that era boundaries can be stepped by whole days across month and year
// ends.
std::chrono::sys_days dayOf(int year, int month, int day) {
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(day)};
}

}  // namespace

// The table iterates in key order: the empty name first, then the names by their CP932 bytes, not
// by era number, so walking it does not give time order.
TEST(EraTable, WalksTheBlankRowFirstAndTheNamesInByteOrder) {
    std::vector<std::string> names;
    for (const auto& row : EraTable::rows()) names.push_back(row.first);
    EXPECT_EQ(names, (std::vector<std::string>{"", "昭和"_mb, "大正"_mb, "平成"_mb, "明治"_mb, "令和"_mb}));
    EXPECT_EQ(EraTable::rows().at("").number, 0);
    EXPECT_EQ(EraTable::rows().at("").startYear, 0);
}

// The era combo box lists the eras down from the row count minus one; every era ends the day
// before the next begins, and only the newest has no end.
TEST(EraTable, NumbersTheErasWithoutGapsAndChainsTheirDates) {
    std::vector<EraInfo> eras;
    for (const auto& row : EraTable::rows()) {
        if (!row.first.empty()) eras.push_back(row.second);
    }
    std::sort(eras.begin(), eras.end(),
              [](const EraInfo& a, const EraInfo& b) { return a.number < b.number; });
    // Every row but the blank one is an era, so the count must be the table size minus one.
    ASSERT_EQ(eras.size(), EraTable::rows().size() - 1);
    for (std::size_t i = 0; i < eras.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(eras[i].number, static_cast<int>(i) + 1);
        if (i + 1 == eras.size()) {
            EXPECT_EQ(eras[i].endYear, 0);
            EXPECT_EQ(eras[i].endMonth, 0);
            EXPECT_EQ(eras[i].endDay, 0);
        } else {
            const EraInfo& next = eras[i + 1];
            // An era's last day plus one must be the next era's first: 昭和 ends on 1989-01-07, so
            // 平成 starts on 1989-01-08, matching the start day of 8 checked below.
            EXPECT_EQ(dayOf(eras[i].endYear, eras[i].endMonth, eras[i].endDay) + std::chrono::days{1},
                      dayOf(next.startYear, next.startMonth, next.startDay));
        }
    }
    EXPECT_EQ(dayOf(eras[0].startYear, eras[0].startMonth, eras[0].startDay), dayOf(1868, 1, 1));
    EXPECT_EQ(EraTable::rows().at("平成"_mb).startDay, 8);
    EXPECT_EQ(EraTable::rows().at("令和"_mb).startMonth, 5);
}

// Leading blanks, a plus sign and leading zeros are accepted and trailing text is ignored.
// Unreadable text reads as 0, the blank row; only 6, -1 and text too large in either sign give
// null.
TEST(EraTable, FindsRowsByNumberAsAtoiReadsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "明治"},
        {"2", "大正"},
        {"3", "昭和"},
        {"4", "平成"},
        {"5", "令和"},
        {" 4", "平成"},
        {"+5", "令和"},
        {"05", "令和"},
        {"4x", "平成"},
        // reads as 0: the blank row
        {"", ""},
        {"0", ""},
        {"abc", ""},
        {"-0", ""},
    };
    for (const auto& [text, name] : cases) {
        SCOPED_TRACE(text);
        const EraTable::Row* row = EraTable::findByNumber(text);
        ASSERT_NE(row, nullptr);
        // The expected names are UTF-8 literals, so they are converted to CP932 to compare with
        // the table's keys.
        EXPECT_EQ(row->first, platform::Cp932::fromUtf8(name));
    }
    for (const char* text : {"6", "-1", "99999999999999999999", "-99999999999999999999"}) {
        EXPECT_EQ(EraTable::findByNumber(text), nullptr) << text;
    }
}

// 平成 31 gives 1989 + 31 - 1 = 2019, and an era's last year equals the next era's first. The blank
// row starts at 0, so year 10 gives 9, written as 0009. 令和 99999 gives 2019 + 99998 = 102017, kept
// whole.
TEST(ZqCUtilEra, ConvertsEraYearsToGregorianYears) {
    struct Case {
        const char* era;
        const char* year;
        const char* expected;
    };
    const Case cases[] = {
        {"1", "1", "1868"},
        {"1", "45", "1912"},
        {"2", "1", "1912"},
        {"2", "15", "1926"},
        {"3", "1", "1926"},
        {"3", "64", "1989"},
        {"4", "1", "1989"},
        {"4", "31", "2019"},
        {"5", "1", "2019"},
        {"5", "99", "2117"},
        // the blank row starts at year 0
        {"", "10", "0009"},
        {"0", "10", "0009"},
        // no row
        {"6", "1", ""},
        {"-1", "1", ""},
        // unreadable years read as 0
        {"4", "", "1988"},
        {"4", "x", "1988"},
        // a year the callers did not check is written whole
        {"5", "99999", "102017"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZqCUtil::ConvertEraYearToYear(c.era, c.year), c.expected) << c.era << " " << c.year;
    }
    // 2147485665 is 2147483647 + 2018, the largest 32-bit int taken as the year plus 令和's start
    // year minus one.
    EXPECT_EQ(ZqCUtil::ConvertEraYearToYear("5", "99999999999999999999"), "2147485665");
}

// 令和 6 gives 2019 + 6 - 1 = 2024; a missing key for either item throws std::out_of_range.
TEST(ZqCUtilEra, GetsTheYearFromTwoItems) {
    DataKeyMap items{{711, "5"}, {712, "6"}};
    EXPECT_EQ(ZqCUtil::GetYearFromEraItems(items, {711, 712}), "2024");
    EXPECT_THROW(ZqCUtil::GetYearFromEraItems(items, {711, 713}), std::out_of_range);
    EXPECT_THROW(ZqCUtil::GetYearFromEraItems(items, {710, 712}), std::out_of_range);
}

// The date is the four-digit year, then month and day, each left-padded with zeros to two
// characters. Longer texts stay whole, so month 123 and day 4 give 2025, 123, 04: 202512304.
TEST(ZqCUtilEra, ConvertsEraDatesToEightDigitDates) {
    struct Case {
        const char* era;
        const char* year;
        const char* month;
        const char* day;
        const char* expected;
    };
    const Case cases[] = {
        {"1", "1", "1", "1", "18680101"},
        {"1", "45", "7", "29", "19120729"},
        {"2", "1", "7", "30", "19120730"},
        {"2", "15", "12", "24", "19261224"},
        {"3", "1", "12", "25", "19261225"},
        {"3", "64", "1", "7", "19890107"},
        {"4", "1", "1", "8", "19890108"},
        {"4", "31", "4", "30", "20190430"},
        {"5", "1", "5", "1", "20190501"},
        {"5", "7", "12", "31", "20251231"},
        {"5", "7", "03", "09", "20250309"},
        // empty month and day pad to zeros, longer texts stay whole
        {"5", "7", "", "", "20250000"},
        {"5", "7", "123", "4", "202512304"},
        {"6", "1", "1", "1", ""},
    };
    for (const auto& c : cases) {
        DataKeyMap items{{1, c.era}, {2, c.year}, {3, c.month}, {4, c.day}};
        EXPECT_EQ(ZqCUtil::ConvertEraDateToDate(items, 1, 2, 3, 4), c.expected)
            << c.era << " " << c.year << " " << c.month << " " << c.day;
    }
}

// A missing era item throws, and so does a missing day under 平成. An era without a row returns
// empty even though its year, month and day items are absent.
TEST(ZqCUtilEra, DateConversionNeedsItsItemsOnlyWhenTheEraHasARow) {
    EXPECT_THROW(ZqCUtil::ConvertEraDateToDate({{2, "1"}, {3, "1"}, {4, "1"}}, 1, 2, 3, 4),
                 std::out_of_range);
    EXPECT_THROW(ZqCUtil::ConvertEraDateToDate({{1, "4"}, {2, "1"}, {3, "1"}}, 1, 2, 3, 4),
                 std::out_of_range);
    EXPECT_EQ(ZqCUtil::ConvertEraDateToDate({{1, "6"}}, 1, 2, 3, 4), "");
}

// 0 reaches the blank row, whose name is empty; 6 has no row and also yields an empty string.
TEST(ZqCUtilEra, NamesTheEraOfANumber) {
    EXPECT_EQ(ZqCUtil::GetEraNameFromCode("1"), "明治"_mb);
    EXPECT_EQ(ZqCUtil::GetEraNameFromCode("4"), "平成"_mb);
    EXPECT_EQ(ZqCUtil::GetEraNameFromCode("5"), "令和"_mb);
    EXPECT_EQ(ZqCUtil::GetEraNameFromCode("0"), "");
    EXPECT_EQ(ZqCUtil::GetEraNameFromCode("6"), "");
}

// This is a strict less-than on Gregorian years, so 平成 31 and 令和 1, both 2019, are not ordered. An
// empty year makes an entry incomplete and puts it after every complete one.
TEST(ZqCUtilEra, OrdersEraYearsByGregorianYearWithIncompleteEntriesLast) {
    struct Case {
        const char* eraA;
        const char* yearA;
        const char* eraB;
        const char* yearB;
        bool before;
    };
    const Case cases[] = {
        {"4", "30", "5", "1", true},
        {"5", "1", "4", "30", false},
        {"5", "1", "5", "3", true},
        {"4", "31", "5", "1", false},  // both 2019
        {"3", "64", "4", "1", false},
        {"1", "45", "2", "2", true},
        {"5", "", "4", "30", false},
        {"4", "30", "5", "", true},
        {"", "1", "", "1", false},
        {"5", "", "", "3", false},
        // an era without a row converts to nothing and sorts before every complete entry
        {"6", "1", "1", "1", true},
        {"1", "1", "6", "1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZqCUtil::CompareEraYear(c.eraA, c.yearA, c.eraB, c.yearB), c.before)
            << c.eraA << "/" << c.yearA << " vs " << c.eraB << "/" << c.yearB;
    }

    // stable_sort gives 2018, 2019 and 2021, then the entry without a year.
    std::vector<std::pair<std::string, std::string>> rows{{"5", "3"}, {"5", ""}, {"5", "1"}, {"4", "30"}};
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return ZqCUtil::CompareEraYear(a.first, a.second, b.first, b.second);
    });
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                        {"4", "30"}, {"5", "1"}, {"5", "3"}, {"5", ""}}));
}

// Items 710 to 712 hold the start's era, year and month, and 713 to 715 the end's. The result is 1
// when the end is later, -1 when earlier and 0 when equal. The parts compare at equal width, so
// 5-02-10 lies before 5-10-01 and 02 equals 2.
TEST(ZqCUtilEra, ComparesTheRepaymentPeriodEndWithItsStart) {
    struct Case {
        const char* start[3];
        const char* end[3];
        int expected;
    };
    const Case cases[] = {
        {{"5", "2", "3"}, {"5", "2", "3"}, 0},
        {{"5", "2", "3"}, {"5", "2", "4"}, 1},
        {{"5", "2", "3"}, {"5", "1", "12"}, -1},
        {{"4", "31", "4"}, {"5", "1", "5"}, 1},
        // padded: 5-02-10 lies before 5-10-01
        {{"5", "2", "10"}, {"5", "10", "1"}, 1},
        {{"5", "10", "1"}, {"5", "2", "10"}, -1},
        {{"5", "02", "03"}, {"5", "2", "3"}, 0},
    };
    for (const auto& c : cases) {
        DataKeyMap items{{710, c.start[0]}, {711, c.start[1]}, {712, c.start[2]},
                         {713, c.end[0]},   {714, c.end[1]},   {715, c.end[2]}};
        EXPECT_EQ(ZqCUtil::CompareRepaymentPeriod(items), c.expected)
            << c.start[0] << c.start[1] << c.start[2] << " -> " << c.end[0] << c.end[1] << c.end[2];
    }
}

// A missing or empty item stands as four blanks so the hyphens keep their places, but when all
// three are missing or empty the result is empty.
TEST(ZqCUtilEra, JoinsItemsWithHyphensAndBlanksForMissingOnes) {
    struct Case {
        DataKeyMap items;
        const char* expected;
    };
    const Case cases[] = {
        {{{752, "12"}, {753, "345"}, {754, "6789"}}, "12-345-6789"},
        {{{753, "345"}}, "    -345-    "},
        {{{752, ""}, {753, "345"}, {754, ""}}, "    -345-    "},
        {{{752, "12"}}, "12-    -    "},
        {{}, ""},
        {{{752, ""}, {753, ""}, {754, ""}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ZqCUtil::JoinItemsWithHyphen(c.items, 752, 753, 754), c.expected);
}

namespace {

DataKeyMap taxYear(const char* era, const char* year) {
    return {{748, era}, {749, year}};
}

}  // namespace

// By these cases the windows are 平成 28 to 29, 平成 30 to 令和 1, 令和 2 to 3, 令和 4, and 令和 5 to era 9
// year 99. Each is compared era first, then year, so 9/99 lies inside and 9/100 outside. A leading
// blank, a plus sign, leading zeros and trailing text are accepted.
TEST(ZqCUtilEra, SelectsTheTaxYearWindows) {
    struct Case {
        const char* era;
        const char* year;
        bool h28ToH29, h30ToR1, r2ToR3, r4, r5OrLater;
    };
    const Case cases[] = {
        {"4", "27", false, false, false, false, false},
        {"4", "28", true, false, false, false, false},
        {"4", "29", true, false, false, false, false},
        {"4", "30", false, true, false, false, false},
        {"4", "31", false, true, false, false, false},
        {"5", "1", false, true, false, false, false},
        {"5", "2", false, false, true, false, false},
        {"5", "3", false, false, true, false, false},
        {"5", "4", false, false, false, true, false},
        {"5", "5", false, false, false, false, true},
        {"5", "60", false, false, false, false, true},
        {"5", "99", false, false, false, false, true},
        {"9", "99", false, false, false, false, true},
        {"9", "100", false, false, false, false, false},
        {"6", "1", false, false, false, false, true},
        {"3", "64", false, false, false, false, false},
        // read as strtoul does
        {" 5", "+4", false, false, false, true, false},
        {"5", "4th", false, false, false, true, false},
        {"05", "004", false, false, false, true, false},
        // a minus sign wraps to a large year
        {"5", "-1", false, false, false, false, true},
        {"4", "-1", false, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.era) + "/" + c.year);
        DataKeyMap items = taxYear(c.era, c.year);
        EXPECT_EQ(isTaxYearH28ToH29(items), c.h28ToH29);
        EXPECT_EQ(isTaxYearH30ToR1(items), c.h30ToR1);
        EXPECT_EQ(isTaxYearR2ToR3(items), c.r2ToR3);
        EXPECT_EQ(isTaxYearR4(items), c.r4);
        EXPECT_EQ(isTaxYearR5OrLater(items), c.r5OrLater);
    }
}

// Text -1 reads as 4294967295, and -4294967295 as 2^32 - 4294967295 = 1. Hence 平成 -1 lies past 平成
// 30 but in an era before 令和, inside the 平成 30 to 令和 1 window.
TEST(ZqCUtilEra, ReadsMinusOneAsTheLargestThirtyTwoBitYear) {
    EXPECT_TRUE(ZqCUtil::IsEraYearInRange(taxYear("5", "-1"), 5, 4294967295u, 5, 4294967295u));
    EXPECT_TRUE(ZqCUtil::IsEraYearInRange(taxYear("5", "4294967295"), 5, 4294967295u, 5, 4294967295u));
    EXPECT_TRUE(ZqCUtil::IsEraYearInRange(taxYear("5", "-4294967295"), 5, 1, 5, 1));
}

// A missing or empty era or year makes every window false instead of throwing.
TEST(ZqCUtilEra, TaxYearWindowsNeedBothItems) {
    const DataKeyMap cases[] = {
        {}, {{748, "5"}}, {{749, "5"}}, {{748, "5"}, {749, ""}}, {{748, ""}, {749, "5"}},
    };
    for (const auto& items : cases) {
        EXPECT_FALSE(ZqCUtil::IsEraYearInRange(items, 0, 0, 9, 99));
        EXPECT_FALSE(isTaxYearR5OrLater(items));
    }
}

// A blank alone, a lone minus, a doubled sign or a non-digit start throws std::invalid_argument;
// values needing more than 32 bits throw std::out_of_range in either sign.
TEST(ZqCUtilEra, TaxYearWindowsRaiseOnUnreadableNumbers) {
    EXPECT_THROW(isTaxYearR4(taxYear("5", "R4")), std::invalid_argument);
    EXPECT_THROW(isTaxYearR4(taxYear("R", "4")), std::invalid_argument);
    EXPECT_THROW(isTaxYearR4(taxYear("5", " ")), std::invalid_argument);
    EXPECT_THROW(isTaxYearR4(taxYear("5", "-")), std::invalid_argument);
    EXPECT_THROW(isTaxYearR4(taxYear("5", "--1")), std::invalid_argument);
    // beyond 32 bits, although unsigned long is wider here
    EXPECT_THROW(isTaxYearR4(taxYear("5", "4294967296")), std::out_of_range);
    EXPECT_THROW(isTaxYearR4(taxYear("5", "-4294967296")), std::out_of_range);
    // The commit traces the conversion's own text.
    auto message = [](const std::string& year) -> std::string {
        try {
            isTaxYearR4(taxYear("5", year.c_str()));
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    };
    // The messages are the texts std::stoul raises, passed on unchanged.
    EXPECT_EQ(message("R4"), "invalid stoul argument");
    EXPECT_EQ(message("4294967296"), "stoul argument out of range");
    // The era is read the same way, so an era too large for 32 bits throws too.
    EXPECT_THROW(isTaxYearR4(taxYear("99999999999999999999", "4")), std::out_of_range);
}
