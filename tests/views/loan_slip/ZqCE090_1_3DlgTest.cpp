/*
 * Tests the page that owns keys 801 to 814, which has two era combo boxes and two kind combo boxes
 * whose entries depend on the form edition. Here SetFormVersion refills the lists at once and
 * leaves nothing selected, so a test can change edition and check the result without reshowing the
 * page. Eras are stored as their numbers and kinds as two-digit codes, and a value the current
 * lists lack is gathered as blank. SetUp starts every test at edition 5.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "views/loan_slip/SlipPageTestSupport.h"
#include "views/loan_slip/ZqCE090_1_3Dlg.h"

namespace {

using platform::FormTesting;

// Control ids; COUNT is the first field and BALANCE2 the last.
constexpr int COUNT = 2723, POSSIBLE = 2724, KIND1 = 2725, BALANCE2 = 2728, ERA1 = 2760, YEAR1 = 2761,
              ERA2 = 2364, KIND2 = 2727;

// The expected map for a cleared page: every owned key, 801 through 814, blank.
DataKeyMap BlankItems() {
    DataKeyMap items;
    for (DATA_KEY key = 801; key <= 814; ++key) items[key] = "";
    return items;
}

class ZqCE090_1_3DlgTest : public slip_pages::SlipPageTest {
  protected:
    void SetUp() override {
        host.Place(page, slip_pages::kAmountsTabs);
        // Edition 5 has the fullest lists, so tests that do not set an edition see every era and
        // kind.
        page.SetFormVersion(5);
    }
    // Entry texts of a combo box in list order, so whole lists can be compared.
    std::vector<std::string> Entries(int id) const {
        std::vector<std::string> texts;
        for (int i = 0; i < page.itemCount(id); ++i) texts.push_back(page.itemText(id, i));
        return texts;
    }
    // The value gathered for `key` after loading `value` into it alone.
    std::string RoundTrip(DATA_KEY key, const std::string& value) {
        page.SetItems({{key, value}});
        return page.GetItems().at(key);
    }
    ZqCE090_1_3Dlg page;
};

// Both era lists and both kind lists by edition, refilled with nothing selected.
TEST_F(ZqCE090_1_3DlgTest, TheEditionDecidesTheErasAndKindsOffered) {
    struct Case {
        int edition;
        std::vector<std::string> eras;
        int kinds;
        const char* lastKind;
    };
    // Index 0 of every era list is a blank entry.
    const std::vector<std::string> heiseiOnly = {"", "平成"_mb};
    const std::vector<std::string> both = {"", "令和"_mb, "平成"_mb};
    // Edition 0 offers no kinds at all; editions 1 to 5 offer 8, 8, 11, 14 and 17 entries, each
    // count including the blank first entry.
    for (const Case& c : std::vector<Case>{{0, heiseiOnly, 0, ""},
                                           {1, heiseiOnly, 8, "増（特）"},
                                           {2, both, 8, "増（特）"},
                                           {3, both, 11, "震（特特）"},
                                           {4, both, 14, "震（特特特）"},
                                           {5, both, 17, "震（特家）"}}) {
        SCOPED_TRACE(c.edition);
        // Choices are loaded first, so the checks show that changing the edition drops them.
        page.SetItems({{803, "4"}, {807, "01"}, {809, "4"}, {813, "02"}});
        page.SetFormVersion(c.edition);
        EXPECT_EQ(page.FormVersion(), c.edition);
        for (int era : {ERA1, ERA2}) {
            EXPECT_EQ(Entries(era), c.eras);
            // -1 means no entry is selected, which differs from selecting the blank entry at index
            // 0.
            EXPECT_EQ(page.currentIndex(era), -1);
        }
        for (int kind : {KIND1, KIND2}) {
            ASSERT_EQ(page.itemCount(kind), c.kinds);
            EXPECT_EQ(page.currentIndex(kind), -1);
            if (c.kinds) {
                EXPECT_EQ(page.itemText(kind, 0), "");
                // The last kind is held as a plain char pointer, so the _mb operator is called
                // directly to convert it.
                EXPECT_EQ(page.itemText(kind, c.kinds - 1), operator""_mb(c.lastKind, strlen(c.lastKind)));
            }
        }
        // With nothing selected, the page gathers every key as blank.
        EXPECT_EQ(page.GetItems(), BlankItems());
    }
}

TEST_F(ZqCE090_1_3DlgTest, KindsAreStoredAsTheirCodesAndUnknownCodesAsBlank) {
    struct Case {
        int edition;
        std::string stored;
        std::string gathered;
        const char* shown;
    };
    // Codes match only when they are exactly two digits, so "1" and "01 " gather blank. Edition
    // 5's 17 entries are the blank plus codes 01 to 16, so 14 is missing from edition 3's 11
    // entries and 08 from edition 1's 8.
    for (const Case& c : std::vector<Case>{{5, "01", "01", "住"},
                                           {5, "07", "07", "増（特）"},
                                           {5, "16", "16", "震（特家）"},
                                           {3, "10", "10", "震（特特）"},
                                           {3, "14", "", ""},
                                           {1, "08", "", ""},
                                           {5, "1", "", ""},
                                           {5, "01 ", "", ""},
                                           {5, "", "", ""},
                                           {0, "01", "", nullptr}}) {
        SCOPED_TRACE(c.stored + " in edition " + std::to_string(c.edition));
        page.SetFormVersion(c.edition);
        EXPECT_EQ(RoundTrip(813, c.stored), c.gathered);
        // A null expected text marks edition 0, whose empty list cannot have any entry selected.
        if (c.shown)
            EXPECT_EQ(page.text(KIND2), operator""_mb(c.shown, strlen(c.shown)));
        else
            EXPECT_EQ(page.currentIndex(KIND2), -1);
    }
    // The user's choice is stored by its code.
    page.SetFormVersion(5);
    // Entry index 12 gathers as code "12", so the list index and the code agree.
    FormTesting::choose(page, KIND1, 12);
    EXPECT_EQ(page.GetItems().at(807), "12");
}

TEST_F(ZqCE090_1_3DlgTest, ErasAreStoredAsTheirNumbersAndOthersAsBlank) {
    struct Case {
        int edition;
        std::string stored;
        std::string gathered;
        const char* shown;
    };
    // Only 4 and 5 are kept as eras; 0, 3, -4 and text that is not a number gather blank. In
    // edition 1, 5 is blank too, because that list holds only the blank entry and 平成.
    for (const Case& c : std::vector<Case>{{5, "4", "4", "平成"},
                                           {5, "5", "5", "令和"},
                                           {2, "5", "5", "令和"},
                                           {5, "", "", ""},
                                           {5, "0", "", ""},
                                           {5, "abc", "", ""},
                                           {5, "3", "", ""},
                                           {5, "-4", "", ""},
                                           {1, "4", "4", "平成"},
                                           {1, "5", "", ""}}) {
        SCOPED_TRACE(c.stored + " in edition " + std::to_string(c.edition));
        page.SetFormVersion(c.edition);
        EXPECT_EQ(RoundTrip(803, c.stored), c.gathered);
        // A blank value also shows the text of the blank entry.
        EXPECT_EQ(page.text(ERA1), operator""_mb(c.shown, strlen(c.shown)));
    }
}

// A slip whose era the edition's list lacks must not take the era of the slip shown before it.
TEST_F(ZqCE090_1_3DlgTest, AnEraTheListLacksShowsBlankNotThePreviousSlipsEra) {
    // Edition 1 lists only the blank entry and 平成.
    page.SetFormVersion(1);
    page.SetItems({{803, "4"}, {809, "4"}});
    ASSERT_EQ(page.text(ERA1), "平成"_mb);
    page.SetItems({{803, "5"}, {809, "5"}});
    // The unlisted era must reset the selection to the blank entry rather than leave 平成 from the
    // previous slip selected.
    EXPECT_EQ(page.currentIndex(ERA1), 0);
    EXPECT_EQ(page.GetItems().at(803), "");
    EXPECT_EQ(page.GetItems().at(809), "");
}

TEST_F(ZqCE090_1_3DlgTest, ASlipGoesInAndComesBackWhole) {
    // A full slip in edition 5, with era 5, kind codes 14 and 08, and a foreign key 789 that must
    // not be gathered.
    const DataKeyMap record = {{801, "2"},  {802, "350000"}, {803, "5"},        {804, "3"},       {805, "04"},
                               {806, "1"},  {807, "14"},     {808, "28000000"}, {809, "4"},       {810, "30"},
                               {811, "12"}, {812, "31"},     {813, "08"},       {814, "1200000"}, {789, "x"}};
    page.SetItems(record);
    DataKeyMap expected = record;
    expected.erase(789);
    EXPECT_EQ(page.GetItems(), expected);
    page.SetItems({});
    EXPECT_EQ(page.GetItems(), BlankItems());
    // Clearing selects the blank entry at index 0, whereas an edition change leaves no selection
    // at -1.
    EXPECT_EQ(page.currentIndex(ERA1), 0);
    EXPECT_EQ(page.currentIndex(KIND1), 0);
}

TEST_F(ZqCE090_1_3DlgTest, FieldsTakeDigitsToTheirLimits) {
    struct Case {
        int id;
        const char* typed;
        const char* kept;
    };
    for (const Case& c : std::vector<Case>{
             {COUNT, "-27", "2"}, {YEAR1, "1a23", "12"}, {POSSIBLE, "-12345678901234", "1234567890123"}}) {
        // Cleared first so the typed keys start from an empty field.
        page.setText(c.id, "");
        page.setFocusTo(c.id);
        QTest::keyClicks(page.control(c.id), c.typed);
        EXPECT_EQ(page.text(c.id), c.kept) << c.id;
    }
}

TEST_F(ZqCE090_1_3DlgTest, ErrorsMarkThePagesFieldsOnly) {
    // Keys 801, 809 and 814 are the first, a middle and the last owned key; 800 and 815 lie just
    // outside the range.
    for (DATA_KEY key : {801, 809, 814}) EXPECT_EQ(page.FindItem(key), std::make_pair(true, 0)) << key;
    for (DATA_KEY key : {0, 800, 815}) EXPECT_FALSE(page.FindItem(key).first) << key;
    page.FocusItem(813);
    EXPECT_EQ(page.ErrorControl(), KIND2);
    EXPECT_TRUE(page.hasErrorMark(KIND2));
    EXPECT_EQ(page.focusedId(), KIND2);
    for (DATA_KEY key : {0, 815}) {
        page.FocusItem(813);
        page.FocusItem(key);
        EXPECT_EQ(page.ErrorControl(), 0) << key;
        EXPECT_FALSE(page.hasErrorMark(KIND2)) << key;
    }
    // ClearErrorControl removes the mark that FocusItem set, here on ERA1 for key 803.
    page.FocusItem(803);
    page.ClearErrorControl();
    EXPECT_FALSE(page.hasErrorMark(ERA1));
}

TEST_F(ZqCE090_1_3DlgTest, TabLeavesAtTheEndsAndAHiddenPageStartsAtTheTop) {
    // Tab from the first field moves on, and Shift+Tab from it leaves for the host's tabs, while
    // Tab from the last field keeps focus and posts a notice.
    EXPECT_EQ(host.TabFrom(page, COUNT), POSSIBLE);
    EXPECT_EQ(host.TabFrom(page, COUNT, true), slip_pages::kAmountsTabs);
    EXPECT_EQ(host.TabFrom(page, BALANCE2), BALANCE2);
    ASSERT_TRUE(host.WaitForNotice());
    EXPECT_EQ(host.notices[0].wParam, 2437u);
    EXPECT_EQ(host.notices[0].lParam, 0);
    // Return and Escape in a combo box must not close the page.
    page.setFocusTo(KIND1);
    FormTesting::key(page, Qt::Key_Return);
    FormTesting::key(page, Qt::Key_Escape);
    EXPECT_TRUE(page.isVisible());
    // After a hide and a show, EnterPage starts again at COUNT.
    page.ShowTabPage(false);
    page.ShowTabPage(true);
    page.EnterPage();
    EXPECT_EQ(page.focusedId(), COUNT);
}

TEST_F(ZqCE090_1_3DlgTest, RendersInTheFirstAndLastEdition) {
    for (int edition : {1, 5}) {
        page.SetFormVersion(edition);
        // The same slip is used in both editions; kind code 07 is the last kind that edition 1
        // offers.
        page.SetItems(
            {{801, "1"}, {802, "200000"}, {803, "4"}, {804, "30"}, {805, "4"}, {806, "1"}, {807, "07"}});
        host.Render("ZqCE090_1_3Dlg_edition" + std::to_string(edition) + ".png");
    }
}

}  // namespace
