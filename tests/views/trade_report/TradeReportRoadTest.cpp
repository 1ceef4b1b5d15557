// The road of a trade report typed by hand, for each form edition: the main screen's tax year
// chooses the edition, the creation list opens its input screen, a report of two pages is typed (the
// second agreed to with message 51), a mistake on a transfer page is shown on that page, and the
// completed report is signed with a test-made PKCS#12 file into one delivery file that verifies and
// passes its form's schema. Values the filing service would not take (a transfer loss other than the
// loss, an outer figure of 0, a telephone number without its area code) are refused on their fields
// before the report is signed.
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
    // The main screen typed in with the dealer's telephone number in its three parts, and 次へ.
    void typeMainScreen(const char* phone1 = "03", const char* phone2 = "1234", const char* phone3 = "5678") {
        platform::Form& main = view(156);
        FormTesting::click(main, MAIN_SCREEN_INPUT);
        FormTesting::choose(main, MAIN_ERA, GetParam().mainEraIndex);
        type(main, MAIN_YEAR, GetParam().mainYear);
        type(main, MAIN_ADDRESS, "東京都中央区１－１");
        type(main, MAIN_NAME, "サンプル証券株式会社");
        const std::pair<int, const char*> numbers[] = {
            {MAIN_PHONE1, phone1}, {MAIN_PHONE2, phone2}, {MAIN_PHONE3, phone3}, {MAIN_CORP1, "8"},
            {MAIN_CORP2, "7001"},  {MAIN_CORP3, "1000"},  {MAIN_CORP4, "5901"}};
        for (const auto& [id, text] : numbers) type(main, id, text);
        FormTesting::click(main, MAIN_NEXT);
    }

    void toInputScreen(const char* phone1 = "03", const char* phone2 = "1234", const char* phone3 = "5678") {
        typeMainScreen(phone1, phone2, phone3);
        ASSERT_EQ(activeScreen(), 154);
        FormTesting::click(view(154), LIST_EDIT1);
        ASSERT_EQ(activeScreen(), GetParam().screenId);
        activate();
    }

    // The account holder, with withholding and shares in custody.
    void typeHolder() {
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
    }

    // Listed shares sold at a gain of 100000 with its taxes withheld, and the one transfer of them.
    void typeListedGain() {
        const auto& i = ids();
        typeAndLeave(i.incomeTax, "15315");
        typeAndLeave(i.residentTax, "5000");
        typeAndLeave(i.listed1, "500000");
        typeAndLeave(i.listed2, "400000");
        typeTransfer(0, "株式", "サンプル工業", "500000", "3");
    }

    // 作成完了 on a report that passes its checks, back to the creation list, and the report signed
    // into one delivery file that verifies and passes its form's schema; `xml` is the file's text.
    void completeAndSign(std::string& xml) {
        FormTesting::click(screen(), ids().complete);
        QCoreApplication::processEvents();
        auto boxes = boxesShown();
        ASSERT_TRUE(boxes.empty()) << boxes[0].text;
        ASSERT_EQ(activeScreen(), 154);
        signAndSave(154, LIST_SIGN);
        boxes = boxesShown();
        EXPECT_TRUE(boxes.empty()) << boxes[0].text;
        const auto files = deliveryFiles();
        ASSERT_EQ(files.size(), 1u);
        expectSignedAndValid(files, GetParam().root, GetParam().schema);
        xml = testing_support::ReadFile(files[0]);
    }
};

TEST_P(TradeReportRoadTest, ATwoPageReportIsTypedCorrectedAndSignedIntoOneFile) {
    toInputScreen();
    ZqCTradeReportView& v = screen();
    const auto& i = ids();
    EXPECT_EQ(text8(v, i.pageTop), "1/1");
    EXPECT_EQ(text8(v, i.brokerName), "サンプル証券株式会社");

    typeHolder();
    type(v, i.kana, "ヤマダタロウ");
    typeListedGain();
    EXPECT_EQ(v.text(i.listedDifference), "100000");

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
    std::string xml;
    completeAndSign(xml);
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
    typeHolder();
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
    std::string xml;
    completeAndSign(xml);
}

// An outer figure (外書き) of 0 would be left out of the delivery file with a warning, which no
// completed page can take: 0, in whichever spelling the user types it, is refused on the figure with
// the figure's range message before anything is stored or converted, and the figure keeps what was
// typed. A figure that says something, or none, lets the page complete, and the report signs.
TEST_P(TradeReportRoadTest, AnOuterFigureOfZeroIsRefusedOnItsField) {
    toInputScreen();
    ZqCTradeReportView& v = screen();
    const auto& i = ids();
    typeHolder();
    typeListedGain();
    const int count = ctrl().getDeduclListCount();
    const DataKeyMap before = count ? stored(0) : DataKeyMap{};

    const std::pair<int, const char*> figures[] = {
        {i.listed1Foreign, "譲渡の対価の額（収入金額） 外書き"},
        {i.listed2Foreign, "取得費及び譲渡に要した費用の額等 外書き"}};
    for (const auto& [figure, label] : figures) {
        for (const char* zero : {"0", "000", "-0"}) {
            SCOPED_TRACE(std::string(label) + " " + zero);
            typeAndLeave(figure, zero);
            ASSERT_EQ(v.text(figure), zero);
            FormTesting::click(v, i.complete);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::MessageBoxScript::shown().empty(); }, 2000));
            QCoreApplication::processEvents();
            const auto boxes = boxesShown();
            ASSERT_EQ(boxes.size(), 1u)
                << (boxes.empty() ? "" : boxes.back().title + ": " + boxes.back().text);
            EXPECT_EQ(boxes[0].text, message8(17, {label}));
            EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{figure});
            EXPECT_TRUE(v.hasErrorMark(figure));
            EXPECT_TRUE(focusIs(v, figure));
            EXPECT_EQ(v.text(figure), zero);
            EXPECT_EQ(activeScreen(), GetParam().screenId);
            EXPECT_EQ(ctrl().getDeduclListCount(), count);
            if (count) {
                EXPECT_EQ(stored(0), before);
            }
            EXPECT_EQ(ctrl().getBatchConvertionXMLErrorCount(), 0);
        }
        if (figure == i.listed2Foreign)
            shell_test::RenderScreen(
                *v.window(), std::string("TradeReport_outer_figure_zero_") + GetParam().name + ".png");
        type(v, figure, "");
    }

    typeAndLeave(i.listed2Foreign, "120000");
    std::string xml;
    completeAndSign(xml);
    // The outer figure of the costs is written; that of the proceeds, left empty, is not.
    const std::string form = std::string(GetParam().root).substr(0, 3);
    EXPECT_NE(xml.find("<" + form + "00820>120000</" + form + "00820>"), std::string::npos);
    EXPECT_EQ(xml.find("<" + form + "00800>"), std::string::npos);
}

// The service reads a telephone number by its area code: one without it is asked for on the main
// screen, before any report is typed; one without its middle part goes into the signed report.
TEST_P(TradeReportRoadTest, ATelephoneNumberWithoutItsAreaCodeIsRefusedOnTheMainScreen) {
    typeMainScreen("", "", "5678");
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(47, {"金融商品取引業者等の電話番号（市外局番）"}));
    EXPECT_EQ(activeScreen(), 156);
    platform::Form& main = view(156);
    EXPECT_TRUE(main.hasErrorMark(MAIN_PHONE1));
    EXPECT_TRUE(focusIs(main, MAIN_PHONE1));

    toInputScreen("03", "", "5678");
    typeHolder();
    typeListedGain();
    std::string xml;
    completeAndSign(xml);
    EXPECT_NE(xml.find(">(03)(    )(5678)</"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, TradeReportRoadTest, testing::ValuesIn(trade_screen_test::Editions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
