// The national-pension certificate screen with the real controller and its two dialogs: the whole
// road from the main screen to a signed delivery file, a correction left after a dialog stored, the
// special-case rule of item 887, the Tab jumps into unanswered radio pairs and through the payment
// page, line breaks and input modes, paging and the add limit, loading stored texts, and the pictures.
#include <gtest/gtest.h>

#include <QDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "PensionMutualTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "platform/MessageBox.h"
#include "platform/WorkArea.h"
#include "support/PointerInput.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/pension_mutual/SortYearRows.h"
#include "views/pension_mutual/ZqCE100View.h"
#include "views/pension_mutual/ZqCE101_Dlg.h"
#include "views/pension_mutual/ZqCE102_Dlg.h"
#include "views/pension_mutual/ZqCE102_TABDlg.h"
#include "views/shell/PastedNumbers.h"
#include "views/shell/SignAndSaveTestSupport.h"

namespace {

using platform::FormTesting;
using shell_test::U8;

// The same number names different controls on different forms, for example 2780 is MAIN_ISSUER on
// the main screen and Y_ERA1 in the yearly dialog, and 2977 is both MAIN_ERA and PREPAID_SOME, so
// an id only means something together with the form it is passed to.
enum Id {
    MAIN_SCREEN_INPUT = 2785,
    MAIN_ISSUER = 2780,
    MAIN_BODY = 2781,
    MAIN_ERA = 2977,
    MAIN_YEAR = 2978,
    MAIN_MONTH = 2783,
    MAIN_DAY = 2784,
    MAIN_NEXT = 2776,
    // From ERA to COMPLETE the ids belong to the certificate screen opened under
    // ZqCE100View::kScreenId.
    ERA = 2779,
    YEAR = 2782,
    KIND = 2984,
    UNIQUE_CODE = 1068,
    PENSION_NUMBER = 1065,
    NAME = 2989,
    ADDRESS = 2990,
    PREPAID_NONE = 2976,
    PREPAID_SOME = 2977,
    TAX_YEAR = 2994,
    FROM_MONTH = 2986,
    FROM_DAY = 2987,
    TO_MONTH = 1058,
    TO_DAY = 1059,
    KIND_TEXT = 2995,
    PAID = 2991,
    EXPECTED = 1034,
    TOTAL = 1036,
    YEARLY = 1066,
    PAYMENT = 2988,
    MESSAGE = 2993,
    TOKUREI_YES = 2978,
    TOKUREI_NO = 2979,
    TOKUREI_REASON = 1067,
    TOKUREI_AMOUNT = 2985,
    DATE = 2802,
    ISSUER = 2804,
    BODY = 2803,
    ADD = 2801,
    DELETE = 2800,
    MAIN = 2992,
    CONFIRM_LIST = 2795,
    COMPLETE = 2794,
    // The yearly dialog: row 1 era, year, paid; row 2 era, year, paid.
    Y_ERA1 = 2780,
    Y_YEAR1 = 2783,
    Y_PAID1 = 1037,
    Y_ERA2 = 2781,
    Y_YEAR2 = 2784,
    Y_PAID2 = 1038,
    // The certified amounts of the yearly dialog's two rows, typed beside the paid amounts.
    Y_CERTIFIED1 = 1046,
    Y_CERTIFIED2 = 1047,
    Y_CLOSE = 2975,
    Y_COMPLETE = 2974,
    // The payment dialog and its page.
    P_TAB = 2979,
    // P_TAB, P_CLOSE and P_COMPLETE sit on the payment dialog itself; the other P_ ids are asked
    // of its page, which serves every tab.
    P_CLOSE = 2998,
    P_COMPLETE = 2999,
    P_ERA1 = 2995,
    P_YEAR1 = 2996,
    // Each page row has 13 consecutive ids, twelve months then 削除: row 1 runs 2805 to 2817, so
    // December is P_JANUARY1 + 11 = 2816, and row 4's January is 2805 + 3 * 13 = 2844 and its 削除
    // 2856.
    P_JANUARY1 = 2805,
    P_DECEMBER1 = 2816,
    P_DELETE1 = 2817,
    // The eras of rows 2 and 4 and the 削除 of rows 3 and 5 are where the Tab test crosses from one
    // row to the next or leaves the page.
    P_ERA2 = 2369,
    P_ERA4 = 2373,
    P_DELETE3 = 2843,
    P_DELETE5 = 2869,
};

// The fixture adds helpers to reach the certificate screen from the main screen or straight from
// the controller, to fill a page that passes its check, and to measure a single Tab move.
class ZqCE100ViewTest : public pension_mutual_test::PensionMutualTest {
  protected:
    ZqCE100ViewTest() : PensionMutualTest(4) {}

    // The certificate screen as the view controller holds it, whichever way it was opened.
    platform::Form& screen() const { return view(ZqCE100View::kScreenId); }

    // A failed ASSERT in this helper only returns from the helper, so the test goes on running on
    // whatever screen is active.
    void startFromMain() {
        platform::Form& main = view(ZqCE100View::kMainScreenId);
        FormTesting::click(main, MAIN_SCREEN_INPUT);
        type(main, MAIN_ISSUER, "日本年金機構");
        type(main, MAIN_BODY, "年金事務所");
        FormTesting::choose(main, MAIN_ERA, 1);
        type(main, MAIN_YEAR, "6");
        type(main, MAIN_MONTH, "11");
        type(main, MAIN_DAY, "1");
        FormTesting::click(main, MAIN_NEXT);
        // Any box here would mean the main screen refused what was typed.
        ASSERT_TRUE(boxesShown().empty());
        ASSERT_EQ(activeScreen(), ZqCE100View::kScreenId);
    }
    // The main screen's items as it stores them; the certificates start anew.
    void setCommon() {
        // Key 39's "5" is the era code the tests store for 令和, so a screen opened this way shows
        // the same header as one reached through startFromMain.
        ctrl().setCommonData({{1, "005"},
                              {2, "0"},
                              {3, "0"},
                              {37, "日本年金機構"_mb},
                              {38, "年金事務所"_mb},
                              {39, "5"},
                              {40, "6"},
                              {41, "11"},
                              {42, "1"}});
    }
    // Index -1 opens a new certificate appended to those stored; a non-negative index opens that
    // one for correction.
    void openWithCommon(int fromView = ZqCE100View::kMainScreenId, int index = -1) {
        setCommon();
        open(fromView, index);
    }
    // Opens the screen on the certificates stored.
    void open(int fromView, int index, int fileUnit = 0) {
        // The add-limit cases show file units 0, 1 and -1 giving the same limit.
        vc().SetKind(5);
        vc().SetFileUnit(fileUnit);
        // The view switched from decides whether the screen shows MAIN or CONFIRM_LIST.
        vc().SwitchView(ZqCE100View::kScreenId, fromView, index);
        ASSERT_EQ(activeScreen(), ZqCE100View::kScreenId);
    }
    // Every item the page check needs: clearing NAME alone afterwards yields exactly one
    // violation. ERA index 1 with year "6" shows as 令和6, KIND index 1 as 国民年金保険料, and PREPAID_NONE
    // stores "1" in key 878.
    static void typeValidPage(platform::Form& v) {
        FormTesting::choose(v, ERA, 1);
        type(v, YEAR, "6");
        FormTesting::choose(v, KIND, 1);
        type(v, PENSION_NUMBER, "1234567890");
        type(v, NAME, "年金太郎");
        type(v, ADDRESS, "東京都杉並区高井戸西３－５－２４");
        FormTesting::click(v, PREPAID_NONE);
        type(v, UNIQUE_CODE, "NP0001");
        type(v, FROM_MONTH, "1");
        type(v, FROM_DAY, "1");
        type(v, TO_MONTH, "12");
        type(v, TO_DAY, "31");
        type(v, PAID, "203760");
        type(v, TOTAL, "203760");
    }
    // Picks a tab of the payment dialog as a user does.
    static void pickTab(ZqCE102_Dlg& d, int index) { d.controlAs<QTabBar>(P_TAB)->setCurrentIndex(index); }
    // Settles the Tab moves of an active window.
    int tabFrom(platform::Form& v, int from, bool backwards) {
        // Focus moves and the Tab handling only take effect inside an active window.
        v.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.window()));
        v.setFocusTo(from);
        // The focus can settle after setFocusTo returns, so the test waits up to two seconds
        // before pressing the key.
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == from; }, 2000));
        // Shift+Tab reaches Qt as Key_Backtab carrying the Shift modifier, so both are sent.
        FormTesting::key(v, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                         backwards ? int(Qt::ShiftModifier) : 0);
        // Read at once after the key, without waiting for a later move.
        return v.focusedId();
    }
};

// Walks the whole road: main screen, page, both dialogs, a failed check, the confirm list and a
// signed delivery file.
TEST_F(ZqCE100ViewTest, FromTheMainScreenWithBothDialogsToASignedFileInCalendarOrder) {
    startFromMain();
    platform::Form& v = screen();
    // DATE joins the main screen's era, year, month and day.
    EXPECT_EQ(text8(v, DATE), "令和6年11月1日");
    EXPECT_EQ(text8(v, ISSUER), "日本年金機構");
    EXPECT_EQ(text8(v, BODY), "年金事務所");
    EXPECT_TRUE(v.isShown(MAIN));
    EXPECT_FALSE(v.isShown(CONFIRM_LIST));
    typeValidPage(v);
    // TAX_YEAR and KIND_TEXT are filled from the ERA, YEAR and KIND just chosen.
    EXPECT_EQ(text8(v, TAX_YEAR), "令和6");
    EXPECT_EQ(text8(v, KIND_TEXT), "国民年金保険料");

    // Years typed out of calendar order: 令和2 then 平成30.
    clickToDialog<ZqCE101_Dlg>(v, YEARLY, [](ZqCE101_Dlg& d) {
        // Y_ERA combo index 1 stores era "5" and index 2 era "4", as the record read afterwards
        // shows.
        FormTesting::choose(d, Y_ERA1, 1);
        type(d, Y_YEAR1, "2");
        type(d, Y_PAID1, "199080");
        type(d, Y_CERTIFIED1, "199080");
        FormTesting::choose(d, Y_ERA2, 2);
        type(d, Y_YEAR2, "30");
        type(d, Y_PAID2, "196560");
        type(d, Y_CERTIFIED2, "196560");
        // 入力完了 stores the rows at once and ends the dialog.
        FormTesting::click(d, Y_COMPLETE);
    });
    // Marks in two groups: 令和3 on the last tab, 平成30 on the first.
    clickToDialog<ZqCE102_Dlg>(v, PAYMENT, [](ZqCE102_Dlg& d) {
        // One page form shows whichever group the tab picks, so the same ids reach another group's
        // row after pickTab.
        ZqCE102_TABDlg& page = d.Page();
        // Tab 2 is the last group; P_JANUARY1 + 11 is its row 1's December.
        pickTab(d, 2);
        FormTesting::choose(page, P_ERA1, 1);
        type(page, P_YEAR1, "3");
        FormTesting::choose(page, P_JANUARY1 + 11, 2);
        pickTab(d, 0);
        FormTesting::choose(page, P_ERA1, 2);
        type(page, P_YEAR1, "30");
        FormTesting::choose(page, P_JANUARY1, 1);
        FormTesting::click(d, P_COMPLETE);
    });
    // The rows are stored in calendar order: row 1 typed as 5/2/199080 and row 2 as 4/30/196560
    // come out with 平成30 at 890, 891, 892 and 令和2 at 896 and 898.
    DataKeyMap record = stored();
    EXPECT_EQ(record.at(890), "4");
    EXPECT_EQ(record.at(891), "30");
    EXPECT_EQ(record.at(892), "196560");
    EXPECT_EQ(record.at(896), "5");
    EXPECT_EQ(record.at(898), "199080");
    // A stored payment row is 14 keys, era, year and twelve months: 平成30 at 908 and 909 with
    // January at 910, then 令和3 from the last tab at 922 and 923 with December at 923 + 12 = 935.
    const std::pair<DATA_KEY, const char*> payment[] = {{908, "4"}, {909, "30"}, {910, "1"}, {922, "5"},
                                                        {923, "3"}, {935, "2"},  {1048, ""}, {1059, ""}};
    // The streamed key names the item of a failing comparison.
    for (auto [key, value] : payment) EXPECT_EQ(record.at(key), value) << key;

    // One violation: the insured's name is required.
    v.setText(NAME, "");
    FormTesting::click(v, COMPLETE);
    const auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    // The box carries message 9 with the item's label, and the focus and error mark go to the
    // field.
    EXPECT_EQ(boxes[0].text, message8(9, {"被保険者氏名"}));
    EXPECT_EQ(boxes[0].title, kErrorBoxTitle);
    EXPECT_EQ(v.focusedId(), NAME);
    EXPECT_TRUE(v.hasErrorMark(NAME));

    type(v, NAME, "年金太郎");
    // With the check passed, 完了 stores the page and moves to screen 155, the confirm list signed
    // below.
    FormTesting::click(v, COMPLETE);
    ASSERT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 155);
    // Stored codes: era "5", KIND index 1 as "1", PREPAID_NONE as "1", and 887 empty because the
    // special-case pair was never answered.
    record = stored();
    EXPECT_EQ(record.at(871), "5");
    EXPECT_EQ(record.at(873), "1");
    EXPECT_EQ(record.at(878), "1");
    EXPECT_EQ(record.at(887), "");
    EXPECT_EQ(record.at(890), "4");  // the dialogs' items stay beside the page's

    // Signing from the confirm list writes the single delivery file checked below.
    signAndSave(155, input_test::kConfirmListSign);
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    // The file must carry the NPI005 form and pass both the signature check and the named schema.
    expectSignedAndValid(files, "NPI005", "NPI005-001.xsd");
    expectXmllintValid(files, "NPI005-001.xsd");
    const std::string xml = fileText8(files[0]);
    for (const char* value : {"年金太郎", "1234567890", "NP0001", "203760"})
        EXPECT_NE(xml.find(value), std::string::npos) << value;
    // The yearly amounts in calendar order: 平成30's before 令和2's.
    ASSERT_NE(xml.find("196560"), std::string::npos);
    ASSERT_NE(xml.find("199080"), std::string::npos);
    EXPECT_LT(xml.find("196560"), xml.find("199080"));
    // The result CSV names the file written.
    EXPECT_NE(resultCsv8().find(files[0].filename().string()), std::string::npos);
}

// The special-case reason and amount open only while 該当 is selected, and leaving 該当 with text
// typed asks message 63 first.
TEST_F(ZqCE100ViewTest, SpecialCaseFieldsOpenOnlyForGaitouAndAskOnceBeforeErasing) {
    openWithCommon();
    platform::Form& v = screen();
    // The pair starts unanswered, so the fields are closed.
    EXPECT_FALSE(v.isEnabled(TOKUREI_REASON));
    FormTesting::click(v, TOKUREI_NO);  // closed fields: nothing asked
    EXPECT_TRUE(boxesShown().empty());
    FormTesting::click(v, TOKUREI_YES);
    EXPECT_TRUE(v.isEnabled(TOKUREI_REASON));
    EXPECT_TRUE(v.isEnabled(TOKUREI_AMOUNT));
    type(v, TOKUREI_REASON, "申出あり");
    type(v, TOKUREI_AMOUNT, "1000");

    // One click on 非該当 and what it leaves.
    struct Step {
        int answer;  // of message 63, 0 when none is asked
        bool asked;
        bool open;     // the fields afterwards
        int selected;  // the pair afterwards
    };
    // No: back to 該当, texts kept; again without asking; after 該当 asked again, yes erases.
    const Step steps[] = {{platform::IDNO, true, true, 0}, {0, false, true, 0}};
    for (const Step& s : steps) {
        // When no box is expected the script still answers yes, so a box shown by mistake would
        // erase the texts and fail the checks below.
        platform::MessageBoxScript::start({s.answer ? s.answer : platform::IDYES});
        FormTesting::click(v, TOKUREI_NO);
        EXPECT_EQ(platform::MessageBoxScript::shown().size(), s.asked ? 1u : 0u);
        EXPECT_EQ(v.isEnabled(TOKUREI_REASON), s.open);
        // radioValue gives the selected index of the pair: 0 for 該当, 1 for 非該当, -1 for none.
        EXPECT_EQ(v.radioValue(TOKUREI_YES), s.selected);
        EXPECT_EQ(text8(v, TOKUREI_REASON), "申出あり");
    }
    // Selecting 該当 again makes the next 非該当 ask once more.
    FormTesting::click(v, TOKUREI_YES);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, TOKUREI_NO);
    const auto boxes = platform::MessageBoxScript::shown();
    ASSERT_EQ(boxes.size(), 1u);
    // The message names the change and both fields it empties.
    EXPECT_EQ(U8(boxes[0].text),
              message8(63, {"特例事由申出表示を非該当に変更する", "特定事由申出（再掲）及び 特例保険料額"}));
    // Yes selects 非該当, closes both fields and empties them.
    EXPECT_FALSE(v.isEnabled(TOKUREI_REASON));
    EXPECT_FALSE(v.isEnabled(TOKUREI_AMOUNT));
    EXPECT_EQ(v.text(TOKUREI_REASON), "");
    EXPECT_EQ(v.text(TOKUREI_AMOUNT), "");
}

// Each case stores one text in all four coded items and checks how the screen shows it when opened
// for correction.
TEST_F(ZqCE100ViewTest, StoredTextsLoadAndOddOnesShowBlank) {
    struct Case {
        const char* stored;  // for 871, 873, 878, 887
        int era, kind, prepaid;
        bool tokureiOpen;
    };
    // "1" loads era index 0, kind 1, PREPAID_NONE and an open reason; "2" gives kind 2 and
    // PREPAID_SOME; "5" fits only the era, at index 1; "" and "x" fit nothing and show blank with
    // the radio pairs unanswered.
    for (const Case& c : {Case{"1", 0, 1, 0, true}, Case{"2", 0, 2, 1, false}, Case{"", 0, 0, -1, false},
                          Case{"x", 0, 0, -1, false}, Case{"5", 1, 0, -1, false}}) {
        SCOPED_TRACE(c.stored);
        openWithCommon();
        // Certificate 0 also gets a reason in 888, shown only when 887 opens the fields.
        ASSERT_TRUE(ctrl().updateDeduclListData(
            0, {{871, c.stored}, {873, c.stored}, {878, c.stored}, {887, c.stored}, {888, "理由"_mb}}));
        // Coming from screen 155 with index 0 is a correction of certificate 0.
        vc().SwitchView(ZqCE100View::kScreenId, 155, 0);
        EXPECT_TRUE(boxesShown().empty());
        platform::Form& v = screen();
        EXPECT_EQ(v.currentIndex(ERA), c.era);
        EXPECT_EQ(v.currentIndex(KIND), c.kind);
        EXPECT_EQ(v.radioValue(PREPAID_NONE), c.prepaid);
        EXPECT_EQ(v.isEnabled(TOKUREI_REASON), c.tokureiOpen);
        EXPECT_EQ(v.text(TOKUREI_REASON).empty(), !c.tokureiOpen);
        // The paging bars, 追加 and 削除 are hidden in a correction.
        for (int id : {2997, 2981, 2982, 2983, 2799, 2798, 2797, 2796, int(ADD), int(DELETE)})
            EXPECT_FALSE(v.isShown(id));
        EXPECT_TRUE(v.isShown(CONFIRM_LIST));
    }
}

// Tab entering an unanswered pair, from either side, lands on its first button.
TEST_F(ZqCE100ViewTest, TabJumpsIntoAnUnansweredRadioPair) {
    openWithCommon();
    platform::Form& v = screen();
    struct Case {
        int from;
        bool backwards;
        int reached;
    };
    // The prepaid pair lies between ADDRESS and UNIQUE_CODE in the Tab order and the special-case
    // pair between MESSAGE and ADD.
    for (const Case& c : {Case{ADDRESS, false, PREPAID_NONE}, Case{MESSAGE, false, TOKUREI_YES},
                          Case{UNIQUE_CODE, true, PREPAID_NONE}, Case{ADD, true, TOKUREI_YES}}) {
        EXPECT_EQ(tabFrom(v, c.from, c.backwards), c.reached) << c.from;
    }
    // Answered pairs are passed over as usual.
    FormTesting::click(v, PREPAID_SOME);
    FormTesting::click(v, TOKUREI_YES);
    EXPECT_NE(tabFrom(v, ADDRESS, false), PREPAID_NONE);
    EXPECT_NE(tabFrom(v, ADD, true), TOKUREI_YES);
}

// SortYearRows reorders whole rows of a key map into calendar order.
TEST(SortYearRowsTest, CalendarOrderIncompleteLastAndEqualYearsKeptInOrder) {
    const std::vector<std::vector<DATA_KEY>> rows = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    struct Case {
        std::vector<std::string> typed;   // era, year, amount of each row
        std::vector<std::string> stored;  // after the sort
    };
    // Case 1: 令和2 and 平成30 swap, and the blank third row stays last.
    const Case cases[] = {
        {{"5", "2", "a", "4", "30", "b", "", "", ""}, {"4", "30", "b", "5", "2", "a", "", "", ""}},
        // 令和1 and 平成31 are both 2019.
        {{"5", "1", "a", "4", "31", "b", "4", "30", "c"}, {"4", "30", "c", "5", "1", "a", "4", "31", "b"}},
        // An era without a year and a year without an era after the complete row, in their order.
        {{"5", "", "a", "", "3", "b", "4", "1", "c"}, {"4", "1", "c", "5", "", "a", "", "3", "b"}},
    };
    for (const Case& c : cases) {
        DataKeyMap items;
        // Keys 1 to 9 take the typed texts row by row.
        for (DATA_KEY key = 1; key <= 9; ++key) items[key] = c.typed[key - 1];
        SortYearRows(items, rows);
        for (DATA_KEY key = 1; key <= 9; ++key) EXPECT_EQ(items[key], c.stored[key - 1]) << key;
    }
    // With the rows' other keys absent from the map, the sort throws std::out_of_range.
    DataKeyMap missing = {{1, "5"}};
    EXPECT_THROW(SortYearRows(missing, rows), std::out_of_range);
}

// The yearly dialog stores only its own rows, in calendar order, and asks message 42 before any
// close.
TEST_F(ZqCE100ViewTest, YearlyDialogStoresOnlyItsItemsAndAsksBeforeClosing) {
    openWithCommon();
    // A page item stored first shows that the dialog's store keeps the certificate's other items.
    ASSERT_TRUE(ctrl().updateDeduclListData(0, {{876, "年金太郎"_mb}}));
    // runDialog returns the dialog's result: 1 after 入力完了.
    const int stored1 = runDialog<ZqCE101_Dlg>(screen(), [](ZqCE101_Dlg& d) {
        FormTesting::choose(d, Y_ERA1, 1);
        type(d, Y_YEAR1, "2");
        type(d, Y_CERTIFIED1, "100");
        FormTesting::choose(d, Y_ERA2, 2);
        type(d, Y_YEAR2, "30");
        type(d, Y_CERTIFIED2, "200");
        FormTesting::click(d, Y_COMPLETE);
    });
    // A row is six keys: row 1 令和2 with certified 100 and row 2 平成30 with 200 are stored as 890
    // "4" with 895 "200", then 896 "5" with 901 "100".
    EXPECT_EQ(stored1, 1);
    DataKeyMap record = stored();
    EXPECT_EQ(record.at(890), "4");
    EXPECT_EQ(record.at(895), "200");
    EXPECT_EQ(record.at(896), "5");
    EXPECT_EQ(record.at(901), "100");
    EXPECT_EQ(U8(record.at(876)), "年金太郎");
    // The page's era item 871 was never stored, so the dialog stored none of the page's items.
    EXPECT_EQ(record.count(871), 0u);

    // A failed check: box, focus and colour on the item; nothing stored.
    runDialog<ZqCE101_Dlg>(screen(), [&](ZqCE101_Dlg& d) {
        // An amount with a comma fails the check.
        d.setText(Y_PAID2, "1,000");
        FormTesting::click(d, Y_COMPLETE);
        ASSERT_EQ(boxesShown().size(), 1u);
        EXPECT_EQ(d.focusedId(), Y_PAID2);
        EXPECT_TRUE(d.hasErrorMark(Y_PAID2));
        // Ending with 0 leaves without storing, so the second row's paid amount 898 stays empty.
        d.endDialog(0);
    });
    EXPECT_EQ(stored().at(898), "");

    // Neither answer stores the amount typed: yes ends the dialog with 0, and no keeps it running
    // until the test ends it with 7.
    for (int answer : {platform::IDNO, platform::IDYES}) {
        const int result = runDialog<ZqCE101_Dlg>(screen(), [&](ZqCE101_Dlg& d) {
            type(d, Y_PAID1, "5");
            platform::MessageBoxScript::start({answer});
            // In the yearly dialog the box is shown before the key press returns, so it is read at
            // once.
            FormTesting::key(d, Qt::Key_Escape);
            EXPECT_EQ(U8(platform::MessageBoxScript::shown().at(0).text), message8(42));
            if (d.isRunning()) d.endDialog(7);
        });
        EXPECT_EQ(result, answer == platform::IDYES ? 0 : 7);
        EXPECT_NE(stored().at(892), "5");
    }
}

// A pasted amount that is no plain number is refused, by the check's message 12 or by the paste
// itself, on the page and in the yearly dialog.
TEST_F(ZqCE100ViewTest, APastedAmountThatIsNoNumberIsRefusedByTheCheckOrByThePaste) {
    openWithCommon();
    platform::Form& v = screen();
    typeValidPage(v);
    int tried = 0;
    // Every edit in the view's item table gets a letter pasted and ADD pressed; tried counts the
    // fields reached and must be positive, so the loop did not pass by trying none.
    pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
        v, pasted_numbers::EditsOf(static_cast<ZqCE100View&>(v).ItemTable()),
        [&] { FormTesting::click(v, ADD); }, tried);
    EXPECT_GT(tried, 0);
    // Message 12 names the item, here 納付済額.
    const std::string digits = message8(12, {"納付済額"});
    // Full-width digits, signs, exponents and spaces all count as no number; after the refusals
    // "203760" is restored, so ADD stores it as 883 of certificate 0.
    pasted_numbers::ExpectEveryNonNumberRefused({&v,
                                                 PAID,
                                                 "203760",
                                                 [&] { FormTesting::click(v, ADD); },
                                                 {{"-500", digits},
                                                  {"1e5", digits},
                                                  {"１２３４５", digits},
                                                  {"－５００", digits},
                                                  {" 12 34", digits}}});
    EXPECT_EQ(stored(0).at(883), "203760");

    // The yearly dialog's amounts likewise.
    const std::string certified = message8(12, {"証明額"});
    // The same pastes in the first row's certified amount; after the refusals 入力完了 stores "100" as
    // 895 and returns 1.
    const int result = runDialog<ZqCE101_Dlg>(screen(), [&](ZqCE101_Dlg& d) {
        FormTesting::choose(d, Y_ERA1, 1);
        type(d, Y_YEAR1, "2");
        pasted_numbers::ExpectEveryNonNumberRefused({&d,
                                                     Y_CERTIFIED1,
                                                     "100",
                                                     [&] { FormTesting::click(d, Y_COMPLETE); },
                                                     {{"-500", certified},
                                                      {"1e5", certified},
                                                      {"１２３４５", certified},
                                                      {"－５００", certified},
                                                      {" 12 34", certified}}});
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(stored(0).at(895), "100");
}

// An error in a hidden group brings its tab forward and marks and focuses the control, and the
// mark follows the group as tabs change.
TEST_F(ZqCE100ViewTest, PaymentErrorSelectsItsTabAndMarksItsControlWhileThatTabIsShown) {
    openWithCommon();
    const int result = runDialog<ZqCE102_Dlg>(screen(), [&](ZqCE102_Dlg& d) {
        ZqCE102_TABDlg& page = d.Page();
        // Year row 9 (page row 4 of the second tab): a mark without its era and year.
        pickTab(d, 1);
        // 2844 is row 4's January; five rows per tab put year row 9 on tab 1 as its fourth row.
        FormTesting::choose(page, 2844, 1);
        pickTab(d, 0);
        // Pressed while tab 0 shows, so the check itself must switch to tab 1.
        FormTesting::click(d, P_COMPLETE);
        const auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(d.currentTab(P_TAB), 1);
        EXPECT_EQ(page.Group(), 1);
        EXPECT_TRUE(page.hasErrorMark(P_ERA4));
        EXPECT_EQ(page.focusedId(), P_ERA4);
        // The values as typed survive the error, and the dialog keeps running.
        EXPECT_EQ(page.currentIndex(2844), 1);  // the group's values as typed
        EXPECT_TRUE(d.isRunning());
        // Leaving the error's group removes the mark, coming back restores it.
        pickTab(d, 0);
        EXPECT_FALSE(page.hasErrorMark(P_ERA4));
        pickTab(d, 1);
        EXPECT_TRUE(page.hasErrorMark(P_ERA4));
        // Group 2 hides rows 4 and 5 and gives 42 items; 削除 empties its own row only.
        pickTab(d, 2);
        EXPECT_FALSE(page.isShown(P_ERA4));
        EXPECT_EQ(page.GetItems().size(), 42u);
        pickTab(d, 1);
        // Row 1 is given an era so that 削除 of row 4 can be seen to leave other rows alone.
        FormTesting::choose(page, P_ERA1, 1);
        FormTesting::click(page, 2856);  // 削除 of row 4
        EXPECT_EQ(page.currentIndex(2844), 0);
        EXPECT_EQ(page.currentIndex(P_ERA1), 1);
        // Ending with 5 stores nothing, so no payment row appears in the record.
        d.endDialog(5);
    });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(stored().count(908), 0u);
}

// 閉じる asks once: yes ends the dialog with IDCANCEL, no keeps it running until the test ends it
// with 7.
TEST_F(ZqCE100ViewTest, PaymentDialogClosesOnlyOnYesWithTwo) {
    openWithCommon();
    for (int answer : {platform::IDNO, platform::IDYES}) {
        const int result = runDialog<ZqCE102_Dlg>(screen(), [&](ZqCE102_Dlg& d) {
            platform::MessageBoxScript::start({answer});
            FormTesting::click(d, P_CLOSE);
            EXPECT_EQ(platform::MessageBoxScript::shown().size(), 1u);
            if (d.isRunning()) d.endDialog(7);
        });
        EXPECT_EQ(result, answer == platform::IDYES ? platform::IDCANCEL : 7);
    }
}

// A correction's dialog store is undone when the correction is left with yes, and the file keeps
// the amounts stored before it.
TEST_F(ZqCE100ViewTest, ACorrectionLeftAfterTheYearlyDialogStoredKeepsTheCertificateAndItsFile) {
    startFromMain();
    platform::Form& v = screen();
    typeValidPage(v);
    // The fields are cleared before typing, so a second run replaces the amounts instead of adding
    // to them.
    auto yearly = [&](const char* amount) {
        clickToDialog<ZqCE101_Dlg>(v, YEARLY, [&](ZqCE101_Dlg& d) {
            FormTesting::choose(d, Y_ERA1, 1);
            d.setText(Y_YEAR1, "");
            type(d, Y_YEAR1, "2");
            for (int id : {Y_PAID1, Y_CERTIFIED1}) {
                d.setText(id, "");
                type(d, id, amount);
            }
            FormTesting::click(d, Y_COMPLETE);
        });
    };
    yearly("199080");
    FormTesting::click(v, COMPLETE);
    ASSERT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 155);
    // The whole record after the first 完了, to compare with what leaving the correction restores.
    const DataKeyMap before = stored();
    ASSERT_EQ(before.at(892), "199080");

    // The confirm list's first edit opens certificate 0 for correction.
    FormTesting::click(view(155), input_test::kConfirmListFirstEdit);
    ASSERT_EQ(activeScreen(), ZqCE100View::kScreenId);
    yearly("111111");
    ASSERT_EQ(stored().at(892), "111111");  // the dialog stores at once
    // Leaving by CONFIRM_LIST asks message 42; yes returns to screen 155 and puts back the record
    // as it was before the correction.
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, CONFIRM_LIST);
    const auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(42));
    ASSERT_EQ(activeScreen(), 155);
    EXPECT_EQ(stored(), before);

    signAndSave(155, input_test::kConfirmListSign);
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, "NPI005", "NPI005-001.xsd");
    const std::string xml = fileText8(files[0]);
    EXPECT_NE(xml.find("199080"), std::string::npos);
    // Only the amount stored before the correction reaches the signed file.
    EXPECT_EQ(xml.find("111111"), std::string::npos);
}

// Tab runs from the tab bar into the page row by row, out of the last shown row to 閉じる, and back
// the other way.
TEST_F(ZqCE100ViewTest, PaymentDialogTabRunsThroughThePageRowByRowAndBack) {
    openWithCommon();
    runDialog<ZqCE102_Dlg>(screen(), [&](ZqCE102_Dlg& d) {
        ZqCE102_TABDlg& page = d.Page();
        d.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.window()));
        // The dialog and its page each report their own focused id, so each step names which form
        // to ask.
        enum Where { DIALOG, PAGE };
        struct Step {
            int group;
            Where fromForm;
            int from;
            bool backwards;
            Where toForm;
            int to;
        };
        // In a row Tab goes era, year, January to December, then 削除, then the next row's era;
        // backwards from row 1's era it returns to the tab bar. In group 2, with rows 4 and 5
        // hidden, row 3's 削除 leads out to 閉じる.
        const Step steps[] = {
            {0, DIALOG, P_TAB, false, PAGE, P_ERA1},         {0, PAGE, P_ERA1, false, PAGE, P_YEAR1},
            {0, PAGE, P_YEAR1, false, PAGE, P_JANUARY1},     {0, PAGE, P_DECEMBER1, false, PAGE, P_DELETE1},
            {0, PAGE, P_DELETE1, false, PAGE, P_ERA2},       {0, PAGE, P_DELETE3, false, PAGE, P_ERA4},
            {0, PAGE, P_DELETE5, false, DIALOG, P_CLOSE},  // through 0x8067 from the page
            {0, DIALOG, P_CLOSE, false, DIALOG, P_COMPLETE}, {0, DIALOG, P_CLOSE, true, DIALOG, P_TAB},
            {0, PAGE, P_ERA1, true, DIALOG, P_TAB},          {0, PAGE, P_ERA2, true, PAGE, P_DELETE1},
            {2, PAGE, P_DELETE3, false, DIALOG, P_CLOSE},  // rows 4 and 5 hidden
            {2, DIALOG, P_TAB, false, PAGE, P_ERA1},         {2, PAGE, P_ERA1, true, DIALOG, P_TAB},
        };
        auto form = [&](Where w) -> platform::Form& {
            return w == PAGE ? static_cast<platform::Form&>(page) : d;
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(std::to_string(s.group) + ": " + std::to_string(s.from) +
                         (s.backwards ? " back" : ""));
            // The group is picked only when it changes, as a tab pick moves nothing else.
            if (page.Group() != s.group) pickTab(d, s.group);
            form(s.fromForm).setFocusTo(s.from);
            ASSERT_TRUE(QTest::qWaitFor([&] { return form(s.fromForm).focusedId() == s.from; }, 2000));
            // The key goes to the dialog even while the page has the focus.
            FormTesting::key(d, s.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                             s.backwards ? int(Qt::ShiftModifier) : 0);
            // Moves out of the page can arrive later, so each target is waited for; a failure
            // prints the name of the widget holding the focus.
            EXPECT_TRUE(QTest::qWaitFor([&] { return form(s.toForm).focusedId() == s.to; }, 2000))
                << "focus on "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                : std::string("nothing"));
        }
        // No box may appear while tabbing.
        EXPECT_TRUE(boxesShown().empty());
        d.endDialog(0);
    });
}

// Enter breaks lines only in the message and the special-case reason; the break is stored as CR LF
// in 886 and 888.
TEST_F(ZqCE100ViewTest, EnterBreaksLinesInTheMessageAndReasonOnlyAndTheyAreStoredAsCrLf) {
    openWithCommon();
    platform::Form& v = screen();
    typeValidPage(v);
    // Opening the special case and giving its amount keeps 完了's check passing at the end.
    FormTesting::click(v, TOKUREI_YES);
    type(v, TOKUREI_AMOUNT, "1000");
    for (auto [id, breaks] : {std::pair{MESSAGE, true},
                              {TOKUREI_REASON, true},
                              {NAME, false},
                              {ADDRESS, false},
                              {PENSION_NUMBER, false},
                              {UNIQUE_CODE, false}}) {
        SCOPED_TRACE(id);
        // Only the multi-line fields get a first line typed before Enter.
        if (breaks) type(v, id, "一行目");
        const std::string before = v.text(id);
        v.setFocusTo(id);
        // In a single-line field Enter leaves the text as it was.
        FormTesting::key(v, Qt::Key_Return);
        if (!breaks) {
            EXPECT_EQ(v.text(id), before);
            continue;
        }
        // The second line is committed after the break.
        FormTesting::commitText(v, id, "二行目");
        EXPECT_EQ(U8(v.text(id)), "一行目\r\n二行目");
    }
    FormTesting::click(v, COMPLETE);
    ASSERT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 155);
    const DataKeyMap record = stored();
    EXPECT_EQ(U8(record.at(886)), "一行目\r\n二行目");
    EXPECT_EQ(U8(record.at(888)), "一行目\r\n二行目");
}

// On the smallest work area the special-case answers stand at the foot of the scrolling part: one
// click, pressed and released at one point of the screen on what shows of 非該当, selects it.
TEST_F(ZqCE100ViewTest, OneClickSelectsAnAnswerThatShowsOnlyInPart) {
    // A 1366 by 768 work area is the smallest, so the screen scrolls and 非該当 can be placed at the
    // foot of the view.
    platform::WorkArea::setForTesting(QRect(0, 0, 1366, 768), QMargins(4, 28, 4, 4));
    openWithCommon();
    platform::Form& v = screen();
    v.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.window()));
    QWidget* no = v.control(TOKUREI_NO);
    auto* area = v.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    // Scrolled so that 非該当's middle lands on the viewport's bottom edge: the value is its top plus
    // half its height minus the viewport height, so only its upper half shows.
    const int top = no->mapTo(area->widget(), QPoint(0, 0)).y();
    area->verticalScrollBar()->setValue(top + no->height() / 2 - area->viewport()->height());
    const int scrolled = area->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    ASSERT_FALSE(FormTesting::inView(no));
    // A quarter of the way down lies in the half that shows.
    testing_support::ClickAt(no, QPoint(no->width() / 2, no->height() / 4));
    EXPECT_EQ(v.radioValue(TOKUREI_YES), 1);
    EXPECT_EQ(v.focusedId(), TOKUREI_NO);
    // The scroll position is unchanged, so press and release hit the same point of the screen.
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
    // Cleared so later tests use the real work area.
    platform::WorkArea::setForTesting({});
}

// Enter on a focused button presses it: the yearly dialog opens, and there Enter in an amount presses
// 入力完了, its default button. The payment dialog has its fields on its page, which has no default
// button: Enter in a field does nothing, on the page's 削除 it presses that.
TEST_F(ZqCE100ViewTest, EnterPressesTheFocusedButtonAndInTheYearlyDialogItsDefaultButton) {
    // Each dialog opened from the screen runs the next scripted driver; Enter on a focused button
    // is what opens it here.
    openWithCommon();
    platform::Form& v = screen();
    platform::ModalRunnerScript::start({[](platform::Dialog& d) {
        FormTesting::choose(d, Y_ERA1, 1);
        type(d, Y_YEAR1, "2");
        type(d, Y_CERTIFIED1, "100");
        // Enter in the certified amount presses 入力完了, which stores the row as 895 "100".
        d.setFocusTo(Y_CERTIFIED1);
        FormTesting::key(d, Qt::Key_Return);
        EXPECT_FALSE(d.isRunning()) << "入力完了 stored the rows and ended the dialog";
        // Ended here if still running, so a failure cannot leave the dialog open.
        if (d.isRunning()) d.endDialog(-1);
    }});
    v.setFocusTo(YEARLY);
    FormTesting::key(v, Qt::Key_Return);
    // Exactly one dialog ran, so Enter on YEARLY opened it once.
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 1);
    platform::ModalRunnerScript::stop();
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(stored().at(895), "100");

    platform::ModalRunnerScript::start({[](platform::Dialog& d) {
        ZqCE102_TABDlg& page = static_cast<ZqCE102_Dlg&>(d).Page();
        type(page, P_YEAR1, "30");
        page.setFocusTo(P_YEAR1);
        // Enter in a page field leaves the text and the dialog as they were.
        FormTesting::key(d, Qt::Key_Return);
        EXPECT_TRUE(d.isRunning());
        EXPECT_EQ(page.text(P_YEAR1), "30");
        // Enter on row 1's 削除 presses it and empties the row.
        page.setFocusTo(P_DELETE1);
        FormTesting::key(d, Qt::Key_Return);
        EXPECT_EQ(page.text(P_YEAR1), "") << "削除 emptied its row";
        d.endDialog(0);
    }});
    v.setFocusTo(PAYMENT);
    FormTesting::key(v, Qt::Key_Return);
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 1);
    platform::ModalRunnerScript::stop();
    EXPECT_TRUE(boxesShown().empty());
}

// Numeric fields get IS_ONECHAR and text fields IS_HIRAGANA when they take the focus by Tab.
TEST_F(ZqCE100ViewTest, InputModesFollowTheFieldKind) {
    openWithCommon();
    platform::Form& v = screen();
    FormTesting::click(v, TOKUREI_YES);  // opens 1067 and 2985
    v.window()->activateWindow();
    // Focus-in handlers see only the moves inside an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.window()));
    std::vector<std::pair<int, int>> cases;
    for (int id :
         {YEAR, UNIQUE_CODE, FROM_MONTH, FROM_DAY, TO_MONTH, TO_DAY, PAID, EXPECTED, TOTAL, TOKUREI_AMOUNT})
        cases.emplace_back(id, platform::IS_ONECHAR);
    for (int id : {PENSION_NUMBER, NAME, ADDRESS, MESSAGE, TOKUREI_REASON})
        cases.emplace_back(id, platform::IS_HIRAGANA);
    for (auto [id, scope] : cases) {
        // Taking the focus away first gives every field a fresh focus-in.
        v.setFocusTo(COMPLETE);
        v.control(id)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == id; }, 2000)) << id;
        EXPECT_EQ(platform::InputModes::inputScope(v.control(id)), scope) << id;
    }
}

// The add limit is 10000 certificates for every file unit tried, and a correction hides the
// paging.
TEST_F(ZqCE100ViewTest, AddAllowsTenThousandWhateverTheUnitAndACorrectionHidesThePaging) {
    struct Case {
        const char* name;
        int unit;
        int stored;  // certificates before the screen opens
        int fromView;
        int index;
        bool addEnabled;
        bool paging;  // page bars, add and delete shown
        int pages;
        int shownPage;  // 0-based
    };
    // From main with index -1 one blank certificate is added: 9998 stored become 9999 and 追加 stays
    // enabled, 9999 become 10000 and 追加 is disabled. A correction of index 1 adds none and shows
    // page 1.
    const Case cases[] = {
        {"first from main", 0, 0, ZqCE100View::kMainScreenId, -1, true, true, 1, 0},
        {"per contractor past 100", 1, 150, ZqCE100View::kMainScreenId, -1, true, true, 151, 150},
        {"unit unset", -1, 5, ZqCE100View::kMainScreenId, -1, true, true, 6, 5},
        {"the 9999th", 1, 9998, ZqCE100View::kMainScreenId, -1, true, true, 9999, 9998},
        {"the 10000th", 0, 9999, ZqCE100View::kMainScreenId, -1, false, true, 10000, 9999},
        {"added from the list", 0, 3, 155, -1, true, true, 4, 3},
        {"correction", 0, 3, 155, 1, true, false, 3, 1},
    };
    // The paging bars' controls with 追加 and 削除.
    const int paging[] = {2997, 2981, 2982, 2983, 2799, 2798, 2797, 2796, ADD, DELETE};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCommon();
        fillCertificates(c.stored);
        // The second certificate gets a name, so showing page 1 can be told from showing a blank
        // one.
        if (c.stored > 1) {
            ASSERT_TRUE(ctrl().updateDeduclListData(1, {{876, "二人目"_mb}}));
        }
        open(c.fromView, c.index, c.unit);
        platform::Form& v = screen();
        // Index -1 adds one certificate; a correction keeps the count.
        EXPECT_EQ(ctrl().getDeduclListCount(), c.index == -1 ? c.stored + 1 : c.stored);
        EXPECT_EQ(v.isEnabled(ADD), c.addEnabled);
        for (int id : paging) EXPECT_EQ(v.isShown(id), c.paging) << id;
        EXPECT_EQ(v.isShown(MAIN), c.fromView == ZqCE100View::kMainScreenId);
        EXPECT_EQ(v.isShown(CONFIRM_LIST), c.fromView == 155);
        // Both page lists hold one entry per certificate and select the one shown.
        for (int combo : {2981, 2798}) {
            EXPECT_EQ(v.itemCount(combo), c.pages);
            EXPECT_EQ(v.currentIndex(combo), c.shownPage);
        }
        EXPECT_EQ(text8(v, NAME), c.shownPage == 1 ? "二人目" : "");
        // Every opening puts the focus on ERA.
        EXPECT_EQ(v.focusedId(), ERA);
    }
}

// A page move first checks and stores the page shown; a failed check shows a box and keeps the
// page.
TEST_F(ZqCE100ViewTest, PageMovesStoreThePageFirstAndAFailedCheckKeepsIt) {
    setCommon();
    fillCertificates(2);
    ASSERT_TRUE(ctrl().updateDeduclListData(1, {{876, "二人目"_mb}}));
    open(ZqCE100View::kMainScreenId, -1);
    platform::Form& v = screen();
    // Two stored plus the blank one added makes page index 2 the one shown.
    ASSERT_EQ(v.currentIndex(2981), 2);

    // A blank page fails its check: the box, and the page stays.
    FormTesting::click(v, 2982);
    EXPECT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(v.currentIndex(2981), 2);

    typeValidPage(v);
    FormTesting::click(v, 2982);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(v.currentIndex(2981), 1);
    EXPECT_EQ(text8(v, NAME), "二人目");
    // The page typed was stored as certificate 2 before the move.
    EXPECT_EQ(U8(stored(2).at(876)), "年金太郎");

    // The second certificate holds a name only: choosing another page puts the list back.
    FormTesting::choose(v, 2798, 2);
    EXPECT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(v.currentIndex(2798), 1);
    EXPECT_EQ(text8(v, NAME), "二人目");

    v.setText(NAME, "");
    typeValidPage(v);
    // 2796 moves forward, here onto the last page, where it is disabled; the page left was stored
    // first as certificate 1.
    FormTesting::click(v, 2796);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(v.currentIndex(2798), 2);
    EXPECT_FALSE(v.isEnabled(2796));
    EXPECT_EQ(U8(stored(1).at(876)), "年金太郎");
}

// Writes pictures of the screen and of both dialogs, the payment dialog on its first and last
// tabs.
TEST_F(ZqCE100ViewTest, RendersTheScreenAndBothDialogs) {
    openWithCommon();
    // A view of its own, set up in this order: controllers, initial update, the view it comes
    // from, then InitView.
    ZqCE100View v;
    v.SetControllers(&vc(), &ctrl());
    v.OnInitialUpdate();
    v.SetFromView(ZqCE100View::kMainScreenId);
    v.InitView(0);
    typeValidPage(v);
    render(v, "ZqCE100View.png");
    // The dialogs run from the controller's screen, not from the view built here.
    runDialog<ZqCE101_Dlg>(screen(), [](ZqCE101_Dlg& d) {
        FormTesting::choose(d, Y_ERA1, 1);
        type(d, Y_YEAR1, "2");
        type(d, Y_PAID1, "199080");
        shell_test::RenderScreen(*d.window(), "ZqCE101_Dlg.png");
        d.endDialog(0);
    });
    runDialog<ZqCE102_Dlg>(screen(), [](ZqCE102_Dlg& d) {
        FormTesting::choose(d.Page(), P_ERA1, 1);
        type(d.Page(), P_YEAR1, "6");
        FormTesting::choose(d.Page(), P_JANUARY1, 1);
        shell_test::RenderScreen(*d.window(), "ZqCE102_Dlg_first.png");
        // The last tab is pictured with rows 4 and 5 hidden.
        pickTab(d, 2);
        shell_test::RenderScreen(*d.window(), "ZqCE102_Dlg_last.png");
        d.endDialog(0);
    });
}

}  // namespace
