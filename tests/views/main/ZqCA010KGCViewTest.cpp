// The salary-slip main screen with the real controller: the tax year and the payer, "次へ" storing
// the run's common items and opening the slip input screen, what a failed check marks, the field
// limits, Return kept out of the address, and the preview check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "MainScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA010KGCView.h"
#include "views/shell/ShellTestSupport.h"

namespace {

namespace fs = std::filesystem;
using main_test::MainScreenTest;
using platform::FormTesting;

// Control ids of the salary-slip main screen (screen 2434 in the asserts below), plus SLIP_INPUT,
// the screen that "次へ" opens.
enum Id {
    ERA = 2648,
    YEAR = 2649,
    ADDRESS = 2652,
    NAME = 2662,
    PHONE1 = 2655,
    PHONE2 = 2657,
    PHONE3 = 2659,
    NEXT = 2664,
    PREVIEW_PATH = 2660,
    PREVIEW_REF = 2666,
    PREVIEW = 2665,
    CLOSE = 2663,
    SLIP_INPUT = 2435,
};

// The fields a start or a return must show enabled; every one but ERA must also be empty.
const std::vector<int> kFields = {ERA, YEAR, ADDRESS, NAME, PHONE1, PHONE2, PHONE3, PREVIEW_PATH};

// Texts and stored items come back as CP932; this turns them into UTF-8 so they can be compared
// with the literals.
std::string u8(const std::string& cp932) {
    return platform::Cp932::toUtf8(cp932);
}

// Types over the payer fields a payer that passes the check, for the tax year `eraIndex` (0 令和, 1 平成)
// `year`.
void typePayer(ZqCA010KGCView& view, int eraIndex, const std::string& year) {
    // Clears the text fields first so leftovers of an earlier round cannot pass the check; ERA is
    // then chosen, and PREVIEW_PATH is left to the caller.
    for (int id : {YEAR, ADDRESS, NAME, PHONE1, PHONE2, PHONE3}) view.setText(id, "");
    FormTesting::choose(view, ERA, eraIndex);
    FormTesting::commitText(view, YEAR, year);
    FormTesting::commitText(view, ADDRESS, "東京都千代田区１－１");
    FormTesting::commitText(view, NAME, "株式会社サンプル商事");
    FormTesting::commitText(view, PHONE1, "03");
    FormTesting::commitText(view, PHONE2, "1234");
    FormTesting::commitText(view, PHONE3, "5678");
}

class ZqCA010KGCViewTest : public MainScreenTest {
  protected:
    // Mode 3 starts the program on this screen.
    ZqCA010KGCViewTest() : MainScreenTest(3) {}
    ZqCA010KGCView& view() const { return static_cast<ZqCA010KGCView&>(mainScreen()); }
    // Switches to view 141, not to mainScreen's id as the fixture's own backToMain does.
    void backToMain() {
        vc().ResetViews();
        vc().SwitchView(141, 0, -1);
    }
    // Reads the controller's common items afresh on each call, so a check sees what the last "次へ"
    // stored.
    DataKeyMap common() {
        DataKeyMap items;
        ctrl().getCommonData(items);
        return items;
    }
};

TEST_F(ZqCA010KGCViewTest, StartsAndReturnsWithReiwaSelectedEmptyFieldsAndTheFocusOnTheEra) {
    // Two rounds: the second shows that backToMain resets the era, the texts and the focus after
    // round one changed them.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ZqCA010KGCView& v = view();
        ASSERT_EQ(activeScreen(), 2434);
        EXPECT_EQ(vc().GetActiveView()->window()->windowTitle().toStdString(), "Sorvanta - メイン：SD00A010");
        auto* era = v.controlAs<ZqCEraComboBox>(ERA);
        ASSERT_EQ(era->count(), 2);
        EXPECT_EQ(u8(v.itemText(ERA, 0)), "令和");
        EXPECT_EQ(u8(v.itemText(ERA, 1)), "平成");
        // 5 is also the era number that the next-button test expects to be stored for index 0.
        EXPECT_EQ(era->GetSelectedEra(), 5);
        for (int id : kFields) {
            EXPECT_TRUE(v.isShown(id) && v.isEnabled(id)) << id;
            if (id != ERA) {
                EXPECT_EQ(v.text(id), "") << id;
            }
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == ERA; }, 2000));
        // A user's choice and texts, then back to the start.
        typePayer(v, 1, "30");
        v.setText(PREVIEW_PATH, "a.xml");
        backToMain();
    }
}

TEST_F(ZqCA010KGCViewTest, FieldsTakeNoMoreThanTheirLimits) {
    struct Case {
        int id;
        std::string typed;
        std::size_t bytes;
    };
    // Sizes are in CP932 bytes: NAME's 35 kana are 70 bytes, cut to 60, which is 30 characters;
    // ADDRESS's 250 ASCII letters are cut to 200.
    const Case cases[] = {
        {YEAR, "123", 2},
        {PHONE1, "12345678", 6},
        {PHONE2, "123456", 4},
        {PHONE3, "123456", 4},
        {NAME, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも", 60},
        {ADDRESS, std::string(250, 'a'), 200},
    };
    ZqCA010KGCView& v = view();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FormTesting::commitText(v, c.id, c.typed);
        EXPECT_EQ(v.text(c.id).size(), c.bytes);
    }
}

TEST_F(ZqCA010KGCViewTest, NextStoresTheCommonItemsAndOpensTheSlipInputForANewSlip) {
    struct Case {
        int eraIndex;
        const char* year;
        const char* eraNumber;
    };
    // Each case pairs an era index with the era number stored in item 748: index 0 gives "5" and
    // index 1 gives "4". Reiwa 1 is the lowest Reiwa year, since Reiwa 0 is refused in the
    // failed-check test.
    const Case cases[] = {{0, "6", "5"}, {1, "30", "4"}, {0, "1", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        ZqCA010KGCView& v = view();
        typePayer(v, c.eraIndex, c.year);
        v.setText(PREVIEW_PATH, "a.xml");
        FormTesting::click(v, NEXT);
        EXPECT_TRUE(boxesShown().empty());
        ASSERT_EQ(activeScreen(), SLIP_INPUT);
        auto* slip = static_cast<shell_testing::StubView*>(vc().GetView(SLIP_INPUT));
        // The stub records every init; the last one must have been -1, the new-slip case.
        ASSERT_FALSE(slip->initViews.empty());
        EXPECT_EQ(slip->initViews.back(), -1);
        EXPECT_EQ(slip->GetFromView(), 2434);
        DataKeyMap items = common();
        EXPECT_EQ(items[1], "KGC");
        EXPECT_EQ(items[2], "0");
        EXPECT_EQ(items[3], "0");
        EXPECT_EQ(items[748], c.eraNumber);
        EXPECT_EQ(items[749], c.year);
        EXPECT_EQ(u8(items[750]), "東京都千代田区１－１");
        EXPECT_EQ(u8(items[751]), "株式会社サンプル商事");
        // Item 10 must repeat the payer name held in item 751.
        EXPECT_EQ(items[10], items[751]);
        EXPECT_EQ(items[752] + "-" + items[753] + "-" + items[754], "03-1234-5678");
        // Item 9 must not be written at all by this screen.
        EXPECT_EQ(items.count(9), 0u);
        EXPECT_EQ(vc().GetFileUnit(), 0);
        EXPECT_EQ(vc().GetKind(), -1);
        // Returns before the next case so that each case starts on the main screen.
        backToMain();
        ASSERT_EQ(activeScreen(), 2434);
    }
}

TEST_F(ZqCA010KGCViewTest, FailedCheckShowsTheBoxFocusesAndColoursTheFieldAndStoresNothing) {
    struct Case {
        const char* name;
        std::function<void(ZqCA010KGCView&)> given;
        int msgNo;
        std::vector<std::string> params;
        int marked;
    };
    // Heisei 27 and Reiwa 0 are typed but refused with message 17; empty fields give message 9.
    // Each marks just the one field.
    const Case cases[] = {
        {"no year", [](ZqCA010KGCView& v) { typePayer(v, 0, ""); }, 9, {"年分（年）"}, YEAR},
        {"Heisei before slips", [](ZqCA010KGCView& v) { typePayer(v, 1, "27"); }, 17, {"年分（年）"}, YEAR},
        {"Reiwa zero", [](ZqCA010KGCView& v) { typePayer(v, 0, "0"); }, 17, {"年分（年）"}, YEAR},
        {"no address",
         [](ZqCA010KGCView& v) {
             typePayer(v, 0, "6");
             v.setText(ADDRESS, "");
         },
         9,
         {"住所（居所）又は所在地"},
         ADDRESS},
        {"no name",
         [](ZqCA010KGCView& v) {
             typePayer(v, 0, "6");
             v.setText(NAME, "");
         },
         9,
         {"氏名又は名称"},
         NAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Activated on each round so the focus wait below can succeed after the previous round's
        // screen switch.
        vc().GetActiveView()->window()->activateWindow();
        ZqCA010KGCView& v = view();
        c.given(v);
        FormTesting::click(v, NEXT);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(c.msgNo, c.params));
        EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
        EXPECT_EQ(boxes[0].style, ZqCMsgDic::GetMsgStyle(c.msgNo));
        EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{c.marked});
        EXPECT_TRUE(v.hasErrorMark(c.marked));
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == c.marked; }, 2000));
        EXPECT_EQ(activeScreen(), 2434);
        EXPECT_EQ(vc().GetFileUnit(), -1);
        DataKeyMap items = common();
        EXPECT_TRUE(items.empty() || items[1].empty());
        // Put right, the next "次へ" passes and takes the colour away.
        typePayer(v, 0, "6");
        FormTesting::click(v, NEXT);
        EXPECT_TRUE(boxesShown().empty());
        EXPECT_FALSE(v.hasErrorMark(c.marked));
        EXPECT_TRUE(v.ErrorHighlight().empty());
        backToMain();
    }
}

TEST_F(ZqCA010KGCViewTest, ReturnAndEnterInTheAddressAddNoLineAndPressNothing) {
    ZqCA010KGCView& v = view();
    vc().GetActiveView()->window()->activateWindow();
    typePayer(v, 0, "6");
    v.setFocusTo(ADDRESS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == ADDRESS; }, 2000));
    // Neither key may change the address text or move the focus; the absence of boxes and of a
    // screen change afterwards shows that neither pressed a button.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        FormTesting::key(v, key);
        EXPECT_EQ(u8(v.text(ADDRESS)), "東京都千代田区１－１");
        EXPECT_EQ(v.focusedId(), ADDRESS);
    }
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(activeScreen(), 2434);
}

TEST_F(ZqCA010KGCViewTest, TextFieldsAskForHiraganaAndNumberFieldsSwitchTheInputMethodOff) {
    struct Case {
        int from, reached, scope;
    };
    // The scope is read on the control reached, so the YEAR row checks ADDRESS and the NAME row
    // checks PHONE1.
    const Case cases[] = {
        {ERA, YEAR, platform::IS_ONECHAR},      {YEAR, ADDRESS, platform::IS_HIRAGANA},
        {ADDRESS, NAME, platform::IS_HIRAGANA}, {NAME, PHONE1, platform::IS_ONECHAR},
        {PHONE1, PHONE2, platform::IS_ONECHAR}, {PHONE2, PHONE3, platform::IS_ONECHAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        ASSERT_EQ(tabFrom(c.from, false), c.reached);
        EXPECT_EQ(platform::InputModes::inputScope(view().control(c.reached)), c.scope);
    }
}

TEST_F(ZqCA010KGCViewTest, PreviewChecksThePathAloneAndMarksIt) {
    struct Case {
        std::string path;
        int msgNo;
        std::vector<std::string> params;
    };
    // An empty path gives message 9, and a path to a file never written gives message 32; in both
    // cases only PREVIEW_PATH is marked.
    const Case cases[] = {
        {"", 9, {"電子的控除証明書等ファイルの選択"}},
        {(m_temp.path() / "missing.xml").string(), 32, {}},
    };
    ZqCA010KGCView& v = view();
    vc().GetActiveView()->window()->activateWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        v.setText(PREVIEW_PATH, c.path);
        // Focus is moved away first, so the wait below shows that the check itself moved it back
        // to PREVIEW_PATH.
        v.setFocusTo(ERA);
        FormTesting::click(v, PREVIEW);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(c.msgNo, c.params));
        EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{PREVIEW_PATH});
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == PREVIEW_PATH; }, 2000));
    }
}

// The screen on its own, for anyone to look at.
TEST(ZqCA010KGCViewPictures, Start) {
    // Built without the app or controller, so the picture shows only what OnInitialUpdate sets up.
    ZqCA010KGCView view;
    view.OnInitialUpdate();
    view.setAttribute(Qt::WA_DontShowOnScreen, true);
    view.show();
    // Once more after the layout has settled, so that no scroll bar takes room from the content.
    view.resize(view.sizeHint());
    QApplication::processEvents();
    view.resize(view.sizeHint());
    shell_test::RenderScreen(view, "ZqCA010KGCView.png");
}

}  // namespace
