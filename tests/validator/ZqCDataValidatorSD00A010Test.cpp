/*
 * Tests the main screen validator for the kinds of deduction certificate, whose items are keyed 1
 * to 17. The rule table gives one failing screen per case, made by overriding items of a
 * known-valid life-insurance screen. Separate tests cover screens that pass, the CSV mode whose
 * file path is item 8, and a kind value that makes verify throw.
 */
#include <gtest/gtest.h>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorSD00A010.h"
#include "support/TestEnvironment.h"

namespace {

using namespace validator_test;

class ZqCDataValidatorSD00A010Test : public ValidatorTest {
protected:
    ZqCDataValidatorSD00A010 validator;
    testing_support::TempFolder folder;

    // A life-insurance screen typed in, valid.
    static DataKeyMap lifeInsurance() {
        return {{1, "0"},  {2, "0"},           {3, "0"},   {4, "9"},   {5, "0000"}, {6, "0000"},
                {7, "0000"}, {8, ""}, {9, ""}, {10, "生命保険株式会社"_mb}, {11, "2024"}, {12, "1"},
                {13, "31"}, {14, "5"}, {15, "6"}, {16, "1"}, {17, "15"}};
    }
    // The map is taken by value, so verify works on a copy and each case's map is left as written.
    std::optional<ErrorInfo> run(DataKeyMap items) {
        ErrorInfo error;
        if (validator.verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00A010Test, EachRuleReportsItsItem) {
    const std::string corp = "生命保険会社等の法人番号"_mb;
    const std::string kind = "作成する電子的控除証明書等の種類"_mb;
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // Each case shows the first failing rule. Item 4 "8" joins with the three "0000" parts into
    // "8000000000000", which is echoed with message 10. With the three later parts empty, the
    // value is just "1". An impossible date, such as 12 "2" with 13 "30", lands on the year item
    // 11 and carries the day's value. Kind 3 with format 1 changes the name label and its limit
    // from 30 to 20 characters. The issuer date's message 22 likewise lands on item 15 with item
    // 17's value "15".
    const Case cases[] = {
        {with(lifeInsurance(), {{1, "-1"}}), {1, "", 11, {kind}}},
        {with(lifeInsurance(), {{1, "4"}}), {1, "", 11, {kind}}},
        {with(lifeInsurance(), {{1, ""}}), {1, "", 11, {kind}}},
        {with(lifeInsurance(), {{1, std::nullopt}}), {1, "", 11, {kind}}},
        {with(lifeInsurance(), {{2, "-1"}}), {2, "", 11, {"作成方法"_mb}}},
        {with(lifeInsurance(), {{3, "-1"}}), {3, "", 11, {"交付用ファイルの形式"_mb}}},
        {with(lifeInsurance(), {{10, ""}}), {10, "", 9, {"生命保険会社等の名称"_mb}}},
        {with(lifeInsurance(), {{10, repeat("漢"_mb, 31)}}), {10, repeat("漢"_mb, 31), 18, {"生命保険会社等の名称"_mb, "３０"_mb}}},
        {with(lifeInsurance(), {{4, "a"}}), {4, "", 19, {corp + "1", "１"_mb}}},
        {with(lifeInsurance(), {{4, "1"}, {5, "2345"}, {6, "6789"}, {7, "012a"}}), {7, "", 19, {corp + "4", "４"_mb}}},
        {with(lifeInsurance(), {{5, " "}}), {5, "", 19, {corp + "2", "４"_mb}}},
        {with(lifeInsurance(), {{4, "1"}, {5, ""}, {6, ""}, {7, ""}}), {4, "1", 10, {"法人番号"_mb}}},
        {with(lifeInsurance(), {{4, "8"}}), {4, "8000000000000", 10, {"法人番号"_mb}}},
        {with(lifeInsurance(), {{11, ""}}), {11, "", 9, {"証明日（年）"_mb}}},
        {with(lifeInsurance(), {{12, "2"}, {13, "30"}}), {11, "30", 22, {}}},
        {with(lifeInsurance(), {{1, "1"}, {10, ""}}), {10, "", 9, {"損害保険会社等の名称"_mb}}},
        {with(lifeInsurance(), {{1, "3"}, {3, "1"}, {10, repeat("a", 21)}}),
         {10, repeat("a", 21), 18, {"証明書発行者名"_mb, "２０"_mb}}},
        {with(lifeInsurance(), {{1, "3"}, {3, "1"}, {5, "1"}}), {5, "", 19, {"証明書発行者法人番号"_mb + "2", "４"_mb}}},
        {with(lifeInsurance(), {{1, "3"}, {3, "1"}, {14, "4"}, {15, "32"}}), {15, "15", 22, {}}},
        {with(lifeInsurance(), {{1, "3"}, {3, "1"}, {16, ""}}), {16, "", 9, {"証明書発行年月日（月）"_mb}}},
        {with(lifeInsurance(), {{2, "1"}, {8, "\x81\x40 "}}), {8, "", 9, {"CSVファイルの選択"_mb}}},
    };
    for (const Case& c : cases) {
        // Several cases share a key, so the trace names the item but not the exact case.
        SCOPED_TRACE(c.expected.key);
        auto error = run(c.items);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
}

TEST_F(ZqCDataValidatorSD00A010Test, ValidScreens) {
    // run's optional is tested directly: false means verify returned true.
    EXPECT_FALSE(run(lifeInsurance()));
    // The corporate number is optional; it is tested only when at least one part holds something.
    EXPECT_FALSE(run(with(lifeInsurance(), {{4, ""}, {5, ""}, {6, ""}, {7, ""}})));
    // Exactly 30 kanji pass, so the limit counts characters, not bytes.
    EXPECT_FALSE(run(with(lifeInsurance(), {{10, repeat("漢"_mb, 30)}})));
    // A leading zero in the issuer year item 15 is accepted.
    EXPECT_FALSE(run(with(lifeInsurance(), {{1, "3"}, {3, "1"}, {10, repeat("a", 20)}, {15, "06"}})));
    // The donation receipt takes its issuer items on its input pages.
    for (const char* format : {"0", "1"})
        EXPECT_FALSE(run(with(lifeInsurance(), {{1, "2"}, {3, format}, {4, "x"}, {10, ""}, {11, "x"}, {15, ""}})));
}

TEST_F(ZqCDataValidatorSD00A010Test, CsvFile) {
    std::string file = (folder.path() / "data.csv").string();
    testing_support::WriteFile(file, "x");
    // Item 3 "-1" fails in typed-in mode but passes here, as do the empty name and year. In CSV
    // mode the typed items are not looked at.
    DataKeyMap csv = with(lifeInsurance(), {{2, "1"}, {3, "-1"}, {10, ""}, {11, ""}, {8, file}});
    EXPECT_FALSE(run(csv));

    std::string missing = (folder.path() / "none.csv").string();
    auto error = run(with(csv, {{8, missing}}));
    ASSERT_TRUE(error);
    expectError(*error, {8, missing, 32, {}});

    error = run(with(csv, {{8, folder.path().string()}}));
    ASSERT_TRUE(error);
    expectError(*error, {8, folder.path().string(), 33, {}});

    std::filesystem::path deep = folder.path();
    while (deep.string().size() < 270) deep /= std::string(50, 'd');
    std::filesystem::create_directories(deep);
    error = run(with(csv, {{8, deep.string()}}));
    ASSERT_TRUE(error);
    // The long path is an existing folder, yet it expects message 16, not the folder message 33,
    // so the length test comes first.
    expectError(*error, {8, deep.string(), 16, {}});
}

TEST_F(ZqCDataValidatorSD00A010Test, KindWithoutLabelsLeavesVerify) {
    // "005" is not one of the listed kinds, and its label lookup throws out of verify.
    DataKeyMap items = with(lifeInsurance(), {{1, "005"}});
    ErrorInfo error;
    EXPECT_THROW(validator.verify(items, error), std::out_of_range);
    // The error was not filled in before the throw, so msgNo still reads 0.
    EXPECT_EQ(error.msgNo, 0);
}

}  // namespace
