/*
 * Checks the tab page base class through three small pages built on it. A page is described by its
 * controls and by rows that bind a control to a data key. SetItems and GetItems move a DataKeyMap
 * through the controls of the shown column only; here column 1's keys are the row keys plus 10.
 * Text rows are handled by the base, while the other rows reach the LoadItem and GatherItem hooks.
 * ItemInUse, KeyOf, MarkedControl, ItemsLoaded and TabOutParam let a page drop rows, lack cells,
 * skip error marks and set the notice sent when Tab leaves the page.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "views/framework/TabPageHost.h"
#include "views/framework/ZqCTabPage.h"

namespace {

using platform::ControlKind;
using platform::FormTesting;

// Passed to each page and expected back as the wParam of its tab-out notice.
constexpr int kTemplate = 900;
// Control ids of the page's fields; TABS is the id of the host's tab control.
constexpr int NAME = 2001, COUNT = 2002, MARK = 2003, NOTE = 2004;
constexpr int TABS = 10;

// Two columns of four fields, ten keys apart; the mark is coded "1"/"2" by the page.
class SamplePage : public ZqCTabPage {
  public:
    // The rows bind NAME, COUNT and NOTE as text to 100, 101 and 103, and MARK as a check box to
    // 102. NAME is the first field and NOTE the last, and two columns with keys ten apart put
    // column 1 at 110 to 113.
    SamplePage()
        : ZqCTabPage(
              kTemplate, "SamplePage",
              {{NAME, ControlKind::Edit, "", 20},
               {COUNT, ControlKind::DigitsEdit, "", 4},
               {MARK, ControlKind::CheckBox, "印"},
               {NOTE, ControlKind::MultiLineEdit, "", 40, platform::WantReturn}},
              {{NAME, TEXT, 100, 0, 1}, {COUNT, TEXT, 101, 0, 0}, {MARK, CHECK, 102}, {NOTE, TEXT, 103}},
              NAME, NOTE, 2, 10) {}

  protected:
    void LoadItem(const PageItem& item, const std::string& value, const DataKeyMap&) override {
        // Here this serves the check row: only "1" checks it, so an absent value or "2" leaves it
        // unchecked.
        setChecked(item.control, value == "1");
    }
    void GatherItem(const PageItem& item, DataKeyMap& items) const override {
        // Writes under the shown column's key, so the mark comes back as 102 or 112; unchecked
        // reads "2", not blank.
        items[KeyOf(item, Column())] = isChecked(item.control) ? "1" : "2";
    }
};

class ZqCTabPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both pages become children of screen, which deletes them with itself, so the raw
        // pointers need no cleanup.
        page = new SamplePage;
        other = new SamplePage;
        page->setParent(&screen);
        other->setParent(&screen);
        page->SetOwner(&screen, screen.control(TABS));
        other->SetOwner(&screen, screen.control(TABS));
        // Shows page and hides other, as the host's first tab does.
        ZqCTabPage::ShowOnly(screen, TABS, {page, other}, 0);
        screen.show();
        // The window must be active for the focus and key tests to take effect.
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    // A host with one tab control of two tabs; it records the notices pages send it.
    tab_page_test::TabPageHost screen{{{TABS, {"1件目", "2件目"}}}};
    SamplePage* page;
    SamplePage* other;
};

TEST_F(ZqCTabPageTest, ItemsMoveByTheShownColumnsKeys) {
    // Column 0 takes 100 to 102 and ignores the 11x keys, so 103, which is absent, comes back
    // blank.
    const DataKeyMap record = {{100, "a"}, {101, "1"}, {102, "1"}, {110, "b "}, {112, "2"}, {113, "x\r\ny"}};
    page->SetItems(record);
    EXPECT_EQ(page->GetItems(), (DataKeyMap{{100, "a"}, {101, "1"}, {102, "1"}, {103, ""}}));
    // Switches the keys to 110 to 113 before reloading the same record.
    page->SetColumn(1);
    page->SetItems(record);
    // Texts as typed, blanks and line breaks kept; an absent item is blank.
    EXPECT_EQ(page->GetItems(), (DataKeyMap{{110, "b "}, {111, ""}, {112, "2"}, {113, "x\r\ny"}}));
    page->SetItems({});
    // An empty map blanks the texts and unchecks the mark, which then reads "2".
    EXPECT_EQ(page->GetItems(), (DataKeyMap{{110, ""}, {111, ""}, {112, "2"}, {113, ""}}));
}

TEST_F(ZqCTabPageTest, FindGivesTheColumnAndFocusMarksOnlyTheShownColumn) {
    struct Case {
        DATA_KEY key;
        bool found;
        int column;
    };
    // 100 is in column 0 and 113 in column 1; 104 and 120 belong to no row of either column.
    for (const Case& c :
         std::vector<Case>{{100, true, 0}, {113, true, 1}, {104, false, 0}, {120, false, 0}}) {
        const auto [found, column] = page->FindItem(c.key);
        EXPECT_EQ(found, c.found) << c.key;
        if (c.found) {
            EXPECT_EQ(column, c.column) << c.key;
        }
    }
    // FocusItem marks the key's control as the error control and moves the focus there.
    page->FocusItem(101);
    EXPECT_EQ(page->ErrorControl(), COUNT);
    EXPECT_TRUE(page->hasErrorMark(COUNT));
    EXPECT_EQ(page->focusedId(), COUNT);
    // A key of another column, or 0, only clears the mark.
    page->FocusItem(111);
    EXPECT_EQ(page->ErrorControl(), 0);
    EXPECT_FALSE(page->hasErrorMark(COUNT));
    page->FocusItem(100);
    // Removes the mark that FocusItem(100) just set on NAME.
    page->ClearErrorControl();
    EXPECT_FALSE(page->hasErrorMark(NAME));
}

TEST_F(ZqCTabPageTest, TabLeavesAtTheEndsAndEnterAndEscEndNothing) {
    page->setFocusTo(NOTE);
    // Tab in the last field posts WM_FOCUS_CONTROL to the host with the template id and lParam 0.
    // The notice arrives later, so the test waits for it, and the focus stays in NOTE.
    FormTesting::key(*page, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.notices.empty(); }, 2000));
    EXPECT_EQ(screen.notices[0].msg, ZqCTabPage::WM_FOCUS_CONTROL);
    EXPECT_EQ(screen.notices[0].wParam, static_cast<platform::WPARAM>(kTemplate));
    EXPECT_EQ(screen.notices[0].lParam, 0);
    EXPECT_EQ(page->focusedId(), NOTE);
    // Enter breaks the line in the multi-line field; Esc closes nothing.
    page->setText(NOTE, "a");
    // Ctrl+End puts the caret at the end, so Return appends the line break, stored as "\r\n",
    // after "a".
    FormTesting::key(*page, Qt::Key_End, Qt::ControlModifier);
    FormTesting::key(*page, Qt::Key_Return);
    FormTesting::key(*page, Qt::Key_Escape);
    EXPECT_EQ(page->text(NOTE), "a\r\n");
    EXPECT_TRUE(page->isVisible());
    // Within the page Tab moves on; Shift+Tab in the first field goes to the tab bar.
    page->setFocusTo(NAME);
    FormTesting::key(*page, Qt::Key_Tab);
    EXPECT_EQ(page->focusedId(), COUNT);
    page->setFocusTo(NAME);
    FormTesting::key(*page, Qt::Key_Backtab);
    EXPECT_EQ(screen.focusedId(), TABS);
    // Shift+Tab reached the tab bar without sending a second notice.
    EXPECT_EQ(screen.notices.size(), 1u);
}

TEST_F(ZqCTabPageTest, AFieldSetsItsInputModeWhenTheUserEntersIt) {
    page->setFocusTo(COUNT);
    FormTesting::key(*page, Qt::Key_Backtab);
    EXPECT_EQ(page->focusedId(), NAME);
    // Entering NAME by keyboard sets the hiragana input scope; the digits field COUNT gets a
    // different one.
    EXPECT_EQ(platform::InputModes::inputScope(page->control(NAME)), platform::IS_HIRAGANA);
    FormTesting::key(*page, Qt::Key_Tab);
    EXPECT_NE(platform::InputModes::inputScope(page->control(COUNT)), platform::IS_HIRAGANA);
}

TEST_F(ZqCTabPageTest, AHiddenPageGivesUpTheFocusAndIsEnteredAgainAtItsFirstField) {
    page->setFocusTo(NAME);
    FormTesting::key(*page, Qt::Key_Tab);  // the user is in COUNT
    // With the focus already inside, EnterPage leaves it where the user was.
    page->EnterPage();
    EXPECT_EQ(page->focusedId(), COUNT);
    // Hiding the page hands the focus to the tab bar.
    ZqCTabPage::ShowOnly(screen, TABS, {page, other}, 1);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(screen.focusedId(), TABS);
    ZqCTabPage::ShowOnly(screen, TABS, {page, other}, 0);
    // Once shown again, the page is entered at its first field rather than where the user left it.
    page->EnterPage();
    EXPECT_EQ(page->focusedId(), NAME);
    // A disabled first field sends the entry on to the first field that takes it.
    page->setEnabled(NAME, false);
    ZqCTabPage::ShowOnly(screen, TABS, {page, other}, 1);
    ZqCTabPage::ShowOnly(screen, TABS, {page, other}, 0);
    page->EnterPage();
    EXPECT_EQ(page->focusedId(), COUNT);
}

// One item asked by either of two fields, as its mode says; the notice carries the mode.
class SwappingPage : public ZqCTabPage {
  public:
    SwappingPage()
        : ZqCTabPage(kTemplate, "SwappingPage",
                     {{NAME, ControlKind::Edit, "", 20},
                      {MARK, ControlKind::CheckBox, "印"},
                      {NOTE, ControlKind::Edit, "", 20}},
                     {{NAME, TEXT, 100}, {MARK, CHECK, 101}, {NOTE, TEXT, 101}}, NAME, NOTE) {}
    // 0 lets the check box answer for 101; 1 lets the NOTE text answer instead.
    int mode = 0;

  protected:
    // Returns false for whichever of MARK or NOTE the mode leaves out, so exactly one row holds
    // key 101 at a time.
    bool ItemInUse(const PageItem& item) const override { return item.control != (mode ? MARK : NOTE); }
    void LoadItem(const PageItem& item, const std::string& value, const DataKeyMap&) override {
        setChecked(item.control, value == "1");
    }
    void GatherItem(const PageItem& item, DataKeyMap& items) const override {
        // The page has one column, so the row's own key is used.
        items[item.key] = isChecked(item.control) ? "1" : "2";
    }
    // Mode 0 gives 7, mode 1 gives 8.
    platform::LPARAM TabOutParam() const override { return mode + 7; }
};

TEST_F(ZqCTabPageTest, OnlyTheRowsInUseMoveAndTheNoticeCarriesThePagesParameter) {
    SwappingPage swapping;
    swapping.setParent(&screen);
    swapping.SetOwner(&screen, screen.control(TABS));
    ZqCTabPage::ShowOnly(screen, TABS, {page, &swapping}, 1);
    for (int mode : {0, 1}) {
        swapping.mode = mode;
        // Resets both fields before each load, so the one left out is seen to stay blank and
        // unchecked.
        swapping.setText(NOTE, "");
        swapping.setChecked(MARK, false);
        swapping.SetItems({{100, "a"}, {101, "1"}});
        // Mode 0 asks 101 by the check box, mode 1 by the text field; the other is left alone.
        EXPECT_EQ(swapping.isChecked(MARK), mode == 0) << mode;
        EXPECT_EQ(swapping.text(NOTE), mode == 0 ? "" : "1") << mode;
        EXPECT_EQ(swapping.GetItems(), (DataKeyMap{{100, "a"}, {101, "1"}})) << mode;
        swapping.FocusItem(101);
        EXPECT_EQ(swapping.ErrorControl(), mode == 0 ? MARK : NOTE) << mode;
        // With one column, 101 is found in column 0 whichever field holds it.
        EXPECT_EQ(swapping.FindItem(101), std::make_pair(true, 0)) << mode;
    }
    swapping.setFocusTo(NOTE);
    FormTesting::key(swapping, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.notices.empty(); }, 2000));
    // The loop left mode at 1, so TabOutParam gives 1 + 7 = 8.
    EXPECT_EQ(screen.notices[0].lParam, 8);
}

// Two columns where the second lacks the note, a count derived from the name (no control of its
// own), and a mark that no error names.
class ColumnsPage : public ZqCTabPage {
  public:
    // The row {0, LIST, 101} has no control of its own; in column 1 the keys are 110 to 113,
    // except where KeyOf says otherwise.
    ColumnsPage()
        : ZqCTabPage(kTemplate, "ColumnsPage",
                     {{NAME, ControlKind::Edit, "", 20},
                      {MARK, ControlKind::CheckBox, "印"},
                      {NOTE, ControlKind::Edit, "", 20}},
                     {{NAME, TEXT, 100}, {0, LIST, 101}, {MARK, CHECK, 102}, {NOTE, TEXT, 103}}, NAME, NOTE,
                     2, 10) {}
    // Counts the ItemsLoaded calls.
    int loaded = 0;

  protected:
    DATA_KEY KeyOf(const PageItem& item, int column) const override {
        // Key 0 for NOTE in column 1 means that cell is lacking.
        return item.control == NOTE && column == 1 ? 0 : ZqCTabPage::KeyOf(item, column);
    }
    void GatherItem(const PageItem& item, DataKeyMap& items) const override {
        // Gathers only the LIST row, as the length of NAME's text; the check row is left out, so
        // neither 102 nor 112 comes back.
        if (item.kind == LIST) items[KeyOf(item, Column())] = std::to_string(text(NAME).size());
    }
    void ItemsLoaded(const DataKeyMap&) override { ++loaded; }
    // 0 means no control gets marked for the check row.
    int MarkedControl(const PageItem& item) const override { return item.control == MARK ? 0 : item.control; }
};

TEST_F(ZqCTabPageTest, ALackingCellADerivedItemAndAnUnmarkedRow) {
    ColumnsPage columns;
    columns.setParent(&screen);
    ZqCTabPage::ShowOnly(screen, TABS, {page, &columns}, 1);
    columns.SetColumn(1);
    columns.setText(NOTE, "old");
    // The 113 and 0 entries match nothing: NOTE has no key in column 1, and 0 names no item.
    columns.SetItems({{110, "abc"}, {113, "x"}, {0, "y"}});
    // The lacking note is blanked, left out of the items and never found; 0 is no item.
    EXPECT_EQ(columns.text(NOTE), "");
    EXPECT_EQ(columns.loaded, 1);
    // "abc" has three characters, so the derived 111 reads "3".
    EXPECT_EQ(columns.GetItems(), (DataKeyMap{{110, "abc"}, {111, "3"}}));
    EXPECT_EQ(columns.FindItem(113).first, false);
    // In column 0, NOTE still has its key 103.
    EXPECT_EQ(columns.FindItem(103), std::make_pair(true, 0));
    EXPECT_EQ(columns.FindItem(0).first, false);
    // The derived count and the mark are found, but no field is marked for them.
    EXPECT_EQ(columns.FindItem(111), std::make_pair(true, 1));
    // Marks NAME first, so the loop shows that 111 and 112 clear that mark while marking nothing:
    // one row has no control, and the other's MarkedControl is 0.
    columns.FocusItem(110);
    for (DATA_KEY key : {111, 112}) {
        columns.FocusItem(key);
        EXPECT_EQ(columns.ErrorControl(), 0) << key;
        EXPECT_FALSE(columns.hasErrorMark(NAME)) << key;
        EXPECT_FALSE(columns.hasErrorMark(MARK)) << key;
    }
}

}  // namespace
