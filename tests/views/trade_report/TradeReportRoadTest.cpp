// The road of a trade report typed by hand, for each form edition: the main screen's tax year
// chooses the edition, the creation list opens its input screen, a report of two pages is typed (the
// second agreed to with message 51), a mistake on a transfer page is shown on that page, and the
// completed report is signed with a test-made PKCS#12 file into one delivery file that verifies and
// passes its form's schema.
#include <gtest/gtest.h>

#include <QTest>

#include "TradeReportScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "support/TestEnvironment.h"
#include "views/framework/ZqCTabPage.h"
#include "views/shell/SignAndSaveTestSupport.h"
#include "views/trade_report/ZqCTradeReportView.h"

namespace {

using platform::FormTesting;
using trade_screen_test::TradeReportScreenTest;

// The trade-report main screen and the creation list.
enum OtherId {
    MAIN_SCREEN_INPUT = 1300,
    MAIN_ERA = 1313,
    MAIN_YEAR = 1314,
    MAIN_ADDRESS = 1315,
    MAIN_NAME = 1316,
    MAIN_PHONE1 = 1317,
    MAIN_PHONE2 = 1318,
    MAIN_PHONE3 = 1319,
    MAIN_CORP1 = 1320,
    MAIN_CORP2 = 1321,
    MAIN_CORP3 = 1322,
    MAIN_CORP4 = 1323,
    MAIN_NEXT = 1328,
    LIST_EDIT1 = 1141,
    LIST_SIGN = 1158,
};

class TradeReportRoadTest : public TradeReportScreenTest {
  protected:
    void toInputScreen() {
        platform::Form& main = view(156);
        FormTesting::click(main, MAIN_SCREEN_INPUT);
        FormTesting::choose(main, MAIN_ERA, GetParam().mainEraIndex);
        type(main, MAIN_YEAR, GetParam().mainYear);
        type(main, MAIN_ADDRESS, "東京都中央区１－１");
        type(main, MAIN_NAME, "サンプル証券株式会社");
        const std::pair<int, const char*> numbers[] = {
            {MAIN_PHONE1, "03"},  {MAIN_PHONE2, "1234"}, {MAIN_PHONE3, "5678"}, {MAIN_CORP1, "8"},
            {MAIN_CORP2, "7001"}, {MAIN_CORP3, "1000"},  {MAIN_CORP4, "5901"}};
        for (const auto& [id, text] : numbers) type(main, id, text);
        FormTesting::click(main, MAIN_NEXT);
        ASSERT_EQ(activeScreen(), 154);
        FormTesting::click(view(154), LIST_EDIT1);
        ASSERT_EQ(activeScreen(), GetParam().screenId);
        activate();
    }
};

TEST_P(TradeReportRoadTest, ATwoPageReportIsTypedCorrectedAndSignedIntoOneFile) {
    toInputScreen();
    ZqCTradeReportView& v = screen();
    const auto& i = ids();
    EXPECT_EQ(text8(v, i.pageTop), "1/1");
    EXPECT_EQ(text8(v, i.brokerName), "サンプル証券株式会社");

    type(v, i.address, "東京都千代田区１－１");
    type(v, i.kana, "ヤマダタロウ");
    type(v, i.name, "山田太郎");
    FormTesting::choose(v, i.birthEra, 3);  // 昭和
    type(v, i.birthYear, "50");
    type(v, i.birthMonth, "4");
    type(v, i.birthDay, "1");
    FormTesting::choose(v, i.openEra, 2);  // 平成
    type(v, i.openYear, "12");
    type(v, i.openMonth, "4");
    type(v, i.openDay, "1");
    FormTesting::click(v, i.withheld);
    FormTesting::click(v, i.hokan);
    typeAndLeave(i.incomeTax, "15315");
    typeAndLeave(i.residentTax, "5000");
    typeAndLeave(i.listed1, "500000");
    typeAndLeave(i.listed2, "400000");
    EXPECT_EQ(v.text(i.listedDifference), "100000");
    typeTransfer(0, "株式", "サンプル工業", "500000", "3");

    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, i.add);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].text, message8(51));
    ASSERT_EQ(v.GetPage(), 2);
    EXPECT_EQ(text8(v, i.pageTop), "2/2");

    // Page 2's second transfer has a month no calendar has: shown on its tab page.
    typeTransfer(1, "株式", "サンプル商事", "300000", "13");
    v.Tabs(0).Select(0);
    FormTesting::click(v, i.complete);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::MessageBoxScript::shown().empty(); }, 2000));
    boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("譲渡の対価の支払状況②\n", 0), 0u) << boxes[0].text;
    EXPECT_EQ(v.currentTab(i.transferTab), 1);
    ZqCTabPage& second = Page(0, 1);
    const int month = FieldOf(second, 452 + 11 + 8);
    second.FocusItem(0);
    EXPECT_EQ(activeScreen(), GetParam().screenId);

    type(second, month, "4");
    FormTesting::click(v, i.complete);
    QCoreApplication::processEvents();
    boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(activeScreen(), 154);

    signAndSave(154, LIST_SIGN);
    boxes = boxesShown();
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, GetParam().root, GetParam().schema);
    const std::string xml = testing_support::ReadFile(files[0]);
    for (const char* value : {"山田太郎", "サンプル工業", "サンプル商事", "300000", "15315", "400000",
                              "100000", "サンプル証券株式会社"})
        EXPECT_NE(xml.find(value), std::string::npos) << value;
}

// ⑯ carries the transfers' loss over to the dividends: the filing service takes it only as the size
// of the total difference ③. Any other ⑯ is refused on ⑯ itself, on the dividend page; ⑯ of the
// size of the loss offsets the dividends to nothing and the report is signed.
TEST_P(TradeReportRoadTest, ATransferLossOtherThanTheLossIsRefusedOnItsField) {
    toInputScreen();
    ZqCTradeReportView& v = screen();
    const auto& i = ids();
    type(v, i.address, "東京都千代田区１－１");
    type(v, i.name, "山田太郎");
    FormTesting::choose(v, i.birthEra, 3);  // 昭和
    type(v, i.birthYear, "50");
    type(v, i.birthMonth, "4");
    type(v, i.birthDay, "1");
    FormTesting::choose(v, i.openEra, 2);  // 平成
    type(v, i.openYear, "12");
    type(v, i.openMonth, "4");
    type(v, i.openDay, "1");
    FormTesting::click(v, i.withheld);
    FormTesting::click(v, i.hokan);
    FormTesting::click(v, i.haito);
    typeAndLeave(i.incomeTax, "0");
    typeAndLeave(i.residentTax, "0");
    typeAndLeave(i.listed1, "400000");
    typeAndLeave(i.listed2, "500000");
    EXPECT_EQ(v.text(i.total3), "-100000");
    typeTransfer(0, "株式", "サンプル工業", "400000", "3");

    // The dividends of page 0, the income tax of page 1 and the resident tax of page 2: ④ and ⑱.
    auto enter = [&](int pageIndex, DATA_KEY key, const char* text) {
        v.Tabs(2).Select(pageIndex);
        ZqCTabPage& page = Page(2, pageIndex);
        type(page, FieldOf(page, key), text);
        v.control(i.dividendTab)->setFocus(Qt::MouseFocusReason);
    };
    enter(0, 604, "10000");
    enter(0, 614, "5");
    enter(1, 620, "1531");
    enter(1, 631, "0");
    enter(2, 636, "500");
    enter(2, 647, "0");
    if (GetParam().kind == 23) {
        // The second edition's deductions of the listed shares: none, inner and outer.
        enter(4, 665, "0");
        enter(4, 666, "0");
    }
    ZqCTabPage& dividends = Page(2, 0);
    const int loss = FieldOf(dividends, 614);
    v.Tabs(2).Select(1);
    FormTesting::click(v, i.complete);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::MessageBoxScript::shown().empty(); }, 2000));
    QCoreApplication::processEvents();
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string(GetParam().dividendTitles[0]) + "\n" + message8(169));
    EXPECT_EQ(v.currentTab(i.dividendTab), 0);
    EXPECT_EQ(dividends.ErrorControl(), loss);
    EXPECT_TRUE(focusIs(dividends, loss));
    EXPECT_EQ(activeScreen(), GetParam().screenId);

    enter(0, 614, "100000");
    FormTesting::click(v, i.complete);
    QCoreApplication::processEvents();
    boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(activeScreen(), 154);
    signAndSave(154, LIST_SIGN);
    boxes = boxesShown();
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, GetParam().root, GetParam().schema);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, TradeReportRoadTest, testing::ValuesIn(trade_screen_test::Editions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
