/*
 * Runs ZqCDataValidatorSD00E030 against pages that each break one rule and against pages on the
 * edge of a rule. valid() is a passing page over keys 10-13, 18 and 141-148. Each case edits a few
 * items and names the single error verify must report, and run() turns verify's result into an
 * optional error.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00E030.h"

namespace {

using namespace validator_test;

class ZqCDataValidatorSD00E030Test : public ValidatorTest {
protected:
    ZqCDataValidatorSD00E030 validator;

    // Item 143 is "3", so 145 may stay empty. Items 11-13 hold the date 2024-03-01, and 147 is
    // left empty because it is optional.
    static DataKeyMap valid() {
        return {{10, "日本赤十字社"_mb}, {11, "2024"}, {12, "3"}, {13, "1"}, {18, "東京都港区"_mb},
                {141, "R0001"}, {142, "山田太郎"_mb}, {143, "3"}, {144, "所得税法"_mb}, {145, ""},
                {146, "10000"}, {147, ""}, {148, "寄附金として"_mb}};
    }
    std::optional<ErrorInfo> run(DataKeyMap items) {
        ErrorInfo error;
        if (validator.verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00E030Test, EachRuleReportsItsItem) {
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // The empty page fails on 141 first. Only 143 = "16" makes 145 required, and blank text there
    // counts as missing. Required and range failures keep an empty text, as with 143 "0", while
    // format and length failures keep what was entered.
    const Case cases[] = {
        {{}, {141, "", 9, {"領収書発行番号"_mb}}},
        {with(valid(), {{141, "R-1"}}), {141, "R-1", 13, {"領収書発行番号"_mb}}},
        {with(valid(), {{141, "R 1"}}), {141, "R 1", 13, {"領収書発行番号"_mb}}},
        {with(valid(), {{141, "Ｒ"_mb}}), {141, "Ｒ"_mb, 13, {"領収書発行番号"_mb}}},
        {with(valid(), {{141, repeat("a", 51)}}), {141, repeat("a", 51), 18, {"領収書発行番号"_mb, "５０"_mb}}},
        {with(valid(), {{142, ""}}), {142, "", 9, {"寄附者の氏名"_mb}}},
        {with(valid(), {{142, "♂"_mb}}), {142, "♂"_mb, 15, {"寄附者の氏名"_mb}}},
        {with(valid(), {{143, "0"}}), {143, "", 11, {"寄附の種類"_mb}}},
        {with(valid(), {{143, "17"}}), {143, "", 11, {"寄附の種類"_mb}}},
        {with(valid(), {{143, "16"}}), {145, "", 9, {"適用条文（その他）"_mb}}},
        {with(valid(), {{143, "16"}, {145, " "}}), {145, "", 9, {"適用条文（その他）"_mb}}},
        {with(valid(), {{143, "16"}, {145, repeat("a", 101)}}),
         {145, repeat("a", 101), 18, {"適用条文（その他）"_mb, "１００"_mb}}},
        {with(valid(), {{146, ""}}), {146, "", 9, {"寄附金額"_mb}}},
        {with(valid(), {{146, "-1"}}), {146, "-1", 17, {"寄附金額"_mb}}},
        // The amount takes no sign, not even on 0.
        {with(valid(), {{146, "-0"}}), {146, "-0", 17, {"寄附金額"_mb}}},
        {with(valid(), {{146, "-000"}}), {146, "-000", 17, {"寄附金額"_mb}}},
        {with(valid(), {{146, "1000000000000000"}}), {146, "1000000000000000", 17, {"寄附金額"_mb}}},
        {with(valid(), {{146, "1,000"}}), {146, "1,000", 17, {"寄附金額"_mb}}},
        {with(valid(), {{11, ""}}), {11, "", 9, {"受領年月日（年）"_mb}}},
        {with(valid(), {{11, "2023"}, {12, "2"}, {13, "29"}}), {11, "29", 22, {}}},
        {with(valid(), {{10, ""}}), {10, "", 9, {"寄附を受けた団体等の名称"_mb}}},
        {with(valid(), {{10, repeat("a", 101)}}), {10, repeat("a", 101), 18, {"寄附を受けた団体等の名称"_mb, "１００"_mb}}},
        {with(valid(), {{18, "\x81\x40 "}}), {18, "", 9, {"寄附を受けた団体の所在地"_mb}}},
        {with(valid(), {{147, "番号"_mb}}), {147, "番号"_mb, 29, {"その他寄附番号"_mb}}},
        {with(valid(), {{147, repeat("a", 51)}}), {147, repeat("a", 51), 18, {"その他寄附番号"_mb, "５０"_mb}}},
        {with(valid(), {{147, "a\x0B"}}), {147, "a\x0B", 15, {"その他寄附番号"_mb}}},
        {with(valid(), {{148, ""}}), {148, "", 9, {"但し書き"_mb}}},
        {with(valid(), {{148, repeat("漢"_mb, 101)}}), {148, repeat("漢"_mb, 101), 18, {"但し書き"_mb, "１００"_mb}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.key);
        auto error = run(c.items);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
}

TEST_F(ZqCDataValidatorSD00E030Test, ValidPages) {
    EXPECT_FALSE(run(valid()));
    // Twenty-five pairs of "a1" make 50 letters and digits, the most that 141 takes; 51 fails.
    EXPECT_FALSE(run(with(valid(), {{141, repeat("a1", 25)}})));
    EXPECT_FALSE(run(with(valid(), {{143, "15"}, {145, ""}})));
    EXPECT_FALSE(run(with(valid(), {{143, "16"}, {145, "第１条"_mb}})));
    // Zero is a valid amount, unlike "-0" in the failing table.
    EXPECT_FALSE(run(with(valid(), {{146, "0"}})));
    // These 18 characters pass where the 16-digit 1000000000000000 failed, so the bound is on the
    // value, not the digit count.
    EXPECT_FALSE(run(with(valid(), {{146, "000999999999999999"}})));
    // Blank or absent 147 passes because the item is optional.
    EXPECT_FALSE(run(with(valid(), {{147, "   "}})));
    EXPECT_FALSE(run(with(valid(), {{147, std::nullopt}})));
    EXPECT_FALSE(run(with(valid(), {{148, repeat("漢"_mb, 100)}})));
}

}  // namespace
