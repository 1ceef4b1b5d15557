/*
 * Tests the page that owns keys 784 to 789, placed by the slip host after the amounts tabs. Each
 * test drives the page through its public calls and the host: SetItems and GetItems for the data
 * round trip, typed keys for the input limits, FindItem and FocusItem for error marking, and the
 * host's TabFrom and notices for leaving the page at either end. SetUp places a fresh page for
 * each test, so no test sees another's state.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "views/loan_slip/SlipPageTestSupport.h"
#include "views/loan_slip/ZqCE090_1_1Dlg.h"

namespace {

using platform::FormTesting;

// Control ids of the page's fields; SOCIAL_INNER is where the page starts and REMARKS is its last
// field.
constexpr int SOCIAL_INNER = 2758, SOCIAL = 2759, LIFE = 2698, HOUSING = 2712, REMARKS = 2713;

class ZqCE090_1_1DlgTest : public slip_pages::SlipPageTest {
  protected:
    void SetUp() override { host.Place(page, slip_pages::kAmountsTabs); }
    ZqCE090_1_1Dlg page;
};

TEST_F(ZqCE090_1_1DlgTest, ItemsGoInAndComeBackAsTyped) {
    // A two-line remark joined by CRLF, so the round trip also checks that line breaks are kept as
    // they were stored.
    const std::string remarks = "前職分を含む\r\n２行目"_mb;
    // The blank 787 and the "0" at 788 must come back unchanged, not dropped or normalised.
    page.SetItems({{784, "120000"},
                   {785, "350000"},
                   {786, "40000"},
                   {787, ""},
                   {788, "0"},
                   {789, remarks},
                   {792, "9"}});
    EXPECT_EQ(page.text(LIFE), "40000");
    // Exactly the page's six keys: the breakdown's 792 is no item here.
    EXPECT_EQ(page.GetItems(),
              (DataKeyMap{
                  {784, "120000"}, {785, "350000"}, {786, "40000"}, {787, ""}, {788, "0"}, {789, remarks}}));
    // An empty map clears every field, so each of the six keys comes back empty instead of keeping
    // the values loaded above.
    page.SetItems({});
    EXPECT_EQ(page.GetItems(),
              (DataKeyMap{{784, ""}, {785, ""}, {786, ""}, {787, ""}, {788, ""}, {789, ""}}));
}

TEST_F(ZqCE090_1_1DlgTest, AmountsTakeThirteenDigitsAndRemarksSixHundredBytes) {
    page.setFocusTo(SOCIAL);
    // The minus sign and the letter are rejected, and input stops at thirteen digits, so of
    // 1234567890123456 only the first 13 remain.
    QTest::keyClicks(page.control(SOCIAL), "-12a34567890123456");
    EXPECT_EQ(page.text(SOCIAL), "1234567890123");
    std::string longRemarks;
    for (int i = 0; i < 301; ++i) longRemarks += "あ";  // 602 bytes in CP932
    // Committing the whole text at once checks the byte cap rather than keystrokes: 301 two-byte
    // characters are cut to 300 characters, which is 600 bytes.
    FormTesting::commitText(page, REMARKS, longRemarks);
    EXPECT_EQ(page.text(REMARKS).size(), 600u);
}

TEST_F(ZqCE090_1_1DlgTest, FindAndFocusAnswerOnlyThePagesKeys) {
    // FindItem answers a pair of found and page index, and this page reports index 0 for each of
    // its keys.
    for (DATA_KEY key : {784, 787, 789}) EXPECT_EQ(page.FindItem(key), std::make_pair(true, 0)) << key;
    for (DATA_KEY key : {0, 783, 790, 792}) EXPECT_FALSE(page.FindItem(key).first) << key;
    // FocusItem on an owned key moves focus to its control, records that control as the error
    // control and marks it.
    page.FocusItem(788);
    EXPECT_EQ(page.ErrorControl(), HOUSING);
    EXPECT_TRUE(page.hasErrorMark(HOUSING));
    EXPECT_EQ(page.focusedId(), HOUSING);
    // A key the page lacks clears the earlier mark and error control, but it does not move the
    // focus.
    for (DATA_KEY key : {0, 792}) {
        page.FocusItem(788);
        page.FocusItem(key);
        EXPECT_EQ(page.ErrorControl(), 0) << key;
        EXPECT_FALSE(page.hasErrorMark(HOUSING)) << key;
        EXPECT_EQ(page.focusedId(), HOUSING) << key;  // the focus stays where it was
    }
}

TEST_F(ZqCE090_1_1DlgTest, TabHandsOverAtTheEndsEnterBreaksOnlyTheRemarks) {
    // Tab moves forward and back inside the page, and Shift+Tab from the first field hands focus
    // back to the host's tab strip without posting a notice.
    EXPECT_EQ(host.TabFrom(page, SOCIAL_INNER), SOCIAL);
    EXPECT_EQ(host.TabFrom(page, SOCIAL, true), SOCIAL_INNER);
    EXPECT_EQ(host.TabFrom(page, SOCIAL_INNER, true), slip_pages::kAmountsTabs);
    EXPECT_TRUE(host.notices.empty());
    // Tab from the last field keeps focus and posts a notice to the host instead; its message and
    // parameters are checked below.
    EXPECT_EQ(host.TabFrom(page, REMARKS), REMARKS);
    ASSERT_TRUE(host.WaitForNotice());
    EXPECT_EQ(host.notices[0].msg, 0x8014u);
    EXPECT_EQ(host.notices[0].wParam, 489u);
    EXPECT_EQ(host.notices[0].lParam, 0);

    page.setText(REMARKS, "摘要"_mb);
    page.setFocusTo(REMARKS);
    FormTesting::key(page, Qt::Key_End, Qt::ControlModifier);
    // Return at the end of the remarks inserts a line break, stored as CRLF, and Escape must not
    // close the page.
    FormTesting::key(page, Qt::Key_Return);
    FormTesting::key(page, Qt::Key_Escape);
    EXPECT_EQ(page.GetItems().at(789), "摘要\r\n"_mb);
    page.setText(SOCIAL, "5");
    page.setFocusTo(SOCIAL);
    // In an amount field, Return adds nothing and Escape leaves the page visible.
    FormTesting::key(page, Qt::Key_Return);
    FormTesting::key(page, Qt::Key_Escape);
    EXPECT_EQ(page.text(SOCIAL), "5");
    EXPECT_TRUE(page.isVisible());
}

TEST_F(ZqCE090_1_1DlgTest, FieldsSetTheirInputModesAndAHiddenPageStartsAgainAtTheTop) {
    // Tabbing into a field sets its input scope, which is checked for the remarks and for the
    // housing field.
    host.TabFrom(page, HOUSING);
    EXPECT_EQ(platform::InputModes::inputScope(page.control(REMARKS)), platform::IS_HIRAGANA);
    host.TabFrom(page, REMARKS, true);
    EXPECT_EQ(platform::InputModes::inputScope(page.control(HOUSING)), platform::IS_ONECHAR);
    // Hiding and then showing the page resets it, so EnterPage starts again at the first field.
    page.ShowTabPage(false);
    page.ShowTabPage(true);
    page.EnterPage();
    EXPECT_EQ(page.focusedId(), SOCIAL_INNER);
    host.Render("ZqCE090_1_1Dlg.png");
}

}  // namespace
