/*
 * Tests the loan, salary-slip, pension and mutual-aid screen validators as the factory hands them
 * out by kind number. Each case starts from a valid screen built by loanScreen, slipScreen,
 * pensionScreen or mutualAidScreen, changes a few keys with with(), runs verify and compares the
 * single error record returned with the expected key, value, message number, catalogue text and
 * row. Cases with two broken items show the order in which a validator checks its items, since
 * only the first failing one is reported. CSV mode uses real files made in a per-test temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorFactory.h"
#include "validator/ZqCDataValidatorSD00A010KGC.h"
#include "validator/ZqCDataValidatorSD00A010KYOUSAI_KIN.h"
#include "validator/ZqCDataValidatorSD00A010SH_KNH.h"
#include "validator/ZqCDataValidatorSD00A010_YEBLNC.h"
#include "support/TestEnvironment.h"

namespace {

using namespace validator_test;

// One failing page and the one error record its validator must report.
struct Case {
    DataKeyMap items;
    Expected expected;
};

// Each test gets a fresh factory and temporary folder, and the base fixture resets the error trace
// and message-box script around it.
class MainScreenValidatorTest : public ValidatorTest {
  protected:
    // The validator of a main screen, as the controller reaches it.
    std::optional<ErrorInfo> run(int kind, DataKeyMap items) {
        // verify returns true when the page passes and fills error otherwise; the record is only
        // returned on failure.
        ErrorInfo error;
        if (factory.getValidator(kind)->verify(items, error)) return std::nullopt;
        return error;
    }
    // ASSERT_TRUE only leaves this helper, so the remaining test body still runs after a case that
    // unexpectedly passes.
    void expectCases(int kind, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "key " << c.expected.key << " msg " << c.expected.msgNo);
            auto error = run(kind, c.items);
            ASSERT_TRUE(error);
            expectError(*error, c.expected);
        }
    }
    void expectPasses(int kind, const std::vector<DataKeyMap>& pages) {
        // The page's item count is printed to tell apart which passing page failed.
        for (const DataKeyMap& items : pages) EXPECT_FALSE(run(kind, items)) << items.size();
    }

    // getValidator returns a pointer that the tests never delete, so the factory keeps ownership
    // of each validator.
    ZqCDataValidatorFactory factory;
    // Holds the CSV files made by CsvModeChecksOnlyTheFile, including the one under a path longer
    // than 270 characters.
    testing_support::TempFolder folder;
};

// Kind numbers as passed to getValidator; FactoryServesTheFourMainScreens checks which validator
// class each yields.
constexpr int kLoan = 27, kSlip = 28, kPension = 31, kMutualAid = 35;

// A page that passes the loan validator: key 2 holds creation method 0 with key 8, the CSV path,
// empty, and keys 34 to 36 hold address, name and licence number.
DataKeyMap loanScreen() {
    return {{1, "YEB"},    {2, "0"}, {8, ""}, {34, "東京都千代田区大手町１－１"_mb}, {35, "日本住宅銀行"_mb},
            {36, "123456"}};
}

// A page that passes the slip validator: era 5, year 6, address, name and three empty telephone
// parts, which together count as no number.
DataKeyMap slipScreen() {
    return {{748, "5"},
            {749, "6"},
            {750, "東京都港区芝公園４－２－８"_mb},
            {751, "株式会社日本商事"_mb},
            {752, ""},
            {753, ""},
            {754, ""}};
}

// A page that passes the pension validator: method 0, issuer on 37, the optional body on 38 left
// empty, and the certification date era, year, month and day on 39 to 42.
DataKeyMap pensionScreen() {
    return {{2, "0"},  {8, ""},   {37, "日本年金機構"_mb}, {38, ""}, {39, "5"}, {40, "6"},
            {41, "1"}, {42, "31"}};
}

// A page that passes the mutual-aid validator: method 0, premium kind 1 on key 43, the date on 44
// to 47 (a 29 February that the calendar accepts) and issuer on 48.
DataKeyMap mutualAidScreen() {
    return {{2, "0"},  {8, ""},   {43, "1"},  {44, "5"},
            {45, "6"}, {46, "2"}, {47, "29"}, {48, "中小企業基盤整備機構"_mb}};
}

TEST_F(MainScreenValidatorTest, FactoryServesTheFourMainScreens) {
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00A010_YEBLNC*>(factory.getValidator(kLoan)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00A010KGC*>(factory.getValidator(kSlip)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00A010SH_KNH*>(factory.getValidator(kPension)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00A010KYOUSAI_KIN*>(factory.getValidator(kMutualAid)), nullptr);
    // Repeated requests for one kind return the same object.
    EXPECT_EQ(factory.getValidator(kPension), factory.getValidator(kPension));
}

// Every message the loan, slip, pension and mutual-aid validators report is an error of the catalogue.
TEST_F(MainScreenValidatorTest, EveryMessageUsedIsInTheCatalogue) {
    // Every message number the expected records of this file use, each required to have non-empty
    // text and an error icon.
    for (int number : {1, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 21, 22, 25, 32, 33, 47, 57, 58, 62}) {
        std::string text;
        EXPECT_TRUE(ZqCMsgDic::GetMsgString(number, text)) << number;
        EXPECT_FALSE(text.empty()) << number;
        EXPECT_EQ(ZqCMsgDic::GetMsgStyle(number), platform::MB_ICONERROR) << number;
    }
    EXPECT_EQ(messageText(57, {}), "暦上存在しない年月が入力されています。再度入力してください。"_mb);
    EXPECT_EQ(messageText(62, {}), "同じ年分が入力されています。重複しないように入力してください。"_mb);
}

TEST_F(MainScreenValidatorTest, CreationMethodMustBeExactlyZeroOrOne) {
    // A refused creation method is always reported on key 2 with an empty value and message 11.
    const Expected refused{2, "", 11, {"作成方法"_mb}};
    for (int kind : {kLoan, kPension, kMutualAid}) {
        // The slip screen has no creation method, so only the other three kinds are looped over.
        DataKeyMap screen =
            kind == kLoan ? loanScreen() : (kind == kPension ? pensionScreen() : mutualAidScreen());
        std::vector<Case> cases;
        // Only an exact "0" or "1" passes; a missing key, blanks, other digits, a leading zero or
        // a leading space are all refused.
        for (std::optional<std::string> method :
             {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{" "},
              std::optional<std::string>{"2"}, std::optional<std::string>{"00"},
              std::optional<std::string>{" 0"}})
            cases.push_back({with(screen, {{2, method}}), refused});
        // Nothing after the method runs: an empty issuer is not reported.
        cases.push_back({with(screen, {{2, "x"}, {34, ""}, {37, ""}, {43, "0"}}), refused});
        SCOPED_TRACE(kind);
        expectCases(kind, cases);
        expectPasses(kind, {screen});
    }
}

TEST_F(MainScreenValidatorTest, CsvModeChecksOnlyTheFile) {
    std::string file = (folder.path() / "data.csv").string();
    testing_support::WriteFile(file, "x");
    std::string missing = (folder.path() / "none.csv").string();
    std::filesystem::path deep = folder.path();
    while (deep.string().size() < 270) deep /= std::string(50, 'd');
    std::filesystem::create_directories(deep);
    std::string longFile = (deep / "data.csv").string();
    testing_support::WriteFile(longFile, "x");

    for (int kind : {kLoan, kPension, kMutualAid}) {
        SCOPED_TRACE(kind);
        // The screen's own items are empty in CSV mode and are not looked at.
        DataKeyMap csv = {{2, "1"}, {8, file}, {34, ""}, {37, ""}, {43, "0"}};
        expectPasses(kind, {csv});
        // A missing or blank path gives message 9 with an empty value, a path that does not exist
        // gives 32, a folder gives 33 and the over-long path gives 16; the last three keep the
        // path as value.
        expectCases(kind, {
                              {with(csv, {{8, std::nullopt}}), {8, "", 9, {"CSVファイルの選択"_mb}}},
                              {with(csv, {{8, "\x81\x40"}}), {8, "", 9, {"CSVファイルの選択"_mb}}},
                              {with(csv, {{8, missing}}), {8, missing, 32, {}}},
                              {with(csv, {{8, folder.path().string()}}), {8, folder.path().string(), 33, {}}},
                              // Too long a path is refused before it is opened.
                              {with(csv, {{8, longFile}}), {8, longFile, 16, {}}},
                          });
    }
}

TEST_F(MainScreenValidatorTest, LoanBalanceCreditor) {
    const std::string address = "住宅借入金等に係る債権者等の所在地"_mb,
                      name = "住宅借入金等に係る債権者等の名称"_mb,
                      licence = "住宅借入金等に係る債権者等の事業免許番号等"_mb;
    // Every record of this screen has an empty value.
    expectCases(kLoan,
                {
                    {with(loanScreen(), {{34, std::nullopt}}), {34, "", 9, {address}}},
                    {with(loanScreen(), {{34, "\x81\x40\x81\x40"}}), {34, "", 9, {address}}},
                    {with(loanScreen(), {{34, repeat("漢"_mb, 101)}}), {34, "", 18, {address, "１００"_mb}}},
                    {with(loanScreen(), {{34, "大手町♪"_mb}}), {34, "", 15, {address}}},
                    {with(loanScreen(), {{35, ""}}), {35, "", 9, {name}}},
                    {with(loanScreen(), {{35, repeat("a", 31)}}), {35, "", 18, {name, "３０"_mb}}},
                    {with(loanScreen(), {{35, "銀行☆"_mb}}), {35, "", 15, {name}}},
                    {with(loanScreen(), {{36, " "}}), {36, "", 9, {licence}}},
                    {with(loanScreen(), {{36, "１２３"_mb}}), {36, "", 12, {licence}}},
                    {with(loanScreen(), {{36, "-1"}}), {36, "", 12, {licence}}},
                    {with(loanScreen(), {{36, repeat("1", 31)}}), {36, "", 21, {licence, "３０"_mb}}},
                });
    expectPasses(
        kLoan,
        {with(loanScreen(), {{34, repeat("漢"_mb, 100)}, {35, repeat("漢"_mb, 30)}, {36, repeat("0", 30)}})});
}

TEST_F(MainScreenValidatorTest, SalarySlipTaxYearAndPayer) {
    const std::string year = "年分（年）"_mb, address = "住所（居所）又は所在地"_mb, name = "氏名又は名称"_mb;
    // Unlike the loan screen, these records keep the entered text as value, except for missing or
    // blank input.
    expectCases(kSlip, {
                           {with(slipScreen(), {{748, std::nullopt}}), {748, "", 17, {year}}},
                           {with(slipScreen(), {{748, " "}}), {748, "", 17, {year}}},
                           {with(slipScreen(), {{749, ""}}), {749, "", 9, {year}}},
                           {with(slipScreen(), {{748, "4"}, {749, "27"}}), {749, "27", 17, {year}}},
                           {with(slipScreen(), {{748, "4"}, {749, "32"}}), {749, "32", 17, {year}}},
                           {with(slipScreen(), {{748, "5"}, {749, "0"}}), {749, "0", 17, {year}}},
                           {with(slipScreen(), {{748, "5"}, {749, "100"}}), {749, "100", 17, {year}}},
                           {with(slipScreen(), {{749, "-5"}}), {749, "-5", 17, {year}}},
                           {with(slipScreen(), {{749, "1a"}}), {749, "1a", 17, {year}}},
                           // Nothing chosen in the era combo: the year carries the error.
                           {with(slipScreen(), {{748, "0"}, {749, "1"}}), {749, "1", 17, {year}}},
                           {with(slipScreen(), {{748, "3"}, {749, "50"}}), {749, "50", 17, {year}}},
                           {with(slipScreen(), {{750, ""}}), {750, "", 9, {address}}},
                           {with(slipScreen(), {{750, repeat("a", 101)}}),
                            {750, repeat("a", 101), 18, {address, "１００"_mb}}},
                           {with(slipScreen(), {{750, "港区♪"_mb}}), {750, "港区♪"_mb, 15, {address}}},
                           {with(slipScreen(), {{751, "\x81\x40"}}), {751, "", 9, {name}}},
                           {with(slipScreen(), {{751, repeat("a", 31)}}),
                            {751, repeat("a", 31), 18, {name, "３０"_mb}}},
                           {with(slipScreen(), {{751, "商事☆"_mb}}), {751, "商事☆"_mb, 15, {name}}},
                       });
    // Era 4 years 28 to 31, era 5 years 1, 01 and 99, and a 30-character name all pass.
    std::vector<DataKeyMap> passing;
    for (const char* y : {"28", "29", "30", "31"})
        passing.push_back(with(slipScreen(), {{748, "4"}, {749, y}}));
    for (const char* y : {"1", "01", "99"}) passing.push_back(with(slipScreen(), {{748, "5"}, {749, y}}));
    passing.push_back(with(slipScreen(), {{751, repeat("漢"_mb, 30)}}));
    expectPasses(kSlip, passing);
}

TEST_F(MainScreenValidatorTest, SalarySlipTelephoneNumber) {
    const std::string area = "電話番号（市外局番）"_mb, local = "電話番号（市内局番）"_mb,
                      subscriber = "電話番号（加入者番号）"_mb;
    // Builds a slip page with the area, local and subscriber parts on keys 752, 753 and 754;
    // nullopt removes the part.
    auto tel = [](std::optional<std::string> a, std::optional<std::string> b, std::optional<std::string> c) {
        return with(slipScreen(), {{752, a}, {753, b}, {754, c}});
    };
    // A subscriber part left empty while another part has any text, even a blank, gives 47 on the
    // subscriber key; more than eleven characters in total gives 21 on the area key; full-width or
    // non-digit text gives 12 on the part that holds it.
    expectCases(kSlip, {
                           {tel("03", "", ""), {754, "", 47, {subscriber}}},
                           {tel("", "1234", std::nullopt), {754, "", 47, {subscriber}}},
                           {tel(" ", "", ""), {754, "", 47, {subscriber}}},
                           {tel("03", "1234", "567890"), {752, "", 21, {"電話番号"_mb, "１１"_mb}}},
                           {tel("０３"_mb, "1234", "5678"), {752, "０３"_mb, 12, {area}}},
                           {tel("03", "12-4", "5678"), {753, "12-4", 12, {local}}},
                           {tel("03", "1234", "５６７８"_mb), {754, "５６７８"_mb, 12, {subscriber}}},
                           // A blank part is no digit error but counts toward the eleven characters.
                           {tel("   ", "12345", "5678"), {752, "", 21, {"電話番号"_mb, "１１"_mb}}},
                       });
    // No number at all, a subscriber part alone, and full numbers of 10 or 11 digits pass.
    expectPasses(kSlip, {tel("", "", ""), tel(std::nullopt, std::nullopt, std::nullopt), tel("", "", "5678"),
                         tel("03", "1234", "5678"), tel("090", "1234", "5678"), tel(" ", "", "5678"),
                         tel(std::nullopt, "1234", "5678")});
}

TEST_F(MainScreenValidatorTest, PensionIssuerThenCertificationDate) {
    const std::string issuer = "発行者"_mb, body = "発行団体"_mb;
    // The issuer is required and limited to 100 characters; the body is optional, with the same
    // limit and character check.
    expectCases(kPension, {
                              {with(pensionScreen(), {{37, ""}}), {37, "", 9, {issuer}}},
                              {with(pensionScreen(), {{37, repeat("漢"_mb, 101)}}),
                               {37, repeat("漢"_mb, 101), 18, {issuer, "１００"_mb}}},
                              {with(pensionScreen(), {{37, "機構♪"_mb}}), {37, "機構♪"_mb, 15, {issuer}}},
                              {with(pensionScreen(), {{38, repeat("a", 101)}}),
                               {38, repeat("a", 101), 18, {body, "１００"_mb}}},
                              {with(pensionScreen(), {{38, "団体☆"_mb}}), {38, "団体☆"_mb, 15, {body}}},
                              // The issuer is checked before the date.
                              {with(pensionScreen(), {{37, ""}, {39, ""}}), {37, "", 9, {issuer}}},
                          });
    expectPasses(kPension, {with(pensionScreen(), {{38, std::nullopt}}), with(pensionScreen(), {{38, " "}}),
                            with(pensionScreen(), {{38, repeat("漢"_mb, 100)}})});
}

TEST_F(MainScreenValidatorTest, MutualAidPremiumKindDateThenIssuer) {
    const std::string kindLabel = "掛金種別"_mb;
    // Premium kind 0 or a missing key counts as nothing chosen and gives 11 with an empty value;
    // kind 2 passes.
    expectCases(kMutualAid,
                {
                    // No kind chosen: reported before the date is looked at.
                    {with(mutualAidScreen(), {{43, "0"}, {44, ""}}), {43, "", 11, {kindLabel}}},
                    {with(mutualAidScreen(), {{43, std::nullopt}}), {43, "", 11, {kindLabel}}},
                    // The date is checked before the issuer.
                    {with(mutualAidScreen(), {{44, ""}, {48, ""}}), {44, "", 17, {"証明日（元号）"_mb}}},
                    {with(mutualAidScreen(), {{48, "\x81\x40"}}), {48, "", 9, {"発行者"_mb}}},
                    {with(mutualAidScreen(), {{48, repeat("a", 101)}}),
                     {48, repeat("a", 101), 18, {"発行者"_mb, "１００"_mb}}},
                });
    expectPasses(kMutualAid, {with(mutualAidScreen(), {{43, "2"}})});
}

// The certification date of both screens that have one, on their own keys.
TEST_F(MainScreenValidatorTest, CertificationDate) {
    struct Screen {
        int kind;
        DataKeyMap items;
        DATA_KEY era;
    };
    // Both screens lay out era, year, month and day on four consecutive keys starting at the era
    // key.
    const Screen screens[] = {{kPension, pensionScreen(), 39}, {kMutualAid, mutualAidScreen(), 44}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.kind);
        const DATA_KEY era = s.era, year = era + 1, month = era + 2, day = era + 3;
        auto date = [&](std::optional<std::string> e, std::optional<std::string> y,
                        std::optional<std::string> m, std::optional<std::string> d) {
            return with(s.items, {{era, e}, {year, y}, {month, m}, {day, d}});
        };
        const std::string eraLabel = "証明日（元号）"_mb, yearLabel = "証明日（年）"_mb,
                          monthLabel = "証明日（月）"_mb, dayLabel = "証明日（日）"_mb;
        // Field-level errors go on the field itself: a missing or blank value gives 9 (17 for the
        // era) and an out-of-range value gives 17 with the entered text.
        expectCases(s.kind, {
                                {date(std::nullopt, "6", "1", "1"), {era, "", 17, {eraLabel}}},
                                {date(" ", "6", "1", "1"), {era, "", 17, {eraLabel}}},
                                {date("5", "", "1", "1"), {year, "", 9, {yearLabel}}},
                                {date("5", "0", "1", "1"), {year, "0", 17, {yearLabel}}},
                                {date("5", "100", "1", "1"), {year, "100", 17, {yearLabel}}},
                                {date("5", "6", std::nullopt, "1"), {month, "", 9, {monthLabel}}},
                                {date("5", "6", "13", "1"), {month, "13", 17, {monthLabel}}},
                                {date("5", "6", "1", "\x81\x40"), {day, "", 9, {dayLabel}}},
                                {date("5", "6", "1", "32"), {day, "32", 17, {dayLabel}}},
                                // Calendar errors go on the year, the day's text as value.
                                {date("5", "6", "2", "30"), {year, "30", 22, {}}},
                                {date("5", "7", "2", "29"), {year, "29", 22, {}}},
                                {date("5", "1", "4", "30"), {year, "30", 22, {}}},
                                {date("4", "31", "5", "1"), {year, "1", 22, {}}},
                                {date("4", "1", "1", "7"), {year, "7", 22, {}}},
                                {date("0", "6", "1", "1"), {year, "1", 22, {}}},
                                {date("9", "6", "1", "1"), {year, "1", 22, {}}},
                                // Longer than the screen's fields: no date.
                                {date("5", "6", "001", "1"), {year, "1", 22, {}}},
                                {date("05", "6", "1", "1"), {year, "1", 22, {}}},
                            });
        // The passing dates sit just inside those limits, and two-digit year, month and day with
        // leading zeros are accepted.
        expectPasses(s.kind, {date("5", "6", "2", "29"), date("5", "1", "5", "1"), date("4", "31", "4", "30"),
                              date("4", "1", "1", "8"), date("5", "06", "01", "09")});
    }
}

}  // namespace
