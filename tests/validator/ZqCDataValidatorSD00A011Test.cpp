/*
 * Tests two validators. One is the main screen, where item 2 picks typed-in entry ("0") or a CSV
 * file ("1"). The other is the display-form check the factory returns for kind 18. In typed-in
 * mode it checks the era and year, the broker's address and name, a three-part phone number and a
 * four-part corporate number. makeKind reports the mode the last verify saw. The display-form
 * fixture repeats the catalogue setup of the A010 display test with a TKK001 row.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ValidatorTestSupport.h"
#include "validator/ZqCDataValidatorFactory.h"
#include "validator/ZqCDataValidatorSD00A011.h"
#include "validator/ZqCDataValidatorSD00A011DispForm.h"
#include "platform/Folders.h"
#include "support/TestEnvironment.h"

namespace {

using namespace validator_test;
using testing_support::WriteFile;

// The broker label prefix shared by the address, name, phone and corporate number labels.
const std::string kBroker = "金融商品取引業者等"_mb;

class ZqCDataValidatorSD00A011Test : public ValidatorTest {
  protected:
    ZqCDataValidatorSD00A011 validator;

    // A valid typed-in screen. Items 24 to 26 are the phone's area code, middle part and
    // subscriber number.
    static DataKeyMap typedIn() {
        return {{2, "0"},
                {19, "令和"_mb},
                {21, "6"},
                {22, "東京都中央区日本橋１－１"_mb},
                {23, "日本橋証券株式会社"_mb},
                {24, "03"},
                {25, "1234"},
                {26, "5678"},
                {4, "1"},
                {5, "0100"},
                {6, "0100"},
                {7, "8107"}};
    }
    // Returns nullopt on success, so tests can assert on the optional directly.
    std::optional<ErrorInfo> run(DataKeyMap items) {
        ErrorInfo error;
        if (validator.verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00A011Test, EachRuleReportsItsItem) {
    const std::string phone = kBroker + "の電話番号"_mb;
    struct Case {
        DataKeyMap items;
        Expected expected;
    };
    // An empty map fails on item 2 first, and " 0" is not trimmed to "0". The year limit depends
    // on the era: 平成 32 fails with 17, while 令和 99 passes. The address allows 100 characters and
    // the name 30. Phone parts must be half-width digits. The joined phone "0312"+"3456"+"7890" is
    // 12 digits, over the 11 allowed, and reports on item 24. Item 4 "8" joins to "8010001008107",
    // which fails message 10. In CSV mode an absent path yields 9 and a nonexistent one yields 32.
    const Case cases[] = {
        {{}, {2, "", 11, {"作成方法"_mb}}},
        {with(typedIn(), {{2, ""}}), {2, "", 11, {"作成方法"_mb}}},
        {with(typedIn(), {{2, "2"}}), {2, "", 11, {"作成方法"_mb}}},
        {with(typedIn(), {{2, " 0"}}), {2, "", 11, {"作成方法"_mb}}},
        {with(typedIn(), {{21, ""}}), {21, "", 9, {"年分（年）"_mb}}},
        {with(typedIn(), {{19, std::nullopt}}), {19, "", 9, {"年分（元号）"_mb}}},
        {with(typedIn(), {{19, "平成"_mb}, {21, "32"}}), {21, "", 17, {"年分（年）"_mb}}},
        {with(typedIn(), {{22, "　"_mb}}), {22, "", 9, {kBroker + "の所在地"_mb}}},
        {with(typedIn(), {{22, repeat("町"_mb, 101)}}), {22, "", 18, {kBroker + "の所在地"_mb, "１００"_mb}}},
        {with(typedIn(), {{22, "\x85\x40"}}), {22, "", 15, {kBroker + "の所在地"_mb}}},
        {with(typedIn(), {{23, std::nullopt}}), {23, "", 9, {kBroker + "の名称"_mb}}},
        {with(typedIn(), {{23, repeat("a", 31)}}), {23, "", 18, {kBroker + "の名称"_mb, "３０"_mb}}},
        {with(typedIn(), {{26, ""}}), {26, "", 47, {phone + "（加入者番号）"_mb}}},
        {with(typedIn(), {{24, ""}, {26, ""}}), {26, "", 47, {phone + "（加入者番号）"_mb}}},
        {with(typedIn(), {{24, "0a"}}), {24, "", 12, {phone}}},
        {with(typedIn(), {{24, " "}}), {24, "", 12, {phone}}},
        {with(typedIn(), {{25, "１２"_mb}}), {25, "", 12, {phone}}},
        {with(typedIn(), {{24, ""}, {25, ""}, {26, "12a4"}}), {26, "", 12, {phone}}},
        // A number without its area code is one the filing service cannot read; the middle part may
        // be left out.
        {with(typedIn(), {{24, ""}, {25, ""}}), {24, "", 47, {phone + "（市外局番）"_mb}}},
        {with(typedIn(), {{24, std::nullopt}}), {24, "", 47, {phone + "（市外局番）"_mb}}},
        {with(typedIn(), {{24, "0312"}, {25, "3456"}, {26, "7890"}}), {24, "", 21, {phone, "１１"_mb}}},
        // The joined length lands on item 24 even when 24 is empty.
        {with(typedIn(), {{24, ""}, {25, "12345678"}, {26, "9012"}}), {24, "", 21, {phone, "１１"_mb}}},
        {with(typedIn(), {{5, "123"}}), {5, "", 19, {kBroker + "の法人番号2"_mb, "４"_mb}}},
        {with(typedIn(), {{4, "12"}}), {4, "", 19, {kBroker + "の法人番号1"_mb, "１"_mb}}},
        {with(typedIn(), {{7, "810a"}}), {7, "", 19, {kBroker + "の法人番号4"_mb, "４"_mb}}},
        {with(typedIn(), {{5, ""}, {6, ""}, {7, ""}, {4, "1"}}), {4, "1", 10, {"法人番号"_mb}}},
        {with(typedIn(), {{4, "8"}}), {4, "8010001008107", 10, {"法人番号"_mb}}},
        {{{2, "1"}}, {8, "", 9, {"CSVファイルの選択"_mb}}},
        {{{2, "1"}, {8, "  "}}, {8, "", 9, {"CSVファイルの選択"_mb}}},
        {{{2, "1"}, {8, "/nonexistent/report.csv"}}, {8, "/nonexistent/report.csv", 32, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.items));
        auto error = run(c.items);
        ASSERT_TRUE(error);
        expectError(*error, c.expected);
    }
}

TEST_F(ZqCDataValidatorSD00A011Test, ValidMainScreens) {
    // These pass: the corporate number or the whole phone left out, the middle phone part left
    // out, a four-digit middle part with a three-digit area code, and the address and name at
    // their exact limits.
    const DataKeyMap valid[] = {
        typedIn(),
        with(typedIn(), {{4, ""}, {5, ""}, {6, ""}, {7, ""}}),
        with(typedIn(), {{24, std::nullopt}, {25, std::nullopt}, {26, std::nullopt}}),
        with(typedIn(), {{24, "03"}, {25, ""}, {26, "5678"}}),
        with(typedIn(), {{24, "031"}, {25, "2345"}, {26, "6789"}}),
        with(typedIn(), {{22, repeat("町"_mb, 100)}, {23, repeat("社"_mb, 30)}}),
        with(typedIn(), {{19, "令和"_mb}, {21, "99"}}),
    };
    for (const DataKeyMap& items : valid) {
        SCOPED_TRACE(testing::PrintToString(items));
        EXPECT_FALSE(run(items));
        // Each valid typed-in screen leaves makeKind at 0.
        EXPECT_EQ(validator.makeKind(), 0);
    }
}

TEST_F(ZqCDataValidatorSD00A011Test, CsvModeLooksOnlyAtTheFile) {
    testing_support::TempFolder folder;
    const auto csv = folder.path() / "reports.csv";
    WriteFile(csv, "a,b\r\n");
    // A CSV-mode map holds only items 2 and 8. Passing it sets makeKind to 1, and the file's
    // content is not tested.
    EXPECT_FALSE(run({{2, "1"}, {8, csv.string()}}));
    EXPECT_EQ(validator.makeKind(), 1);
    // A folder given as the CSV path expects message 33, the same message the display check gives
    // a folder.
    auto error = run({{2, "1"}, {8, folder.path().string()}});
    ASSERT_TRUE(error);
    expectError(*error, {8, folder.path().string(), 33, {}});
    // The result is ignored: method "9" is only run so that makeKind can be read as 2.
    run({{2, "9"}});
    EXPECT_EQ(validator.makeKind(), 2);
}

// Reaches the display check only through the factory, so the kind-18 mapping is tested along with
// the validator's rules.
class ZqCDataValidatorSD00A011DispFormTest : public ValidatorTest {
  protected:
    ZqCDataValidatorFactory factory;
    testing_support::TempFolder program;
    testing_support::TempFolder files;

    void SetUp() override {
        ValidatorTest::SetUp();
        platform::Folders::overrideExecutableFolder(program.path());
        // The catalogue here has no '#' line; the one TKK001 row at 1.0 is what the report file
        // must match.
        WriteFile(program.path() / "ReportCatalog.csv", "TKK001,1.0,t.xsl,t.xsd\n");
    }
    void TearDown() override {
        platform::Folders::overrideExecutableFolder({});
        ValidatorTest::TearDown();
    }
    std::optional<ErrorInfo> run(const std::string& path) {
        DataKeyMap items{{9, path}};
        ErrorInfo error;
        // getValidator is called anew on each run; the result is not stored in the fixture.
        if (factory.getValidator(18)->verify(items, error)) return std::nullopt;
        return error;
    }
};

TEST_F(ZqCDataValidatorSD00A011DispFormTest, ReportFileForDisplay) {
    EXPECT_NE(dynamic_cast<ZqCDataValidatorSD00A011DispForm*>(factory.getValidator(18)), nullptr);
    const auto report = files.path() / "report.xml";
    WriteFile(report, "<?xml version=\"1.0\"?>\n<TKK001 VR=\"1.0\"/>");
    // The XML declaration before the TKK001 root at VR 1.0 passes.
    EXPECT_FALSE(run(report.string()));

    // A value made only of the escaped bytes counts as blank, so it gets message 9 and an empty
    // value.
    auto error = run("\x81\x40");
    ASSERT_TRUE(error);
    expectError(*error, {9, "", 9, {"電子的控除証明書等ファイルの選択"_mb}});
    error = run(files.path().string());
    ASSERT_TRUE(error);
    expectError(*error, {9, files.path().string(), 33, {}});
    // Removing the catalogue turns the same passing file into message 3, with the path echoed.
    std::filesystem::remove(program.path() / "ReportCatalog.csv");
    error = run(report.string());
    ASSERT_TRUE(error);
    expectError(*error, {9, report.string(), 3, {}});
}

}  // namespace
