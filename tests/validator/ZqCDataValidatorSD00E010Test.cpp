/*
 * Tests the page for one deduction certificate record, items 49 to 79, together with the dialog
 * that checks its period and amounts, items 81 to 117. The page validator is given a stored record
 * through setStoredData before each verify. Premium failures in that stored record come back as
 * message 40 on item 80. The amount dialog tests its period first and then its amounts in a fixed
 * order that is not key order.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00E010.h"
#include "validator/ZqCDataValidatorSD00E011.h"

namespace {

using namespace validator_test;

class ZqCDataValidatorSD00E010Test : public ValidatorTest {
protected:
    ZqCDataValidatorSD00E010 validator;

    // A general-kind page, valid; the pension items are left empty.
    static DataKeyMap general() {
        return {{49, "生命保険料控除証明書"_mb}, {50, "A-123"}, {51, "終身保険"_mb}, {52, "1"}, {53, "0"}, {54, "0"},
                {55, "10"}, {56, "0"}, {57, "山田太郎"_mb}, {58, ""}, {59, ""}, {60, ""}, {61, ""}, {62, ""},
                {63, ""}, {64, ""}, {65, "0"}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, "0"}, {71, "2024"},
                {72, ""}, {73, ""}, {74, ""}, {75, ""}, {76, "1"}, {77, ""}, {78, ""}, {79, ""}};
    }
    // A pension-kind page, valid.
    static DataKeyMap pension() {
        // Item 54 is set to "1" and items 59 to 68 are filled with the payee and the pension's
        // terms. Items 51 and 55, required on the general page, are cleared.
        return with(general(), {{52, "0"}, {54, "1"}, {51, ""}, {55, ""}, {59, "山田花子"_mb}, {60, "1980"},
                                {61, "4"}, {62, "1"}, {63, "確定年金"_mb}, {64, "10"}, {66, "2045"}, {67, "4"},
                                {68, "1"}});
    }
    // Sets the stored record on each call, empty by default, so no record is left over from an
    // earlier run.
    std::optional<ErrorInfo> run(DataKeyMap items, DataKeyMap stored = {}) {
        validator.setStoredData(stored);
        ErrorInfo error;
        if (validator.verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00E010Test, EachRuleReportsItsItem) {
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // Item 52 "0" fails on the general page but passes on the pension page. Full-width digits in
    // the year fail the length-4 test, and "0000" gives 17. The title allows 35 characters, and
    // "★" gives 15. Item 76 must be 1 to 3. A year with no month or day gives 22 with an empty
    // value, while 2024-2-30 gives 22 on the year item carrying "30". The same holds for 2023-2-29
    // on item 60 and for day 31 on item 66. The period allows at most 3 characters, so " " and
    // "1000" give 21, while empty gives 26.
    const Case cases[] = {
        {with(general(), {{52, "0"}}), {52, "", 11, {"保険料の種類"_mb}}},
        {{}, {52, "", 11, {"保険料の種類"_mb}}},
        {with(general(), {{52, ""}}), {52, "", 11, {"保険料の種類"_mb}}},
        {with(general(), {{71, " "}}), {71, "", 9, {"証明年"_mb}}},
        {with(general(), {{71, "２０２４"_mb}}), {71, "２０２４"_mb, 19, {"証明年"_mb, "４"_mb}}},
        {with(general(), {{71, "20245"}}), {71, "20245", 19, {"証明年"_mb, "４"_mb}}},
        {with(general(), {{71, "0000"}}), {71, "0000", 17, {"証明年"_mb}}},
        {with(general(), {{49, ""}}), {49, "", 9, {"題"_mb}}},
        {with(general(), {{49, repeat("漢"_mb, 36)}}), {49, repeat("漢"_mb, 36), 18, {"題"_mb, "３５"_mb}}},
        {with(general(), {{49, "★"_mb}}), {49, "★"_mb, 15, {"題"_mb}}},
        {with(general(), {{76, "0"}}), {76, "", 11, {"適用制度"_mb}}},
        {with(general(), {{76, "-1"}}), {76, "", 11, {"適用制度"_mb}}},
        {with(general(), {{50, ""}}), {50, "", 9, {"証券番号"_mb}}},
        {with(general(), {{51, "\x81\x40"}}), {51, "", 9, {"保険種類"_mb}}},
        {with(general(), {{73, "2024"}}), {73, "", 22, {}}},
        {with(general(), {{73, "24"}}), {73, "24", 19, {"契約日（年）"_mb, "４"_mb}}},
        {with(general(), {{73, "2024"}, {74, "13"}}), {74, "13", 17, {"契約日（月）"_mb}}},
        {with(general(), {{73, "2024"}, {74, "2"}, {75, "30"}}), {73, "30", 22, {}}},
        {with(general(), {{57, ""}}), {57, "", 9, {"契約者"_mb}}},
        {with(general(), {{78, repeat("a", 31)}}), {78, repeat("a", 31), 18, {"事業所（団体）コード"_mb, "３０"_mb}}},
        {with(general(), {{58, "♪"_mb}}), {58, "♪"_mb, 15, {"被保険者"_mb}}},
        {with(general(), {{79, repeat("1", 21)}}), {79, repeat("1", 21), 18, {"被保険者番号"_mb, "２０"_mb}}},
        {with(general(), {{72, repeat("a", 16)}}), {72, repeat("a", 16), 18, {"払込方法"_mb, "１５"_mb}}},
        {with(general(), {{55, ""}}), {55, "", 26, {"保険期間"_mb}}},
        {with(general(), {{55, " "}}), {55, " ", 21, {"保険期間"_mb, "３"_mb}}},
        {with(general(), {{55, "1000"}}), {55, "1000", 21, {"保険期間"_mb, "３"_mb}}},
        {with(general(), {{61, "13"}}), {61, "13", 17, {"受取人生年月日（月）"_mb}}},
        {with(general(), {{60, "2023"}, {61, "2"}, {62, "29"}}), {60, "29", 22, {}}},
        {with(general(), {{69, "1000"}}), {69, "1000", 21, {"保険料払込期間"_mb, "３"_mb}}},
        {with(general(), {{77, repeat("漢"_mb, 501)}}), {77, repeat("漢"_mb, 501), 18, {"その他特記事項"_mb, "５００"_mb}}},
        {with(pension(), {{59, ""}}), {59, "", 9, {"受取人"_mb}}},
        {with(pension(), {{60, ""}}), {60, "", 9, {"受取人生年月日（年）"_mb}}},
        {with(pension(), {{62, std::nullopt}}), {62, "", 9, {"受取人生年月日（日）"_mb}}},
        {with(pension(), {{63, ""}}), {63, "", 9, {"年金種類"_mb}}},
        {with(pension(), {{64, ""}}), {64, "", 26, {"年金支払期間"_mb}}},
        {with(pension(), {{66, ""}}), {66, "", 9, {"年金支払開始日（年）"_mb}}},
        {with(pension(), {{67, "0"}}), {67, "0", 17, {"年金支払開始日（月）"_mb}}},
        {with(pension(), {{68, "31"}}), {66, "31", 22, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.key);
        // Each case runs with an empty stored record, so only the page's own items can fail.
        auto error = run(c.items);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
}

TEST_F(ZqCDataValidatorSD00E010Test, ValidPages) {
    EXPECT_FALSE(run(general()));
    EXPECT_FALSE(run(pension()));
    // Kind "2" passes with the general page's items.
    EXPECT_FALSE(run(with(general(), {{52, "2"}})));
    EXPECT_FALSE(run(with(general(), {{49, repeat("漢"_mb, 35)}})));
    // 2024-2-29 passes, so leap years are taken into account.
    EXPECT_FALSE(run(with(general(), {{73, "2024"}, {74, "2"}, {75, "29"}})));
    // A ticked whole-life box switches its period's tests off.
    EXPECT_FALSE(run(with(general(), {{56, "1"}, {55, ""}})));
    // While item 56 is "1", even "abc" in the period passes.
    EXPECT_FALSE(run(with(general(), {{56, "1"}, {55, "abc"}})));
    // Item 65 does the same for the pension period 64, and item 70 for the payment period 69.
    EXPECT_FALSE(run(with(pension(), {{65, "1"}, {64, ""}})));
    EXPECT_FALSE(run(with(general(), {{70, "1"}, {69, "1000"}})));
    for (const char* system : {"1", "2", "3"}) EXPECT_FALSE(run(with(general(), {{76, system}})));
}

TEST_F(ZqCDataValidatorSD00E010Test, PremiumsOfTheStoredRecordReportOnTheButton) {
    // The stored 2023/4 to 2023/4 period and, below, the stored dividend "-1" fail in the dialog
    // tests too. Here they come back as message 40 on item 80, with an empty value.
    auto error = run(general(), {{81, "2023"}, {82, "4"}, {83, "2023"}, {84, "4"}});
    ASSERT_TRUE(error);
    expectError(*error, {80, "", 40, {}});
    error = run(general(), {{89, "-1"}});
    ASSERT_TRUE(error);
    expectError(*error, {80, "", 40, {}});
    // The page's own items play no part in the premium check.
    EXPECT_FALSE(run(with(general(), {{89, "-1"}}), {{89, "1"}}));
}

class ZqCDataValidatorSD00E011Test : public ValidatorTest {
protected:
    ZqCDataValidatorSD00E011 validator;
    // No stored record is set; this validator checks only the map it is given.
    std::optional<ErrorInfo> run(DataKeyMap items) {
        ErrorInfo error;
        if (validator.verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00E011Test, PeriodRules) {
    // A valid period, from 2023/4 to 2023/5. Items 81 and 82 are the start's year and month, 83
    // and 84 the end's.
    const DataKeyMap period = {{81, "2023"}, {82, "4"}, {83, "2023"}, {84, "5"}};
    const std::string fromYear = "自の年"_mb, fromMonth = "自の月"_mb, toYear = "至の年"_mb, toMonth = "至の月"_mb;
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // A year must be 4 characters, so " 2023" fails; a month must be 1 to 12 in digits. A part
    // with one item filled gives 27 on the missing item, listing the filled item's label first. An
    // empty end with a start filled gives 27 on item 83. An end month equal to or before the start
    // gives 25 on item 83 with an empty value. For example, 2023/4 to 2023/4 fails, and so does
    // 2024/1 to 2023/12.
    const Case cases[] = {
        {with(period, {{81, " 2023"}}), {81, " 2023", 19, {fromYear, "４"_mb}}},
        {with(period, {{81, "0000"}}), {81, "0000", 17, {fromYear}}},
        {with(period, {{82, "0"}}), {82, "0", 17, {fromMonth}}},
        {with(period, {{82, "13"}}), {82, "13", 17, {fromMonth}}},
        {with(period, {{82, "-1"}}), {82, "-1", 17, {fromMonth}}},
        {with(period, {{82, "1a"}}), {82, "1a", 17, {fromMonth}}},
        {with(period, {{82, ""}, {83, ""}}), {82, "", 27, {fromYear, fromMonth}}},
        {with(period, {{81, std::nullopt}}), {81, "", 27, {fromMonth, fromYear}}},
        {with(period, {{83, "20231"}}), {83, "20231", 19, {toYear, "４"_mb}}},
        {with(period, {{84, "13"}}), {84, "13", 17, {toMonth}}},
        {with(period, {{84, ""}}), {84, "", 27, {toYear, toMonth}}},
        {with(period, {{83, ""}}), {83, "", 27, {toMonth, toYear}}},
        {with(period, {{83, ""}, {84, ""}}), {83, "", 27, {"自"_mb, "至"_mb}}},
        {with(period, {{84, "4"}}), {83, "", 25, {"自"_mb, "至"_mb}}},
        {with(period, {{82, "10"}, {84, "9"}}), {83, "", 25, {"自"_mb, "至"_mb}}},
        {with(period, {{81, "2024"}, {82, "1"}, {83, "2023"}, {84, "12"}}), {83, "", 25, {"自"_mb, "至"_mb}}},
        // Compared as texts, "2023" "0012" sorted before "2023" "1" and passed.
        {with(period, {{82, "0012"}, {84, "1"}}), {83, "", 25, {"自"_mb, "至"_mb}}},
        {with(period, {{82, "001"}, {84, "1"}}), {83, "", 25, {"自"_mb, "至"_mb}}},
        // A period rule comes before any amount.
        {with(period, {{84, "4"}, {88, "x"}}), {83, "", 25, {"自"_mb, "至"_mb}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.items));
        auto error = run(c.items);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
    // An empty map passes, so neither the period nor any amount is required.
    EXPECT_FALSE(run({}));
    EXPECT_FALSE(run(period));
    EXPECT_FALSE(run(with(period, {{82, "01"}, {84, "12"}})));
    // Month "9" to month "0010" passes, since 9 < 10 as numbers.
    EXPECT_FALSE(run(with(period, {{82, "9"}, {84, "0010"}})));
    // A period of one month or less is its "to" part alone.
    EXPECT_FALSE(run(with(period, {{81, ""}, {82, ""}})));
}

// Each amount must be digits, with an optional leading "-" that is accepted for 88 but not for 89,
// and no comma. Sixteen digits are too many and give 17. Errors echo the value and name the
// amount's label.
TEST_F(ZqCDataValidatorSD00E011Test, AmountRulesInDialogOrder) {
    const std::string dividend = "旧制度の一般の配当金（相当額）（Ｂ）"_mb;
    const std::string premium = "旧制度の一般の一般生命保険料（Ａ）"_mb;
    auto error = run({{89, "-1"}});
    ASSERT_TRUE(error);
    expectError(*error, {89, "-1", 12, {dividend}});
    EXPECT_FALSE(run({{88, "-1"}}));
    error = run({{88, "1,000"}});
    ASSERT_TRUE(error);
    expectError(*error, {88, "1,000", 12, {premium}});
    error = run({{88, std::string(16, '9')}});
    ASSERT_TRUE(error);
    expectError(*error, {88, std::string(16, '9'), 17, {premium}});
    // 88 comes before 85 although its key is larger; the converted premiums come last.
    error = run({{85, "x"}, {88, "x"}, {117, "x"}});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->itemKey, 88);
    error = run({{117, "x"}, {106, "x"}});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->itemKey, 106);
    error = run({{117, "x"}});
    ASSERT_TRUE(error);
    expectError(*error, {117, "x", 12, {"転換等一時払保険料の個人年金保険料"_mb}});
    // Every one of the 33 amounts is checked.
    for (DATA_KEY key = 85; key <= 117; ++key) {
        auto failed = run({{key, "x"}});
        ASSERT_TRUE(failed) << key;
        EXPECT_EQ(failed->itemKey, key);
    }
}

}  // namespace
