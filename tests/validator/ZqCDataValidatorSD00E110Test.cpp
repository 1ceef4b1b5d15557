/*
 * Tests the two mutual-aid validators that the factory hands out for kinds 36 and 37. The first
 * checks a certificate page on keys 1090 to 1110, read together with the main screen's premium
 * kind in key 43. The second checks twelve monthly lines of amount and remark on keys 1111 to
 * 1134. Cases start from a filled default page with a few keys changed, run verify against a stale
 * ErrorInfo, and compare the one reported error. Which certificate checks run depends on key 43,
 * and a page without that key makes verify throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorFactory.h"
#include "validator/ZqCDataValidatorSD00E110.h"
#include "validator/ZqCDataValidatorSD00E111.h"

namespace {

using namespace validator_test;

struct Case {
    DataKeyMap items;
    Expected expected;
};

// A small-enterprise mutual-aid certificate page, with the main screen's premium kind merged in.
DataKeyMap mutualAidPage(const std::string& kind = "1") {
    // Key 43 goes in first so a case can pick the premium kind. 1101 and 1109 stay blank, and
    // every other key is filled so that each case's change is the page's only fault.
    DataKeyMap items = {{43, kind}};
    for (DATA_KEY key = 1090; key <= 1110; ++key) items[key] = "";
    const std::pair<DATA_KEY, std::string> texts[] = {
        {1090, "5"},           {1091, "6"},
        {1092, "山田太郎"_mb}, {1093, "東京都港区虎ノ門３－５－１"_mb},
        {1094, "12345678"},    {1110, "K-0001"},
        {1095, "9"},           {1096, "630000"},
        {1097, "10"},          {1098, "12"},
        {1099, "210000"},      {1100, "840000"},
        {1102, "4"},           {1103, "20"},
        {1104, "4"},           {1105, "1"},
        {1106, "70000"},       {1107, "口座振替"_mb},
        {1108, "毎月"_mb},
    };
    for (const auto& [key, text] : texts) items[key] = text;
    return items;
}

class MutualAidValidatorTest : public ValidatorTest {
  protected:
    std::optional<ErrorInfo> run(int kind, DataKeyMap items) {
        // Stale values, so a pass must clear msgNo and a failure must overwrite what expectError
        // compares.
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
            // Returning here when a page wrongly passes keeps *error from being read while empty.
            ASSERT_TRUE(error);
            expectError(*error, c.expected);
        }
    }
    void expectPasses(int kind, const std::vector<DataKeyMap>& pages) {
        for (const DataKeyMap& items : pages) EXPECT_FALSE(run(kind, items));
    }

    ZqCDataValidatorFactory factory;
};

constexpr int kCertificate = 36, kMonthly = 37;

TEST_F(MutualAidValidatorTest, FactoryMakesThemByKind) {
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E110*>(factory.getValidator(kCertificate)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E111*>(factory.getValidator(kMonthly)), nullptr);
}

// Era 4 takes years up to 31 and era 5 up to 99, while 0, -1 and 100 give message 17 and 05
// passes. Under era 3 the year abc passes. The number in 1094 allows fifteen characters and the
// unique code in 1110 allows twenty.
TEST_F(MutualAidValidatorTest, CertificateYearAndContractor) {
    const std::string year = "証明年分（年）"_mb, number = "共済契約者番号/基礎年金番号"_mb;
    expectCases(
        kCertificate,
        {
            {{{43, "1"}}, {1090, "", 9, {"証明年分（元号）"_mb}}},
            {with(mutualAidPage(), {{1091, " "}}), {1091, "", 9, {year}}},
            {with(mutualAidPage(), {{1090, "4"}, {1091, "32"}}), {1091, "", 17, {year}}},
            {with(mutualAidPage(), {{1090, "5"}, {1091, "100"}}), {1091, "", 17, {year}}},
            {with(mutualAidPage(), {{1090, "5"}, {1091, "0"}}), {1091, "", 17, {year}}},
            {with(mutualAidPage(), {{1090, "5"}, {1091, "-1"}}), {1091, "", 17, {year}}},
            {with(mutualAidPage(), {{1092, repeat("\x81\x40", 2)}}), {1092, "", 9, {"氏名"_mb}}},
            {with(mutualAidPage(), {{1092, repeat("漢"_mb, 101)}}), {1092, "", 18, {"氏名"_mb, "１００"_mb}}},
            {with(mutualAidPage(), {{1092, "♪"_mb}}), {1092, "", 15, {"氏名"_mb}}},
            {with(mutualAidPage(), {{1093, std::nullopt}}), {1093, "", 9, {"住所"_mb}}},
            {with(mutualAidPage(), {{1093, repeat("a", 201)}}), {1093, "", 18, {"住所"_mb, "２００"_mb}}},
            {with(mutualAidPage(), {{1093, "☆"_mb}}), {1093, "", 15, {"住所"_mb}}},
            {with(mutualAidPage(), {{1094, ""}}), {1094, "", 9, {number}}},
            {with(mutualAidPage(), {{1094, repeat("1", 16)}}), {1094, "", 18, {number, "１５"_mb}}},
            {with(mutualAidPage(), {{1094, "♪"_mb}}), {1094, "", 15, {number}}},
            {with(mutualAidPage(), {{1110, ""}}), {1110, "", 9, {"ユニークコード"_mb}}},
            {with(mutualAidPage(), {{1110, repeat("a", 21)}}),
             {1110, "", 18, {"ユニークコード"_mb, "２０"_mb}}},
            {with(mutualAidPage(), {{1110, "♪"_mb}}), {1110, "", 15, {"ユニークコード"_mb}}},
            // An empty name is reported before an over-long remark.
            {with(mutualAidPage(), {{1092, ""}, {1109, repeat("a", 301)}}), {1092, "", 9, {"氏名"_mb}}},
        });
    expectPasses(kCertificate, {
                                   with(mutualAidPage(), {{1090, "4"}, {1091, "31"}}),
                                   with(mutualAidPage(), {{1090, "5"}, {1091, "99"}}),
                                   with(mutualAidPage(), {{1091, "05"}}),
                                   with(mutualAidPage(), {{1090, "3"}, {1091, "abc"}}),
                                   with(mutualAidPage(), {{1092, repeat("漢"_mb, 100)},
                                                          {1093, repeat("漢"_mb, 200)},
                                                          {1094, repeat("1", 15)},
                                                          {1110, repeat("a", 20)}}),
                               });
}

// Months 1095, 1097 and 1098 must be 1 to 12, and a lone space in 1095 counts as out of range
// rather than blank. A due-from month in 1097 later than the due-to month in 1098 gives 25 with
// both labels.
TEST_F(MutualAidValidatorTest, PeriodsAndAmounts) {
    const std::vector<std::string> order = {"払込予定額期間（自）"_mb, "払込予定額期間（至）"_mb};
    std::vector<Case> cases = {
        {with(mutualAidPage(), {{1095, "13"}}), {1095, "", 17, {"払込済額期間（至）（月）"_mb}}},
        {with(mutualAidPage(), {{1095, " "}}), {1095, "", 17, {"払込済額期間（至）（月）"_mb}}},
        {with(mutualAidPage(), {{1097, "0"}}), {1097, "", 17, {"払込予定額期間（自）（月）"_mb}}},
        {with(mutualAidPage(), {{1098, "13"}}), {1098, "", 17, {"払込予定額期間（至）（月）"_mb}}},
        {with(mutualAidPage(), {{1097, "10"}, {1098, "3"}}), {1097, "", 25, order}},
        {with(mutualAidPage(), {{1097, "10"}, {1098, "09"}}), {1097, "", 25, order}},
    };
    const std::pair<DATA_KEY, std::string> amounts[] = {
        {1096, "払込済額"_mb},   {1099, "払込予定額"_mb}, {1100, "控除合計額"_mb},
        {1101, "前納減額金"_mb}, {1106, "掛金月額"_mb},
    };
    // Each of the five amounts rejects a comma or minus sign with 12, and sixteen digits or more
    // with 17.
    for (const auto& [key, label] : amounts) {
        cases.push_back({with(mutualAidPage(), {{key, "1,000"}}), {key, "", 12, {label}}});
        cases.push_back({with(mutualAidPage(), {{key, "-5"}}), {key, "", 12, {label}}});
        cases.push_back({with(mutualAidPage(), {{key, "1000000000000000"}}), {key, "", 17, {label}}});
        cases.push_back({with(mutualAidPage(), {{key, "99999999999999999999"}}), {key, "", 17, {label}}});
    }
    expectCases(kCertificate, cases);
    // Equal months pass, as does a period with either end blank. Amounts pass at fifteen nines, 0,
    // blank and nullopt.
    expectPasses(
        kCertificate,
        {
            with(mutualAidPage(), {{1097, "3"}, {1098, "3"}}),
            with(mutualAidPage(), {{1097, "10"}, {1098, ""}}),
            with(mutualAidPage(), {{1097, ""}, {1098, "1"}}),
            with(mutualAidPage(), {{1097, "09"}, {1098, "10"}}),
            with(mutualAidPage(), {{1096, "999999999999999"}, {1099, "0"}, {1100, ""}, {1101, std::nullopt}}),
        });
}

// Keys 1102 to 1105 are the contract era, year, month and day. A date that does not exist gives 22
// on the year key. Examples are 平成1 1/7 (while 1/8 passes), 令和5 2/30, 平成31 5/1, a three-digit day,
// and an era with the rest blank.
TEST_F(MutualAidValidatorTest, ContractDateMonthlyPremiumAndPaymentOnlyForTheMutualAidPremium) {
    auto contract = [](std::optional<std::string> e, std::optional<std::string> y,
                       std::optional<std::string> m, std::optional<std::string> d) {
        return with(mutualAidPage(), {{1102, e}, {1103, y}, {1104, m}, {1105, d}});
    };
    // Payment method and payment month allow fifteen characters each and the remark allows 300.
    // The remark is still checked under premium kind 2.
    expectCases(
        kCertificate,
        {
            {contract("5", "0", "1", "1"), {1103, "", 17, {"契約年月日（年）"_mb}}},
            {contract("5", "1", "13", "1"), {1104, "", 17, {"契約年月日（月）"_mb}}},
            {contract("5", "1", "12", "32"), {1105, "", 17, {"契約年月日（日）"_mb}}},
            {contract("4", "1", "1", "7"), {1103, "", 22, {}}},
            {contract("5", "", "", ""), {1103, "", 22, {}}},
            {contract("5", "5", "2", "30"), {1103, "", 22, {}}},
            {contract("4", "31", "5", "1"), {1103, "", 22, {}}},
            {contract("5", "5", "02", "001"), {1103, "", 22, {}}},
            {with(mutualAidPage(), {{1107, repeat("a", 16)}}), {1107, "", 18, {"払込方法"_mb, "１５"_mb}}},
            {with(mutualAidPage(), {{1107, "♪"_mb}}), {1107, "", 15, {"払込方法"_mb}}},
            {with(mutualAidPage(), {{1108, repeat("漢"_mb, 16)}}), {1108, "", 18, {"払込月"_mb, "１５"_mb}}},
            {with(mutualAidPage(), {{1108, "☆"_mb}}), {1108, "", 15, {"払込月"_mb}}},
            {with(mutualAidPage(), {{1109, repeat("a", 301)}}), {1109, "", 18, {"備考"_mb, "３００"_mb}}},
            {with(mutualAidPage(), {{1109, "♪"_mb}}), {1109, "", 15, {"備考"_mb}}},
            {with(mutualAidPage("2"), {{1109, "♪"_mb}}), {1109, "", 15, {"備考"_mb}}},
            // The contract date comes before the monthly premium.
            {with(contract("5", "1", "13", "1"), {{1106, "abc"}}), {1104, "", 17, {"契約年月日（月）"_mb}}},
        });
    // iDeCo has no contract date, monthly premium or payment method; nor has an unknown kind.
    DataKeyMap odd = with(contract("5", "1", "13", "1"), {{1106, "abc"}, {1107, repeat("♪"_mb, 40)}});
    // odd carries a bad contract month, a non-numeric monthly premium and forty ♪ in the payment
    // method, yet it passes under kinds 2 and 0. An all-blank contract date and a remark of spaces
    // pass under kind 1.
    expectPasses(kCertificate,
                 {contract("", "", "", ""), contract("4", "1", "1", "8"), contract("\x81\x40", "", "", ""),
                  with(odd, {{43, "2"}}), with(odd, {{43, "0"}}),
                  with(mutualAidPage(), {{1107, std::nullopt}, {1108, ""}, {1109, "   "}}),
                  with(mutualAidPage(), {{1109, repeat("漢"_mb, 300)}})});
}

// The main screen's items always come with the page; without item 43 the page cannot be checked.
TEST_F(MutualAidValidatorTest, PageWithoutPremiumKindLeavesVerify) {
    // Built directly rather than through the factory. With 43 removed, verify must throw
    // std::out_of_range, and msgNo must still read 0 afterwards.
    ZqCDataValidatorSD00E110 validator;
    DataKeyMap items = with(mutualAidPage(), {{43, std::nullopt}});
    ErrorInfo error;
    EXPECT_THROW(validator.verify(items, error), std::out_of_range);
    EXPECT_EQ(error.msgNo, 0);
}

TEST_F(MutualAidValidatorTest, MonthlyLines) {
    std::vector<Case> cases;
    // Line i holds the amount at 1111 + 2i and its remark right after it, so i = 11 gives 1133 and
    // 1134. Each case map holds only the keys it names.
    for (int i = 0; i < 12; ++i) {
        const DATA_KEY amount = 1111 + 2 * i, remark = amount + 1;
        // Letters or a lone space in an amount give 12 and sixteen digits give 17. A remark allows
        // twenty characters.
        cases.push_back({{{amount, "12a"}}, {amount, "", 12, {"金額"_mb}}});
        cases.push_back({{{amount, " "}}, {amount, "", 12, {"金額"_mb}}});
        cases.push_back({{{amount, "1000000000000000"}}, {amount, "", 17, {"金額"_mb}}});
        cases.push_back({{{remark, repeat("漢"_mb, 21)}}, {remark, "", 18, {"備考"_mb, "２０"_mb}}});
        cases.push_back({{{remark, "♪"_mb}}, {remark, "", 15, {"備考"_mb}}});
        // Within a line the amount comes first.
        cases.push_back({{{amount, "x"}, {remark, repeat("a", 21)}}, {amount, "", 12, {"金額"_mb}}});
    }
    // February is reported before May.
    cases.push_back({{{1113, "x"}, {1119, "x"}}, {1113, "", 12, {"金額"_mb}}});
    // 1114 is February's remark (1111 + 2 + 1) and 1120 is May's, and February's is the one
    // reported.
    cases.push_back({{{1120, "♪"_mb}, {1114, "♪"_mb}}, {1114, "", 15, {"備考"_mb}}});
    expectCases(kMonthly, cases);
    DataKeyMap empty;
    // Every monthly key present and blank passes, as do a full first line and a last line holding
    // 0 with a remark of spaces.
    for (DATA_KEY key = 1111; key <= 1134; ++key) empty[key] = "";
    expectPasses(
        kMonthly,
        {DataKeyMap{}, empty,
         with(empty, {{1111, "999999999999999"}, {1112, repeat("漢"_mb, 20)}, {1133, "0"}, {1134, "   "}})});
}

}  // namespace
