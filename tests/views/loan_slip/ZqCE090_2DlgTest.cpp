/*
 * Tests the dependant page ZqCE090_2Dlg: each test places it in a host beside the kDependantTabs
 * control and starts it in DEPENDANT_CHECK mode. The mode decides whether 区分 is asked by a check
 * box or by a list, and which block of data keys the four dependant columns use. Tests switch the
 * shown column with SetDependantIndex, load and gather it with SetItems and GetItems, look keys up
 * with FindItem and mark errors with FocusItem and FocusErrorItem. They then read the controls and
 * the host's notices back through FormTesting.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "views/loan_slip/SlipPageTestSupport.h"
#include "views/loan_slip/ZqCE090_2Dlg.h"

namespace {

using platform::FormTesting;

// The same controls serve whichever dependant column is shown; only the keys behind them change.
constexpr int FURIGANA = 2729, NAME = 2730, CLASS_CHECK = 2732, CLASS_LIST = 3145;

class ZqCE090_2DlgTest : public slip_pages::SlipPageTest {
  protected:
    void SetUp() override {
        host.Place(page, slip_pages::kDependantTabs);
        page.SetMode(ZqCE090_2Dlg::DEPENDANT_CHECK);
    }
    ZqCE090_2Dlg page;
};

// Per mode: how 区分 is asked, the keys of the third dependant, and the notice of Tab out of 区分.
TEST_F(ZqCE090_2DlgTest, TheModeDecidesTheClassControlTheKeysAndTheNotice) {
    struct Case {
        int mode;
        bool list;
        const char* caption;
        DataKeyMap third;
    };
    // Mode 1 appears a second time to show that leaving mode 3's list brings the check box and its
    // caption back. An empty third column gathers 829 as "2" (box not ticked) in mode 1, but
    // gathers 829 as blank in mode 3.
    for (const Case& c : std::vector<Case>{
             {1, false, "非居住者に該当", {{827, ""}, {828, ""}, {829, "2"}}},
             {3, true, "", {{827, ""}, {828, ""}, {829, ""}}},
             {2, false, "国内に住所を有しない者", {{842, ""}, {843, ""}, {844, "2"}}},
             {1, false, "非居住者に該当", {{827, ""}, {828, ""}, {829, "2"}}},
         }) {
        SCOPED_TRACE(c.mode);
        page.SetMode(c.mode);
        EXPECT_EQ(page.Mode(), c.mode);
        EXPECT_EQ(page.isShown(CLASS_LIST), c.list);
        EXPECT_EQ(page.isEnabled(CLASS_LIST), c.list);
        EXPECT_EQ(page.isShown(CLASS_CHECK), !c.list);
        EXPECT_EQ(page.isEnabled(CLASS_CHECK), !c.list);
        if (!c.list) {
            EXPECT_EQ(page.text(CLASS_CHECK), operator""_mb(c.caption, strlen(c.caption)));
        }
        // SetItems with an empty map shows what each key of the column gathers when nothing was
        // stored.
        page.SetDependantIndex(2);
        page.SetItems({});
        EXPECT_EQ(page.GetItems(), c.third);
        page.SetDependantIndex(0);

        host.notices.clear();
        const int classControl = c.list ? CLASS_LIST : CLASS_CHECK;
        // Tab out of the 区分 control keeps the focus on it and posts a notice whose lParam carries
        // the mode.
        EXPECT_EQ(host.TabFrom(page, classControl), classControl);
        ASSERT_TRUE(host.WaitForNotice());
        EXPECT_EQ(host.notices[0].msg, 0x8014u);
        EXPECT_EQ(host.notices[0].wParam, 2438u);
        EXPECT_EQ(host.notices[0].lParam, c.mode);
        // With the flag set, Tab goes backward, so from the first field it leaves the page for the
        // tabs control.
        EXPECT_EQ(host.TabFrom(page, FURIGANA, true), slip_pages::kDependantTabs);
    }
}

TEST_F(ZqCE090_2DlgTest, TheClassListOffersTheOverseasClassesBlankFirst) {
    page.SetMode(ZqCE090_2Dlg::DEPENDANT_CLASS);
    // Six entries: a blank first, then one for each of the codes "00" to "04".
    ASSERT_EQ(page.itemCount(CLASS_LIST), 6);
    EXPECT_EQ(page.currentIndex(CLASS_LIST), -1);
    EXPECT_EQ(page.itemText(CLASS_LIST, 0), "");
    EXPECT_EQ(page.itemText(CLASS_LIST, 1), "国外扶養　無"_mb);
    EXPECT_EQ(page.itemText(CLASS_LIST, 5), "国外扶養　有（30歳以上70歳未満、38万円以上送金）"_mb);
    // Nothing chosen yet gathers as blank.
    EXPECT_EQ(page.GetItems().at(823), "");
    // Entry i stands for code "0(i-1)", so index 4 gathers "03".
    FormTesting::choose(page, CLASS_LIST, 4);
    EXPECT_EQ(page.GetItems().at(823), "03");
    // Back to the check box, which keeps its place in the tab order.
    page.SetMode(ZqCE090_2Dlg::DEPENDANT_CHECK);
    EXPECT_EQ(page.text(CLASS_CHECK), "非居住者に該当"_mb);
    // The list's choice is not carried over to the box: an unticked box gathers "2".
    EXPECT_EQ(page.GetItems().at(823), "2");
}

TEST_F(ZqCE090_2DlgTest, ClassCodesGoInAndComeBack) {
    struct Case {
        int mode;
        std::string stored;
        std::string gathered;
        const char* shown;  // the list's text, or "1" for a checked box
    };
    for (const Case& c : std::vector<Case>{
             {1, "1", "1", "1"},
             {1, "2", "2", ""},
             {1, "", "2", ""},
             {1, "0", "2", ""},
             {1, "11", "2", ""},
             {2, "1", "1", "1"},
             {2, " 1", "2", ""},
             {3, "00", "00", "国外扶養　無"},
             {3, "03", "03", "国外扶養　有（30歳以上70歳未満、障害者）"},
             {3, "04", "04", "国外扶養　有（30歳以上70歳未満、38万円以上送金）"},
             {3, "05", "", ""},
             {3, "3", "", ""},
             {3, "", "", ""},
         }) {
        // In modes 1 and 2, only "1" ticks the box, and any other stored text, "11" and " 1"
        // included, gathers as "2". In mode 3, only "00" to "04" pick an entry; anything else
        // shows and gathers blank.
        SCOPED_TRACE(std::to_string(c.mode) + " '" + c.stored + "'");
        page.SetMode(c.mode);
        page.SetDependantIndex(1);
        // Key 826 in modes 1 and 3, and key 841 in mode 2, is the 区分 key of column 1, with
        // furigana and name just below it.
        const DATA_KEY key = c.mode == 2 ? 841 : 826;
        page.SetItems({{key - 2, "ﾀﾞﾐｰ"_mb}, {key - 1, "名前"_mb}, {key, c.stored}});
        if (c.mode == 3)
            EXPECT_EQ(page.text(CLASS_LIST), operator""_mb(c.shown, strlen(c.shown)));
        else
            EXPECT_EQ(page.isChecked(CLASS_CHECK), std::string(c.shown) == "1");
        EXPECT_EQ(page.GetItems(),
                  (DataKeyMap{{key - 2, "ﾀﾞﾐｰ"_mb}, {key - 1, "名前"_mb}, {key, c.gathered}}));
    }
}

// Each column holds three keys. In modes 1 and 3 the columns run 821–823, 824–826, 827–829 and
// 830–832, so 829 is column 2. In mode 2 they run 836–838 up to 845–847. Keys outside the mode's
// block, such as 818 or 836 in mode 1, are not found.
TEST_F(ZqCE090_2DlgTest, FindAnswersTheColumnWhateverIsShown) {
    struct Case {
        int mode;
        DATA_KEY key;
        bool found;
        int column;
    };
    // The answer is the same whether column 0 or column 3 is shown.
    for (int shown : {0, 3}) {
        page.SetDependantIndex(shown);
        for (const Case& c : std::vector<Case>{{1, 821, true, 0},
                                               {1, 830, true, 3},
                                               {1, 829, true, 2},
                                               {3, 826, true, 1},
                                               {1, 836, false, 0},
                                               {1, 818, false, 0},
                                               {2, 836, true, 0},
                                               {2, 847, true, 3},
                                               {2, 821, false, 0},
                                               {2, 0, false, 0}}) {
            SCOPED_TRACE(std::to_string(c.mode) + ":" + std::to_string(c.key));
            page.SetMode(c.mode);
            const auto [found, column] = page.FindItem(c.key);
            EXPECT_EQ(found, c.found);
            if (c.found) {
                EXPECT_EQ(column, c.column);
            }
        }
    }
}

TEST_F(ZqCE090_2DlgTest, OnlyTheShownColumnsItemsAreMarked) {
    page.FocusItem(825);
    // Key 825 is column 1's name, so while another column is shown, nothing is marked.
    EXPECT_EQ(page.ErrorControl(), 0);
    page.SetDependantIndex(1);
    page.FocusItem(825);
    EXPECT_EQ(page.ErrorControl(), NAME);
    EXPECT_TRUE(page.hasErrorMark(NAME));
    EXPECT_EQ(page.focusedId(), NAME);
    page.FocusItem(826);
    EXPECT_EQ(page.ErrorControl(), CLASS_CHECK);
    // Focusing another item moves the mark off the earlier control.
    EXPECT_FALSE(page.hasErrorMark(NAME));
    page.SetMode(ZqCE090_2Dlg::DEPENDANT_CLASS);
    page.FocusItem(826);
    EXPECT_EQ(page.ErrorControl(), CLASS_LIST);

    // The error of another column leaves the mark as it is; the shown column's error takes it.
    ErrorInfo error;
    error.itemKey = 828;
    error.rowIndex = 2;
    // Key 828 is column 2's name; while column 1 is shown, the mark stays on CLASS_LIST.
    page.FocusErrorItem(error);
    EXPECT_EQ(page.ErrorControl(), CLASS_LIST);
    page.SetDependantIndex(2);
    page.FocusErrorItem(error);
    EXPECT_EQ(page.ErrorControl(), NAME);
    EXPECT_TRUE(page.hasErrorMark(NAME));
    EXPECT_FALSE(page.hasErrorMark(CLASS_LIST));
    page.ClearErrorControl();
    EXPECT_FALSE(page.hasErrorMark(NAME));
}

TEST_F(ZqCE090_2DlgTest, NamesKeepTheirBytesLimitsAndInputModes) {
    std::string furigana, name;
    // One character past each limit: the furigana keeps 120 bytes and the name 60.
    for (int i = 0; i < 61; ++i) furigana += "ア";
    for (int i = 0; i < 31; ++i) name += "山";
    FormTesting::commitText(page, FURIGANA, furigana);
    FormTesting::commitText(page, NAME, name);
    EXPECT_EQ(page.text(FURIGANA).size(), 120u);
    EXPECT_EQ(page.text(NAME).size(), 60u);
    // Input modes are checked after the focus enters each field.
    host.TabFrom(page, NAME, true);
    EXPECT_EQ(platform::InputModes::inputScope(page.control(FURIGANA)), platform::IS_KATAKANA_FULLWIDTH);
    host.TabFrom(page, FURIGANA);
    EXPECT_EQ(platform::InputModes::inputScope(page.control(NAME)), platform::IS_HIRAGANA);
}

TEST_F(ZqCE090_2DlgTest, AColumnOutsideTheFourIsRefused) {
    // The page has four columns, indexed 0 to 3, so gathering at index 4 throws.
    page.SetDependantIndex(4);
    EXPECT_THROW(page.GetItems(), std::out_of_range);
}

TEST_F(ZqCE090_2DlgTest, RendersInEveryMode) {
    for (int mode : {1, 2, 3}) {
        page.SetMode(mode);
        // Key 823 holds "04" in every mode, so the check-box modes show it unticked.
        page.SetItems({{821, "ヤマダ　ハナコ"_mb}, {822, "山田　花子"_mb}, {823, "04"}});
        host.Render("ZqCE090_2Dlg_mode" + std::to_string(mode) + ".png");
    }
}

}  // namespace
