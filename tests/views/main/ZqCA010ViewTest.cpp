// The insurance and donation main screen on its own and with the real controller: what each kind and
// method shows, where "次へ" leads, what a failed check marks, the Tab rules and the preview checks.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "MainScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/Dialog.h"
#include "platform/FormTesting.h"
#include "support/UnheldPathCharacters.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA010View.h"
#include "views/shell/PastedNumbers.h"
#include "views/shell/ShellTestSupport.h"

namespace {

namespace fs = std::filesystem;
using main_test::MainScreenTest;
using platform::FormTesting;

// Control ids on this screen. LIFE, EARTHQUAKE, RECEIPT and DONATION are the kind radios and
// UNIT_EACH and UNIT_CONTRACTOR the unit radios. Donation's date uses ERA with ERA_YEAR, ERA_MONTH
// and ERA_DAY; the other kinds use YEAR, MONTH and DAY.
enum Id {
    LIFE = 1000,
    EARTHQUAKE = 1001,
    RECEIPT = 1005,
    DONATION = 1022,
    SCREEN = 1006,
    CSV = 1011,
    UNIT_EACH = 1014,
    UNIT_CONTRACTOR = 1015,
    NAME = 1002,
    NAME_LABEL = 1023,
    CORP_LABEL = 1024,
    CORP1 = 1018,
    DATE_LABEL = 1025,
    YEAR = 1004,
    MONTH = 1007,
    DAY = 1008,
    ERA = 2643,
    ERA_YEAR = 1035,
    ERA_MONTH = 1037,
    ERA_DAY = 1039,
    CSV_PATH = 1009,
    CSV_REF = 1010,
    UNIT_NOTE = 1034,
    NEXT = 1012,
    PREVIEW_PATH = 1016,
    PREVIEW = 1017,
    CLOSE = 1019,
};

// view.text returns CP932 here. This converts it to UTF-8 so it can be compared with the UTF-8
// literals in the cases.
std::string u8(const std::string& cp932) {
    return platform::Cp932::toUtf8(cp932);
}

// Types a valid issuer for the kind, as far as the kind shows fields for it.
void typeIssuer(ZqCA010View& view, int kindRadio) {
    // RECEIPT returns at once: that kind hides the name, the corporate number and the date (see
    // the kind cases).
    if (kindRadio == RECEIPT) return;
    FormTesting::commitText(view, NAME, "生命保険株式会社");
    FormTesting::commitText(view, CORP1, "9");
    // Ids 1003, 1020 and 1021 get "0000". They sit in the number-field list with CORP1 in the
    // paste test.
    for (int id : {1003, 1020, 1021}) FormTesting::commitText(view, id, "0000");
    // Donation fills the era date with a two-digit year ("06/01/15"). The other kinds fill a
    // four-digit western date ("2024/1/31").
    if (kindRadio == DONATION) {
        FormTesting::commitText(view, ERA_YEAR, "06");
        FormTesting::commitText(view, ERA_MONTH, "01");
        FormTesting::commitText(view, ERA_DAY, "15");
    } else {
        FormTesting::commitText(view, YEAR, "2024");
        FormTesting::commitText(view, MONTH, "1");
        FormTesting::commitText(view, DAY, "31");
    }
}

class ZqCA010ViewTest : public MainScreenTest {
  protected:
    void backToMain() {
        vc().ResetViews();
        vc().SwitchView(141, 0, -1);
    }
};

TEST_F(ZqCA010ViewTest, StartsWithTheKindsAndThePreviewOnly) {
    ZqCA010View& view = mainView();
    // At the start, only the kind radios, NEXT, the preview path, PREVIEW and CLOSE are shown. The
    // method, issuer, CSV and unit sections are hidden, and CSV_REF is also disabled.
    for (int id : {LIFE, EARTHQUAKE, RECEIPT, DONATION, NEXT, PREVIEW_PATH, PREVIEW, CLOSE})
        EXPECT_TRUE(view.isShown(id)) << id;
    for (int id : {SCREEN, CSV, NAME, NAME_LABEL, CORP1, YEAR, ERA, CSV_PATH, CSV_REF, UNIT_EACH, UNIT_NOTE})
        EXPECT_FALSE(view.isShown(id)) << id;
    EXPECT_EQ(view.radioValue(LIFE), -1);
    EXPECT_FALSE(view.isEnabled(CSV_REF));
    EXPECT_EQ(activeScreen(), 141);
    EXPECT_EQ(vc().GetActiveView()->window()->windowTitle().toStdString(), "Sorvanta - メイン：SD00A010");
}

TEST_F(ZqCA010ViewTest, KindAndMethodDecideWhatShowsAndWhatTakesInput) {
    struct Case {
        int kind, method;  // method 0: none chosen
        std::vector<int> shownEnabled, shownDisabled, hidden;
        const char* nameCaption;
        const char* dateCaption;
        const char* unitCaption;
        int nameLimit;
    };
    // The cases run in order on one screen. RECEIPT keeps EARTHQUAKE's "損害保険会社等の名称" caption
    // because its name label is hidden and not rewritten. DONATION switches both captions and cuts
    // the name limit from 60 to 40.
    const Case cases[] = {
        {LIFE,
         0,
         {},
         {NAME, CORP1, YEAR, DATE_LABEL, NAME_LABEL},
         {ERA, UNIT_EACH},
         "生命保険会社等の名称",
         "証明日",
         "契約ごとに１つの交付用ファイルを出力する。",
         60},
        {EARTHQUAKE,
         SCREEN,
         {NAME, CORP1, YEAR, DAY, DATE_LABEL, UNIT_EACH, UNIT_NOTE},
         {CSV_PATH, CSV_REF},
         {ERA},
         "損害保険会社等の名称",
         "証明日",
         "契約ごとに１つの交付用ファイルを出力する。",
         60},
        {RECEIPT,
         SCREEN,
         {UNIT_EACH, UNIT_CONTRACTOR},
         {},
         {NAME, NAME_LABEL, CORP_LABEL, CORP1, YEAR, ERA, DATE_LABEL},
         "損害保険会社等の名称",
         "証明日",
         "寄附ごとに１つの交付用ファイルを出力する。",
         60},
        {DONATION,
         CSV,
         {CSV_PATH, CSV_REF},
         {ERA, ERA_YEAR, DATE_LABEL, NAME, CORP1},
         {YEAR, UNIT_EACH, UNIT_NOTE},
         "証明書発行者名",
         "証明書発行日",
         "寄附ごとに１つの交付用ファイルを出力する。",
         40},
        {DONATION,
         SCREEN,
         {ERA, ERA_YEAR, ERA_DAY, DATE_LABEL, NAME},
         {CSV_PATH},
         {YEAR, UNIT_EACH},
         "証明書発行者名",
         "証明書発行日",
         "寄附ごとに１つの交付用ファイルを出力する。",
         40},
    };
    // One run through the cases, as a user who changes her mind: the rules hold in any order.
    ZqCA010View& view = mainView();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.method);
        // choose is the fixture's helper for clicking a kind and a method; a method of 0 leaves
        // the method unchosen, per the Case comment.
        choose(c.kind, c.method);
        for (int id : c.shownEnabled) EXPECT_TRUE(view.isShown(id) && view.isEnabled(id)) << id;
        for (int id : c.shownDisabled) EXPECT_TRUE(view.isShown(id) && !view.isEnabled(id)) << id;
        for (int id : c.hidden) EXPECT_FALSE(view.isShown(id)) << id;
        EXPECT_EQ(u8(view.text(NAME_LABEL)), c.nameCaption);
        EXPECT_EQ(u8(view.text(DATE_LABEL)), c.dateCaption);
        EXPECT_EQ(u8(view.text(UNIT_EACH)), c.unitCaption);
        EXPECT_EQ(view.limit(NAME), c.nameLimit);
    }
}

TEST_F(ZqCA010ViewTest, ShorterNameLimitKeepsTypedTextAndEraComboHoldsReiwaAlone) {
    ZqCA010View& view = mainView();
    choose(LIFE, SCREEN);
    const std::string name(30, 'a');
    // 50 characters are committed while the limit is 60. Shrinking the limit to 40 for DONATION
    // keeps them, and committing "b" leaves the 50 characters unchanged.
    FormTesting::commitText(view, NAME, std::string(50, 'a'));
    EXPECT_EQ(view.text(NAME).size(), 50u);
    choose(DONATION, 0);
    EXPECT_EQ(view.text(NAME).size(), 50u);
    FormTesting::commitText(view, NAME, "b");
    EXPECT_EQ(view.text(NAME).size(), 50u);  // the 40-byte limit takes no more
    // Texts typed stay while their fields are hidden.
    FormTesting::commitText(view, CORP1, "9");
    // RECEIPT hides CORP1. Coming back to LIFE shows the "9" typed before.
    choose(RECEIPT, 0);
    choose(LIFE, 0);
    EXPECT_EQ(view.text(CORP1), "9");
    auto* era = view.controlAs<ZqCEraComboBox>(ERA);
    // Only one era is offered here, and its selected era value is 5.
    ASSERT_EQ(era->count(), 1);
    EXPECT_EQ(era->GetSelectedEra(), 5);
}

TEST_F(ZqCA010ViewTest, NextStoresTheCommonItemsAndOpensTheInputScreenOfTheKind) {
    struct Case {
        int kind, unit;  // unit 0: none chosen
        int target;
        const char* item1;
        const char* item3;
        int fileUnit;
    };
    // The target screen depends on kind and unit. Each-contract goes to 149 for LIFE, 138 for
    // EARTHQUAKE and 151 for RECEIPT. Any contractor unit, and DONATION with no unit, go to 154
    // with item 3 "1". DONATION is the only case with file unit -1.
    const Case cases[] = {
        {LIFE, UNIT_EACH, 149, "0", "0", 0},       {EARTHQUAKE, UNIT_EACH, 138, "1", "0", 0},
        {RECEIPT, UNIT_EACH, 151, "2", "0", 0},    {RECEIPT, UNIT_CONTRACTOR, 154, "2", "1", 1},
        {LIFE, UNIT_CONTRACTOR, 154, "0", "1", 1}, {DONATION, 0, 154, "3", "1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ZqCA010View& view = mainView();
        choose(c.kind, SCREEN);
        if (c.unit) FormTesting::click(view, c.unit);
        typeIssuer(view, c.kind);
        FormTesting::click(view, NEXT);
        EXPECT_TRUE(boxesShown().empty());
        ASSERT_EQ(activeScreen(), c.target);
        auto* stub = static_cast<shell_testing::StubView*>(vc().GetView(c.target));
        ASSERT_FALSE(stub->initViews.empty());
        EXPECT_EQ(stub->initViews.back(), -1);
        // Input screens learn where they came from; the creation list does not.
        if (c.target != 154) {
            EXPECT_EQ(stub->GetFromView(), 141);
        }
        DataKeyMap common;
        ctrl().getCommonData(common);
        EXPECT_EQ(common[1], c.item1);
        EXPECT_EQ(common[2], "0");
        EXPECT_EQ(common[3], c.item3);
        EXPECT_EQ(common[14], "5");
        EXPECT_EQ(common.count(9), 1u);
        // The kind the controller reports equals item 1 read as a number, for example "3" for
        // DONATION.
        EXPECT_EQ(vc().GetKind(), std::stoi(c.item1));
        EXPECT_EQ(vc().GetFileUnit(), c.fileUnit);
        backToMain();
        ASSERT_EQ(activeScreen(), 141);
        DataKeyMap cleared;
        ctrl().getCommonData(cleared);
        // After the reset the map is either empty or holds an empty item 1. Either way, nothing
        // from the previous case survives.
        EXPECT_TRUE(cleared.empty() || cleared[1].empty());
    }
}

TEST_F(ZqCA010ViewTest, ALetterPastedIntoAnyNumberFieldIsRefusedByTheCheckOnThatField) {
    for (int kind : {LIFE, DONATION}) {
        SCOPED_TRACE(kind);
        ZqCA010View& view = mainView();
        choose(kind, SCREEN);
        // UNIT_CONTRACTOR is clicked so that the unit check passes and only a number field can
        // fail.
        FormTesting::click(view, UNIT_CONTRACTOR);
        typeIssuer(view, kind);
        const std::vector<int> numbers = {CORP1, 1003, 1020,     1021,      YEAR,
                                          MONTH, DAY,  ERA_YEAR, ERA_MONTH, ERA_DAY};
        int tried = 0;
        pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
            view, numbers, [&] { FormTesting::click(view, NEXT); }, tried);
        // tried counts the fields attempted and must be above zero. The screen stays 141 because
        // every pasted letter is refused.
        EXPECT_GT(tried, 0);
        EXPECT_EQ(activeScreen(), 141);
        backToMain();
    }
}

TEST_F(ZqCA010ViewTest, FailedCheckShowsTheBoxFocusesAndColoursTheWholeRow) {
    struct Case {
        std::function<void(ZqCA010View&)> given;
        int msgNo;
        std::vector<std::string> params;
        std::vector<int> marked;
    };
    // With nothing chosen, message 11 names the kind and marks all four kind radios. A chosen kind
    // with no method marks both method radios. A missing name, or an empty era month for DONATION,
    // marks that one field with message 9.
    const Case cases[] = {
        {[](ZqCA010View&) {},
         11,
         {"作成する電子的控除証明書等の種類"},
         {LIFE, EARTHQUAKE, RECEIPT, DONATION}},
        {[this](ZqCA010View&) { choose(LIFE, 0); }, 11, {"作成方法"}, {SCREEN, CSV}},
        {[this](ZqCA010View& v) {
             choose(LIFE, SCREEN);
             FormTesting::click(v, UNIT_EACH);
         },
         9,
         {"生命保険会社等の名称"},
         {NAME}},
        {[this](ZqCA010View& v) {
             choose(DONATION, SCREEN);
             typeIssuer(v, DONATION);
             v.setText(ERA_MONTH, "");
         },
         9,
         {"証明書発行年月日（月）"},
         {ERA_MONTH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgNo);
        // The window is activated first, so the focus wait below can succeed.
        vc().GetActiveView()->window()->activateWindow();
        ZqCA010View& view = mainView();
        c.given(view);
        FormTesting::click(view, NEXT);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(c.msgNo, c.params));
        EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
        EXPECT_EQ(boxes[0].style, 0x10u);
        // The highlight must equal the marked list in the same order, and focus must go to the
        // first marked id.
        EXPECT_EQ(view.ErrorHighlight(), c.marked);
        for (int id : c.marked) EXPECT_TRUE(view.hasErrorMark(id)) << id;
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.focusedId() == c.marked.front(); }, 2000));
        EXPECT_EQ(activeScreen(), 141);
        // A failed check leaves kind -1 and no common data, so nothing is stored before the check
        // passes.
        EXPECT_EQ(vc().GetKind(), -1);
        DataKeyMap common;
        ctrl().getCommonData(common);
        EXPECT_TRUE(common.empty() || common[1].empty());
        // This returns to 141 without ResetViews. Each case's setup then chooses what it needs on
        // top of the previous case's state.
        vc().SwitchView(141, 0, -1);
    }
}

TEST_F(ZqCA010ViewTest, MethodClickClearsTheColourExceptOnThePreviewPath) {
    ZqCA010View& view = mainView();
    choose(LIFE, SCREEN);
    FormTesting::click(view, UNIT_EACH);
    FormTesting::click(view, NEXT);
    ASSERT_TRUE(view.hasErrorMark(NAME));
    // Clicking CSV clears the NAME mark and the whole highlight.
    FormTesting::click(view, CSV);
    EXPECT_FALSE(view.hasErrorMark(NAME));
    EXPECT_TRUE(view.ErrorHighlight().empty());

    FormTesting::click(view, PREVIEW);
    ASSERT_TRUE(view.hasErrorMark(PREVIEW_PATH));
    // Clicking SCREEN after a preview failure keeps the preview path's mark.
    FormTesting::click(view, SCREEN);
    EXPECT_TRUE(view.hasErrorMark(PREVIEW_PATH));
}

TEST_F(ZqCA010ViewTest, PreviewChecksThePathAloneAndMarksIt) {
    const fs::path notXml = writeCsv("plain.xml", "not a delivery file");
    struct Case {
        std::string path;
        int msgNo;
        std::vector<std::string> params;
    };
    // An empty path gives message 9. A file that does not exist gives message 32. An existing .xml
    // that is not a delivery file gives message 35.
    const Case cases[] = {
        {"", 9, {"電子的控除証明書等ファイルの選択"}},
        {(m_temp.path() / "missing.xml").string(), 32, {}},
        {notXml.string(), 35, {}},
    };
    ZqCA010View& view = mainView();
    vc().GetActiveView()->window()->activateWindow();
    // The other items take no part: nothing is chosen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        view.setText(PREVIEW_PATH, c.path);
        // Focus is moved to LIFE first, so the check after the click shows that the failure moved
        // focus to PREVIEW_PATH.
        view.setFocusTo(LIFE);
        FormTesting::click(view, PREVIEW);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(c.msgNo, c.params));
        EXPECT_TRUE(view.hasErrorMark(PREVIEW_PATH));
        EXPECT_EQ(view.focusedId(), PREVIEW_PATH);
    }
}

// A path the program cannot hold exactly as text would name another file ("x😀y.csv" read as
// "xy.csv", which exists here): typed or pasted into the CSV or the preview path, it is refused on
// its field before any check, and nothing is converted or shown.
TEST_F(ZqCA010ViewTest, APathThatCannotBeHeldExactlyIsRefusedOnItsField) {
    // A valid life CSV and an XML are written as xy.csv and xy.xml. A path that loses its inserted
    // character would then reach a real file.
    const std::string lookAlike = main_test::LifeCsvWithBroken(1, {});
    writeCsv("xy.csv", lookAlike);
    writeCsv("xy.xml", "<x/>");
    const std::string folder = m_temp.path().string() + "/";
    ZqCA010View& view = mainView();
    platform::ModalRunnerScript::start({[](platform::Dialog& dialog) {
        ADD_FAILURE() << "a conversion ran";
        dialog.endDialog(0);
    }});
    for (const auto& c : testing_support::UnheldPathCharacters()) {
        for (bool pasted : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (pasted ? " pasted" : " typed"));
            // Clears the field, builds folder/x<inserted>y<extension>, then either pastes or
            // commits it. The ASSERT checks that the line edit still holds the whole path,
            // unaltered.
            auto give = [&](int id, const char* extension) {
                view.setText(id, "");
                const std::string path = folder + "x" + c.inserted + "y" + extension;
                if (pasted) {
                    FormTesting::paste(view, id, path);
                } else {
                    FormTesting::commitText(view, id, path);
                }
                ASSERT_EQ(view.controlAs<QLineEdit>(id)->text(), QString::fromUtf8(path)) << "kept whole";
            };
            choose(LIFE, CSV);
            FormTesting::click(view, UNIT_EACH);
            typeIssuer(view, LIFE);
            give(CSV_PATH, ".csv");
            // Message 14 marks the path field alone, whether the path was typed or pasted.
            expectFailedCheck(NEXT, 14, {"指定されたファイル名又はパス名"}, {CSV_PATH});

            give(PREVIEW_PATH, ".xml");
            expectFailedCheck(PREVIEW, 14, {"指定されたファイル名又はパス名"}, {PREVIEW_PATH});
            EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 0) << "nothing converted";
            backToMain();
        }
    }
    platform::ModalRunnerScript::stop();
}

TEST_F(ZqCA010ViewTest, TabRulesMoveTheFocusIntoEmptyGroupsOnly) {
    struct Case {
        const char* name;
        int kind, method, unit;  // radios clicked first; 0 none
        int from;
        bool shift;
        int expected;
    };
    // Tab moves into the first group with no choice, in the order kind, method, unit. When a radio
    // in that group is chosen, Tab lands on it, as with RECEIPT's UNIT_CONTRACTOR. The last case
    // leaves no group empty, so Shift+Tab from NEXT follows the normal order to CSV_REF.
    const Case cases[] = {
        {"close to first kind", 0, 0, 0, CLOSE, false, LIFE},
        {"kind to method", LIFE, 0, 0, EARTHQUAKE, false, SCREEN},
        {"day to unit", LIFE, SCREEN, 0, DAY, false, UNIT_EACH},
        {"receipt method to chosen unit", RECEIPT, SCREEN, UNIT_CONTRACTOR, SCREEN, false, UNIT_CONTRACTOR},
        {"receipt method to first unit", RECEIPT, SCREEN, 0, SCREEN, false, UNIT_EACH},
        {"back from next to unit", LIFE, SCREEN, 0, NEXT, true, UNIT_EACH},
        {"back from next to method", LIFE, 0, 0, NEXT, true, SCREEN},
        {"back from next to kind", 0, 0, 0, NEXT, true, LIFE},
        {"nothing empty: the usual order", DONATION, CSV, 0, NEXT, true, CSV_REF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vc().SwitchView(141, 0, -1);
        vc().GetActiveView()->window()->activateWindow();
        ZqCA010View& view = mainView();
        for (int id : {c.kind, c.method, c.unit})
            if (id) FormTesting::click(view, id);
        view.setFocusTo(c.from);
        // Waits until focus is really on the start control, because the key would otherwise begin
        // from another one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.focusedId() == c.from; }, 2000));
        // Backtab is sent with Shift held, which is the event that Shift+Tab produces.
        FormTesting::key(view, c.shift ? Qt::Key_Backtab : Qt::Key_Tab, c.shift ? int(Qt::ShiftModifier) : 0);
        EXPECT_EQ(view.focusedId(), c.expected);
    }
}

// The screen on its own, in each kind and method, for anyone to look at.
TEST(ZqCA010ViewPictures, EachKindAndMethod) {
    const fs::path folder = shell_testing::ScreensFolder();
    ZqCA010View view;
    // With no fixture, the view is set up here by calling OnInitialUpdate directly.
    view.OnInitialUpdate();
    // Tall enough for the whole screen with every section shown.
    view.setAttribute(Qt::WA_DontShowOnScreen, true);
    view.show();
    // The width is the size hint plus 24, and the height is a fixed 1000.
    view.resize(view.sizeHint().width() + 24, 1000);
    ASSERT_TRUE(FormTesting::renderToPng(view, folder / "ZqCA010View_start.png"));
    const std::pair<int, const char*> kinds[] = {
        {LIFE, "life"}, {EARTHQUAKE, "earthquake"}, {RECEIPT, "receipt"}, {DONATION, "donation"}};
    // Kinds and methods are clicked in sequence on one view, so each picture also shows what the
    // previous choice left behind in hidden fields.
    for (const auto& [kind, name] : kinds) {
        for (const auto& [method, methodName] : {std::pair{SCREEN, "screen"}, std::pair{CSV, "csv"}}) {
            FormTesting::click(view, kind);
            FormTesting::click(view, method);
            const fs::path file = folder / (std::string("ZqCA010View_") + name + "_" + methodName + ".png");
            ASSERT_TRUE(FormTesting::renderToPng(view, file));
            // A file over 1000 bytes is taken as a real rendered picture.
            EXPECT_GT(fs::file_size(file), 1000u);
        }
    }
}

}  // namespace
