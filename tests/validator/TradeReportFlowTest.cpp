/*
 * Runs each of the two trade-report validators that the factory returns for kinds 19 and 23 over
 * whole documents. report() builds a complete input without withholding, each case overwrites or
 * removes a few keys with with(), and run() returns the error left by a failing verify. The
 * parameterised tests cover three things: the main-page field errors, the fixed order in which
 * verify's steps stop at the first failure, and how key 432 chooses between the kOffGate and
 * kOnGate gate messages. Two plain tests check the factory's kinds and the one field where the
 * editions differ.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorFactory.h"
#include "validator/ZqCDataValidatorSD00E070.h"
#include "validator/ZqCDataValidatorSD00E075.h"

namespace {

using namespace validator_test;

// A whole report without withholding that passes every step of either form.
DataKeyMap report() {
    return {{418, "東京都千代田区丸の内１－１"_mb},
            {420, "ヤマダ　タロウ"_mb},
            {421, "山田太郎"_mb},
            {422, "昭和"_mb},
            {424, "50"},
            {425, "1"},
            {426, "1"},
            {427, "令和"_mb},
            {429, "2"},
            {430, "4"},
            {431, "1"},
            {432, "1"},
            {444, "1000"},
            {446, "500"}};
}

// Error from the without-withholding rules when they find no transfer amounts: key 444, message
// 48. The steps test reaches it by removing 444 and 446.
const Expected kOffGate{
    444, "", 48, {"「源泉徴収の選択」が無の"_mb, "「譲渡に係る年間取引損益及び源泉徴収税額等」を入力"_mb}};
// The with-withholding gate, reached once 432 holds exactly "0" and neither transfer nor dividend
// figures are entered.
const Expected kOnGate{
    444,
    "",
    48,
    {"「源泉徴収の選択」が有の"_mb,
     "「譲渡に係る年間取引損益及び源泉徴収税額等」または「配当等の額及び源泉徴収税額等」を入力"_mb}};

// The parameter is the factory kind, 19 or 23, so each TEST_P runs once per form.
class TradeReportFlowTest : public ValidatorTest, public testing::WithParamInterface<int> {
  protected:
    ZqCDataValidatorFactory factory;

    std::optional<ErrorInfo> run(DataKeyMap items) {
        // Seeded with another item's key, message and text. Each case expects its own values, so a
        // failing verify must replace all of them.
        ErrorInfo error{5, "", 9, "from an earlier check", 1};
        // A pass drops the error and yields nullopt, so callers test failure with
        // ASSERT_TRUE(error).
        if (factory.getValidator(GetParam())->verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_P(TradeReportFlowTest, MainPageChecks) {
    const std::string previous = "前回提出時の住所又は居所"_mb;
    const std::string reading = "氏名（フリガナ）"_mb;
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // Each case breaks one field of an otherwise valid report. An empty map fails on the first key
    // checked, 418. Keys absent from report(), such as 419, 437, 441 and 445, are checked only for
    // form when entered. A date that is well formed but does not exist reports message 22 on its
    // year key, with no label.
    const Case cases[] = {
        {{}, {418, "", 9, {"住所（居所）"_mb}}},
        {with(report(), {{418, "　　"_mb}}), {418, "", 9, {"住所（居所）"_mb}}},
        {with(report(), {{418, repeat("町"_mb, 101)}}), {418, "", 18, {"住所（居所）"_mb, "１００"_mb}}},
        {with(report(), {{419, repeat("a", 101)}}), {419, "", 18, {previous, "１００"_mb}}},
        {with(report(), {{419, "\x85\x40"}}), {419, "", 15, {previous}}},
        {with(report(), {{420, "山田"_mb}}), {420, "", 14, {reading}}},
        {with(report(), {{420, repeat("ア"_mb, 61)}}), {420, "", 18, {reading, "６０"_mb}}},
        {with(report(), {{421, ""}}), {421, "", 9, {"氏名"_mb}}},
        {with(report(), {{421, repeat("a", 31)}}), {421, "", 18, {"氏名"_mb, "３０"_mb}}},
        {with(report(), {{426, ""}}), {426, "", 9, {"生年月日（日）"_mb}}},
        {with(report(), {{422, ""}}), {422, "", 9, {"生年月日（元号）"_mb}}},
        {with(report(), {{424, "64"}, {425, "1"}, {426, "8"}}), {424, "", 22, {}}},
        {with(report(), {{427, std::nullopt}, {429, std::nullopt}, {430, std::nullopt}, {431, std::nullopt}}),
         {427, "", 9, {"口座開設年月日（元号）"_mb}}},
        {with(report(), {{430, "13"}}), {430, "", 17, {"口座開設年月日（月）"_mb}}},
        {with(report(), {{432, ""}}), {432, "", 9, {"源泉徴収の選択"_mb}}},
        {with(report(), {{432, "2"}}), {432, "", 11, {"源泉徴収の選択"_mb}}},
        {with(report(), {{441, "1,000"}}), {441, "", 12, {"源泉徴収税額（所得税）"_mb}}},
        {with(report(), {{441, "10000000000000"}}), {441, "", 17, {"源泉徴収税額（所得税）"_mb}}},
        {with(report(), {{445, "x"}}), {445, "", 12, {"譲渡の対価の額（収入金額） 外書き"_mb}}},
        {with(report(), {{447, "x"}}), {447, "", 12, {"取得費及び譲渡に要した費用の額等 外書き"_mb}}},
        // An outer figure is left empty or says something: 0, however spelled, is out of its range.
        {with(report(), {{445, "0"}}), {445, "", 17, {"譲渡の対価の額（収入金額） 外書き"_mb}}},
        {with(report(), {{445, "-00"}}), {445, "", 17, {"譲渡の対価の額（収入金額） 外書き"_mb}}},
        {with(report(), {{447, "000"}}), {447, "", 17, {"取得費及び譲渡に要した費用の額等 外書き"_mb}}},
        {with(report(), {{447, "-0"}}), {447, "", 17, {"取得費及び譲渡に要した費用の額等 外書き"_mb}}},
        {with(report(), {{447, "10000000000000"}}),
         {447, "", 17, {"取得費及び譲渡に要した費用の額等 外書き"_mb}}},
        {with(report(), {{449, "x"}}), {449, "", 12, {"譲渡の対価の額（収入金額）"_mb}}},
        {with(report(), {{450, "-10000000000000"}}), {450, "", 17, {"取得費及び譲渡に要した費用の額等"_mb}}},
        {with(report(), {{437, repeat("a", 126)}}), {437, "", 18, {"摘要"_mb, "１２５"_mb}}},
        {with(report(), {{437, "\x85\x40"}}), {437, "", 15, {"摘要"_mb}}},
    };
    for (const Case& c : cases) {
        // Prints the map, so a case that passes unexpectedly or fails differently is named in the
        // output.
        SCOPED_TRACE(testing::PrintToString(c.items));
        auto error = run(c.items);
        // ASSERT ends the test at the first case that passes, since expectError would then read an
        // empty optional.
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
    // Valid variants: each text at its limit (100, 60 and 125 characters), amounts at the 13-digit
    // extremes, keys that accept any text here, outer figures at 1 and at the negative extreme,
    // and blank outer figures. Of all the amounts, only 445 and 447 refuse 0.
    for (const DataKeyMap& items : {
             report(),
             with(report(),
                  {{419, repeat("町"_mb, 100)}, {420, repeat("ア"_mb, 60)}, {437, repeat("摘"_mb, 125)}}),
             with(report(),
                  {{441, "-5"}, {442, "9999999999999"}, {443, "-9999999999999"}, {448, "x"}, {451, "x"}}),
             with(report(), {{438, "x"}, {439, "x"}, {440, "x"}, {423, "x"}, {428, "x"}}),
             with(report(), {{445, "1"}, {447, "-9999999999999"}}),
             with(report(), {{445, "9999999999999"}, {447, "-1"}}),
             with(report(), {{445, "　"_mb}, {447, ""}}),
             // Other amounts keep 0 in their range.
             with(report(), {{441, "0"}, {442, "-0"}, {443, "00"}}),
         }) {
        SCOPED_TRACE(testing::PrintToString(items));
        EXPECT_FALSE(run(items));
    }
}

// Each step hides the failures of every later one.
TEST_P(TradeReportFlowTest, StepsRunInOrder) {
    // One bad value for each step. Because run() reports only the earliest failure, the test must
    // restore fields one at a time to see the next.
    const DataKeyMap bad = {
        {418, ""},                // account holder
        {452, repeat("a", 21)},   // transfer tab
        {441, "x"},               // transfer summary
        {522, "x"},               // delivery tab
        {604, "x"},               // dividend tab
        {437, repeat("a", 126)},  // remarks
    };
    // Expected sequence of the reported keys, one per step, in the order of the map comments
    // above.
    const DATA_KEY order[] = {418, 452, 441, 522, 604, 437};
    // Without 444 and 446 the final withholding rules fail too, so a failure remains once every
    // earlier step passes.
    DataKeyMap items = with(report(), {{444, std::nullopt}, {446, std::nullopt}});
    for (const auto& [key, text] : bad) items[key] = text;
    for (DATA_KEY expected : order) {
        auto error = run(items);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->itemKey, expected);
        // Restores the reported field to its value in report(), or empties it when report() has
        // none. This exposes the next step's error. The count check avoids at() throwing for keys
        // such as 452.
        items[expected] = report().count(expected) ? report().at(expected) : "";
    }
    // Last come the rules of the withholding choice.
    auto error = run(items);
    ASSERT_TRUE(error);
    expectError(*error, kOffGate);
    // Putting 444 and 446 back lets the whole document pass, so the gate was the last failure
    // left.
    EXPECT_FALSE(run(with(items, {{444, "1000"}, {446, "500"}})));
}

TEST_P(TradeReportFlowTest, OnlyTheExactTextZeroSelectsWithholding) {
    // With no transfer amounts both paths fail at their gate, so the gate message shows which path
    // ran.
    const DataKeyMap noTransfer = with(report(), {{444, std::nullopt}, {446, std::nullopt}});
    auto error = run(with(noTransfer, {{432, "0"}}));
    ASSERT_TRUE(error);
    expectError(*error, kOnGate);
    // "00" and "01" still take the without-withholding path, so the comparison is on text, not on
    // the number it reads as.
    for (const char* choice : {"1", "00", "01"}) {
        error = run(with(noTransfer, {{432, choice}}));
        ASSERT_TRUE(error) << choice;
        expectError(*error, kOffGate);
    }
    // With withholding the result is that of the rules alone.
    EXPECT_FALSE(run(with(report(), {{432, "0"}, {434, "1"}, {440, "100"}, {441, "15"}, {442, "5"}})));
}

// Names each instance after the validator class its kind is expected to produce.
INSTANTIATE_TEST_SUITE_P(BothForms, TradeReportFlowTest, testing::Values(19, 23),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 19 ? std::string("SD00E070") : std::string("SD00E075");
                         });

TEST(TradeReportFactoryTest, KindsOfTheTradeReport) {
    ZqCDataValidatorFactory factory;
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E070*>(factory.getValidator(19)), nullptr);
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00E075*>(factory.getValidator(23)), nullptr);
    // Two requests for kind 23 return the same pointer, so the factory hands out one shared
    // instance per kind.
    EXPECT_EQ(factory.getValidator(23), factory.getValidator(23));
}

// The editions differ in their tabs: the second form checks the 外書き amounts of a delivery.
TEST(TradeReportEditionsTest, DeliveryOuterAmountOnlyInTheSecondForm) {
    // Key 539 holds non-numeric text. The first form accepts it, and the second reports it on 539
    // itself.
    DataKeyMap items = with(report(), {{539, "x"}});
    ErrorInfo error;
    EXPECT_TRUE(ZqCDataValidatorSD00E070().verify(items, error));
    EXPECT_FALSE(ZqCDataValidatorSD00E075().verify(items, error));
    EXPECT_EQ(error.itemKey, 539);
}

}  // namespace
