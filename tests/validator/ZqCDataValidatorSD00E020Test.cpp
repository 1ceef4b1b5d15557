/*
 * Drives ZqCDataValidatorSD00E020 through a table of pages that each break one rule, then through
 * pages that pass. valid() builds a passing page. Each case changes a few of its items with with()
 * and names the error it expects: item key, recorded text, message number and message parameters,
 * which expectError compares. run() folds verify's boolean and out-parameter into one optional, so
 * a single check covers both pass and fail.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00E020.h"

namespace {

using namespace validator_test;

class ZqCDataValidatorSD00E020Test : public ValidatorTest {
protected:
    ZqCDataValidatorSD00E020 validator;

    // Item 121 is "1" here, so 135 and 136 are filled while 137 and 138 stay empty. Items 124-126
    // hold 2024-02-29, a real leap day, and 135 passes with a minus sign.
    static DataKeyMap valid() {
        return {{118, "B-1"}, {119, ""}, {120, "山田太郎"_mb}, {121, "1"}, {122, "1"}, {123, ""}, {124, "2024"},
                {125, "2"},   {126, "29"}, {127, "5"}, {128, "0"}, {129, "2024"}, {130, "4"}, {131, "1"},
                {132, "1"},   {133, "2024"}, {134, "0"}, {135, "-100"}, {136, "100"}, {137, ""}, {138, ""},
                {139, ""},    {140, ""}};
    }
    // The map is taken by value because verify takes a non-const map and the case table is const;
    // nullopt means verify returned true.
    std::optional<ErrorInfo> run(DataKeyMap items) {
        ErrorInfo error;
        if (validator.verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00E020Test, EachRuleReportsItsItem) {
    const std::string basic = "基本契約保険期間開始日"_mb;
    const std::string quake = "地震保険期間（旧長期損害保険期間）の開始日"_mb;
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // The empty page fails on 133 before 118, so the year is checked first. Item 121 decides which
    // premiums are required: "1" needs 135 and 136, "2" needs 137 and 138, and "3" needs all four.
    // A date that does not exist is reported on the year key with the day's text; for example,
    // 2024-02-30 gives key 124, text "30" and message 22.
    const Case cases[] = {
        // The year, and the premiums the kind names, are required: the filing service takes no
        // certificate without them.
        {{}, {133, "", 9, {"証明年"_mb}}},
        {with(valid(), {{133, std::nullopt}}), {133, "", 9, {"証明年"_mb}}},
        {with(valid(), {{135, ""}}), {135, "", 9, {"地震保険料"_mb}}},
        {with(valid(), {{121, "2"}, {136, ""}, {138, "500"}}), {137, "", 9, {"旧長期損害保険料"_mb}}},
        {with(valid(), {{121, "3"}, {137, "700"}, {138, "500"}, {135, ""}}), {135, "", 9, {"地震保険料"_mb}}},
        {with(valid(), {{121, "3"}, {138, "500"}}), {137, "", 9, {"旧長期損害保険料"_mb}}},
        {with(valid(), {{118, ""}}), {118, "", 9, {"証券番号"_mb}}},
        {with(valid(), {{133, "0000"}}), {133, "0000", 17, {"証明年"_mb}}},
        {with(valid(), {{133, "２０２４"_mb}}), {133, "２０２４"_mb, 19, {"証明年"_mb, "４"_mb}}},
        {with(valid(), {{133, "20245"}}), {133, "20245", 19, {"証明年"_mb, "４"_mb}}},
        {with(valid(), {{133, "    "}}), {133, "", 9, {"証明年"_mb}}},
        {with(valid(), {{118, repeat("a", 31)}}), {118, repeat("a", 31), 18, {"証券番号"_mb, "３０"_mb}}},
        {with(valid(), {{119, "123456"}}), {119, "123456", 18, {"証券番号-枝番号"_mb, "５"_mb}}},
        {with(valid(), {{119, "☆"_mb}}), {119, "☆"_mb, 15, {"証券番号-枝番号"_mb}}},
        {with(valid(), {{120, "\x81\x40"}}), {120, "", 9, {"契約者名"_mb}}},
        {with(valid(), {{121, "0"}}), {121, "", 11, {"保険料控除の対象となる保険料"_mb}}},
        {with(valid(), {{121, "4"}}), {121, "", 11, {"保険料控除の対象となる保険料"_mb}}},
        {with(valid(), {{122, "0"}}), {122, "", 11, {"保険の対象"_mb}}},
        {with(valid(), {{123, repeat("a", 101)}}), {123, repeat("a", 101), 18, {"被保険者名"_mb, "１００"_mb}}},
        {with(valid(), {{124, ""}}), {124, "", 9, {basic + "（年）"_mb}}},
        {with(valid(), {{125, "13"}}), {125, "13", 17, {basic + "（月）"_mb}}},
        {with(valid(), {{126, "30"}}), {124, "30", 22, {}}},
        {with(valid(), {{127, "0"}}), {127, "0", 21, {"基本契約保険期間"_mb, "３"_mb}}},
        {with(valid(), {{127, "1000"}}), {127, "1000", 21, {"基本契約保険期間"_mb, "３"_mb}}},
        {with(valid(), {{129, std::nullopt}}), {129, "", 9, {quake + "（年）"_mb}}},
        {with(valid(), {{131, "0"}}), {131, "0", 17, {quake + "（日）"_mb}}},
        {with(valid(), {{130, "2"}, {131, "30"}}), {129, "30", 22, {}}},
        {with(valid(), {{132, ""}}), {132, "", 9, {"地震保険期間（旧長期損害保険期間）"_mb}}},
        {with(valid(), {{135, "1,000"}}), {135, "1,000", 12, {"地震保険料"_mb}}},
        {with(valid(), {{135, std::string(16, '9')}}), {135, std::string(16, '9'), 17, {"地震保険料"_mb}}},
        {with(valid(), {{136, ""}}), {136, "", 9, {"地震保険の控除対象保険料"_mb}}},
        {with(valid(), {{121, "2"}, {136, " "}}), {136, " ", 12, {"地震保険の控除対象保険料"_mb}}},
        {with(valid(), {{137, "x"}}), {137, "x", 12, {"旧長期損害保険料"_mb}}},
        {with(valid(), {{121, "2"}, {136, ""}, {137, "700"}}), {138, "", 9, {"旧長期損害保険の控除対象保険料"_mb}}},
        {with(valid(), {{121, "3"}, {136, ""}}), {136, "", 9, {"地震保険の控除対象保険料"_mb}}},
        {with(valid(), {{121, "3"}, {137, "700"}}), {138, "", 9, {"旧長期損害保険の控除対象保険料"_mb}}},
        {with(valid(), {{140, repeat("漢"_mb, 501)}}), {140, repeat("漢"_mb, 501), 18, {"その他特記事項"_mb, "５００"_mb}}},
        {with(valid(), {{140, "℡"_mb}}), {140, "℡"_mb, 15, {"その他特記事項"_mb}}},
    };
    for (const Case& c : cases) {
        // Several cases share a key (133 appears six times), so the trace narrows a failure to a
        // key, not to one case.
        SCOPED_TRACE(c.expected.key);
        auto error = run(c.items);
        // ASSERT rather than EXPECT, because the next line dereferences the optional; a case that
        // passes unexpectedly ends the test here.
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
}

// Each page sits just inside a bound that the failing table crosses: 119 at 5 characters against
// 6, 127 at 999 against 1000, and 140 at 500 repeats against 501. Blank 119 passes, while blank
// 133 fails as missing.
TEST_F(ZqCDataValidatorSD00E020Test, ValidPages) {
    EXPECT_FALSE(run(valid()));
    EXPECT_FALSE(run(with(valid(), {{119, "12345"}})));
    EXPECT_FALSE(run(with(valid(), {{119, "  "}})));
    EXPECT_FALSE(run(with(valid(), {{127, "999"}})));
    EXPECT_FALSE(run(with(valid(), {{121, "2"}, {135, ""}, {136, ""}, {137, "700"}, {138, "500"}})));
    EXPECT_FALSE(run(with(valid(), {{121, "3"}, {137, "700"}, {138, "500"}})));
    EXPECT_FALSE(run(with(valid(), {{140, repeat("漢"_mb, 500)}})));
    // 128, 134 and 139 never fail.
    EXPECT_FALSE(run(with(valid(), {{128, "x"}, {134, "-1"}, {139, "★"_mb}})));
}

}  // namespace
