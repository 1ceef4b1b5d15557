/*
 * Covers the dividend pages of the trade report in both editions, and ZqCDividendTotals, the
 * arithmetic behind their totals. Id turns a cell into the control id of the chosen edition, so
 * one table of typed values and expected totals runs against both. DividendPageTest places a page
 * with PlaceDividend, types through Enter and reads back through Shown. Enter then moves the focus
 * away, because the page works out its totals when an amount is left. The plain tests fix the
 * totals' rules: blanks are skipped, a lone minus counts as zero, sums stop at the 64-bit limits,
 * and the net may be floored at zero.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <map>

#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "views/trade_report/TradePageTestSupport.h"
#include "views/trade_report/ZqCDividendTotals.h"
#include "views/trade_report/ZqCE070_3Dlg.h"
#include "views/trade_report/ZqCE075_3Dlg.h"

namespace trade_pages_test {
namespace {

// The cells the tests reach, by their circled numbers.
enum Cell { C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19 };
// The first id of each pair belongs to the second edition and the other to the first. at() would
// throw for an unlisted cell, but every enumerator is listed.
int Id(Edition edition, Cell cell) {
    static const std::map<Cell, std::pair<int, int>> ids = {
        {C4, {2548, 2092}},  {C5, {2549, 2093}},  {C6, {2550, 2094}},  {C7, {2551, 2095}},
        {C8, {2552, 2096}},  {C9, {2560, 2104}},  {C10, {2553, 2097}}, {C11, {2554, 2098}},
        {C12, {2555, 2099}}, {C13, {2556, 2100}}, {C14, {2557, 2101}}, {C15, {2561, 2105}},
        {C16, {2558, 2102}}, {C17, {2562, 2106}}, {C18, {2559, 2103}}, {C19, {2563, 2107}},
    };
    const auto& pair = ids.at(cell);
    return edition == kSecond ? pair.first : pair.second;
}
// Of the sixteen cells, twelve take input and four hold totals.
const std::vector<Cell> kInputs = {C4, C5, C6, C7, C8, C10, C11, C12, C13, C14, C16, C18};
const std::vector<Cell> kTotals = {C9, C15, C17, C19};

class DividendPageTest : public TradePageTest {
  protected:
    // Types into a cell and leaves it as a click elsewhere does (Tab would not leave a last field).
    void Enter(Edition edition, Cell cell, const std::string& text) {
        const int id = Id(edition, cell);
        // The cell is cleared first so that the committed text is all the cell holds.
        page->setText(id, "");
        platform::FormTesting::commitText(*page, id, text);
        // The focus moves with a mouse reason to the tab control, so the cell is left the way a
        // click elsewhere would leave it.
        host.control(kDividendTabs)->setFocus(Qt::MouseFocusReason);
    }
    std::string Shown(Edition edition, Cell cell) { return page->text(Id(edition, cell)); }
};

TEST(ZqCDividendTotalsTest, SumsSkipWhatIsNotEnteredAndStayInRange) {
    struct Case {
        std::vector<std::string> amounts;
        const char* sum;
    };
    // {"100", "-30", ""} sums to 70 with the blank skipped. A lone "-" reads as 0, so the sum
    // shows "0", while only blanks leave it empty. " 12 " reads as 12 and "3x" as 3, giving 15.
    // Adding 1 to the largest int64 stays at the largest, and the same holds at the smallest.
    const std::vector<Case> cases = {
        {{}, ""},
        {{"", " ", "\t"}, ""},
        {{"100", "-30", ""}, "70"},
        {{"-"}, "0"},
        {{"0"}, "0"},
        {{" 12 ", "3x"}, "15"},
        {{"9223372036854775807", "1"}, "9223372036854775807"},
        {{"-9223372036854775808", "-1"}, "-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZqCDividendTotals::Sum(c.amounts), c.sum) << c.sum;
}

TEST(ZqCDividendTotalsTest, NetAmountsTakeTheDeductionFromBothTotals) {
    struct Case {
        const char *listed, *other, *deduction;
        bool floorAtZero;
        const char* net;
    };
    // The net is listed plus other minus deduction: 70 + 5 - 200 = -125 without the floor, and 0
    // with it. All three blank gives blank, and a blank deduction leaves the sum at 150. Overflow
    // stops at the limit: 0 minus the smallest int64 would be 2^63, shown as the largest.
    const std::vector<Case> cases = {
        {"100", "50", "200", true, "0"},
        {"100", "50", "", true, "150"},
        {"100", "50", " ", true, "150"},
        {"", "", "", true, ""},
        {"", "", "", false, ""},
        {"", "", "200", true, "0"},
        {"", "", "200", false, "-200"},
        {"100", "", "150", false, "-50"},
        {"70", "5", "200", false, "-125"},
        {"9223372036854775807", "1", "", false, "9223372036854775807"},
        {"-9223372036854775808", "", "1", false, "-9223372036854775808"},
        {"0", "", "-9223372036854775808", false, "9223372036854775807"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZqCDividendTotals::Net(c.listed, c.other, c.deduction, c.floorAtZero), c.net)
            << c.listed << "," << c.other << "," << c.deduction;
}

// A column shows only its own cells: the others are hidden and disabled, their labels hidden, and
// their frames read " -----".
TEST_F(DividendPageTest, EachColumnShowsOnlyItsCells) {
    // A cell the column lacks: its control, the frame that reads " -----" in its place (0 when no
    // frame is checked), and the labels hidden with it.
    struct Lacking {
        int control, frame;
        std::vector<int> labels;
    };
    struct Case {
        Edition edition;
        int page;
        const char* title;
        std::vector<int> shown;
        std::vector<Lacking> lacking;
    };
    const std::vector<Case> cases = {
        {kSecond,
         0,
         "配当等の額",
         {2548, 2552, 2557, 2558, 2560, 2561, 2562},
         {{2559, 2544, {2545}}, {2563, 2546, {2547}}, {2564, 0, {2565, 2566}}, {2597, 0, {2581, 2598}}}},
        {kSecond,
         3,
         "特別分配金の額",
         {2551, 2556, 2560, 2561},
         {{2548, 2516, {2517}},
          {2552, 2524, {2525}},
          {2553, 2528, {2529}},
          {2557, 2536, {2537}},
          {2558, 2540, {2541}},
          {2562, 2542, {2543}},
          {2559, 2544, {2545}},
          {2563, 2546, {2547}}}},
        {kSecond,
         4,
         "上場株式配当等控除額",
         {2548, 2564, 2549, 2567, 2550, 2570, 2551, 2573, 2560, 2597, 2554, 2585, 2555, 2588, 2556, 2591,
          2561, 2595},
         {{2552, 2524, {2525}},
          {2553, 2528, {2529}},
          {2557, 2536, {2537}},
          {2558, 2540, {2541}},
          {2562, 2542, {2543}},
          {2559, 2544, {2545}},
          {2563, 2546, {2547}}}},
        {kSecond,
         5,
         "外国所得税の額",
         {2552, 2557, 2560, 2561},
         {{2551, 2522, {2523}}, {2591, 0, {2592, 2593}}}},
        {kFirst,
         0,
         "配当等の額",
         {2092, 2101, 2102, 2104, 2105, 2106},
         {{2103, 2088, {2089}}, {2107, 2090, {2091}}}},
        {kFirst, 1, "源泉徴収税額(所得税)", {2092, 2103, 2107}, {{2102, 2084, {2085}}, {2106, 2086, {2087}}}},
        {kFirst,
         3,
         "特別分配金の額",
         {2095, 2100, 2104, 2105},
         {{2092, 2060, {2061}},
          {2096, 2068, {2069}},
          {2101, 2080, {2081}},
          {2102, 2084, {2085}},
          {2107, 2090, {2091}}}},
        {kFirst,
         4,
         "外国所得税の額",
         {2096, 2101, 2104, 2105},
         {{2095, 2066, {2067}}, {2100, 2078, {2079}}, {2097, 2072, {2073}}, {2106, 2086, {2087}}}},
    };
    for (const Case& c : cases) {
        PlaceDividend(c.edition, c.page);
        const std::string where = std::string(EditionName(c.edition)) + " page " + std::to_string(c.page);
        // The title is read from the page's heading control, 2511 in the second edition and 2050
        // in the first.
        EXPECT_EQ(page->text(c.edition == kSecond ? 2511 : 2050), platform::Cp932::fromUtf8(c.title).value())
            << where;
        for (int id : c.shown) EXPECT_TRUE(page->isShown(id)) << where << " " << id;
        for (const Lacking& cell : c.lacking) {
            EXPECT_FALSE(page->isShown(cell.control)) << where << " " << cell.control;
            EXPECT_FALSE(page->isEnabled(cell.control)) << where << " " << cell.control;
            for (int label : cell.labels) EXPECT_FALSE(page->isShown(label)) << where << " " << label;
            if (cell.frame) {
                EXPECT_EQ(page->text(cell.frame), " -----") << where << " " << cell.frame;
            }
        }
    }
}

// Leaving an amount recomputes its total and the net amount, in both editions alike.
TEST_F(DividendPageTest, LeavingAnAmountRecomputesItsTotalAndTheNetAmount) {
    struct Step {
        Cell cell;
        const char* text;
    };
    struct Case {
        int page;
        std::vector<Step> typed;
        std::map<Cell, const char*> shown;
    };
    // On page 0, 100 and -30 give C9 70, and with C15 blank C17 is 70. With C10 at 50 and C16 at
    // 200, C17 is 100 + 50 - 200, floored at 0, and clearing C16 gives 150. Page 1 has no floor,
    // so 100 - 150 gives -50 in C19.
    const std::vector<Case> cases = {
        {0, {{C4, "100"}, {C5, "-30"}}, {{C9, "70"}, {C15, ""}, {C17, "70"}}},
        {0, {{C4, "100"}, {C4, ""}}, {{C9, ""}, {C17, ""}}},
        {0, {{C6, "-"}}, {{C9, "0"}, {C17, "0"}}},
        {0, {{C4, "100"}, {C10, "50"}, {C16, "200"}}, {{C9, "100"}, {C15, "50"}, {C17, "0"}}},
        {0, {{C4, "100"}, {C10, "50"}, {C16, "200"}, {C16, ""}}, {{C17, "150"}}},
        {0, {{C16, "200"}}, {{C9, ""}, {C15, ""}, {C17, "0"}}},
        {1, {{C4, "100"}, {C18, "150"}}, {{C9, "100"}, {C15, ""}, {C19, "-50"}}},
        {2, {{C14, "7"}, {C13, "3"}, {C18, "1"}}, {{C15, "10"}, {C19, "9"}}},
        {3, {{C7, "5"}, {C13, "6"}}, {{C9, "5"}, {C15, "6"}}},
    };
    for (Edition edition : {kSecond, kFirst})
        for (const Case& c : cases) {
            // SetItems({}) empties the page before each case, so no total from the previous case
            // carries into it.
            PlaceDividend(edition, c.page).SetItems({});
            for (const Step& step : c.typed) Enter(edition, step.cell, step.text);
            for (const auto& [cell, text] : c.shown)
                EXPECT_EQ(Shown(edition, cell), text)
                    << EditionName(edition) << " page " << c.page << " cell " << cell;
        }
}

TEST_F(DividendPageTest, TheOuterAmountsHaveTotalsOfTheirOwn) {
    PlaceDividend(kSecond, 4).SetItems({});
    for (const auto& [id, text] : {std::pair{2564, "10"}, std::pair{2573, "-3"}, std::pair{2585, "4"}}) {
        platform::FormTesting::commitText(*page, id, text);
        host.control(kDividendTabs)->setFocus(Qt::MouseFocusReason);
    }
    // 10 and -3 make 7 in 2597, and 4 alone makes 4 in 2595. C9 (2560) stays blank, so the outer
    // amounts are summed apart from it, and they are stored under keys 674 and 682.
    EXPECT_EQ(page->text(2597), "7");
    EXPECT_EQ(page->text(2595), "4");
    EXPECT_EQ(page->text(2560), "");
    const DataKeyMap items = page->GetItems();
    EXPECT_EQ(items.at(674), "7");
    EXPECT_EQ(items.at(682), "4");
}

// The first edition works its totals out when a page is filled; the second shows them as stored.
TEST_F(DividendPageTest, FillingComputesTheFirstEditionsTotalsOnly) {
    struct Case {
        Edition edition;
        int page;
        DataKeyMap record;
        std::map<Cell, const char*> shown;
        DataKeyMap stored;
    };
    // In the first edition's page 0, 100 and -30 give 70, stored at 616 over the loaded 1. 70 + 5
    // - 200 floors to 0 in 618, and the loaded 9 at 615 (C18) is emptied. In the second edition,
    // 999 and 5 are kept as loaded, although 604 alone would give 100.
    const std::vector<Case> cases = {
        {kFirst,
         0,
         {{604, "100"}, {607, "-30"}, {609, "5"}, {614, "200"}, {615, "9"}, {616, "1"}, {618, "1"}},
         {{C9, "70"}, {C15, "5"}, {C17, "0"}, {C19, ""}, {C18, ""}},
         {{616, "70"}, {617, "5"}, {618, "0"}, {619, ""}, {615, ""}}},
        {kFirst,
         1,
         {{620, "100"}, {623, "-30"}, {625, "5"}, {631, "200"}, {630, "9"}},
         {{C9, "70"}, {C15, "5"}, {C17, ""}, {C19, "-125"}},
         {{632, "70"}, {633, "5"}, {634, ""}, {635, "-125"}, {630, ""}}},
        {kFirst, 0, {{614, "200"}}, {{C9, ""}, {C15, ""}, {C17, "0"}}, {{616, ""}, {617, ""}, {618, "0"}}},
        {kFirst, 0, {}, {{C9, ""}, {C15, ""}, {C17, ""}}, {{616, ""}, {618, ""}}},
        {kFirst, 0, {{604, "0"}}, {{C9, "0"}, {C15, ""}, {C17, "0"}}, {{616, "0"}}},
        {kFirst,
         3,
         {{652, "10"}, {654, "5"}, {656, "1"}},
         {{C9, "10"}, {C15, "5"}},
         {{656, "10"}, {657, "5"}}},
        {kSecond,
         0,
         {{604, "100"}, {616, "999"}, {618, "5"}},
         {{C9, "999"}, {C15, ""}, {C17, "5"}},
         {{616, "999"}, {618, "5"}}},
    };
    for (const Case& c : cases) {
        PlaceDividend(c.edition, c.page).SetItems(c.record);
        for (const auto& [cell, text] : c.shown)
            EXPECT_EQ(Shown(c.edition, cell), text)
                << EditionName(c.edition) << " page " << c.page << " cell " << cell;
        const DataKeyMap items = page->GetItems();
        for (const auto& [key, value] : c.stored)
            EXPECT_EQ(items.at(key), value) << EditionName(c.edition) << " key " << key;
    }
}

TEST_F(DividendPageTest, InputStateEnablesEmptiesAndRecomputes) {
    for (Edition edition : {kSecond, kFirst}) {
        auto& dividend = PlaceDividend(edition, 0);
        // Each block reloads the same record under the same flags, so its change starts from C4
        // 100, C16 30 and C17 70. C17 is worked out as 100 - 30 in the first edition and stored in
        // the second.
        auto load = [&] {
            dividend.ApplyInputState({1, 0, 1, 1, 1});
            dividend.SetItems({{604, "100"}, {614, "30"}, {616, "100"}, {618, "70"}});
        };
        const std::string where = EditionName(edition);
        // Several reports: every field disabled, every text kept.
        load();
        dividend.ApplyInputState({1, 0, 1, 1, 0});
        for (Cell cell : {C4, C14, C16}) EXPECT_FALSE(dividend.isEnabled(Id(edition, cell))) << where << cell;
        EXPECT_EQ(Shown(edition, C4), "100");
        EXPECT_EQ(Shown(edition, C16), "30");
        EXPECT_EQ(Shown(edition, C17), "70");
        // Neither 保管 nor 信用: ⑯ emptied and disabled, ⑰ = ⑨ + ⑮, the rest enabled.
        load();
        dividend.ApplyInputState({0, 0, 1, 1, 1});
        EXPECT_EQ(Shown(edition, C16), "");
        EXPECT_FALSE(dividend.isEnabled(Id(edition, C16)));
        EXPECT_TRUE(dividend.isEnabled(Id(edition, C4)));
        // With C16 gone, C17 is C9's 100 plus a blank C15.
        EXPECT_EQ(Shown(edition, C17), "100") << where;
        // 配当等 unticked: every field and total emptied, every field disabled.
        load();
        dividend.ApplyInputState({1, 1, 0, 1, 1});
        for (Cell cell : {C4, C5, C10, C14, C16}) {
            EXPECT_EQ(Shown(edition, cell), "") << where << cell;
            EXPECT_FALSE(dividend.isEnabled(Id(edition, cell))) << where << cell;
        }
        for (Cell cell : {C9, C15, C17}) EXPECT_EQ(Shown(edition, cell), "") << where << cell;
        for (const auto& [key, value] : dividend.GetItems()) EXPECT_EQ(value, "") << where << key;
        // Fewer than five flags: nothing.
        load();
        // A list of four flags is ignored, so the texts and enabled states stay as loaded.
        dividend.ApplyInputState({1, 1, 0, 1});
        EXPECT_EQ(Shown(edition, C4), "100");
        EXPECT_TRUE(dividend.isEnabled(Id(edition, C16)));
        // The hidden ⑱ stays disabled whatever the flags.
        EXPECT_FALSE(dividend.isEnabled(Id(edition, C18)));
    }
    // The tax pages: ⑱ follows the single report like every amount.
    for (Edition edition : {kSecond, kFirst}) {
        auto& tax = PlaceDividend(edition, 1);
        tax.ApplyInputState({0, 0, 1, 1, 1});
        EXPECT_TRUE(tax.isEnabled(Id(edition, C18))) << EditionName(edition);
        tax.ApplyInputState({1, 1, 1, 1, 0});
        EXPECT_FALSE(tax.isEnabled(Id(edition, C18))) << EditionName(edition);
    }
}

TEST_F(DividendPageTest, ErrorsMarkAmountsAndOnlyTheSecondEditionsTotals) {
    // FocusItem takes a data key, here 618, and marks the cell that holds it: 2562, the second
    // edition's C17.
    PlaceDividend(kSecond, 0).FocusItem(618);
    EXPECT_EQ(page->ErrorControl(), 2562);
    EXPECT_TRUE(page->hasErrorMark(2562));
    page->FocusItem(604);
    EXPECT_TRUE(page->hasErrorMark(2548));
    EXPECT_EQ(page->focusedId(), 2548);
    PlaceDividend(kFirst, 0).FocusItem(616);
    // In the first edition, the total at key 616 gets no mark and no error control, so the result
    // is 0.
    EXPECT_EQ(page->ErrorControl(), 0);
    EXPECT_FALSE(page->hasErrorMark(2104));
    // A disabled field is marked but not focused.
    auto& special = PlaceDividend(kFirst, 3);
    // A last flag of 0, which the input-state test shows disables every field, leaves 2095 unable
    // to take the focus.
    special.ApplyInputState({1, 0, 1, 1, 0});
    special.setFocusTo(0);
    // The focus is put elsewhere first, so the last check shows that FocusItem did not move it
    // onto the disabled cell.
    host.control(kDividendTabs)->setFocus();
    special.FocusItem(652);
    EXPECT_TRUE(special.hasErrorMark(2095));
    EXPECT_NE(special.focusedId(), 2095);
}

TEST_F(DividendPageTest, AmountsTakeFourteenCharactersAndTheLossSixteen) {
    for (Edition edition : {kSecond, kFirst}) {
        PlaceDividend(edition, 0);
        for (const auto& [cell, limit] : {std::pair{C4, 14u}, std::pair{C14, 14u}, std::pair{C16, 16u}}) {
            const int id = Id(edition, cell);
            page->setFocusTo(id);
            // Twenty-one characters are typed. C4 and C14 keep 14 and C16 keeps 16, the leading
            // minus counted among them.
            QTest::keyClicks(page->control(id), "-12345678901234567890");
            EXPECT_EQ(page->text(id).size(), limit) << EditionName(edition) << cell;
            EXPECT_EQ(page->text(id)[0], '-');
        }
    }
}

}  // namespace
}  // namespace trade_pages_test
