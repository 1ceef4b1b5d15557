// The loan-balance main screen with the real controller: what the method enables, where "次へ"
// leads and what it stores, what a failed check marks and what a method click clears, the Tab rules.
#include <gtest/gtest.h>

#include <QTest>

#include "MainScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FileDialogs.h"
#include "platform/FormTesting.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA010YEBLNCView.h"
#include "views/shell/ShellTestSupport.h"

namespace {

namespace fs = std::filesystem;
using main_test::MainScreenTest;
using platform::FormTesting;

// Drives the loan-balance main screen through the MainScreenTest fixture and the real controller,
// reaching every control by the numeric ids enumerated here. Each test acts the way a user would,
// with FormTesting clicks and committed texts, then reads back enabled states, texts, error marks,
// the message boxes shown and the common data the controller stored. Loop tests call the fixture's
// backToMain between cases so that each case starts from the empty screen that expectStartState
// describes.
enum Id {
    SCREEN = 2300,
    CSV = 2301,
    ADDRESS = 2307,
    NAME = 2309,
    LICENCE = 2311,
    CSV_PATH = 2314,
    CSV_REF = 2315,
    NEXT = 2316,
    PREVIEW_PATH = 2317,
    PREVIEW_REF = 2318,
    PREVIEW = 2319,
    CLOSE = 2320,
};

class ZqCA010YEBLNCViewTest : public MainScreenTest {
  protected:
    ZqCA010YEBLNCViewTest() : MainScreenTest(2) {}
    // The static_cast is unchecked, so it holds only while the fixture's main screen is this view
    // type.
    ZqCA010YEBLNCView& view() const { return static_cast<ZqCA010YEBLNCView&>(mainScreen()); }
    // Callers click SCREEN first, which is what enables these fields; the failed-check cases clear
    // just the licence after this, so the address and name typed here pass the check.
    void typeCreditor() {
        FormTesting::commitText(view(), ADDRESS, "東京都千代田区大手町１－１");
        FormTesting::commitText(view(), NAME, "大手町銀行");
        FormTesting::commitText(view(), LICENCE, "0123456789");
    }
    // Screen 162 is the start screen, and a radio value of -1 means no method is chosen; the same
    // state is expected both when the test starts and after every backToMain.
    void expectStartState() {
        ZqCA010YEBLNCView& v = view();
        EXPECT_EQ(activeScreen(), 162);
        EXPECT_EQ(v.radioValue(SCREEN), -1);
        for (int id : {SCREEN, CSV, CSV_REF, NEXT, PREVIEW_PATH, PREVIEW_REF, PREVIEW, CLOSE})
            EXPECT_TRUE(v.isEnabled(id)) << id;
        for (int id : {ADDRESS, NAME, LICENCE, CSV_PATH}) {
            EXPECT_FALSE(v.isEnabled(id)) << id;
            EXPECT_EQ(v.text(id), "") << id;
        }
        // The preview path is enabled and so is not in the loop above, yet it must also start
        // empty.
        EXPECT_EQ(v.text(PREVIEW_PATH), "");
    }
};

TEST_F(ZqCA010YEBLNCViewTest, StartsWithNothingChosenAndTheCsvButtonAlreadyEnabled) {
    expectStartState();
    ZqCA010YEBLNCView& v = view();
    for (int id : {SCREEN, CSV, ADDRESS, NAME, LICENCE, CSV_PATH, CSV_REF, PREVIEW_PATH})
        EXPECT_TRUE(v.isShown(id));
    // The limits are character counts for the address, name and licence fields.
    EXPECT_EQ(v.limit(ADDRESS), 200);
    EXPECT_EQ(v.limit(NAME), 60);
    EXPECT_EQ(v.limit(LICENCE), 30);
    EXPECT_EQ(vc().GetActiveView()->window()->windowTitle().toStdString(), "Sorvanta - メイン：SD00A010");
    vc().GetActiveView()->window()->activateWindow();
    // Focus arrives only after the window is activated and events are processed, so the check
    // waits up to 2000 ms rather than reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == SCREEN; }, 2000));

    // A file chosen before the method fills the disabled path; CSV input keeps it and enables it.
    const fs::path csv = writeCsv("loan.csv", "x\r\n");
    // The scripted dialog hands back this path on the next file dialog, so the "参照" click picks
    // the file without a user.
    platform::FileDialogScript::start({csv});
    FormTesting::click(v, CSV_REF);
    EXPECT_EQ(v.text(CSV_PATH), csv.string());
    FormTesting::click(v, CSV);
    EXPECT_TRUE(v.isEnabled(CSV_PATH));
    EXPECT_EQ(v.text(CSV_PATH), csv.string());

    // Back from anywhere: empty again, and the run's data cleared.
    FormTesting::click(v, SCREEN);
    typeCreditor();
    v.setText(PREVIEW_PATH, "x.xml");
    // The creditor texts, the preview path and the chosen method are all set here, so the
    // start-state check below proves that every one of them is cleared.
    backToMain();
    expectStartState();
}

TEST_F(ZqCA010YEBLNCViewTest, MethodEnablesEitherTheCreditorOrTheCsvFile) {
    struct Case {
        int method;
        std::vector<int> enabled, disabled;
    };
    // The third case goes back to SCREEN to show that switching methods is reversible and that the
    // fields come back enabled.
    const Case cases[] = {
        {SCREEN, {ADDRESS, NAME, LICENCE, SCREEN, CSV, PREVIEW_PATH}, {CSV_PATH, CSV_REF}},
        {CSV, {CSV_PATH, CSV_REF, SCREEN, CSV, PREVIEW_PATH}, {ADDRESS, NAME, LICENCE}},
        {SCREEN, {ADDRESS, NAME, LICENCE}, {CSV_PATH, CSV_REF}},
    };
    ZqCA010YEBLNCView& v = view();
    FormTesting::click(v, SCREEN);
    // The name is typed only once, before the loop, so the check inside the loop shows that it
    // survives the CSV method disabling the field.
    FormTesting::commitText(v, NAME, "銀行");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        FormTesting::click(v, c.method);
        for (int id : c.enabled) EXPECT_TRUE(v.isEnabled(id)) << id;
        for (int id : c.disabled) EXPECT_FALSE(v.isEnabled(id)) << id;
        EXPECT_EQ(shell_test::U8(v.text(NAME)), "銀行");  // texts stay in disabled fields
    }
}

TEST_F(ZqCA010YEBLNCViewTest, NextWithScreenInputStoresTheCreditorAndOpensTheCreationList) {
    ZqCA010YEBLNCView& v = view();
    FormTesting::click(v, SCREEN);
    typeCreditor();
    // setText writes the disabled CSV path directly, and item 8 below shows that disabled fields
    // are stored with whatever they hold.
    v.setText(CSV_PATH, "left.csv");
    FormTesting::click(v, NEXT);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 154);
    // The creation list is a stub view that records each init call; -1 is the last value it
    // received.
    auto* list = static_cast<shell_testing::StubView*>(vc().GetView(154));
    ASSERT_FALSE(list->initViews.empty());
    EXPECT_EQ(list->initViews.back(), -1);
    DataKeyMap common;
    ctrl().getCommonData(common);
    EXPECT_EQ(common[1], "001");
    EXPECT_EQ(common[2], "0");
    EXPECT_EQ(common[3], "1");
    EXPECT_EQ(shell_test::U8(common[34]), "東京都千代田区大手町１－１");
    EXPECT_EQ(shell_test::U8(common[35]), "大手町銀行");
    EXPECT_EQ(common[36], "0123456789");
    EXPECT_EQ(common[8], "left.csv");  // disabled fields give what they hold
    // Item 9 is present in the map even though no field on this screen feeds it.
    EXPECT_EQ(common.count(9), 1u);
    // Unlike on the trade-report screen, the file unit is 1 after "次へ", while the kind stays at
    // -1.
    EXPECT_EQ(vc().GetFileUnit(), 1);
    EXPECT_EQ(vc().GetKind(), -1);
}

TEST_F(ZqCA010YEBLNCViewTest, FailedCheckShowsTheBoxFocusesAndColoursTheRow) {
    struct Case {
        std::function<void(ZqCA010YEBLNCView&)> given;
        int msgNo;
        std::vector<std::string> params;
        std::vector<int> marked;
    };
    // The first case chooses no method, so message 11 marks both radios; the next three cases each
    // leave exactly one required value empty.
    const Case cases[] = {
        {[](ZqCA010YEBLNCView&) {}, 11, {"作成方法"}, {SCREEN, CSV}},
        {[](ZqCA010YEBLNCView& v) { FormTesting::click(v, SCREEN); },
         9,
         {"住宅借入金等に係る債権者等の所在地"},
         {ADDRESS}},
        {[this](ZqCA010YEBLNCView& v) {
             FormTesting::click(v, SCREEN);
             typeCreditor();
             v.setText(LICENCE, "");
         },
         9,
         {"住宅借入金等に係る債権者等の事業免許番号等"},
         {LICENCE}},
        {[](ZqCA010YEBLNCView& v) { FormTesting::click(v, CSV); }, 9, {"CSVファイルの選択"}, {CSV_PATH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked.front());
        c.given(view());
        expectFailedCheck(NEXT, c.msgNo, c.params, c.marked);
        // Resetting after each case means the next case's given step starts with no method and
        // empty fields.
        backToMain();
    }
}

TEST_F(ZqCA010YEBLNCViewTest, MethodClickClearsASingleFieldsColourOnly) {
    struct Case {
        const char* name;
        std::function<void(ZqCA010YEBLNCView&)> fail;
        int marked;
        bool stays;
    };
    // stays tells whether the mark outlives a CSV click: the radio pair and the preview path keep
    // their marks, and only a single creditor field loses its mark.
    const Case cases[] = {
        {"method radios", [](ZqCA010YEBLNCView& v) { FormTesting::click(v, NEXT); }, SCREEN, true},
        {"creditor field",
         [](ZqCA010YEBLNCView& v) {
             FormTesting::click(v, SCREEN);
             FormTesting::click(v, NEXT);
         },
         ADDRESS, false},
        {"preview path", [](ZqCA010YEBLNCView& v) { FormTesting::click(v, PREVIEW); }, PREVIEW_PATH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZqCA010YEBLNCView& v = view();
        c.fail(v);
        ASSERT_TRUE(v.hasErrorMark(c.marked));
        FormTesting::click(v, CSV);
        EXPECT_EQ(v.hasErrorMark(c.marked), c.stays);
        // The highlight list is empty exactly when the one marked field was cleared.
        EXPECT_EQ(v.ErrorHighlight().empty(), !c.stays);
        // The boxes shown by the failed click are fetched here and not checked.
        boxesShown();
        backToMain();
    }
}

TEST_F(ZqCA010YEBLNCViewTest, PreviewChecksThePathAlone) {
    ZqCA010YEBLNCView& v = view();
    vc().GetActiveView()->window()->activateWindow();
    // No method is chosen, so the failure on this missing file comes from the preview path check
    // alone.
    v.setText(PREVIEW_PATH, (m_temp.path() / "missing.xml").string());
    FormTesting::click(v, PREVIEW);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(32));
    EXPECT_TRUE(v.hasErrorMark(PREVIEW_PATH));
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == PREVIEW_PATH; }, 2000));
}

TEST_F(ZqCA010YEBLNCViewTest, TabGoesToTheMethodWhileNoneIsChosen) {
    struct Case {
        const char* name;
        int method;  // clicked first; 0 none
        int from;
        bool shift;
        int expected;
    };
    const Case cases[] = {
        {"close to method", 0, CLOSE, false, SCREEN},
        {"back from next to method", 0, NEXT, true, SCREEN},
        {"chosen: back from next as the order gives", CSV, NEXT, true, CSV_REF},
        {"chosen: close wraps to the first stop", CSV, CLOSE, false, CSV},
        {"other keys as the order gives", 0, PREVIEW_PATH, false, PREVIEW_REF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the reset screen; a method of 0 means nothing is clicked before
        // the Tab.
        backToMain();
        if (c.method) FormTesting::click(view(), c.method);
        EXPECT_EQ(tabFrom(c.from, c.shift), c.expected);
    }
}

TEST(ZqCA010YEBLNCViewPictures, EachMethod) {
    ZqCA010YEBLNCView view;
    // The view is built on its own, without controllers, and drawn once for each of the two method
    // radios.
    main_test::RenderEachMethod(view, "ZqCA010YEBLNCView", SCREEN, CSV);
}

}  // namespace
