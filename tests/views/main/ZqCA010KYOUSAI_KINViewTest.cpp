// The mutual-aid main screen with the real controller: what the method enables (the premium types
// with the date and the issuer), the reset after CSV input, item 43 from the premium type, what a
// failed check marks and what a method click clears, and the four Tab rules.
#include <gtest/gtest.h>

#include <QTest>

#include "MainScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA010KYOUSAI_KINView.h"
#include "views/shell/ShellTestSupport.h"

namespace {

using main_test::MainScreenTest;
using platform::FormTesting;

// Control ids on this screen. FormTesting and the view address each control by these numbers:
// SCREEN and CSV are the two method radios, and SMALL_ENTERPRISE and IDECO are the two
// premium-type radios.
enum Id {
    SCREEN = 3036,
    CSV = 3037,
    SMALL_ENTERPRISE = 3048,
    IDECO = 3049,
    ERA = 3039,
    YEAR = 3103,
    MONTH = 3041,
    DAY = 3042,
    ISSUER = 3051,
    CSV_PATH = 3045,
    CSV_REF = 3046,
    NEXT = 3092,
    PREVIEW_PATH = 3031,
    PREVIEW_REF = 3032,
    PREVIEW = 3033,
    CLOSE = 3034,
};

// These are the fields that the method test expects screen input to enable and CSV input to
// disable: both premium-type radios, the era, the three date parts and the issuer.
constexpr int kScreenInputFields[] = {SMALL_ENTERPRISE, IDECO, ERA, YEAR, MONTH, DAY, ISSUER};

class ZqCA010KYOUSAI_KINViewTest : public MainScreenTest {
  protected:
    // Passes 5 to the shared fixture. view() then static_casts the fixture's main screen to this
    // view type, so the number and the cast have to name the same screen.
    ZqCA010KYOUSAI_KINViewTest() : MainScreenTest(5) {}
    ZqCA010KYOUSAI_KINView& view() const { return static_cast<ZqCA010KYOUSAI_KINView&>(mainScreen()); }
    // A valid date (令和) and issuer; the premium type is the case's.
    void typeDateAndIssuer() {
        // Era index 1 is the first real entry after the empty one. The year, month and day are two
        // characters each, which is the limit the first test checks for them.
        FormTesting::choose(view(), ERA, 1);
        FormTesting::commitText(view(), YEAR, "06");
        FormTesting::commitText(view(), MONTH, "12");
        FormTesting::commitText(view(), DAY, "20");
        FormTesting::commitText(view(), ISSUER, "中小企業基盤整備機構");
    }
    // Checks the state the screen must have on arrival and after every reset: screen 3040 active,
    // both radio groups unchosen (-1), all inputs disabled and empty, and the era combo on its
    // empty first entry.
    void expectStartState() {
        ZqCA010KYOUSAI_KINView& v = view();
        EXPECT_EQ(activeScreen(), 3040);
        EXPECT_EQ(v.radioValue(SCREEN), -1);
        EXPECT_EQ(v.radioValue(SMALL_ENTERPRISE), -1);
        // Both premium types, whatever CSV input left disabled.
        for (int id : {SCREEN, CSV, SMALL_ENTERPRISE, IDECO, NEXT, PREVIEW_PATH, PREVIEW_REF, PREVIEW, CLOSE})
            EXPECT_TRUE(v.isEnabled(id)) << id;
        // Until a method is chosen, every date, issuer and CSV field stays disabled.
        for (int id : {ERA, YEAR, MONTH, DAY, ISSUER, CSV_PATH, CSV_REF}) EXPECT_FALSE(v.isEnabled(id)) << id;
        for (int id : {YEAR, MONTH, DAY, ISSUER, CSV_PATH, PREVIEW_PATH}) EXPECT_EQ(v.text(id), "") << id;
        auto* era = v.controlAs<ZqCEraComboBox>(ERA);
        // ASSERT stops the case here, so the index and era checks below never read a list of the
        // wrong size.
        ASSERT_EQ(era->count(), 3);
        EXPECT_EQ(era->currentIndex(), 0);
        EXPECT_EQ(era->GetSelectedEra(), 0);
    }
};

TEST_F(ZqCA010KYOUSAI_KINViewTest, StartsWithNothingChosenAndTheResetEnablesBothPremiumTypes) {
    expectStartState();
    ZqCA010KYOUSAI_KINView& v = view();
    // The issuer accepts 200 characters and each date part accepts 2. The era list's third entry
    // is 平成.
    EXPECT_EQ(v.limit(ISSUER), 200);
    for (int id : {YEAR, MONTH, DAY}) EXPECT_EQ(v.limit(id), 2);
    EXPECT_EQ(shell_test::U8(v.itemText(ERA, 2)), "平成");
    EXPECT_EQ(vc().GetActiveView()->window()->windowTitle().toStdString(), "Sorvanta - メイン：SD00A010");

    // CSV input disables both premium types; back to the main screen both take a choice again.
    FormTesting::click(v, SCREEN);
    // Choosing IDECO before CSV gives the reset something to undo: after CSV input the premium
    // types are disabled but IDECO is still chosen.
    FormTesting::click(v, IDECO);
    typeDateAndIssuer();
    FormTesting::click(v, CSV);
    // This proves the precondition. Without it, the final expectStartState would pass even if CSV
    // input had never disabled anything.
    ASSERT_FALSE(v.isEnabled(IDECO));
    backToMain();
    expectStartState();
}

TEST_F(ZqCA010KYOUSAI_KINViewTest, MethodEnablesEitherThePremiumTypeDateAndIssuerOrTheCsvFile) {
    struct Case {
        int method;
        bool screenInput;
    };
    // The order CSV, SCREEN, CSV checks that each method click switches the fields in both
    // directions, not only away from the start state.
    const Case cases[] = {{CSV, false}, {SCREEN, true}, {CSV, false}};
    ZqCA010KYOUSAI_KINView& v = view();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        FormTesting::click(v, c.method);
        // Screen input enables exactly the fields in kScreenInputFields. CSV_PATH and CSV_REF
        // always take the opposite state.
        for (int id : kScreenInputFields) EXPECT_EQ(v.isEnabled(id), c.screenInput) << id;
        for (int id : {CSV_PATH, CSV_REF}) EXPECT_EQ(v.isEnabled(id), !c.screenInput) << id;
        // The two method radios and the preview path stay enabled whichever method is chosen.
        for (int id : {SCREEN, CSV, PREVIEW_PATH}) EXPECT_TRUE(v.isEnabled(id)) << id;
    }
}

TEST_F(ZqCA010KYOUSAI_KINViewTest, NextStoresThePremiumTypePlusOneAndOpensANewCertificate) {
    struct Case {
        int type;
        const char* item43;
    };
    // Item 43 is expected to be "1" for SMALL_ENTERPRISE and "2" for IDECO. Every other stored
    // item is the same in both cases.
    for (const Case& c : {Case{SMALL_ENTERPRISE, "1"}, Case{IDECO, "2"}}) {
        SCOPED_TRACE(c.item43);
        ZqCA010KYOUSAI_KINView& v = view();
        FormTesting::click(v, SCREEN);
        FormTesting::click(v, c.type);
        typeDateAndIssuer();
        FormTesting::click(v, NEXT);
        // A passing check shows no message box and moves to screen 3041.
        EXPECT_TRUE(boxesShown().empty());
        ASSERT_EQ(activeScreen(), 3041);
        // The screen registered under 3041 is a StubView. It records each init value in initViews
        // and keeps the screen it was opened from.
        auto* input = static_cast<shell_testing::StubView*>(vc().GetView(3041));
        ASSERT_FALSE(input->initViews.empty());
        // The last init value is -1, which the test's name reads as opening a new certificate. The
        // from-view of 3040 is this main screen.
        EXPECT_EQ(input->initViews.back(), -1);
        EXPECT_EQ(input->GetFromView(), 3040);
        DataKeyMap common;
        ctrl().getCommonData(common);
        // Item 1 is "006" and items 2 and 3 are "0". Item 44 holds the value stored for era index
        // 1. Items 45 to 48 repeat the typed year, month, day and issuer exactly.
        EXPECT_EQ(common[1], "006");
        EXPECT_EQ(common[2], "0");
        EXPECT_EQ(common[3], "0");
        EXPECT_EQ(common[43], c.item43);
        EXPECT_EQ(common[44], "5");
        EXPECT_EQ(common[45], "06");
        EXPECT_EQ(common[46], "12");
        EXPECT_EQ(common[47], "20");
        EXPECT_EQ(shell_test::U8(common[48]), "中小企業基盤整備機構");
        // Item 8 must be present and item 9 must be absent from the common data.
        EXPECT_EQ(common.count(8), 1u);
        EXPECT_EQ(common.count(9), 0u);
        EXPECT_EQ(vc().GetKind(), 6);
        EXPECT_EQ(vc().GetFileUnit(), 0);
        // Resetting between the two cases means the second case starts from the start state, not
        // from the first case's choices.
        backToMain();
    }
}

TEST_F(ZqCA010KYOUSAI_KINViewTest, FailedCheckShowsTheBoxFocusesAndColoursTheRow) {
    struct Case {
        std::function<void()> given;
        int msgNo;
        std::vector<std::string> params;
        std::vector<int> marked;
    };
    // Each case sets up one fault and lists the message number, its parameters and the ids it must
    // mark. With nothing chosen, the method message marks both method radios.
    const Case cases[] = {
        {[] {}, 11, {"作成方法"}, {SCREEN, CSV}},
        // No premium type ("0") is reported before the date and the issuer.
        {[this] { FormTesting::click(view(), SCREEN); }, 11, {"掛金種別"}, {SMALL_ENTERPRISE, IDECO}},
        {[this] {
             FormTesting::click(view(), SCREEN);
             FormTesting::click(view(), IDECO);
             typeDateAndIssuer();
             // Overwrites the committed month with 13, which is out of range. This gives message
             // 17 on MONTH alone, because everything else is valid.
             view().setText(MONTH, "13");
         },
         17,
         {"証明日（月）"},
         {MONTH}},
        {[this] {
             FormTesting::click(view(), SCREEN);
             FormTesting::click(view(), SMALL_ENTERPRISE);
             typeDateAndIssuer();
             // Clearing the issuer after a valid date gives message 9 on ISSUER only.
             view().setText(ISSUER, "");
         },
         9,
         {"発行者"},
         {ISSUER}},
        {[this] { FormTesting::click(view(), CSV); }, 9, {"CSVファイルの選択"}, {CSV_PATH}},
        {[] {}, 9, {"電子的控除証明書等ファイルの選択"}, {PREVIEW_PATH}},
    };
    for (const Case& c : cases) {
        // The first marked id names the case in a failure trace.
        SCOPED_TRACE(c.marked.front());
        c.given();
        // Only the case that marks the preview path presses PREVIEW. Every other case presses
        // NEXT.
        expectFailedCheck(c.marked.front() == PREVIEW_PATH ? PREVIEW : NEXT, c.msgNo, c.params, c.marked);
        backToMain();
    }
}

TEST_F(ZqCA010KYOUSAI_KINViewTest, MethodClickKeepsOnlyTheMethodAndPreviewColours) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        int marked;
        bool stays;
    };
    // After a failure, clicking SCREEN behaves differently per case. The method-radio mark stays
    // and the preview-path mark stays. The premium-type mark (read on IDECO) goes, together with
    // the whole highlight.
    const Case cases[] = {
        {"method radios", [this] { FormTesting::click(view(), NEXT); }, SCREEN, true},
        {"premium types",
         [this] {
             FormTesting::click(view(), SCREEN);
             FormTesting::click(view(), NEXT);
         },
         IDECO, false},
        {"preview path", [this] { FormTesting::click(view(), PREVIEW); }, PREVIEW_PATH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fail();
        ASSERT_TRUE(view().hasErrorMark(c.marked));
        // SCREEN is clicked here as the method click, whatever the failure was.
        FormTesting::click(view(), SCREEN);
        EXPECT_EQ(view().hasErrorMark(c.marked), c.stays);
        // The highlight list is empty exactly when the mark was cleared, so a cleared mark cannot
        // leave a stale highlight behind.
        EXPECT_EQ(view().ErrorHighlight().empty(), !c.stays);
        // Called after each failure; its result is not checked here.
        boxesShown();
        backToMain();
    }
}

TEST_F(ZqCA010KYOUSAI_KINViewTest, TabGoesIntoTheEmptyMethodAndPremiumTypeGroups) {
    struct Case {
        const char* name;
        std::vector<int> clicked;
        int from;
        bool shift;
        int expected;
    };
    // Tab goes into a group that has no choice yet: to the method, then to the premium type. Once
    // a type is chosen, Tab lands on that chosen radio. With CSV chosen, nothing is left empty, so
    // Shift+Tab from NEXT follows the normal order to CSV_REF, and Tab from CLOSE wraps to the
    // chosen method.
    const Case cases[] = {
        {"close to method", {}, CLOSE, false, SCREEN},
        {"back from next to method", {}, NEXT, true, SCREEN},
        {"screen input to the premium type", {SCREEN}, SCREEN, false, SMALL_ENTERPRISE},
        {"back from the era to the premium type", {SCREEN}, ERA, true, SMALL_ENTERPRISE},
        {"type chosen: back from the era to it", {SCREEN, IDECO}, ERA, true, IDECO},
        {"type chosen: screen input to it", {SCREEN, IDECO}, SCREEN, false, IDECO},
        {"method chosen: back from next as the order gives", {CSV}, NEXT, true, CSV_REF},
        {"method chosen: close wraps to it", {CSV}, CLOSE, false, CSV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting before each case keeps the previous case's clicks from changing which groups
        // are empty.
        backToMain();
        for (int id : c.clicked) FormTesting::click(view(), id);
        // tabFrom is compared with an id, so it yields the control that has focus after the key
        // press.
        EXPECT_EQ(tabFrom(c.from, c.shift), c.expected);
    }
}

// This test uses no fixture: it builds a bare view and renders it once for each method.
TEST(ZqCA010KYOUSAI_KINViewPictures, EachMethod) {
    ZqCA010KYOUSAI_KINView view;
    main_test::RenderEachMethod(view, "ZqCA010KYOUSAI_KINView", SCREEN, CSV);
}

}  // namespace
