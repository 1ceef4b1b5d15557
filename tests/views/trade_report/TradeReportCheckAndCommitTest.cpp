// The trade-report input screens of both form editions with a controller whose check fails on an item
// the test names and whose conversions are recorded: where an error on each kind of item is shown
// (a screen row with every control it stands for, a tab page's field after its tab is chosen, the
// box alone for an item no field shows), and that a completed page brings the run's other pages in
// line before the report is converted once, a failed conversion ending in the system error.
#include <gtest/gtest.h>

#include <QTest>

#include "TradeReportScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "views/framework/ZqCTabPage.h"
#include "views/framework/ZqCViewController.h"
#include "views/shell/SignAndSaveTestSupport.h"
#include "views/trade_report/ZqCTradeReportView.h"

namespace {

using platform::FormTesting;
using trade_screen_test::TradeReportScreenTest;

// The real controller, but its check records what it was handed and fails on `failingKey` (when set)
// or passes everything (`acceptAll`); its conversions are recorded with the pages as they stood, and
// succeed or fail as told.
class ScriptedController : public ZqCRezodeCtrl {
  public:
    ScriptedController() : ZqCRezodeCtrl(REZODE_KIND_SPECIFIED_ACCOUNT) {}

    bool verifyDeductionData(int kind, DataKeyMap& items, ErrorInfo& error) override {
        checked = items;
        if (acceptAll) return true;
        if (failingKey < 0) return ZqCRezodeCtrl::verifyDeductionData(kind, items, error);
        error.itemKey = failingKey;
        error.msgNo = 9;
        error.text = "項目を入力してください。"_mb;
        return false;
    }
    bool commit(int index) override {
        std::vector<DataKeyMap> pages;
        for (int i = 0; i < getDeduclListCount(); ++i) {
            DataKeyMap page;
            getDeduclListData(i, page);
            pages.push_back(page);
        }
        commits.emplace_back(index, pages);
        return commitSucceeds;
    }

    int failingKey = -1;
    bool acceptAll = false;
    bool commitSucceeds = true;
    DataKeyMap checked;
    std::vector<std::pair<int, std::vector<DataKeyMap>>> commits;
};

class TradeReportCheckAndCommitTest : public TradeReportScreenTest {
  protected:
    void TearDown() override {
        // The screen outlives the scripted controller.
        screen().SetControllers(&vc(), &ctrl());
        TradeReportScreenTest::TearDown();
    }

    // The run of `reports` opened on the scripted controller as the creation list opens it. The real
    // controller holds the same run's common items, for the creation list that 作成完了 leads back to.
    void openScripted(const std::vector<DataKeyMap>& reports) {
        ctrl().setCommonData(common());
        m_scripted.setCommonData(common());
        ASSERT_TRUE(m_scripted.addContractor());
        ASSERT_TRUE(m_scripted.selectContractor(static_cast<unsigned>(m_scripted.getContractorCount() - 1)));
        for (std::size_t i = 0; i < reports.size(); ++i) {
            ASSERT_TRUE(m_scripted.insertDeduclListData(static_cast<int>(i)));
            ASSERT_TRUE(m_scripted.updateDeduclListData(static_cast<int>(i), reports[i]));
        }
        m_scripted.backupRezodeData();
        screen().SetControllers(&vc(), &m_scripted);
        vc().SwitchView(GetParam().screenId, 154, 0);
        ASSERT_EQ(activeScreen(), GetParam().screenId);
        activate();
    }

    ScriptedController m_scripted;
};

TEST_P(TradeReportCheckAndCommitTest, EachItemsErrorIsShownWhereItsFieldIs) {
    constexpr int kBoxOnly = -1;
    constexpr int kNothing = -2;
    enum Mark { NONE, MARKED, FOCUSED };  // a field of the page
    const bool second = GetParam().kind == 23;
    const auto& i = ids();
    const int lastDividend = GetParam().dividendPages - 1;
    struct Case {
        const char* name;
        DATA_KEY key;
        int group;  // the tab bar whose page shows it, or kBoxOnly / kNothing
        int page;
        Mark mark;
        std::vector<int> screen;  // the screen's controls marked, focused first
    };
    const Case cases[] = {
        {"total ①", 438, kBoxOnly, 0, NONE, {i.listed1, i.margin1}},
        {"total ②", 439, kBoxOnly, 0, NONE, {i.listed2, i.margin2}},
        {"total ③", 440, kBoxOnly, 0, NONE, {i.listed1, i.margin1}},
        {"withholding", 432, kBoxOnly, 0, NONE, {i.withheld, i.notWithheld}},
        {"holder key", 417, kBoxOnly, 0, NONE, {}},
        {"listed difference", 448, kBoxOnly, 0, NONE, {}},
        {"no item", 0, kNothing, 0, NONE, {}},
        {"transfer year", 459 + 11 * 3, 0, 3, FOCUSED, {}},
        {"transfer era-year code", 462, kBoxOnly, 0, NONE, {}},
        // The second edition codes the era by its number, the first derives the number from the name.
        {"delivery era number", 527 + 21, 1, 1, second ? FOCUSED : NONE, {}},
        {"listed-share deduction", 538, second ? 1 : kBoxOnly, 0, second ? FOCUSED : NONE, {}},
        {"foreign ⑧", 659, 2, lastDividend, FOCUSED, {}},
        // A total is marked where the page shows it as stored (a static takes no focus); the first
        // edition computes it and marks nothing.
        {"special ⑨", 656, 2, 3, second ? MARKED : NONE, {}},
        {"tax paid ⑱", 631, 2, 1, FOCUSED, {}},
    };
    openScripted({report()});
    ZqCTradeReportView& v = screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int group = 0; group < 3; ++group) v.Tabs(group).Select(0);
        m_scripted.failingKey = c.key;
        FormTesting::click(v, i.complete);
        if (c.group >= 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::MessageBoxScript::shown().empty(); }, 2000));
        }
        QCoreApplication::processEvents();
        const auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), c.group == kNothing ? 0u : 1u);
        EXPECT_EQ(activeScreen(), GetParam().screenId);
        EXPECT_EQ(v.ErrorHighlight(), c.screen);
        for (int id : c.screen) EXPECT_TRUE(v.hasErrorMark(id)) << id;
        if (!c.screen.empty()) {
            EXPECT_TRUE(focusIs(v, c.screen.front()));
        }
        for (int group = 0; group < 3; ++group) {
            const int bar = std::vector<int>{i.transferTab, i.deliveryTab, i.dividendTab}[group];
            EXPECT_EQ(v.currentTab(bar), group == c.group ? c.page : 0) << group;
        }
        if (c.group < 0) continue;
        const std::string prefix = c.group == 2 ? std::string(GetParam().dividendTitles[c.page])
                                                : v.Tabs(c.group).ErrorPrefix(c.page);
        EXPECT_EQ(boxes[0].text, prefix + "\n項目を入力してください。");
        ZqCTabPage& page = Page(c.group, c.page);
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(page.ErrorControl() != 0, c.mark != NONE);
        if (c.mark == NONE) continue;
        const int marked = page.ErrorControl();
        EXPECT_TRUE(page.hasErrorMark(marked));
        if (c.mark == FOCUSED) {
            EXPECT_TRUE(focusIs(page, marked));
        }
        EXPECT_EQ(marked, FieldOf(page, c.key));
    }
    EXPECT_TRUE(m_scripted.commits.empty());
}

TEST_P(TradeReportCheckAndCommitTest, TheReportIsConvertedOnceAfterEveryPageAgrees) {
    const DataKeyMap first = report();
    DataKeyMap differing = report();
    differing[443] = "999";
    differing[452] = shell_test::Mb("自分の取引");
    DataKeyMap lacking = report();
    lacking.erase(443);
    openScripted({first, differing, lacking});
    ZqCTradeReportView& v = screen();
    // The page shown chosen again: nothing checked, nothing converted.
    FormTesting::choose(v, ids().pageTop, 0);
    EXPECT_TRUE(m_scripted.checked.empty());
    FormTesting::choose(v, ids().pageTop, 1);
    auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(v.GetPage(), 2);
    // One conversion, of the completed page, when the other pages already hold its annual figures;
    // a page's own transfers stay its own.
    ASSERT_EQ(m_scripted.commits.size(), 1u);
    const auto& [index, pages] = m_scripted.commits.front();
    EXPECT_EQ(index, 0);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].at(443), first.at(443));
    EXPECT_EQ(pages[1].at(443), first.at(443));
    EXPECT_EQ(pages[1].at(452), shell_test::Mb("自分の取引"));
    // A common item a page lacks is not added to it.
    EXPECT_FALSE(pages[2].count(443));
}

TEST_P(TradeReportCheckAndCommitTest, AFailedConversionEndsInTheSystemErrorWithThePagesStoredSoFar) {
    const DataKeyMap first = report();
    DataKeyMap differing = report();
    differing[443] = "999";
    openScripted({first, differing});
    ZqCTradeReportView& v = screen();
    m_scripted.commitSucceeds = false;
    type(v, ids().remarks, "変更");
    FormTesting::choose(v, ids().pageTop, 1);
    const auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "エラー詳細表示");
    // The page stays; what was stored before the failure stays stored.
    EXPECT_EQ(v.GetPage(), 1);
    EXPECT_EQ(v.currentIndex(ids().pageTop), 0);
    DataKeyMap stored;
    ASSERT_TRUE(m_scripted.getDeduclListData(0, stored));
    EXPECT_EQ(stored.at(437), shell_test::Mb("変更"));
    ASSERT_TRUE(m_scripted.getDeduclListData(1, stored));
    EXPECT_EQ(stored.at(443), first.at(443));
}

TEST_P(TradeReportCheckAndCommitTest, AmountsAreCheckedTrimmedAndStoredNormalisedHolderTextsAsTyped) {
    const auto& i = ids();
    openScripted({report()});
    m_scripted.acceptAll = true;
    ZqCTradeReportView& v = screen();
    type(v, i.address, " 東京都千代田区 ");
    type(v, i.name, "ABC");
    // No era chosen for either date; only the opening year typed.
    FormTesting::choose(v, i.birthEra, 0);
    FormTesting::choose(v, i.openEra, 0);
    for (int id : {i.birthYear, i.birthMonth, i.birthDay, i.openMonth, i.openDay}) v.setText(id, "");
    type(v, i.openYear, "5");
    v.setText(i.incomeTax, " 0012 ");
    v.setText(i.residentTax, "-0");
    ZqCTabPage& transfer = Page(0, 0);
    transfer.setText(FieldOf(transfer, 456), "+0300");
    FormTesting::click(v, i.complete);
    const auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;

    EXPECT_EQ(m_scripted.checked.at(441), "0012");
    EXPECT_EQ(m_scripted.checked.at(442), "-0");
    EXPECT_EQ(m_scripted.checked.at(456), "+0300");
    DataKeyMap stored;
    ASSERT_TRUE(m_scripted.getDeduclListData(0, stored));
    const std::pair<DATA_KEY, std::string> expected[] = {
        {441, "12"},
        {442, "0"},
        {456, "300"},
        {418, shell_test::Mb(" 東京都千代田区 ")},
        {422, ""},
        {423, "0"},
        {427, ""},
        {428, "0"},
        {417, "ABC(000000 050000)"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(stored.at(key), value) << key;
    // The first edition also stores the opening date's era-year code: the era number and the year.
    if (GetParam().kind == 19) {
        EXPECT_EQ(stored.at(433), "005");
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, TradeReportCheckAndCommitTest,
                         testing::ValuesIn(trade_screen_test::Editions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
