// The national-pension main screen with the real controller: what the method enables, the era list,
// where "次へ" leads and what it stores, what a failed check marks and what a method click clears,
// the Tab rules and the input modes.
#include <gtest/gtest.h>

#include <QTest>

#include "MainScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA010SH_KNHView.h"
#include "views/shell/ShellTestSupport.h"

namespace {

using main_test::MainScreenTest;
using platform::FormTesting;

// Control ids on this screen. ISSUER and BODY are the two issuer text fields; ERA, YEAR, MONTH and
// DAY make up the date.
enum Id {
    SCREEN = 2785,
    CSV = 2786,
    ISSUER = 2780,
    BODY = 2781,
    ERA = 2977,
    YEAR = 2978,
    MONTH = 2783,
    DAY = 2784,
    CSV_PATH = 2778,
    CSV_REF = 2777,
    NEXT = 2776,
    PREVIEW_PATH = 2772,
    PREVIEW_REF = 2773,
    PREVIEW = 2774,
    CLOSE = 2775,
};

// Despite the name, this holds all six fields that screen input enables: both issuer fields as
// well as the era and the three date parts.
constexpr int kDateFields[] = {ISSUER, BODY, ERA, YEAR, MONTH, DAY};

class ZqCA010SH_KNHViewTest : public MainScreenTest {
  protected:
    // Passes 4 to the shared fixture. view() and era() cast and dereference what the fixture and
    // the view return for this screen.
    ZqCA010SH_KNHViewTest() : MainScreenTest(4) {}
    ZqCA010SH_KNHView& view() const { return static_cast<ZqCA010SH_KNHView&>(mainScreen()); }
    ZqCEraComboBox& era() const { return *view().controlAs<ZqCEraComboBox>(ERA); }
    // A valid issuer and date; `eraIndex` 1 令和, 2 平成.
    void typeIssuer(int eraIndex = 1) {
        FormTesting::commitText(view(), ISSUER, "日本年金機構");
        FormTesting::commitText(view(), BODY, "年金事務所");
        FormTesting::choose(view(), ERA, eraIndex);
        FormTesting::commitText(view(), YEAR, "06");
        FormTesting::commitText(view(), MONTH, "11");
        FormTesting::commitText(view(), DAY, "01");
    }
    void expectStartState() {
        ZqCA010SH_KNHView& v = view();
        // The main screen here is 2439. Nothing is chosen, every input is disabled and empty, and
        // only the buttons, the method radios and the preview fields can be used.
        EXPECT_EQ(activeScreen(), 2439);
        EXPECT_EQ(v.radioValue(SCREEN), -1);
        for (int id : {SCREEN, CSV, NEXT, PREVIEW_PATH, PREVIEW_REF, PREVIEW, CLOSE})
            EXPECT_TRUE(v.isEnabled(id)) << id;
        for (int id : {ISSUER, BODY, ERA, YEAR, MONTH, DAY, CSV_PATH, CSV_REF})
            EXPECT_FALSE(v.isEnabled(id)) << id;
        for (int id : {ISSUER, BODY, YEAR, MONTH, DAY, CSV_PATH, PREVIEW_PATH})
            EXPECT_EQ(v.text(id), "") << id;
        // An empty entry, 令和 and 平成; the empty one shown.
        ASSERT_EQ(era().count(), 3);
        EXPECT_EQ(era().currentIndex(), 0);
        EXPECT_EQ(era().GetSelectedEra(), 0);
        EXPECT_EQ(shell_test::U8(v.itemText(ERA, 1)), "令和");
        EXPECT_EQ(shell_test::U8(v.itemText(ERA, 2)), "平成");
    }
};

TEST_F(ZqCA010SH_KNHViewTest, StartsWithNothingChosenAndTheEraListOnItsEmptyEntry) {
    expectStartState();
    ZqCA010SH_KNHView& v = view();
    // Both issuer fields accept 200 characters and each date part accepts 2.
    for (int id : {ISSUER, BODY}) EXPECT_EQ(v.limit(id), 200);
    for (int id : {YEAR, MONTH, DAY}) EXPECT_EQ(v.limit(id), 2);
    EXPECT_EQ(vc().GetActiveView()->window()->windowTitle().toStdString(), "Sorvanta - メイン：SD00A010");
    vc().GetActiveView()->window()->activateWindow();
    // qWaitFor processes events for up to 2000 ms until SCREEN has focus. Focus arrives only after
    // the window has been activated.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == SCREEN; }, 2000));

    // Back from anywhere: empty again, on the empty era.
    FormTesting::click(v, CSV);
    // Clicking CSV and then SCREEN, then typing with 平成, leaves texts and a non-default era. The
    // reset must clear both.
    FormTesting::click(v, SCREEN);
    typeIssuer(2);
    backToMain();
    expectStartState();
}

TEST_F(ZqCA010SH_KNHViewTest, MethodEnablesEitherTheIssuerAndDateOrTheCsvFile) {
    struct Case {
        int method;
        bool screenInput;
    };
    // SCREEN, CSV, SCREEN checks that each click switches the fields both ways.
    const Case cases[] = {{SCREEN, true}, {CSV, false}, {SCREEN, true}};
    ZqCA010SH_KNHView& v = view();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        FormTesting::click(v, c.method);
        for (int id : kDateFields) EXPECT_EQ(v.isEnabled(id), c.screenInput) << id;
        for (int id : {CSV_PATH, CSV_REF}) EXPECT_EQ(v.isEnabled(id), !c.screenInput) << id;
        for (int id : {SCREEN, CSV, PREVIEW_PATH}) EXPECT_TRUE(v.isEnabled(id)) << id;
    }
}

TEST_F(ZqCA010SH_KNHViewTest, NextWithScreenInputStoresTheIssuerAndOpensANewCertificate) {
    struct Case {
        int eraIndex;
        const char* item39;
    };
    // Era index 1 stores "5" and index 2 stores "4" in item 39. The rest of the stored data does
    // not change.
    for (const Case& c : {Case{1, "5"}, Case{2, "4"}}) {
        SCOPED_TRACE(c.item39);
        ZqCA010SH_KNHView& v = view();
        FormTesting::click(v, SCREEN);
        typeIssuer(c.eraIndex);
        v.setText(PREVIEW_PATH, "shown.xml");
        FormTesting::click(v, NEXT);
        EXPECT_TRUE(boxesShown().empty());
        // "次へ" opens screen 2441, and that screen records 2439 as where it came from. The last
        // init value, -1, is the new-certificate case.
        ASSERT_EQ(activeScreen(), 2441);
        auto* input = static_cast<shell_testing::StubView*>(vc().GetView(2441));
        ASSERT_FALSE(input->initViews.empty());
        EXPECT_EQ(input->initViews.back(), -1);
        EXPECT_EQ(input->GetFromView(), 2439);
        DataKeyMap common;
        ctrl().getCommonData(common);
        // Item 1 is "005". Items 37 and 38 hold the two issuer texts and items 40 to 42 the date
        // parts, as typed.
        EXPECT_EQ(common[1], "005");
        EXPECT_EQ(common[2], "0");
        EXPECT_EQ(common[3], "0");
        EXPECT_EQ(shell_test::U8(common[37]), "日本年金機構");
        EXPECT_EQ(shell_test::U8(common[38]), "年金事務所");
        EXPECT_EQ(common[39], c.item39);
        EXPECT_EQ(common[40], "06");
        EXPECT_EQ(common[41], "11");
        EXPECT_EQ(common[42], "01");
        EXPECT_EQ(common.count(8), 1u);
        EXPECT_EQ(common.count(9), 0u);  // the preview path is the preview's alone
        // This screen sets kind 5 and file unit 0.
        EXPECT_EQ(vc().GetKind(), 5);
        EXPECT_EQ(vc().GetFileUnit(), 0);
        backToMain();
    }
}

TEST_F(ZqCA010SH_KNHViewTest, FailedCheckShowsTheBoxFocusesAndColoursTheRow) {
    struct Case {
        std::function<void()> given;
        int msgNo;
        std::vector<std::string> params;
        std::vector<int> marked;
    };
    // The faults are reported in screen order. With no method, message 11 appears; with SCREEN
    // chosen and nothing typed, ISSUER fails first with message 9; year "00" gives message 17; an
    // empty day gives message 9; and CSV with no path marks CSV_PATH.
    const Case cases[] = {
        {[] {}, 11, {"作成方法"}, {SCREEN, CSV}},
        {[this] { FormTesting::click(view(), SCREEN); }, 9, {"発行者"}, {ISSUER}},
        {[this] {
             FormTesting::click(view(), SCREEN);
             typeIssuer();
             // Overwrites the valid year with "00" after everything else was typed, so only the
             // year can fail.
             view().setText(YEAR, "00");
         },
         17,
         {"証明日（年）"},
         {YEAR}},
        {[this] {
             FormTesting::click(view(), SCREEN);
             typeIssuer();
             view().setText(DAY, "");
         },
         9,
         {"証明日（日）"},
         {DAY}},
        {[this] { FormTesting::click(view(), CSV); }, 9, {"CSVファイルの選択"}, {CSV_PATH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked.front());
        c.given();
        expectFailedCheck(NEXT, c.msgNo, c.params, c.marked);
        backToMain();
    }
}

TEST_F(ZqCA010SH_KNHViewTest, MethodClickClearsASingleFieldsColourOnly) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        int marked;
        bool stays;
    };
    // Here the method click is CSV. It clears only a single field's mark, such as ISSUER. The
    // method-radio mark and the preview-path mark stay.
    const Case cases[] = {
        {"method radios", [this] { FormTesting::click(view(), NEXT); }, SCREEN, true},
        {"issuer",
         [this] {
             FormTesting::click(view(), SCREEN);
             FormTesting::click(view(), NEXT);
         },
         ISSUER, false},
        {"preview path", [this] { FormTesting::click(view(), PREVIEW); }, PREVIEW_PATH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fail();
        ASSERT_TRUE(view().hasErrorMark(c.marked));
        FormTesting::click(view(), CSV);
        EXPECT_EQ(view().hasErrorMark(c.marked), c.stays);
        // The whole highlight empties exactly when the mark was cleared.
        EXPECT_EQ(view().ErrorHighlight().empty(), !c.stays);
        boxesShown();
        backToMain();
    }
}

TEST_F(ZqCA010SH_KNHViewTest, PreviewWithAnEmptyPathMarksIt) {
    // In the start state, PREVIEW checks only its own path: the empty path gives message 9 and
    // marks only PREVIEW_PATH.
    expectFailedCheck(PREVIEW, 9, {"電子的控除証明書等ファイルの選択"}, {PREVIEW_PATH});
}

TEST_F(ZqCA010SH_KNHViewTest, TabGoesToTheMethodWhileNoneIsChosen) {
    struct Case {
        const char* name;
        int method;  // clicked first; 0 none
        int from;
        bool shift;
        int expected;
    };
    // With no method, Tab from CLOSE and Shift+Tab from NEXT both go to SCREEN. With SCREEN
    // chosen, Shift+Tab from NEXT lands on DAY, the last date part, and Tab from CLOSE wraps to
    // SCREEN.
    const Case cases[] = {
        {"close to method", 0, CLOSE, false, SCREEN},
        {"back from next to method", 0, NEXT, true, SCREEN},
        {"chosen: back from next as the order gives", CSV, NEXT, true, CSV_REF},
        {"chosen: back from next to the day", SCREEN, NEXT, true, DAY},
        {"chosen: close wraps to the first stop", SCREEN, CLOSE, false, SCREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backToMain();
        // A method of 0 means no radio is clicked, which leaves the method group empty.
        if (c.method) FormTesting::click(view(), c.method);
        EXPECT_EQ(tabFrom(c.from, c.shift), c.expected);
    }
}

TEST_F(ZqCA010SH_KNHViewTest, PreviewPathAndDateSwitchTheInputMethodOffButNotTheCsvPath) {
    struct Case {
        int method, from, reached;
        std::optional<int> scope;
    };
    // Tab from NEXT reaches PREVIEW_PATH in single-character mode and Tab from SCREEN reaches
    // ISSUER in hiragana mode. Tab from ERA reaches YEAR in single-character mode. CSV_PATH has no
    // input scope at all (nullopt).
    const Case cases[] = {
        {SCREEN, NEXT, PREVIEW_PATH, platform::IS_ONECHAR},
        {SCREEN, SCREEN, ISSUER, platform::IS_HIRAGANA},
        {SCREEN, ERA, YEAR, platform::IS_ONECHAR},
        {CSV, CSV, CSV_PATH, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        // No reset happens between these cases. The clicks pile up, SCREEN three times and then
        // CSV, and only the method clicked last decides which fields can take focus.
        FormTesting::click(view(), c.method);
        // ASSERT makes sure the scope check below reads the control that Tab actually reached.
        ASSERT_EQ(tabFrom(c.from, false), c.reached);
        EXPECT_EQ(platform::InputModes::inputScope(view().control(c.reached)), c.scope);
    }
}

TEST(ZqCA010SH_KNHViewPictures, EachMethod) {
    ZqCA010SH_KNHView view;
    main_test::RenderEachMethod(view, "ZqCA010SH_KNHView", SCREEN, CSV);
}

}  // namespace
