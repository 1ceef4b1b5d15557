/*
 * Tests the three pension validators that the factory hands out for kinds 32, 33 and 34: a
 * certificate page on keys 871 to 889, yearly amount lines on 890 to 907 and payment status lines
 * on 908 to 1089. Each case starts from a filled default page, changes a few keys through with(),
 * and runs verify through the fixture's run(). The one reported error is then compared with the
 * expected key, message number, parameters and, for payment lines, tab page. Pass lists pin the
 * boundary values and blank pages that must be accepted.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorFactory.h"
#include "validator/ZqCDataValidatorSD00E100.h"
#include "validator/ZqCDataValidatorSD00E101.h"
#include "validator/ZqCDataValidatorSD00E102.h"

namespace {

using namespace validator_test;

// A page that must fail and the single error verify reports for it. Since only one error comes
// back, each case breaks one key or pairs two faults to pin which is reported first.
struct Case {
    DataKeyMap items;
    Expected expected;
};

// A certificate page of 令和2 as the screen gathers it.
DataKeyMap pensionPage() {
    // Every key starts out present and blank, so keys not set below (884 and 886 to 889) are empty
    // text rather than absent. The filled values leave each case's change as the page's only
    // fault.
    DataKeyMap items;
    for (DATA_KEY key = 871; key <= 889; ++key) items[key] = "";
    const std::pair<DATA_KEY, std::string> texts[] = {
        {871, "5"},
        {872, "2"},
        {873, "1"},
        {874, "U-0001"},
        {875, "1234-567890"},
        {876, "山田太郎"_mb},
        {877, "東京都新宿区西新宿２－８－１"_mb},
        {878, "0"},
        {879, "1"},
        {880, "1"},
        {881, "12"},
        {882, "31"},
        {883, "199080"},
        {885, "199080"},
    };
    for (const auto& [key, text] : texts) items[key] = text;
    return items;
}

class PensionValidatorTest : public ValidatorTest {
  protected:
    // Returns nullopt when verify accepts the page, after checking that msgNo was reset to 0;
    // otherwise returns the error as verify left it. items arrives by value, so nothing verify
    // does to it reaches the caller's map.
    std::optional<ErrorInfo> run(int kind, DataKeyMap items) {
        // Every field starts stale, so a passing verify must clear msgNo itself and a failing one
        // must overwrite whatever expectError compares.
        ErrorInfo error{99, "old", 9, "old", 3};
        if (factory.getValidator(kind)->verify(items, error)) {
            EXPECT_EQ(error.msgNo, 0);
            return std::nullopt;
        }
        return error;
    }
    void expectCases(int kind, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "key " << c.expected.key << " msg " << c.expected.msgNo);
            auto error = run(kind, c.items);
            // ASSERT_TRUE returns from expectCases, so a page that wrongly passes ends the list
            // instead of dereferencing an empty optional.
            ASSERT_TRUE(error);
            expectError(*error, c.expected);
        }
    }
    void expectPasses(int kind, const std::vector<DataKeyMap>& pages) {
        for (const DataKeyMap& items : pages) EXPECT_FALSE(run(kind, items));
    }

    ZqCDataValidatorFactory factory;
};

// Kind numbers passed to getValidator; the first test pins which validator class each one yields.
constexpr int kCertificate = 32, kYearly = 33, kPayment = 34;

TEST_F(PensionValidatorTest, FactoryMakesThemByKind) {
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E100*>(factory.getValidator(kCertificate)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E101*>(factory.getValidator(kYearly)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E102*>(factory.getValidator(kPayment)), nullptr);
}

// Key 871 holds the era and 872 the year. Under era 4, years up to 31 pass and 32 or 0 fail; under
// era 5, years up to 99 pass and 100 or 0 fail. A full-width digit fails with the same message 17.
TEST_F(PensionValidatorTest, CertificateYearAndInsuredPerson) {
    const std::string year = "証明年分（年）"_mb;
    // An empty map is reported on 871, so the era is checked before anything else. A lone space
    // there, or nullopt in 873, is reported like blank text with message 9.
    expectCases(
        kCertificate,
        {
            {{}, {871, "", 9, {"証明年分（元号）"_mb}}},
            {with(pensionPage(), {{871, " "}}), {871, "", 9, {"証明年分（元号）"_mb}}},
            {with(pensionPage(), {{872, ""}}), {872, "", 9, {year}}},
            {with(pensionPage(), {{871, "4"}, {872, "32"}}), {872, "", 17, {year}}},
            {with(pensionPage(), {{871, "4"}, {872, "0"}}), {872, "", 17, {year}}},
            {with(pensionPage(), {{871, "5"}, {872, "100"}}), {872, "", 17, {year}}},
            {with(pensionPage(), {{871, "5"}, {872, "0"}}), {872, "", 17, {year}}},
            {with(pensionPage(), {{872, "２"_mb}}), {872, "", 17, {year}}},
            {with(pensionPage(), {{873, std::nullopt}}), {873, "", 9, {"社会保険料種別"_mb}}},
            {with(pensionPage(), {{875, ""}}), {875, "", 9, {"基礎年金番号等"_mb}}},
            {with(pensionPage(), {{875, repeat("漢"_mb, 16)}}),
             {875, "", 18, {"基礎年金番号等"_mb, "１５"_mb}}},
            {with(pensionPage(), {{875, "♪"_mb}}), {875, "", 15, {"基礎年金番号等"_mb}}},
            {with(pensionPage(), {{876, repeat("\x81\x40", 3)}}), {876, "", 9, {"被保険者氏名"_mb}}},
            {with(pensionPage(), {{876, repeat("a", 101)}}), {876, "", 18, {"被保険者氏名"_mb, "１００"_mb}}},
            {with(pensionPage(), {{876, "☆"_mb}}), {876, "", 15, {"被保険者氏名"_mb}}},
            {with(pensionPage(), {{877, ""}}), {877, "", 9, {"被保険者住所"_mb}}},
            {with(pensionPage(), {{877, repeat("a", 201)}}), {877, "", 18, {"被保険者住所"_mb, "２００"_mb}}},
            {with(pensionPage(), {{877, "♪"_mb}}), {877, "", 15, {"被保険者住所"_mb}}},
            {with(pensionPage(), {{878, ""}}), {878, "", 9, {"前納分"_mb}}},
            {with(pensionPage(), {{874, ""}}), {874, "", 9, {"ユニークコード"_mb}}},
            {with(pensionPage(), {{874, repeat("a", 21)}}), {874, "", 18, {"ユニークコード"_mb, "２０"_mb}}},
            {with(pensionPage(), {{874, "♪"_mb}}), {874, "", 15, {"ユニークコード"_mb}}},
            // The name's fault hides the period's.
            {with(pensionPage(), {{876, ""}, {879, "13"}}), {876, "", 9, {"被保険者氏名"_mb}}},
        });
    // The last page sets each text item exactly at its limit, counted in characters: fifteen 漢
    // pass in 875, while sixteen fail with message 18, whose second parameter is the limit in
    // full-width digits.
    expectPasses(kCertificate,
                 {with(pensionPage(), {{871, "4"}, {872, "31"}, {879, "1"}, {881, "4"}, {882, "30"}}),
                  with(pensionPage(), {{871, "5"}, {872, "99"}, {879, ""}, {880, ""}, {881, ""}, {882, ""}}),
                  with(pensionPage(), {{871, "4"}, {872, "1"}, {879, ""}, {880, ""}, {881, ""}, {882, ""}}),
                  with(pensionPage(), {{875, repeat("漢"_mb, 15)},
                                       {876, repeat("漢"_mb, 100)},
                                       {877, repeat("漢"_mb, 200)},
                                       {874, repeat("a", 20)}})});
}

// Keys 879 and 880 are the start month and day, and 881 and 882 the end. A part out of range gives
// message 17 naming that part. A date missing from the certificate year or era gives 22 on the
// start or end month. An end before the start gives 25 with both labels.
TEST_F(PensionValidatorTest, CertifiedPeriodWithinTheYear) {
    auto period = [](std::optional<std::string> m1, std::optional<std::string> d1,
                     std::optional<std::string> m2, std::optional<std::string> d2) {
        return with(pensionPage(), {{879, m1}, {880, d1}, {881, m2}, {882, d2}});
    };
    const std::vector<std::string> order = {"証明期間（自）"_mb, "証明期間（至）"_mb};
    // Half a date, a three-digit month such as 001, or era 9 each count as a date that does not
    // exist. By contrast, 09 and 01 in the pass list show that two digits with a leading zero are
    // accepted.
    expectCases(kCertificate,
                {
                    {period("13", "1", "12", "31"), {879, "", 17, {"証明期間（自）（月）"_mb}}},
                    {period("0", "1", "12", "31"), {879, "", 17, {"証明期間（自）（月）"_mb}}},
                    {period("1", "32", "12", "31"), {880, "", 17, {"証明期間（自）（日）"_mb}}},
                    {period("1", "1", "１２"_mb, "31"), {881, "", 17, {"証明期間（至）（月）"_mb}}},
                    {period("1", "1", "12", "0"), {882, "", 17, {"証明期間（至）（日）"_mb}}},
                    // Each end a real day of the certificate year (令和2 is a leap year, 令和3 is not).
                    {with(period("2", "29", "12", "31"), {{872, "3"}}), {879, "", 22, {}}},
                    {period("1", "1", "4", "31"), {881, "", 22, {}}},
                    {period("4", "", "12", "31"), {879, "", 22, {}}},
                    {period("", "1", "12", "31"), {879, "", 22, {}}},
                    {period("1", "1", std::nullopt, "31"), {881, "", 22, {}}},
                    {period("001", "1", "12", "31"), {879, "", 22, {}}},
                    {with(period("1", "1", "12", "31"), {{871, "9"}}), {879, "", 22, {}}},
                    // ... and a day of the era: 令和 begins on 5月1日 of 2019, when 平成31 has ended.
                    {with(period("1", "1", "12", "31"), {{872, "1"}}), {879, "", 22, {}}},
                    {with(period("4", "30", "12", "31"), {{872, "1"}}), {879, "", 22, {}}},
                    {with(period("4", "30", "5", "1"), {{871, "4"}, {872, "31"}}), {881, "", 22, {}}},
                    // The end may not come before the start.
                    {period("4", "1", "3", "31"), {879, "", 25, order}},
                    {period("4", "2", "4", "1"), {879, "", 25, order}},
                });
    // Both ends blank, or only the end blank, pass, whereas an end with only a day fails. 2/29
    // passes for 令和2, 平成31 runs to 4/30 and 令和1 starts on 5/1.
    expectPasses(kCertificate,
                 {period("2", "29", "2", "29"), period("4", "1", "4", "1"), period("09", "1", "10", "01"),
                  period("", "", "", ""), period("4", "1", "", ""),
                  with(period("1", "1", "4", "30"), {{871, "4"}, {872, "31"}}),
                  with(period("5", "1", "12", "31"), {{872, "1"}})});
}

// Keys 883, 884 and 885 are amounts. A minus sign or a full-width digit gives message 12, and
// sixteen digits or more give 17.
TEST_F(PensionValidatorTest, AmountsAndSpecialNotes) {
    std::vector<Case> cases;
    for (auto [key, label] :
         {std::pair{883, "納付済額"_mb}, std::pair{884, "見込額"_mb}, std::pair{885, "合計額"_mb}}) {
        cases.push_back({with(pensionPage(), {{key, "-1"}}), {key, "", 12, {label}}});
        cases.push_back({with(pensionPage(), {{key, "１"_mb}}), {key, "", 12, {label}}});
        cases.push_back({with(pensionPage(), {{key, "1000000000000000"}}), {key, "", 17, {label}}});
        // Twenty nines exceed what a 64-bit integer holds, and they must still be reported with
        // 17, just like sixteen digits.
        cases.push_back({with(pensionPage(), {{key, "99999999999999999999"}}), {key, "", 17, {label}}});
    }
    auto special = [](std::initializer_list<Change> changes) {
        return with(with(pensionPage(), {{887, "1"}}), changes);
    };
    const std::string statement = "特定事由申出（再掲）"_mb, premium = "特例保険料額"_mb;
    // Key 886 allows 100 characters. With 887 open, 888 is reported blank when 889 holds an
    // amount, and 889 is reported blank when 888 holds text. A thousands comma in 889 gives
    // message 12.
    cases.insert(cases.end(),
                 {
                     {with(pensionPage(), {{886, repeat("a", 101)}}),
                      {886, "", 18, {"期間外納付保有メッセージ"_mb, "１００"_mb}}},
                     {with(pensionPage(), {{886, "♪"_mb}}), {886, "", 15, {"期間外納付保有メッセージ"_mb}}},
                     {special({{889, "1000"}}), {888, "", 9, {statement}}},
                     {special({{888, " "}, {889, "1000"}}), {888, "", 9, {statement}}},
                     {special({{888, repeat("a", 101)}}), {888, "", 18, {statement, "１００"_mb}}},
                     {special({{888, "♪"_mb}}), {888, "", 15, {statement}}},
                     {special({{888, "申出あり"_mb}}), {889, "", 9, {premium}}},
                     {special({{888, "申出あり"_mb}, {889, "1,000"}}), {889, "", 12, {premium}}},
                     {special({{888, "申出あり"_mb}, {889, "1000000000000000"}}), {889, "", 17, {premium}}},
                 });
    expectCases(kCertificate, cases);
    // A fifteen-digit 883 with 885 blank passes, so no total is required. The special page shows
    // that 100 characters in 888 and fifteen digits in 889 are the upper limits.
    expectPasses(kCertificate, {
                                   with(pensionPage(), {{883, "999999999999999"}, {884, "0"}, {885, ""}}),
                                   with(pensionPage(), {{886, repeat("漢"_mb, 100)}}),
                                   special({{888, repeat("漢"_mb, 100)}, {889, "999999999999999"}}),
                                   // Items 888 and 889 are closed unless 887 is exactly "1".
                                   with(pensionPage(), {{887, "0"}, {888, "♪"_mb}, {889, "x"}}),
                                   with(pensionPage(), {{887, " 1"}, {888, "♪"_mb}}),
                                   with(pensionPage(), {{887, std::nullopt}, {888, "♪"_mb}}),
                               });
}

// Line n of the yearly amounts: keys 890 + 6n to 895 + 6n.
DataKeyMap yearlyLines(std::initializer_list<Change> changes) {
    // Each line holds era, year, paid, expected, total and certified amount in that order, so 890
    // to 907 covers three lines. An all-blank line is not checked.
    DataKeyMap items;
    for (DATA_KEY key = 890; key <= 907; ++key) items[key] = "";
    return with(items, changes);
}

TEST_F(PensionValidatorTest, YearlyAmountLines) {
    std::vector<Case> cases;
    // k is the line's era key: 890, 896 and 902 for n = 0, 1 and 2.
    for (int n = 0; n < 3; ++n) {
        const DATA_KEY k = 890 + 6 * n;
        auto line = [&](std::optional<std::string> era, std::optional<std::string> year,
                        std::optional<std::string> certified, std::initializer_list<Change> more = {}) {
            return with(yearlyLines({{k, era}, {k + 1, year}, {k + 5, certified}}), more);
        };
        // Any filled key in a line, even only the paid amount, makes its era required, and a
        // space-only era counts as empty.
        cases.push_back({line("", "", "", {{k + 2, "1000"}}), {k, "", 9, {"元号"_mb}}});
        cases.push_back({line(" ", "6", "1000"), {k, "", 9, {"元号"_mb}}});
        cases.push_back({line("5", "", "1000"), {k + 1, "", 9, {"年"_mb}}});
        cases.push_back({line("", "\x81\x40", "", {{k + 4, "1"}}), {k, "", 9, {"元号"_mb}}});
        cases.push_back({line("5", " ", "1000"), {k + 1, "", 9, {"年"_mb}}});
        cases.push_back({line("4", "32", "1000"), {k + 1, "", 17, {"年"_mb}}});
        cases.push_back({line("4", "0", "1000"), {k + 1, "", 17, {"年"_mb}}});
        cases.push_back({line("5", "100", "1000"), {k + 1, "", 17, {"年"_mb}}});
        const std::pair<int, std::string> amounts[] = {
            {2, "納付済額"_mb}, {3, "見込額"_mb}, {4, "合計額"_mb}, {5, "証明額"_mb}};
        for (const auto& [offset, label] : amounts) {
            // Each of the four amounts rejects letters with 12 and sixteen digits with 17, the
            // certified amount included.
            cases.push_back({line("5", "6", "1000", {{k + offset, "abc"}}), {k + offset, "", 12, {label}}});
            cases.push_back(
                {line("5", "6", "1000", {{k + offset, "1000000000000000"}}), {k + offset, "", 17, {label}}});
        }
        // The certified amount is required once era and year are set, yet a lone space in it gives
        // 12 rather than the blank message 9.
        cases.push_back({line("5", "6", ""), {k + 5, "", 9, {"証明額"_mb}}});
        cases.push_back({line("5", "6", " "), {k + 5, "", 12, {"証明額"_mb}}});
    }
    // The first faulty line is reported, and only then are years compared.
    cases.push_back({yearlyLines({{890, "5"},
                                  {891, "1"},
                                  {895, "1"},
                                  {902, "5"},
                                  {903, "1"},
                                  {905, "1"},
                                  {899, "x"},
                                  {896, "5"},
                                  {897, "2"},
                                  {901, "1"}}),
                     {899, "", 12, {"見込額"_mb}}});
    expectCases(kYearly, cases);
    // An empty map passes as well as an all-blank one. The filled page covers 平成31 and 令和99, with
    // certified amounts of 0 and fifteen nines.
    expectPasses(kYearly, {yearlyLines({}), DataKeyMap{},
                           yearlyLines({{890, "4"},
                                        {891, "31"},
                                        {895, "0"},
                                        {896, "5"},
                                        {897, "99"},
                                        {901, "999999999999999"},
                                        {902, "5"},
                                        {903, "2"},
                                        {904, "1"},
                                        {905, "2"},
                                        {906, "3"},
                                        {907, "4"}})});
}

// A repeated calendar year gives message 62 with no parameters on the later line's era key,
// whichever era comes first. The third case shows that years 6 and 06 are taken as the same year.
TEST_F(PensionValidatorTest, YearlyAmountsRepeatedYear) {
    // 平成31 and 令和1 are both 2019: the later line carries the error, row 0.
    expectCases(kYearly,
                {
                    {yearlyLines({{890, "4"}, {891, "31"}, {895, "1"}, {902, "5"}, {903, "1"}, {907, "1"}}),
                     {902, "", 62, {}}},
                    {yearlyLines({{890, "5"}, {891, "1"}, {895, "1"}, {896, "4"}, {897, "31"}, {901, "1"}}),
                     {896, "", 62, {}}},
                    {yearlyLines({{890, "5"}, {891, "6"}, {895, "1"}, {896, "5"}, {897, "06"}, {901, "1"}}),
                     {896, "", 62, {}}},
                });
    // 平成30, 令和1 and 令和2 are three different years, so this page passes.
    expectPasses(kYearly, {yearlyLines({{890, "4"},
                                        {891, "30"},
                                        {895, "1"},
                                        {896, "5"},
                                        {897, "1"},
                                        {901, "1"},
                                        {902, "5"},
                                        {903, "2"},
                                        {907, "1"}})});
}

// Line r of the payment status: keys 908 + 14r to 921 + 14r.
DataKeyMap paymentLines(std::initializer_list<Change> changes) {
    // Fills all 182 keys of the 13 lines (908 + 14 × 13 = 1090, one past 1089). Each line is an
    // era, a year and twelve month items.
    DataKeyMap items;
    for (DATA_KEY key = 908; key <= 1089; ++key) items[key] = "";
    return with(items, changes);
}

TEST_F(PensionValidatorTest, PaymentStatusLineTable) {
    // Row r's first and last keys are 908 + 14r and 921 + 14r, so row 12 spans 1076 to 1089. Rows
    // sit five to a tab page, and the last page holds three.
    const auto& table = PaymentStatusLineTable();
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(table[0].keys.front(), 908);
    EXPECT_EQ(table[0].keys.back(), 921);
    EXPECT_EQ(table[12].keys.front(), 1076);
    EXPECT_EQ(table[12].keys.back(), 1089);
    const int pages[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2};
    for (int r = 0; r < 13; ++r) EXPECT_EQ(table[r].tabPage, pages[r]) << r;
}

TEST_F(PensionValidatorTest, PaymentStatusLines) {
    const std::string era = "納付状況の内訳（元号）"_mb, year = "納付状況の内訳（年）"_mb,
                      months = "１月～１２月"_mb;
    std::vector<Case> cases;
    for (int r = 0; r < 13; ++r) {
        // For example, r = 12 gives m = 908 + 168 = 1076 and tab page 2, matching the table test.
        const DATA_KEY m = 908 + 14 * r;
        const int page = r < 5 ? 0 : (r < 10 ? 1 : 2);
        cases.push_back({paymentLines({{m + 4, "1"}}), {m, "", 9, {era}, page}});
        cases.push_back({paymentLines({{m, "5"}, {m + 13, "1"}}), {m + 1, "", 9, {year}, page}});
        cases.push_back(
            {paymentLines({{m, "5"}, {m + 1, "\x81\x40"}, {m + 2, "1"}}), {m + 1, "", 9, {year}, page}});
        cases.push_back(
            {paymentLines({{m, "4"}, {m + 1, "32"}, {m + 2, "1"}}), {m + 1, "", 17, {year}, page}});
        cases.push_back(
            {paymentLines({{m, "5"}, {m + 1, "100"}, {m + 2, "1"}}), {m + 1, "", 17, {year}, page}});
        // With era and year set but every month blank, message 47 lands on the first month key, m
        // + 2. A month holding only a space still counts as blank.
        cases.push_back({paymentLines({{m, "5"}, {m + 1, "6"}}), {m + 2, "", 47, {months}, page}});
        cases.push_back(
            {paymentLines({{m, "5"}, {m + 1, "6"}, {m + 7, " "}}), {m + 2, "", 47, {months}, page}});
    }
    // The same year in line 3 and line 11, across eras in lines 4 and 9.
    cases.push_back(
        {paymentLines({{950, "5"}, {951, "6"}, {952, "1"}, {1062, "5"}, {1063, "6"}, {1070, "1"}}),
         {1062, "", 62, {}, 2}});
    cases.push_back(
        {paymentLines({{964, "4"}, {965, "31"}, {975, "1"}, {1034, "5"}, {1035, "1"}, {1036, "1"}}),
         {1034, "", 62, {}, 1}});
    expectCases(kPayment, cases);
    // An empty map, an all-blank table, and lines at 平成31 and 令和99, each with one month filled,
    // all pass.
    expectPasses(kPayment, {paymentLines({}), DataKeyMap{},
                            paymentLines({{908, "4"},
                                          {909, "31"},
                                          {920, "1"},
                                          {922, "5"},
                                          {923, "2"},
                                          {935, "1"},
                                          {1076, "5"},
                                          {1077, "99"},
                                          {1089, "1"}})});
}

}  // namespace
