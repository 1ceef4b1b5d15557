/*
 * Tests the page that owns keys 792 to 800, whose BASIC and ADJUSTMENT fields are enabled only for
 * form editions 3 to 5. The Edition helper sets the version and then hides and shows the page,
 * because a new version is applied only when the page is next shown or hidden. The tests check
 * that loading and gathering ignore which fields are enabled, that Tab ends at the last enabled
 * field with exactly one notice, and that error marking still reaches disabled fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FormTesting.h"
#include "views/loan_slip/SlipPageTestSupport.h"
#include "views/loan_slip/ZqCE090_1_2Dlg.h"

namespace {

constexpr int NEW_LIFE = 2715, OLD_LIFE = 2716, BASIC = 2721, ADJUSTMENT = 2722, NATIONAL_PENSION = 2723;

class ZqCE090_1_2DlgTest : public slip_pages::SlipPageTest {
  protected:
    void SetUp() override { host.Place(page, slip_pages::kAmountsTabs); }
    // The edition as the screen hands it over: set, then the page shown again.
    void Edition(int edition) {
        page.SetFormVersion(edition);
        // Without this hide and show cycle, the new edition would not change which fields are
        // enabled.
        page.ShowTabPage(false);
        page.ShowTabPage(true);
    }
    ZqCE090_1_2Dlg page;
};

TEST_F(ZqCE090_1_2DlgTest, UntouchedPageGivesNineBlankKeysInEveryEdition) {
    // Nine keys, 792 through 800; key 801 is not the page's.
    const DataKeyMap blank = {{792, ""}, {793, ""}, {794, ""}, {795, ""}, {796, ""},
                              {797, ""}, {798, ""}, {799, ""}, {800, ""}};
    // Editions with and without the deductions gather the same blank map.
    for (int edition : {0, 2, 5}) {
        Edition(edition);
        EXPECT_EQ(page.GetItems(), blank) << edition;
    }
}

TEST_F(ZqCE090_1_2DlgTest, DisabledDeductionsStillLoadAndGatherUnchanged) {
    Edition(2);
    // Edition 2 disables BASIC and ADJUSTMENT, yet 798 and 799 still load and are gathered, while
    // 801 is dropped because the page does not own it.
    const DataKeyMap record = {{792, "1"}, {793, "22"},     {794, "333"},    {795, "4"}, {796, "5"},
                               {797, "6"}, {798, "480000"}, {799, "150000"}, {800, "7"}, {801, "1"}};
    page.SetItems(record);
    ASSERT_FALSE(page.isEnabled(BASIC));
    EXPECT_EQ(page.text(BASIC), "480000");
    DataKeyMap expected = record;
    expected.erase(801);
    EXPECT_EQ(page.GetItems(), expected);
}

// Which deductions can be typed and where Tab leaves the page, by edition.
TEST_F(ZqCE090_1_2DlgTest, TheEditionDecidesTheDeductionFieldsAndTheLastField) {
    struct Case {
        int edition;
        bool deductions;
    };
    for (const Case& c : std::vector<Case>{
             {0, false}, {1, false}, {2, false}, {3, true}, {4, true}, {5, true}, {6, false}, {-1, false}}) {
        SCOPED_TRACE(c.edition);
        Edition(c.edition);
        EXPECT_EQ(page.isEnabled(BASIC), c.deductions);
        EXPECT_EQ(page.isEnabled(ADJUSTMENT), c.deductions);
        // Cleared so that each edition's Tab check sees only its own notice.
        host.notices.clear();
        if (c.deductions) {
            // With the deductions enabled, ADJUSTMENT is the last field: Tab runs on into it, and
            // from there Tab keeps focus.
            EXPECT_EQ(host.TabFrom(page, NATIONAL_PENSION), BASIC);
            EXPECT_EQ(host.TabFrom(page, BASIC), ADJUSTMENT);
            EXPECT_EQ(host.TabFrom(page, ADJUSTMENT), ADJUSTMENT);
        } else {
            // Without the deductions, NATIONAL_PENSION is the last field.
            EXPECT_EQ(host.TabFrom(page, NATIONAL_PENSION), NATIONAL_PENSION);
        }
        ASSERT_TRUE(host.WaitForNotice());
        // Exactly one notice is posted, from the last field, whatever the edition.
        ASSERT_EQ(host.notices.size(), 1u);
        EXPECT_EQ(host.notices[0].wParam, 2436u);
        EXPECT_EQ(host.notices[0].lParam, 0);
    }
}

TEST_F(ZqCE090_1_2DlgTest, ANewEditionTakesEffectWhenThePageIsNextShown) {
    page.SetFormVersion(5);
    // Setting the version alone changes nothing until ShowTabPage is called.
    EXPECT_FALSE(page.isEnabled(BASIC));
    page.ShowTabPage(true);
    EXPECT_TRUE(page.isEnabled(BASIC));
    page.SetFormVersion(1);
    EXPECT_TRUE(page.isEnabled(ADJUSTMENT));
    // Hiding the page applies the version too, so edition 1 disables ADJUSTMENT here.
    page.ShowTabPage(false);
    EXPECT_FALSE(page.isEnabled(ADJUSTMENT));
}

TEST_F(ZqCE090_1_2DlgTest, ADisabledFieldIsStillMarkedForItsError) {
    Edition(1);
    for (DATA_KEY key : {792, 800, 798, 799}) EXPECT_EQ(page.FindItem(key), std::make_pair(true, 0)) << key;
    EXPECT_FALSE(page.FindItem(801).first);
    // FocusItem marks BASIC even though edition 1 disables it.
    page.FocusItem(798);
    EXPECT_EQ(page.ErrorControl(), BASIC);
    EXPECT_TRUE(page.hasErrorMark(BASIC));
    // A second owned key moves both the mark and the focus to OLD_LIFE.
    page.FocusItem(793);
    EXPECT_FALSE(page.hasErrorMark(BASIC));
    EXPECT_EQ(page.focusedId(), OLD_LIFE);
    // Key 789 belongs to a different page, so like key 0 it clears the mark.
    for (DATA_KEY key : {0, 789}) {
        page.FocusItem(793);
        page.FocusItem(key);
        EXPECT_EQ(page.ErrorControl(), 0) << key;
        EXPECT_FALSE(page.hasErrorMark(OLD_LIFE)) << key;
    }
    // Shift+Tab from NEW_LIFE, the first field, returns focus to the host's tab strip.
    EXPECT_EQ(host.TabFrom(page, NEW_LIFE, true), slip_pages::kAmountsTabs);
}

TEST_F(ZqCE090_1_2DlgTest, RendersInTheFirstAndLastEdition) {
    // Editions 1 and 5 render the page without and with the deductions.
    for (int edition : {1, 5}) {
        Edition(edition);
        host.Render("ZqCE090_1_2Dlg_edition" + std::to_string(edition) + ".png");
    }
}

}  // namespace
