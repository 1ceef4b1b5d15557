// The trade-report main screen with the real controller: nothing ever hidden, the method choosing
// between the dealer's fields and the CSV file, "次へ" storing the common items for the creation
// list, what a failed check marks, the Tab rules, the preview check, and the CSV road through the
// real progress dialog for both forms, with warnings and with errors.
#include <gtest/gtest.h>

#include <QTest>

#include "MainScreenTestSupport.h"
#include "SampleRecords.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/ZqCEraComboBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA011View.h"
#include "views/shell/ShellTestSupport.h"

namespace {

namespace fs = std::filesystem;
using main_test::MainScreenTest;
using platform::FormTesting;

// Drives the trade-report main screen through the MainScreenTest fixture and the real controller,
// reaching every control by the ids enumerated here. Tests choose a method, fill the dealer's
// fields or name a CSV file, press "次へ" or the preview button, and then check the marks, the
// boxes, the screen that becomes active and the common items read from the controller. The local
// backToMain resets the run and returns to screen 156, and most loops depend on it to start each
// case empty. A substitute controller shows how an error on an item with no row is handled, and a
// parameterised suite takes both forms of the report down the CSV road through the real progress
// dialog.
enum Id {
    SCREEN = 1300,
    CSV = 1301,
    ERA = 1313,
    YEAR = 1314,
    ADDRESS = 1315,
    NAME = 1316,
    PHONE1 = 1317,
    PHONE2 = 1318,
    PHONE3 = 1319,
    CORP1 = 1320,
    CORP2 = 1321,
    CORP3 = 1322,
    CORP4 = 1323,
    CSV_PATH = 1326,
    CSV_REF = 1327,
    NEXT = 1328,
    PREVIEW_PATH = 1329,
    PREVIEW_REF = 1330,
    PREVIEW = 1331,
    CLOSE = 1332,
    ERROR_LIST_SIGN = 2200,
};

// The order is the Tab order: the input-mode test expects each field to be reached by Tab from the
// one listed before it.
const std::vector<int> kDealerFields = {ERA,    YEAR,  ADDRESS, NAME,  PHONE1, PHONE2,
                                        PHONE3, CORP1, CORP2,   CORP3, CORP4};

// Texts that the view and the controller hand back are in CP932, so they are converted before
// being compared with the UTF-8 literals in these tests.
std::string u8(const std::string& cp932) {
    return platform::Cp932::toUtf8(cp932);
}

// A dealer that passes the check, in the report year `eraIndex` (0 令和, 1 平成) `year`.
void typeDealer(ZqCA011View& view, int eraIndex, const std::string& year) {
    // Index 0 is 令和 and index 1 is 平成, matching the order the start test reads from the era box.
    FormTesting::choose(view, ERA, eraIndex);
    FormTesting::commitText(view, YEAR, year);
    FormTesting::commitText(view, ADDRESS, "東京都中央区１－１");
    FormTesting::commitText(view, NAME, "サンプル証券株式会社");
    FormTesting::commitText(view, PHONE1, "03");
    FormTesting::commitText(view, PHONE2, "1234");
    FormTesting::commitText(view, PHONE3, "5678");
    // One digit followed by three groups of four makes the 13-digit "9000000000000" that the "次へ"
    // test expects.
    FormTesting::commitText(view, CORP1, "9");
    for (int id : {CORP2, CORP3, CORP4}) FormTesting::commitText(view, id, "0000");
}

class ZqCA011ViewTest : public MainScreenTest {
  protected:
    ZqCA011ViewTest() : MainScreenTest(1) {}
    ZqCA011View& view() const { return static_cast<ZqCA011View&>(mainScreen()); }
    // ResetViews clears the run, and switching to 141 lands on screen 156, which the tests then
    // expect to be active.
    void backToMain() {
        vc().ResetViews();
        vc().SwitchView(141, 0, -1);
    }
    // A fresh map each call, so keys left over from an earlier read cannot show up.
    DataKeyMap common() {
        DataKeyMap items;
        ctrl().getCommonData(items);
        return items;
    }
};

TEST_F(ZqCA011ViewTest, StartsWithEverythingShownAndOnlyTheMethodAndPreviewUsable) {
    ZqCA011View& v = view();
    EXPECT_EQ(activeScreen(), 156);
    EXPECT_EQ(vc().GetActiveView()->window()->windowTitle().toStdString(), "Sorvanta - メイン：SD00A010");
    // The range also covers ids that have no name in the enum, so nothing anywhere on the screen
    // is hidden.
    for (int id = 1300; id <= 1332; ++id) EXPECT_TRUE(v.isShown(id)) << id;
    EXPECT_EQ(v.radioValue(SCREEN), -1);
    for (int id : kDealerFields) EXPECT_FALSE(v.isEnabled(id)) << id;
    EXPECT_FALSE(v.isEnabled(CSV_PATH));
    for (int id : {SCREEN, CSV, CSV_REF, NEXT, PREVIEW_PATH, PREVIEW_REF, PREVIEW, CLOSE})
        EXPECT_TRUE(v.isEnabled(id)) << id;
    auto* era = v.controlAs<ZqCEraComboBox>(ERA);
    ASSERT_EQ(era->count(), 2);
    EXPECT_EQ(u8(v.itemText(ERA, 0)), "令和");
    EXPECT_EQ(u8(v.itemText(ERA, 1)), "平成");
    // 5 is the era number that the "次へ" cases later see stored as item 20 for 令和.
    EXPECT_EQ(era->GetSelectedEra(), 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == SCREEN; }, 2000));
}

TEST_F(ZqCA011ViewTest, EveryResetEmptiesTheFieldsSelectsReiwaAndLeavesTheCsvButtonAsItWas) {
    // The CSV "参照" keeps the state the last method gave it.
    for (const auto& [method, csvRefEnabled] : {std::pair{SCREEN, false}, std::pair{CSV, true}}) {
        SCOPED_TRACE(method);
        ZqCA011View& v = view();
        FormTesting::click(v, SCREEN);
        // A 平成 year is typed so that the reset has a non-default era and filled fields to undo.
        typeDealer(v, 1, "30");
        FormTesting::click(v, method);
        v.setText(PREVIEW_PATH, "a.xml");
        backToMain();
        ASSERT_EQ(activeScreen(), 156);
        EXPECT_EQ(v.radioValue(SCREEN), -1);
        for (int id : {YEAR, ADDRESS, NAME, PHONE1, CORP4, CSV_PATH, PREVIEW_PATH})
            EXPECT_EQ(v.text(id), "") << id;
        EXPECT_EQ(v.itemCount(ERA), 2);
        // After the reset, index 0 (令和) is selected again.
        EXPECT_EQ(v.currentIndex(ERA), 0);
        EXPECT_FALSE(v.isEnabled(ERA));
        EXPECT_FALSE(v.isEnabled(CSV_PATH));
        EXPECT_EQ(v.isEnabled(CSV_REF), csvRefEnabled);
        EXPECT_TRUE(v.isEnabled(PREVIEW_PATH));
    }
}

TEST_F(ZqCA011ViewTest, TheMethodEnablesEitherTheDealerOrTheCsvFile) {
    ZqCA011View& v = view();
    // SCREEN is clicked again at the end to show that switching back re-enables the dealer's
    // fields.
    for (const auto& [method, screenInput] :
         {std::pair{SCREEN, true}, std::pair{CSV, false}, std::pair{SCREEN, true}}) {
        SCOPED_TRACE(method);
        FormTesting::click(v, method);
        for (int id : kDealerFields) EXPECT_EQ(v.isEnabled(id), screenInput) << id;
        EXPECT_EQ(v.isEnabled(CSV_PATH), !screenInput);
        EXPECT_EQ(v.isEnabled(CSV_REF), !screenInput);
        for (int id = 1300; id <= 1332; ++id) EXPECT_TRUE(v.isShown(id)) << id;
    }
}

TEST_F(ZqCA011ViewTest, NextStoresTheCommonItemsAndOpensTheCreationList) {
    struct Case {
        int eraIndex;
        const char* year;
        const char* eraName;
        const char* eraNumber;
        const char* yearCode;
        bool laterForm;  // the creation list will open 2430, else 158
    };
    // The year code is the era number followed by the two-digit year: 令和 6 gives "506" and 平成 30
    // gives "430"; only 令和 2 and later select the later form.
    const Case cases[] = {
        {0, "6", "令和", "5", "506", true},
        {0, "2", "令和", "5", "502", true},
        {0, "1", "令和", "5", "501", false},
        {1, "30", "平成", "4", "430", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yearCode);
        ZqCA011View& v = view();
        FormTesting::click(v, SCREEN);
        typeDealer(v, c.eraIndex, c.year);
        FormTesting::click(v, NEXT);
        EXPECT_TRUE(boxesShown().empty());
        ASSERT_EQ(activeScreen(), 154);
        auto* list = static_cast<shell_testing::StubView*>(vc().GetView(154));
        ASSERT_FALSE(list->initViews.empty());
        EXPECT_EQ(list->initViews.back(), -1);
        DataKeyMap items = common();
        // Item 1 is "385" here, where the loan screen stores "001".
        EXPECT_EQ(items[1], "385");
        EXPECT_EQ(items[2], "0");
        EXPECT_EQ(items[3], "1");
        EXPECT_EQ(u8(items[19]), c.eraName);
        EXPECT_EQ(items[20], c.eraNumber);
        EXPECT_EQ(items[21], c.year);
        EXPECT_EQ(items[33], c.yearCode);
        EXPECT_EQ(items[32], "0");
        EXPECT_EQ(u8(items[23]), "サンプル証券株式会社");
        // The dealer's name is stored twice, as item 10 and as item 23.
        EXPECT_EQ(items[10], items[23]);
        EXPECT_EQ(u8(items[22]), "東京都中央区１－１");
        // Phone and corporate number are stored in parts; joining the parts checks each group
        // without tying the test to how it is split.
        EXPECT_EQ(items[24] + items[25] + items[26], "0312345678");
        EXPECT_EQ(items[4] + items[5] + items[6] + items[7], "9000000000000");
        EXPECT_EQ(items.count(8), 1u);
        EXPECT_EQ(items.count(9), 1u);
        EXPECT_EQ(vc().IsSpAc2Form(), c.laterForm);
        // Neither the kind nor the unit is this screen's to set.
        EXPECT_EQ(vc().GetKind(), -1);
        EXPECT_EQ(vc().GetFileUnit(), -1);
        // Resetting between cases keeps one case's stored items from satisfying the next.
        backToMain();
        ASSERT_EQ(activeScreen(), 156);
    }
}

TEST_F(ZqCA011ViewTest, FailedCheckShowsTheBoxFocusesAndColoursTheRowAndStoresNothing) {
    const fs::path missing = m_temp.path() / "missing.csv";
    struct Case {
        const char* name;
        std::function<void(ZqCA011View&)> given;
        int msgNo;
        std::vector<std::string> params;
        std::vector<int> marked;
    };
    // "year past its era" uses 平成 32 and fails with message 17; a missing subscriber number fails
    // with 47; a named but missing CSV file fails with 32 and no parameters.
    const Case cases[] = {
        {"no method", [](ZqCA011View&) {}, 11, {"作成方法"}, {SCREEN, CSV}},
        {"no year",
         [](ZqCA011View& v) {
             FormTesting::click(v, SCREEN);
             typeDealer(v, 0, "6");
             v.setText(YEAR, "");
         },
         9,
         {"年分（年）"},
         {YEAR}},
        {"year past its era",
         [](ZqCA011View& v) {
             FormTesting::click(v, SCREEN);
             typeDealer(v, 1, "32");
         },
         17,
         {"年分（年）"},
         {YEAR}},
        {"no address",
         [](ZqCA011View& v) {
             FormTesting::click(v, SCREEN);
             typeDealer(v, 0, "6");
             v.setText(ADDRESS, "");
         },
         9,
         {"金融商品取引業者等の所在地"},
         {ADDRESS}},
        {"no name",
         [](ZqCA011View& v) {
             FormTesting::click(v, SCREEN);
             typeDealer(v, 0, "6");
             v.setText(NAME, "");
         },
         9,
         {"金融商品取引業者等の名称"},
         {NAME}},
        {"telephone without subscriber number",
         [](ZqCA011View& v) {
             FormTesting::click(v, SCREEN);
             typeDealer(v, 0, "6");
             v.setText(PHONE3, "");
         },
         47,
         {"金融商品取引業者等の電話番号（加入者番号）"},
         {PHONE3}},
        {"no CSV file",
         [](ZqCA011View& v) { FormTesting::click(v, CSV); },
         9,
         {"CSVファイルの選択"},
         {CSV_PATH}},
        {"missing CSV file",
         [&](ZqCA011View& v) {
             FormTesting::click(v, CSV);
             v.setText(CSV_PATH, missing.string());
         },
         32,
         {},
         {CSV_PATH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Activating the window lets the focus check at the end of the case succeed.
        vc().GetActiveView()->window()->activateWindow();
        ZqCA011View& v = view();
        c.given(v);
        FormTesting::click(v, NEXT);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(c.msgNo, c.params));
        EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
        EXPECT_EQ(boxes[0].style, ZqCMsgDic::GetMsgStyle(c.msgNo));
        // The highlight must match the marked ids exactly and in order; focus then goes to the
        // first of them.
        EXPECT_EQ(v.ErrorHighlight(), c.marked);
        for (int id : c.marked) EXPECT_TRUE(v.hasErrorMark(id)) << id;
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == c.marked.front(); }, 2000));
        EXPECT_EQ(activeScreen(), 156);
        DataKeyMap items = common();
        // A failed check stores nothing: the map is either empty or has no item 1.
        EXPECT_TRUE(items.empty() || items[1].empty());
        // Unlike backToMain, this switch does not call ResetViews; each later case chooses its
        // method and types its fields again.
        vc().SwitchView(141, 0, -1);
    }
}

// A check that names the name twice-stored item 10 finds no row of the screen: the box alone.
class ItemTenFails : public ZqCRezodeCtrl {
  public:
    ItemTenFails() : ZqCRezodeCtrl(REZODE_KIND_SPECIFIED_ACCOUNT) {}
    bool verifyDeductionData(int, DataKeyMap&, ErrorInfo& error) override {
        error.itemKey = 10;
        error.msgNo = 9;
        error.text = "名称"_mb;
        return false;
    }
};

TEST_F(ZqCA011ViewTest, AnErrorOnTheStoredNameShowsTheBoxOnly) {
    ItemTenFails failing;
    // The view is built here and bound to the failing controller instead of the fixture's, after
    // its initial update.
    ZqCA011View v;
    v.OnInitialUpdate();
    v.SetControllers(&vc(), &failing);
    FormTesting::click(v, SCREEN);
    // Only the method is chosen; since the override fails whatever the fields hold, the result
    // tests the handling of an item that has no row.
    FormTesting::click(v, NEXT);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "名称");
    EXPECT_TRUE(v.ErrorHighlight().empty());
    for (int id = 1300; id <= 1332; ++id) EXPECT_FALSE(v.hasErrorMark(id)) << id;
    EXPECT_EQ(activeScreen(), 156);
}

TEST_F(ZqCA011ViewTest, AMethodClickKeepsTheMarkedMethodPairButClearsAMarkedField) {
    ZqCA011View& v = view();
    // With no method chosen, the first failure marks both radios.
    FormTesting::click(v, NEXT);
    ASSERT_EQ(v.ErrorHighlight(), (std::vector<int>{SCREEN, CSV}));
    // Choosing a method does not clear the radio pair's marks.
    FormTesting::click(v, SCREEN);
    EXPECT_TRUE(v.hasErrorMark(SCREEN) && v.hasErrorMark(CSV));

    // The second failure replaces the pair's marks with the year's mark.
    FormTesting::click(v, NEXT);  // now the year is missing
    ASSERT_TRUE(v.hasErrorMark(YEAR));
    EXPECT_FALSE(v.hasErrorMark(SCREEN));
    // A method click does clear a single field's mark, leaving no highlight at all.
    FormTesting::click(v, CSV);
    EXPECT_FALSE(v.hasErrorMark(YEAR));
    EXPECT_TRUE(v.ErrorHighlight().empty());

    FormTesting::click(v, PREVIEW);
    ASSERT_TRUE(v.hasErrorMark(PREVIEW_PATH));
    // A mark on the preview path survives a method click.
    FormTesting::click(v, SCREEN);
    EXPECT_TRUE(v.hasErrorMark(PREVIEW_PATH));
    boxesShown();
}

TEST_F(ZqCA011ViewTest, PreviewChecksThePathAloneAndMarksIt) {
    // A file with an .xml name whose content is plain text fails with message 35, which is
    // separate from the missing-file message 32.
    const fs::path notXml = writeCsv("plain.xml", "not a delivery file");
    struct Case {
        std::string path;
        int msgNo;
        std::vector<std::string> params;
    };
    const Case cases[] = {
        {"", 9, {"電子的控除証明書等ファイルの選択"}},
        {(m_temp.path() / "missing.xml").string(), 32, {}},
        {notXml.string(), 35, {}},
    };
    ZqCA011View& v = view();
    vc().GetActiveView()->window()->activateWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        v.setText(PREVIEW_PATH, c.path);
        // Focus is moved away first, so the wait below proves that the failed check moved focus to
        // the path.
        v.setFocusTo(SCREEN);
        FormTesting::click(v, PREVIEW);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(c.msgNo, c.params));
        EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{PREVIEW_PATH});
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == PREVIEW_PATH; }, 2000));
    }
}

TEST_F(ZqCA011ViewTest, TextFieldsAskForHiraganaAndNumberFieldsSwitchTheInputMethodOff) {
    FormTesting::click(view(), SCREEN);
    // Each field reached by Tab from the one before it.
    for (std::size_t i = 1; i < kDealerFields.size(); ++i) {
        const int id = kDealerFields[i];
        SCOPED_TRACE(id);
        ASSERT_EQ(tabFrom(kDealerFields[i - 1], false), id);
        // Only the address and the name take free text; every other dealer field asks for the
        // one-character mode.
        const bool text = id == ADDRESS || id == NAME;
        EXPECT_EQ(platform::InputModes::inputScope(view().control(id)),
                  text ? platform::IS_HIRAGANA : platform::IS_ONECHAR);
    }
}

TEST_F(ZqCA011ViewTest, TabRulesSendAnEmptyMethodBackToTheFirstRadio) {
    struct Case {
        const char* name;
        int method;  // clicked first; 0 none
        int from;
        bool shift;
        int expected;
    };
    const Case cases[] = {
        {"close, no method", 0, CLOSE, false, SCREEN},
        {"back from next, no method", 0, NEXT, true, SCREEN},
        {"back from next, CSV: the usual order", CSV, NEXT, true, CSV_REF},
        {"back from next, screen input: the usual order", SCREEN, NEXT, true, CORP4},
        {"close, CSV: the usual order", CSV, CLOSE, false, CSV},
        {"forward from the preview path: the usual order", 0, PREVIEW_PATH, false, PREVIEW_REF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the view is switched, not reset, before the method for this case is clicked.
        vc().SwitchView(141, 0, -1);
        vc().GetActiveView()->window()->activateWindow();
        ZqCA011View& v = view();
        if (c.method) FormTesting::click(v, c.method);
        v.setFocusTo(c.from);
        ASSERT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == c.from; }, 2000));
        // Shift+Tab arrives as Key_Backtab together with the Shift modifier, so both are sent.
        FormTesting::key(v, c.shift ? Qt::Key_Backtab : Qt::Key_Tab, c.shift ? int(Qt::ShiftModifier) : 0);
        EXPECT_EQ(v.focusedId(), c.expected);
    }
}

// The CSV road of both forms of the report, through the real progress dialog.
struct TradeForm {
    // The name is used for the CSV file name and as the instance suffix; record gives the fields
    // of one sample line.
    const char* name;
    std::vector<std::string> (*record)();
};

class TradeReportCsvRoadTest : public MainScreenTest, public testing::WithParamInterface<TradeForm> {
  protected:
    TradeReportCsvRoadTest() : MainScreenTest(1) {}
    // The CSV method must be chosen first, since it is what enables the "参照" button that
    // convertThroughNext uses to pick the file before pressing "次へ".
    void convert(const std::string& bytes) {
        FormTesting::click(mainScreen(), CSV);
        convertThroughNext(writeCsv(std::string(GetParam().name) + ".csv", bytes), CSV_REF, NEXT);
    }
};

TEST_P(TradeReportCsvRoadTest, SampleRecordsConvertAndLeadToSignAndSave) {
    // Two identical CRLF-terminated lines go into one file.
    const std::string line = converter_test::join(GetParam().record()) + "\r\n";
    convert(line + line);
    EXPECT_TRUE(boxesShown().empty());
    // Exactly one modal dialog, the progress dialog, runs during the conversion.
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 1);
    EXPECT_EQ(activeScreen(), 135);
    EXPECT_EQ(vc().GetConvertResult(), 1);
    EXPECT_EQ(vc().GetKind(), -1);
    EXPECT_EQ(vc().GetFileUnit(), -1);
    DataKeyMap common;
    ctrl().getCommonData(common);
    EXPECT_EQ(common[1], "385");
    // Item 2 is "1" on the CSV road, where screen input stores "0".
    EXPECT_EQ(common[2], "1");
}

TEST_P(TradeReportCsvRoadTest, FailingRecordsLeadToTheErrorListWithoutSigning) {
    // A single line that is not a record makes one error and leads to the error list on screen 136
    // with a convert result of -1.
    convert("broken\r\n");
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(activeScreen(), 136);
    EXPECT_EQ(vc().GetConvertResult(), -1);
    EXPECT_EQ(ctrl().getBatchConvertionXMLErrorCount(), 1);
    // With errors, the error list does not show its sign button.
    EXPECT_FALSE(vc().GetActiveView()->isShown(ERROR_LIST_SIGN));
}

// The lambda names each instance after its form, which gives the "earlier" and "later" suffixes.
INSTANTIATE_TEST_SUITE_P(BothForms, TradeReportCsvRoadTest,
                         testing::Values(TradeForm{"earlier", converter_test::tradeReportRecord},
                                         TradeForm{"later", converter_test::tradeReportSecondRecord}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZqCA011ViewTest, WarningsOnlyLeadToTheErrorListThatOffersSigning) {
    FormTesting::click(view(), CSV);
    // The over-limit file yields warnings only: a convert result of 2 and an error list that shows
    // the sign button.
    convertThroughNext(writeCsv("over.csv", shell_test::TradeReportOverLimitCsv()), CSV_REF, NEXT);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 136);
    EXPECT_EQ(vc().GetConvertResult(), 2);
    EXPECT_GT(ctrl().getBatchConvertionXMLErrorCount(), 0);
    EXPECT_TRUE(vc().GetActiveView()->isShown(ERROR_LIST_SIGN));
}

// The screen on its own, in each method, for anyone to look at.
TEST(ZqCA011ViewPictures, EachMethod) {
    ZqCA011View view;
    main_test::RenderEachMethod(view, "ZqCA011View", SCREEN, CSV);
}

}  // namespace
