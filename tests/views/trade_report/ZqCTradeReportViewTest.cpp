// The trade-report input screens of both form editions with the real controller and their real tab
// pages: a stored report shown and completed again, a new report, the header from the main screen's
// items, the account rules that switch and empty the amounts, the differences and totals, where a
// failed check is shown, the second page and what the pages share, Tab between the screen and its
// pages, deleting, the page limit, going back, the delivery pages' whole key blocks, and renderings of
// every tab page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "TradeReportScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "platform/Messages.h"
#include "views/framework/ZqCTabPage.h"
#include "views/framework/ZqCViewController.h"
#include "views/shell/PastedNumbers.h"
#include "views/shell/SignAndSaveTestSupport.h"
#include "views/trade_report/ZqCE070View.h"
#include "views/trade_report/ZqCE075View.h"
#include "views/trade_report/ZqCTradeReportView.h"
#include "views/trade_report/ZqCTradeTabPage.h"

namespace {

using platform::FormTesting;
using shell_test::Mb;
using trade_screen_test::Ids;
using trade_screen_test::TradeReportScreenTest;

// Title that every failed-check box in AFailedCheckIsShownOnTheScreensRowOrOnItsTabPage must
// carry, whether the error belongs to a screen item or to a tab page.
constexpr const char* kErrorTitle = "Sorvanta - メッセージ表示：SD00C030";

TEST_P(TradeReportScreenTest, AStoredReportIsShownAndStoredAgainAsItWas) {
    const DataKeyMap sample = report();
    // Opens the screen on a single stored page built from the fixture's sample report; the checks
    // below read both header items and a field of the first transfer page.
    open({sample});
    ZqCTradeReportView& v = screen();
    EXPECT_EQ(text8(v, ids().name), "山田太郎");
    EXPECT_EQ(text8(v, ids().birthEra), "昭和");
    EXPECT_EQ(v.text(ids().birthYear), "50");
    EXPECT_TRUE(v.isChecked(ids().hokan));
    EXPECT_FALSE(v.isChecked(ids().shinyo));
    EXPECT_TRUE(v.isChecked(ids().haito));
    EXPECT_EQ(v.radioValue(ids().withheld), 0);
    EXPECT_EQ(v.text(ids().listedDifference), "100000");
    EXPECT_EQ(v.text(ids().total1), "500000");
    EXPECT_EQ(v.text(ids().total3), "100000");
    EXPECT_EQ(text8(Page(0, 0), FieldOf(Page(0, 0), 453)), "サンプル工業");

    // Completing a page with nothing wrong returns to screen 154 and stores the page, so the loop
    // below can compare the stored map with the sample.
    FormTesting::click(v, ids().complete);
    QCoreApplication::processEvents();
    const auto boxes = boxesShown();
    // The streamed text is evaluated only when the assertion fails, that is when at least one box
    // exists, so boxes[0] is valid there.
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_EQ(activeScreen(), 154);
    const DataKeyMap again = stored(0);
    // Every sample key must come back unchanged; the stored map may hold extra keys, which this
    // loop does not check.
    for (const auto& [key, value] : sample) {
        auto it = again.find(key);
        EXPECT_TRUE(it != again.end() && it->second == value)
            << key << ": " << shell_test::U8(value) << " / "
            << (it == again.end() ? "-" : shell_test::U8(it->second));
    }
}

TEST_P(TradeReportScreenTest, ANewReportStartsAsTheOnlyPageWithItsTabPagesInPlace) {
    open();
    ZqCTradeReportView& v = screen();
    // A new report still has one page in the controller, so the page counter reads "1/1" and both
    // page arrows stay disabled.
    EXPECT_EQ(ctrl().getDeduclListCount(), 1);
    EXPECT_EQ(text8(v, ids().pageTop), "1/1");
    for (int id : {ids().prevTop, ids().nextTop}) EXPECT_FALSE(v.isEnabled(id)) << id;
    for (int id : {ids().add, ids().remove, ids().address, ids().birthEra, ids().hokan, ids().withheld})
        EXPECT_TRUE(v.isEnabled(id)) << id;
    EXPECT_TRUE(v.isShown(ids().back));
    EXPECT_EQ(v.radioValue(ids().withheld), -1);
    EXPECT_EQ(v.currentIndex(ids().birthEra), 0);
    EXPECT_EQ(v.itemCount(ids().birthEra), 6);  // blank, 令和 .. 明治
    EXPECT_EQ(v.itemCount(ids().openEra), 3);   // blank, 令和, 平成
    EXPECT_TRUE(focusIs(v, ids().address));
    // The tab bars carry the pages' captions; the first page of each is shown.
    const std::vector<std::pair<int, std::vector<std::string>>> bars = {
        {ids().transferTab, {"支払状況①", "支払状況⑥"}},
        {ids().deliveryTab, {"交付状況①", "交付状況④"}},
        {ids().dividendTab, {"配当等", "外国所得税"}},
    };
    // Six transfer pages and four delivery pages in both editions; the number of dividend pages
    // comes from the edition's parameters.
    const int counts[] = {6, 4, GetParam().dividendPages};
    for (int group = 0; group < 3; ++group) {
        auto* bar = v.controlAs<QTabBar>(bars[group].first);
        ASSERT_EQ(bar->count(), counts[group]);
        EXPECT_EQ(bar->tabText(0).toStdString(), bars[group].second.front());
        EXPECT_EQ(bar->tabText(counts[group] - 1).toStdString(), bars[group].second.back());
        EXPECT_EQ(v.currentTab(bars[group].first), 0);
        // Only page 0 of each group is visible; every other page of the bar stays hidden until its
        // tab is chosen.
        for (int i = 0; i < counts[group]; ++i) EXPECT_EQ(Page(group, i).isVisible(), i == 0) << group << i;
    }
}

TEST_P(TradeReportScreenTest, TheHeaderShowsTheMainScreensTaxYearAndBroker) {
    struct Case {
        const char* name;
        DataKeyMap changed;  // over the dealer of common()
        std::vector<DATA_KEY> erased;
        const char* taxYear;
        // Index 0 is used when the kind is 23 and index 1 otherwise, following the edition
        // computed below.
        const char* phone[2];  // second edition, first edition
        const char* corporate[2];
    };
    const std::string era = GetParam().eraName;
    // A label without the tax year keeps the text it had: the template's on the screen's first display.
    const Case cases[] = {
        {"no year",
         {},
         {21},
         "年分",
         {"03-1234-5678", "03 - 1234 - 5678"},
         {"8-7001-1000-5901", "8 - 7001 - 1000 - 5901"}},
        {"whole",
         {},
         {},
         "",
         {"03-1234-5678", "03 - 1234 - 5678"},
         {"8-7001-1000-5901", "8 - 7001 - 1000 - 5901"}},
        {"no middle part",
         {{25, ""}, {6, ""}},
         {},
         "",
         {"03-    -5678", "03 -      - 5678"},
         {"8-7001--5901", "8 - 7001 -  - 5901"}},
        {"first part only",
         {{25, ""}, {26, ""}},
         {},
         "",
         {"03-    -    ", ""},
         {"8-7001-1000-5901", "8 - 7001 - 1000 - 5901"}},
        {"no number", {{24, ""}, {25, ""}, {26, ""}}, {5, 6, 7}, "", {"", ""}, {"8---", "8"}},
    };
    // Picks the column of phone and corporate number expected for this edition.
    const int edition = GetParam().kind == 23 ? 0 : 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's common items, then overrides keys and finally erases
        // keys, so an erased key wins over a changed one.
        DataKeyMap items = common();
        for (const auto& [key, value] : c.changed) items[key] = value;
        for (DATA_KEY key : c.erased) items.erase(key);
        // The controller is reset and given a fresh contractor for each case, so header text from
        // the previous case cannot carry over.
        ctrl().resetAll();
        ctrl().setCommonData(items);
        ASSERT_TRUE(ctrl().addContractor());
        ASSERT_TRUE(ctrl().selectContractor(0));
        vc().SwitchView(GetParam().screenId, 154, -1);
        ZqCTradeReportView& v = screen();
        // Pads the year with two spaces when it has one digit and one space otherwise: a main year
        // "5" gives era + "  5年分", while "12" gives era + " 12年分".
        const std::string year = std::string(GetParam().mainYear).size() == 1 ? "  " : " ";
        // An empty taxYear in the case means the full label is expected; "no year", which erases
        // key 21, expects the template text "年分" instead.
        EXPECT_EQ(text8(v, ids().taxYear),
                  *c.taxYear ? c.taxYear : era + year + GetParam().mainYear + "年分");
        EXPECT_EQ(text8(v, ids().brokerAddress), "東京都中央区１－１");
        EXPECT_EQ(text8(v, ids().brokerName), "サンプル証券株式会社");
        EXPECT_EQ(text8(v, ids().brokerPhone), c.phone[edition]);
        EXPECT_EQ(text8(v, ids().brokerCorporateNumber), c.corporate[edition]);
    }
}

// The report's account kinds and withholding choice as stored, over how many pages.
struct AccountCase {
    const char* name;
    const char *hokan, *shinyo, *haito, *withheld;
    // Every page of the report is stored with the same account values; more than one page locks
    // the header items.
    int pages;
    bool taxes, listed, margin, deliveries, dividends;  // enabled
    bool keepTaxes, keepListed, keepMargin;             // their stored values still shown
};

TEST_P(TradeReportScreenTest, TheAccountRulesSwitchAndEmptyTheAmountsWhenAPageIsShown) {
    const AccountCase cases[] = {
        {"custody", "1", "0", "0", "0", 1, true, true, true, false, false, true, true, true},
        {"dividends only", "0", "0", "1", "0", 1, false, false, false, true, true, false, false, false},
        {"margin only", "0", "1", "0", "0", 1, true, false, true, false, false, true, false, true},
        {"custody without withholding", "1", "0", "1", "1", 1, false, true, true, false, false, false, true,
         true},
        {"two pages", "1", "1", "1", "0", 2, false, false, false, true, false, true, true, true},
    };
    for (const AccountCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataKeyMap page = report();
        // The account flags and the withholding choice are written into the page before it is
        // stored, and key 449 gets an amount so that the emptying of stored values can be
        // observed.
        page[434] = c.hokan;
        page[435] = c.shinyo;
        page[436] = c.haito;
        page[432] = c.withheld;
        page[449] = "7000";
        open(std::vector<DataKeyMap>(static_cast<std::size_t>(c.pages), page));
        ZqCTradeReportView& v = screen();
        const struct {
            std::vector<int> fields;
            bool enabled, kept;
        } groups[] = {
            {{ids().incomeTax, ids().residentTax}, c.taxes, c.keepTaxes},
            {{ids().listed1, ids().listed2}, c.listed, c.keepListed},
            {{ids().margin1}, c.margin, c.keepMargin},
        };
        for (const auto& group : groups)
            for (int id : group.fields) {
                EXPECT_EQ(v.isEnabled(id), group.enabled) << id;
                // A field whose stored value was removed by the rules reads empty; a field that
                // keeps its value reads non-empty.
                EXPECT_EQ(v.text(id).empty(), !group.kept) << id;
            }
        // On a single page the focus starts on the address; with two pages the header items are
        // disabled, so it starts on the transfer tab bar instead.
        EXPECT_TRUE(focusIs(v, c.pages == 1 ? ids().address : ids().transferTab));
        ZqCTabPage& delivery = Page(1, 0);
        ZqCTabPage& dividend = Page(2, 0);
        EXPECT_EQ(delivery.isEnabled(FieldOf(delivery, 519)), c.deliveries);
        EXPECT_EQ(dividend.isEnabled(FieldOf(dividend, 604)), c.dividends);
        // The first transfer page's field stays enabled in every case, whatever the account flags
        // are.
        EXPECT_EQ(Page(0, 0).isEnabled(FieldOf(Page(0, 0), 452)), true);
        // These header items are editable only on a one-page report.
        for (int id : {ids().address, ids().name, ids().birthYear, ids().withheld, ids().hokan})
            EXPECT_EQ(v.isEnabled(id), c.pages == 1) << id;
    }
}

TEST_P(TradeReportScreenTest, TickingAndUntickingTheKindsEmptiesWhatStopsApplying) {
    open();
    ZqCTradeReportView& v = screen();
    // Choosing 有 and ticking 保管 enables the tax, listed and margin amounts used below.
    FormTesting::click(v, ids().withheld);
    FormTesting::click(v, ids().hokan);
    for (int id : {ids().incomeTax, ids().listed1, ids().margin1}) EXPECT_TRUE(v.isEnabled(id)) << id;
    typeAndLeave(ids().incomeTax, "100");
    typeAndLeave(ids().listed1, "1000");
    typeAndLeave(ids().margin1, "500");
    // total1 is listed1 plus margin1, here 1000 + 500; the income tax takes no part in it.
    EXPECT_EQ(v.text(ids().total1), "1500");
    // 信用 keeps the margin and the taxes; 保管 gone takes the listed amounts and their share of the totals.
    FormTesting::click(v, ids().shinyo);
    FormTesting::click(v, ids().hokan);
    EXPECT_EQ(v.text(ids().listed1), "");
    EXPECT_FALSE(v.isEnabled(ids().listed1));
    EXPECT_EQ(v.text(ids().listedDifference), "");
    EXPECT_EQ(v.text(ids().margin1), "500");
    EXPECT_EQ(v.text(ids().incomeTax), "100");
    // With 保管 off, listed1 is gone, so total1 is only margin1 (500), and total3 is the margin
    // difference 500 minus an empty margin2.
    EXPECT_EQ(v.text(ids().total1), "500");
    EXPECT_EQ(v.text(ids().total3), "500");
    // No kind at all: the taxes and the margin go too, and the totals with them.
    FormTesting::click(v, ids().shinyo);
    for (int id : {ids().incomeTax, ids().margin1, ids().total1, ids().total2, ids().total3})
        EXPECT_EQ(v.text(id), "") << id;
    // Ticking 配当等 with 有 chosen enables the first delivery page's field.
    FormTesting::click(v, ids().haito);
    EXPECT_TRUE(Page(1, 0).isEnabled(FieldOf(Page(1, 0), 519)));
    EXPECT_TRUE(boxesShown().empty());
}

TEST_P(TradeReportScreenTest, LeavingWithholdingAsksFirstAndEmptiesOnlyOnYes) {
    open();
    ZqCTradeReportView& v = screen();
    // 無 with nothing chosen before asks nothing.
    FormTesting::click(v, ids().notWithheld);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(v.radioValue(ids().withheld), 1);
    FormTesting::click(v, ids().withheld);
    FormTesting::click(v, ids().hokan);
    FormTesting::click(v, ids().haito);
    typeAndLeave(ids().incomeTax, "100");
    ZqCTabPage& delivery = Page(1, 0);
    const int kind = FieldOf(delivery, 519);
    // Typing into a delivery field gives the withholding switch something to empty on that page as
    // well.
    type(delivery, kind, "株式");

    // The scripted answers are consumed by the next boxes, in order; here the question is
    // declined.
    platform::MessageBoxScript::start({platform::IDNO});
    FormTesting::click(v, ids().notWithheld);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(52));
    // After No, the choice, the tax and the delivery field all remain as they were, and the focus
    // goes back to 有.
    EXPECT_EQ(v.radioValue(ids().withheld), 0);
    EXPECT_EQ(v.text(ids().incomeTax), "100");
    EXPECT_EQ(text8(delivery, kind), "株式");
    EXPECT_TRUE(focusIs(v, ids().withheld));

    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, ids().notWithheld);
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(v.radioValue(ids().withheld), 1);
    EXPECT_EQ(v.text(ids().incomeTax), "");
    EXPECT_FALSE(v.isEnabled(ids().incomeTax));
    EXPECT_EQ(delivery.text(kind), "");
    EXPECT_FALSE(delivery.isEnabled(kind));
    // Only what depends on withholding is emptied; listed1 stays enabled because 保管 is still
    // ticked.
    EXPECT_TRUE(v.isEnabled(ids().listed1));
}

TEST_P(TradeReportScreenTest, DifferencesAndTotalsFollowTheAmountsLeft) {
    struct Case {
        const char *l1, *l2, *m1, *m2;
        const char *listed, *margin, *t1, *t2, *t3;
    };
    // Columns are the four inputs, then the expected listed and margin differences and totals 1 to
    // 3. Each difference is the first amount minus the second, total1 and total2 add the listed
    // and margin amounts of the same row, and total3 adds both differences. For example 1000, "",
    // 500, 200 gives 1000, 300, 1500, 200 and 1300. An input that is empty on both sides leaves
    // its results empty, and " 0012 " counts as 12.
    const Case cases[] = {
        {"1000", "", "", "", "1000", "", "1000", "", "1000"},
        {"", "300", "", "", "-300", "", "", "300", "-300"},
        {"1000", "", "500", "200", "1000", "300", "1500", "200", "1300"},
        {"1000", "", "", "300", "1000", "-300", "1000", "300", "700"},
        {"-5", "-5", "", "", "0", "", "-5", "-5", "0"},
        {" 0012 ", "", "", "", "12", "", "12", "", "12"},
        {"", "", "", "", "", "", "", "", ""},
    };
    open();
    ZqCTradeReportView& v = screen();
    // Only 保管 is ticked, which enables the listed amounts; the margin fields are left enabled too,
    // as in the "custody" account case.
    FormTesting::click(v, ids().hokan);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.l1) + "|" + c.l2 + "|" + c.m1 + "|" + c.m2);
        // Clears the four amounts directly, without typing, so that each case starts from empty
        // fields.
        for (int id : {ids().listed1, ids().listed2, ids().margin1, ids().margin2}) v.setText(id, "");
        typeAndLeave(ids().margin1, c.m1);
        typeAndLeave(ids().margin2, c.m2);
        typeAndLeave(ids().listed1, c.l1);
        typeAndLeave(ids().listed2, c.l2);
        EXPECT_EQ(v.text(ids().listedDifference), c.listed);
        EXPECT_EQ(v.text(ids().marginDifference), c.margin);
        EXPECT_EQ(v.text(ids().total1), c.t1);
        EXPECT_EQ(v.text(ids().total2), c.t2);
        EXPECT_EQ(v.text(ids().total3), c.t3);
    }
}

TEST_P(TradeReportScreenTest, AStoredPageShowsItsDifferencesAndTotals) {
    // The same figures as the third row of the previous test, stored with 信用 ticked, so a stored
    // page must show the same results without any typing.
    DataKeyMap page = report();
    page[435] = "1";
    page[444] = "1000";
    page[446] = "";
    page[449] = "500";
    page[450] = "200";
    open({page});
    ZqCTradeReportView& v = screen();
    EXPECT_EQ(v.text(ids().listedDifference), "1000");
    EXPECT_EQ(v.text(ids().marginDifference), "300");
    EXPECT_EQ(v.text(ids().total1), "1500");
    EXPECT_EQ(v.text(ids().total2), "200");
    EXPECT_EQ(v.text(ids().total3), "1300");
}

TEST_P(TradeReportScreenTest, AFailedCheckIsShownOnTheScreensRowOrOnItsTabPage) {
    struct Case {
        const char* name;
        std::function<void(TradeReportScreenTest&)> given;
        // For a screen item, tabGroup is -1; otherwise it indexes the bars in transfer, delivery,
        // dividend order.
        int tabGroup;  // -1: an item of the screen
        int tabPage;
        const char* prefix;       // of a tab page's box
        std::vector<int> marked;  // screen items: focused first
    };
    const Ids& i = ids();
    const std::string dividendTitle = GetParam().dividendTitles.back();
    const Case cases[] = {
        {"name", [&](TradeReportScreenTest& t) { t.screen().setText(i.name, ""); }, -1, 0, "", {i.name}},
        {"withholding",
         [&](TradeReportScreenTest& t) { t.screen().setRadioValue(i.withheld, -1); },
         -1,
         0,
         "",
         {i.withheld, i.notWithheld}},
        {"third transfer",
         [](TradeReportScreenTest& t) {
             // Fills the third transfer page (index 2) through the fixture, then leaves tab 0
             // selected, so that the failed check itself has to bring page index 2 forward.
             t.typeTransfer(2, "株式", "サンプル商事", "300000", "13");
             t.screen().Tabs(0).Select(0);
         },
         0,
         2,
         "譲渡の対価の支払状況③",
         {}},
        {"tax paid on a dividend page",
         [](TradeReportScreenTest& t) {
             ZqCTabPage& page = t.Page(2, 1);
             // Empties one field of the second dividend page, so that the check fails on that
             // page.
             page.setText(FieldOf(page, 631), "");
         },
         2,
         1,
         "源泉徴収税額(所得税)",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens the same single stored report, so a case never sees the edits of the
        // previous one.
        open({report()});
        ZqCTradeReportView& v = screen();
        c.given(*this);
        FormTesting::click(v, i.complete);
        // A page's error is shown once the click's handler has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::MessageBoxScript::shown().empty(); }, 2000));
        const auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, kErrorTitle);
        EXPECT_EQ(activeScreen(), GetParam().screenId);
        if (c.tabGroup < 0) {
            // The box for a screen item is either a single line or does not begin with "譲渡", so it
            // does not take the form of a transfer page's prefixed message.
            EXPECT_EQ(boxes[0].text.find('\n') == std::string::npos || boxes[0].text.rfind("譲渡", 0) != 0,
                      true);
            EXPECT_TRUE(focusIs(v, c.marked.front()));
            for (int id : c.marked) EXPECT_TRUE(v.hasErrorMark(id)) << id;
            // The screen's highlight list must equal the marked items in order, with the focused
            // item first.
            EXPECT_EQ(v.ErrorHighlight(), c.marked);
        } else {
            const int bar = std::vector<int>{i.transferTab, i.deliveryTab, i.dividendTab}[c.tabGroup];
            EXPECT_EQ(v.currentTab(bar), c.tabPage);
            EXPECT_TRUE(Page(c.tabGroup, c.tabPage).isVisible());
            // A tab page's box begins with the page's own prefix followed by a newline.
            EXPECT_EQ(boxes[0].text.rfind(std::string(c.prefix) + "\n", 0), 0u) << boxes[0].text;
            ZqCTabPage& page = Page(c.tabGroup, c.tabPage);
            ASSERT_NE(page.ErrorControl(), 0);
            EXPECT_TRUE(page.hasErrorMark(page.ErrorControl()));
            EXPECT_TRUE(focusIs(page, page.ErrorControl()));
            // A page error leaves the screen's own highlight list empty.
            EXPECT_TRUE(v.ErrorHighlight().empty());
        }
        // A failed check stores nothing, so page 0 still equals the sample report.
        EXPECT_EQ(stored(0), report()) << "nothing stored";
        // Goes back with Yes so that the next case opens from screen 154.
        platform::MessageBoxScript::start({platform::IDYES});
        FormTesting::click(v, i.back);
        boxesShown();
        ASSERT_EQ(activeScreen(), 154);
    }
}

TEST_P(TradeReportScreenTest, APastedAmountThatIsNoNumberIsRefusedByTheCheckOrByThePaste) {
    const Ids& i = ids();
    open({report()});
    ZqCTradeReportView& v = screen();
    int tried = 0;
    // Pastes a letter into each number edit of the item table and completes the page each time;
    // tried counts the fields exercised, and must be above zero, so an empty table cannot pass
    // silently.
    pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
        v, pasted_numbers::EditsOf(v.ItemTable()), [&] { FormTesting::click(v, i.complete); }, tried);
    EXPECT_GT(tried, 0);
    // The amounts take a sign: "-500" is the number it says (below); the rest is no number.
    const std::string digits = message8(12, {"源泉徴収税額（所得税）"});
    // Each of these pasted strings must be refused with message 12 naming the income tax, leaving
    // the field at "1200"; completing then stores "1200" under key 441.
    pasted_numbers::ExpectEveryNonNumberRefused(
        {&v,
         i.incomeTax,
         "1200",
         [&] { FormTesting::click(v, i.complete); },
         {{"1e5", digits}, {"１２３４５", digits}, {"－５００", digits}, {" 12 34", digits}}});
    EXPECT_EQ(activeScreen(), 154);
    EXPECT_EQ(stored(0).at(441), "1200");

    // Re-enters the screen from 154 on page index 0, so that the signed amount is tried on a fresh
    // visit.
    vc().SwitchView(GetParam().screenId, 154, 0);
    ASSERT_EQ(activeScreen(), GetParam().screenId);
    pasted_numbers::PasteOver(v, i.incomeTax, "-500");
    FormTesting::click(v, i.complete);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(stored(0).at(441), "-500");
}

TEST_P(TradeReportScreenTest, TheSecondPageIsAgreedToFirstAndThenSharesPageOnesItems) {
    const DataKeyMap first = report();
    open({first});
    ZqCTradeReportView& v = screen();
    // Declining the question about a second page leaves the controller with one page and stays on
    // page 1.
    platform::MessageBoxScript::start({platform::IDNO});
    FormTesting::click(v, ids().add);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(51));
    EXPECT_EQ(ctrl().getDeduclListCount(), 1);
    EXPECT_EQ(v.GetPage(), 1);

    type(v, ids().remarks, "備考");
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, ids().add);
    ASSERT_EQ(boxesShown().size(), 1u);
    ASSERT_EQ(ctrl().getDeduclListCount(), 2);
    EXPECT_EQ(v.GetPage(), 2);
    EXPECT_EQ(text8(v, ids().pageTop), "2/2");
    EXPECT_TRUE(focusIs(v, ids().transferTab));
    // Agreeing first stores page 1, including the remarks typed before the click.
    EXPECT_EQ(stored(0).at(437), Mb("備考"));
    // The holder and the common amounts of page 1, locked; the page's own transfers empty.
    EXPECT_EQ(text8(v, ids().name), "山田太郎");
    EXPECT_EQ(v.text(ids().incomeTax), first.at(441));
    EXPECT_EQ(v.text(ids().total1), "500000");
    for (int id : {ids().name, ids().hokan, ids().withheld, ids().incomeTax, ids().listed1})
        EXPECT_FALSE(v.isEnabled(id)) << id;
    // The transfers on the new page start empty, while the delivery field stays enabled because
    // the header is shared with page 1.
    EXPECT_EQ(Page(0, 0).text(FieldOf(Page(0, 0), 452)), "");
    EXPECT_TRUE(Page(1, 0).isEnabled(FieldOf(Page(1, 0), 519)));
    // The first edition carries the remarks from page to page; the second keeps them per page.
    EXPECT_EQ(text8(v, ids().remarks), GetParam().kind == 19 ? "備考" : "");
    // Further pages do not ask again.
    FormTesting::click(v, ids().add);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(ctrl().getDeduclListCount(), 3);
}

TEST_P(TradeReportScreenTest, ACompletedPageBringsTheOtherPagesCommonItemsInLine) {
    // Every commit converts the whole report, whose pages must agree on their amounts: pages that
    // differ only in their remarks.
    DataKeyMap page1 = report();
    DataKeyMap page3 = report();
    page3[437] = Mb("別の摘要");  // common in the first edition only
    open({page1, page1, page3});
    ZqCTradeReportView& v = screen();
    // Choosing index 1 in the page selector completes page 1 and then shows page 2; no box may
    // appear, so the pages agreed when they were converted.
    FormTesting::choose(v, ids().pageTop, 1);
    const auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(v.GetPage(), 2);
    EXPECT_EQ(v.text(ids().residentTax), page1.at(442));
    const DataKeyMap third = stored(2);
    // Page 3's own remarks survive only in the edition that keeps remarks per page; the other
    // edition gives it page 1's remarks.
    EXPECT_EQ(third.at(437), GetParam().kind == 19 ? page1.at(437) : Mb("別の摘要"));
}

TEST_P(TradeReportScreenTest, AnotherPagesAnnualFiguresAreBroughtInLineBeforeTheReportConverts) {
    // The converter refuses a report whose pages disagree on an annual figure: completing page 1
    // brings page 2 in line first and converts the report once they agree.
    const DataKeyMap page1 = report();
    DataKeyMap page2 = report();
    // Page 2 disagrees with page 1 under key 443. After completing page 1, it is stored with page
    // 1's value, and the foreign tax field of page 2 shows that value.
    page2[443] = "999";
    open({page1, page2});
    ZqCTradeReportView& v = screen();
    FormTesting::choose(v, ids().pageTop, 1);
    const auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(v.GetPage(), 2);
    EXPECT_EQ(stored(1).at(443), page1.at(443));
    EXPECT_EQ(v.text(ids().foreignTax), page1.at(443));
}

TEST_P(TradeReportScreenTest, TabLeavesAPageForTheScreensNextApplicableField) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        int group;  // the page left
        long long lParam;
        // With an expected value of 0, the focus must remain on the address, where the test placed
        // it.
        int expected;  // 0: the focus stays
    };
    const Ids& i = ids();
    const Case cases[] = {
        {"withheld custody", {i.withheld, i.hokan}, 0, 0, i.incomeTax},
        {"custody without withholding", {i.notWithheld, i.hokan}, 0, 0, i.listed1},
        {"margin without withholding", {i.notWithheld, i.shinyo}, 0, 0, i.margin1},
        {"no kind", {i.withheld}, 0, 0, i.deliveryTab},
        {"delivery", {}, 1, 0, i.dividendTab},
        {"dividend", {}, 2, 0, i.remarks},
        {"lParam set", {i.withheld, i.hokan}, 0, 1, 0},
    };
    // The posted message names the page that was left through that group's template, taken from
    // the edition's parameters.
    const int templates[] = {GetParam().transferTemplate, GetParam().deliveryTemplate,
                             GetParam().dividendTemplate};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        ZqCTradeReportView& v = screen();
        for (int id : c.clicks) FormTesting::click(v, id);
        v.setFocusTo(i.address);
        ASSERT_TRUE(focusIs(v, i.address));
        // Posting the message is asynchronous, so the event loop is run before the focus is
        // checked; a non-zero lParam must leave the focus where it was.
        platform::postMessage(&v, ZqCTabPage::WM_FOCUS_CONTROL,
                              static_cast<platform::WPARAM>(templates[c.group]), c.lParam);
        QCoreApplication::processEvents();
        EXPECT_TRUE(focusIs(v, c.expected ? c.expected : i.address));
        // Returns to 154 after each case, so the next open() starts from the same place.
        platform::MessageBoxScript::start({platform::IDYES});
        FormTesting::click(v, i.back);
        boxesShown();
    }
}

TEST_P(TradeReportScreenTest, TabFromATabBarEntersItsPageOnlyWhereThePageApplies) {
    open();
    ZqCTradeReportView& v = screen();
    // Focuses the given item and then sends Tab, or Backtab with Shift, through the form.
    auto tabFrom = [&](int from, bool shift) {
        v.setFocusTo(from);
        EXPECT_TRUE(focusIs(v, from));
        FormTesting::key(v, shift ? Qt::Key_Backtab : Qt::Key_Tab, shift ? int(Qt::ShiftModifier) : 0);
    };
    // Nothing chosen for the withholding: Tab and Shift+Tab stop at 有.
    tabFrom(ids().openDay, false);
    EXPECT_TRUE(focusIs(v, ids().withheld));
    tabFrom(ids().transferTab, true);
    EXPECT_TRUE(focusIs(v, ids().withheld));
    tabFrom(ids().transferTab, false);
    // Tab from the transfer bar enters its first page at that page's field, whatever the
    // withholding choice.
    EXPECT_TRUE(focusIs(Page(0, 0), FieldOf(Page(0, 0), 452)));
    // Deliveries need 有 and 配当等.
    tabFrom(ids().deliveryTab, false);
    // Without 有 and 配当等, Tab from the delivery bar does not move the focus into the delivery page.
    EXPECT_FALSE(Page(1, 0).isAncestorOf(QApplication::focusWidget()));
    FormTesting::click(v, ids().withheld);
    FormTesting::click(v, ids().haito);
    tabFrom(ids().deliveryTab, false);
    // The focus enters the page after the key handler returns, so the check waits up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Page(1, 0).isAncestorOf(QApplication::focusWidget()); }, 2000));
    tabFrom(ids().dividendTab, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Page(2, 0).isAncestorOf(QApplication::focusWidget()); }, 2000));
    // Choosing a tab shows its page and leaves the focus on the bar.
    v.controlAs<QTabBar>(ids().transferTab)->setCurrentIndex(3);
    EXPECT_TRUE(Page(0, 3).isVisible());
    EXPECT_FALSE(Page(0, 0).isVisible());
    EXPECT_TRUE(focusIs(v, ids().transferTab));
}

TEST_P(TradeReportScreenTest, DeletingShowsThePageThatTookItsPlaceOrANewFirstPage) {
    DataKeyMap a = report(), b = report(), c = report();
    // The three pages differ only in their remarks, which the comma operator assigns one after
    // another.
    a[437] = "A", b[437] = "B", c[437] = "C";
    open({a, b, c});
    ZqCTradeReportView& v = screen();
    FormTesting::choose(v, ids().pageTop, 2);
    ASSERT_EQ(v.GetPage(), 3);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, ids().remove);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(44, {"本特定口座年間取引報告書"}));
    // Deleting page 3 of 3 shows page 2 of 2, the page that now takes its place.
    EXPECT_EQ(v.GetPage(), 2);
    EXPECT_EQ(text8(v, ids().pageTop), "2/2");
    // The first edition stores page 1's remarks on every page, so page 2 reads "A"; the other
    // edition keeps "B".
    EXPECT_EQ(stored(1).at(437), GetParam().kind == 19 ? "A" : "B");
    // Two more deletions remove the remaining pages; the answers are scripted before each click.
    for (int n = 0; n < 2; ++n) {
        platform::MessageBoxScript::start({platform::IDYES});
        FormTesting::click(v, ids().remove);
    }
    boxesShown();
    // The last page gone: a new empty page 1 of a holder of its own.
    EXPECT_EQ(ctrl().getDeduclListCount(), 1);
    EXPECT_EQ(text8(v, ids().pageTop), "1/1");
    EXPECT_EQ(v.text(ids().name), "");
    EXPECT_EQ(v.radioValue(ids().withheld), -1);
    // The new page has no holder key and an editable name, so it belongs to no earlier holder.
    EXPECT_TRUE(v.HolderKey().empty());
    EXPECT_TRUE(v.isEnabled(ids().name));
}

TEST_P(TradeReportScreenTest, TheAddButtonStopsAtFiftyPages) {
    open(std::vector<DataKeyMap>(49, report()));
    ZqCTradeReportView& v = screen();
    EXPECT_EQ(text8(v, ids().pageTop), "1/49");
    EXPECT_TRUE(v.isEnabled(ids().add));
    FormTesting::click(v, ids().add);
    const auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    // Adding from page 1 of 49 gives 50 pages and shows "2/50", not "50/50", so the new page
    // follows the current one.
    ASSERT_EQ(ctrl().getDeduclListCount(), 50);
    EXPECT_EQ(text8(v, ids().pageTop), "2/50");
    EXPECT_FALSE(v.isEnabled(ids().add));
    // The limit depends on the page count, not on position: the add button stays disabled on page
    // 1 too.
    FormTesting::choose(v, ids().pageTop, 0);
    ASSERT_EQ(v.GetPage(), 1);
    EXPECT_FALSE(v.isEnabled(ids().add));
}

TEST_P(TradeReportScreenTest, GoingBackUndoesTheVisitAndDropsAContractorLeftWithoutReports) {
    struct Case {
        const char* name;
        bool stored;  // the contractor had a report before the visit
        int answer;
        // The change expected in the contractor count: 0 keeps them all, -1 drops the contractor
        // the visit created.
        int contractorsLeft;  // of those there were
        int screen;
    };
    const Case cases[] = {
        {"declined", true, platform::IDNO, 0, GetParam().screenId},
        {"stored report", true, platform::IDYES, 0, 154},
        {"new contractor", false, platform::IDYES, -1, 154},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            open({report()});
        else
            open();
        ZqCTradeReportView& v = screen();
        if (c.stored) {
            // A second page agreed to: the first one stored with its new remarks.
            type(v, ids().remarks, "変更");
            platform::MessageBoxScript::start({platform::IDYES});
            FormTesting::click(v, ids().add);
            ASSERT_EQ(boxesShown().size(), 1u);
            ASSERT_EQ(ctrl().getDeduclListCount(), 2);
        }
        const int contractors = ctrl().getContractorCount();
        platform::MessageBoxScript::start({c.answer});
        FormTesting::click(v, ids().back);
        const auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(42));
        EXPECT_EQ(activeScreen(), c.screen);
        EXPECT_EQ(ctrl().getContractorCount(), contractors + c.contractorsLeft);
        if (c.stored) {
            // Yes undoes the added page along with the rest of the visit, leaving one page; No
            // keeps both pages.
            EXPECT_EQ(ctrl().getDeduclListCount(), c.answer == platform::IDYES ? 1 : 2);
        }
        if (c.stored && c.answer == platform::IDYES) {
            // Going back with Yes restores the report exactly as it was before the visit, without
            // the typed remarks.
            EXPECT_EQ(stored(0), report());
        }
        // A declined case is still on the screen, so it goes back with Yes to let the next case
        // start from 154.
        if (activeScreen() != 154) {
            platform::MessageBoxScript::start({platform::IDYES});
            FormTesting::click(v, ids().back);
            boxesShown();
        }
    }
}

TEST_P(TradeReportScreenTest, ACompletedPageStoresTheWholeBlockOfEveryDeliveryPage) {
    // The first edition's delivery pages have no field for their last two keys (the second edition's
    // listed-share deduction): they are stored empty like the second edition's fields left empty.
    DataKeyMap page = report();
    // Starting at 538 in steps of 21 while the key is at most 602 removes the pairs 538/539,
    // 559/560, 580/581 and 601/602, one pair for each of the four delivery pages.
    for (DATA_KEY key = 538; key <= 602; key += 21) {
        page.erase(key);
        page.erase(key + 1);
    }
    open({page});
    FormTesting::click(screen(), ids().complete);
    const auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    const DataKeyMap again = stored(0);
    for (DATA_KEY key = 538; key <= 602; key += 21)
        for (DATA_KEY blank : {key, key + 1}) {
            // Every removed key must be present in the stored page, holding an empty string.
            ASSERT_TRUE(again.count(blank)) << blank;
            EXPECT_EQ(again.at(blank), "") << blank;
        }
}

TEST_P(TradeReportScreenTest, RendersEveryTabPage) {
    open({report()});
    // A screen of its own, at its natural size.
    std::unique_ptr<ZqCTradeReportView> alone;
    // A separate view of the same edition, not the one on the screen, is built here so that it can
    // be rendered at its natural size.
    if (GetParam().kind == 23)
        alone = std::make_unique<ZqCE075View>();
    else
        alone = std::make_unique<ZqCE070View>();
    // Sets up the view in the same order the test always uses: controllers, initial update, the
    // screen it came from, then page index 0.
    alone->SetControllers(&vc(), &ctrl());
    alone->OnInitialUpdate();
    alone->SetFromView(154);
    alone->InitView(0);
    const std::string code = GetParam().kind == 23 ? "SD00E075" : "SD00E070";
    // Six rounds cover the six transfer pages; a group with fewer pages skips the Select and keeps
    // its last page shown.
    for (int tab = 0; tab < 6; ++tab) {
        for (int group = 0; group < 3; ++group)
            if (tab < alone->Tabs(group).Count()) alone->Tabs(group).Select(tab);
        render(*alone, code + "_tab" + std::to_string(tab + 1) + ".png");
        // Each page shown whole under its bar, never cut at the bar's edge.
        for (int group = 0; group < 3; ++group) {
            const ZqCTabPage& page = alone->Tabs(group).Page(alone->currentTab(alone->Tabs(group).TabBar()));
            // The page must lie wholly inside its parent and be at least as wide as its size hint.
            EXPECT_TRUE(page.parentWidget()->rect().contains(page.geometry())) << group << " " << tab;
            EXPECT_GE(page.width(), page.sizeHint().width()) << group << " " << tab;
        }
    }
}

// Runs every test once for each edition, with the test name taken from the edition's name.
INSTANTIATE_TEST_SUITE_P(BothEditions, TradeReportScreenTest,
                         testing::ValuesIn(trade_screen_test::Editions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
