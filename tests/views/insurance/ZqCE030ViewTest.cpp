// The donation receipt input screen with the real controller: the road from the main screen over
// the confirmation list to signed delivery files, the donation kinds with their articles, the copy
// buttons on the first and on later pages, and the fields that take no line break.
#include <gtest/gtest.h>

#include <QTest>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "views/framework/InputScreenTestSupport.h"
#include "views/framework/ZqCViewController.h"
#include "views/insurance/ZqCE030View.h"
#include "views/shell/PastedNumbers.h"

namespace {

using input_test::InputScreenTest;
using platform::FormTesting;
using shell_test::Mb;

// KIND_RECEIPT, METHOD_SCREEN and NEXT are controls on the main screen; the other ids belong to
// the receipt screen.
enum Id {
    KIND_RECEIPT = 1005,
    METHOD_SCREEN = 1006,
    NEXT = 1012,
    PAGE_TOP = 1043,
    PAGE_BOTTOM = 1046,
    RECEIPT_NO = 1105,
    DONOR = 1107,
    KIND = 1108,
    ARTICLE = 1180,
    OTHER_ARTICLE = 1007,
    AMOUNT = 1110,
    PROVISO = 1019,
    OTHER_NO = 1142,
    YEAR = 1209,
    MONTH = 1008,
    DAY = 1009,
    BODY_NAME = 1178,
    BODY_ADDRESS = 1179,
    COPY_KIND = 1213,
    COPY_BODY = 1214,
    ADD = 1115,
    COMPLETE = 1121,
    MAIN = 1118,
};

// The article of donation kinds 1 to 4, as the kind test lists them.
const char* const kArticleCommon = "所得税法第78条２項及び法人税法第37条第３項";

// A receipt the check of screen kind 5 accepts, as stored items (CP932).
DataKeyMap validReceipt(const std::string& number, const std::string& kind = "1",
                        const std::string& other = "") {
    // Item 146 holds the amount, and item 145 holds the typed article for kind 16. Items 10 and 18
    // hold the body's name and address, which the copy tests erase or replace. Item 144 is given a
    // stale article in the kind test.
    return {{141, number},
            {142, Mb("寄附太郎")},
            {143, kind},
            {144, ""},
            {145, Mb(other)},
            {146, "10000"},
            {148, Mb("寄附金として")},
            {147, ""},
            {10, Mb("サンプル市")},
            {18, Mb("東京都千代田区一丁目")},
            {11, "2024"},
            {12, "10"},
            {13, "1"}};
}

class ZqCE030ViewTest : public InputScreenTest {
  protected:
    // The static_cast depends on view 151 being the ZqCE030View.
    ZqCE030View& screen() const { return static_cast<ZqCE030View&>(view(151)); }

    void typeReceipt(const std::string& number, const std::string& amount) {
        ZqCE030View& v = screen();
        type(v, RECEIPT_NO, number);
        type(v, DONOR, "寄附太郎");
        FormTesting::choose(v, KIND, 2);
        // Leaving the amount untouched lets a test send a receipt that lacks only the amount. Kind
        // entry 2 is one of the entries that share kArticleCommon.
        if (!amount.empty()) type(v, AMOUNT, amount);
        type(v, PROVISO, "災害支援として");
        type(v, YEAR, "2024");
        type(v, MONTH, "9");
        type(v, DAY, "30");
        type(v, BODY_NAME, "サンプル市");
        type(v, BODY_ADDRESS, "東京都千代田区一丁目");
    }
    // From the main screen, screen input of receipts one per file: the screen with a new receipt.
    void openFromMainScreen() {
        platform::Form& main = view(141);
        // The kind, the screen method, the per-receipt unit and next are clicked in turn on the
        // main screen, and they lead to screen 151.
        for (int id : {int(KIND_RECEIPT), int(METHOD_SCREEN), int(input_test::UNIT_EACH), int(NEXT)})
            FormTesting::click(main, id);
        ASSERT_EQ(activeScreen(), 151);
    }
    // Contractors kept by contractor: each holds the receipts given; the last one is selected and the
    // screen opened for it from the creation list as a new receipt.
    void openForLastContractor(const std::vector<std::vector<DataKeyMap>>& receipts) {
        // Unit "1" keeps the receipts per contractor.
        setCommon("2", "1");
        for (std::size_t c = 0; c < receipts.size(); ++c) {
            ASSERT_TRUE(ctrl().addContractor());
            // Each contractor is selected before its receipts are filled, so they go to that
            // contractor. The last one stays selected.
            ASSERT_TRUE(ctrl().selectContractor(static_cast<unsigned>(c)));
            for (const DataKeyMap& receipt : receipts[c]) fillCertificates(1, receipt);
        }
        ctrl().backupRezodeData();
        // Index -1 opens a new receipt for the selected contractor.
        vc().SwitchView(151, 154, -1);
        ASSERT_EQ(activeScreen(), 151);
    }
};

TEST_F(ZqCE030ViewTest, TwoReceiptsTypedFromTheMainScreenAreSignedIntoTwoFiles) {
    openFromMainScreen();
    ZqCE030View& v = screen();
    EXPECT_TRUE(v.isShown(MAIN));
    EXPECT_EQ(text8(v, PAGE_TOP), "1/1");
    EXPECT_EQ(v.focusedId(), RECEIPT_NO);
    // Neither the first page nor a run kept per receipt has anything to copy from.
    EXPECT_FALSE(v.isEnabled(COPY_KIND));
    EXPECT_FALSE(v.isEnabled(COPY_BODY));

    typeReceipt("R0001", "");
    FormTesting::click(v, ADD);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(9, {"寄附金額"}));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{AMOUNT});
    EXPECT_TRUE(v.hasErrorMark(AMOUNT));
    // A failed check also moves the focus to the failed field.
    EXPECT_EQ(v.focusedId(), AMOUNT);
    EXPECT_EQ(v.GetPage(), 1);

    type(v, AMOUNT, "12345");
    FormTesting::click(v, ADD);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_FALSE(v.hasErrorMark(AMOUNT));
    EXPECT_EQ(text8(v, PAGE_BOTTOM), "2/2");
    // Page 2 has receipt R0001 before it, so copying is offered.
    EXPECT_TRUE(v.isEnabled(COPY_KIND));

    type(v, RECEIPT_NO, "R0002");
    type(v, DONOR, "寄附花子");
    // The copy takes kind 2 with its article and the body's name from R0001, while the typed
    // number and donor stay.
    FormTesting::click(v, COPY_KIND);
    FormTesting::click(v, COPY_BODY);
    EXPECT_EQ(v.currentIndex(KIND), 2);
    EXPECT_EQ(text8(v, ARTICLE), kArticleCommon);
    EXPECT_EQ(text8(v, BODY_NAME), "サンプル市");
    type(v, AMOUNT, "67890");
    type(v, YEAR, "2024");
    type(v, MONTH, "10");
    type(v, DAY, "1");
    type(v, OTHER_NO, "X-9");
    type(v, PROVISO, "寄附金として");
    FormTesting::click(v, COMPLETE);
    // Any box here is reported by its text instead of only being counted.
    for (const auto& box : boxesShown()) ADD_FAILURE() << box.text;
    ASSERT_EQ(activeScreen(), 155);

    signAndSave(155, input_test::kConfirmListSign);
    EXPECT_TRUE(boxesShown().empty());
    const auto files = deliveryFiles();
    // A per-receipt run signs each receipt into a file of its own.
    ASSERT_EQ(files.size(), 2u);
    expectSignedAndValid(files, "DNR003", "DNR003-001.xsd");
    const std::string both = testing_support::ReadFile(files[0]) + testing_support::ReadFile(files[1]);
    for (const char* value : {"R0001", "R0002", "寄附太郎", "寄附花子", "12345", "67890", "サンプル市",
                              "東京都千代田区一丁目", "災害支援として", "X-9"})
        EXPECT_NE(both.find(value), std::string::npos) << value;
    const std::string csv = resultCsv8();
    for (const auto& file : files) EXPECT_NE(csv.find(file.filename().string()), std::string::npos) << csv;
}

TEST_F(ZqCE030ViewTest, EachDonationKindShowsItsArticleAndOnlyTheLastTakesOneTyped) {
    setCommon("2", "0");
    vc().SwitchView(151, 141, -1);
    ZqCE030View& v = screen();
    // The kind list has 17 entries. Entry 0 is empty, entries 1 to 15 have fixed articles, and
    // entry 16 takes a typed article.
    ASSERT_EQ(v.itemCount(KIND), 17);
    const char* const corona = "新型コロナ法第５条";
    const std::vector<const char*> articles = {
        "",
        kArticleCommon,
        kArticleCommon,
        kArticleCommon,
        kArticleCommon,
        "所得税法第78条２項及び租税特別措置法第41条の18第２項",
        "所得税法第78条２項、租税特別措置法第41条の18の２第２項及び法人税法第37条第４項（租税特別措置法第66条"
        "の11の"
        "２第２項により読み替えて適用する場合）",
        "所得税法第78条２項、租税特別措置法第41条の18の３第１項及び法人税法第37条第３項",
        corona,
        corona,
        corona,
        corona,
        corona,
        corona,
        corona,
        corona,
        "",
    };
    for (int kind = 0; kind <= 16; ++kind) {
        SCOPED_TRACE(kind);
        // Each pass first picks kind 16 and types an article there, so there is text for the next
        // choice to keep or clear.
        FormTesting::choose(v, KIND, 16);
        type(v, OTHER_ARTICLE, "独自の条文");
        FormTesting::choose(v, KIND, kind);
        EXPECT_EQ(text8(v, ARTICLE), articles[static_cast<std::size_t>(kind)]);
        // Only kind 16 enables the field for a typed article.
        EXPECT_EQ(v.isEnabled(OTHER_ARTICLE), kind == 16);
        // A listed kind discards the typed article; the empty entry and the last keep it.
        EXPECT_EQ(text8(v, OTHER_ARTICLE), kind == 0 || kind == 16 ? "独自の条文" : "");
    }
    // The disabled field still gives its text, and a stored receipt shows its kind's article.
    FormTesting::choose(v, KIND, 0);
    typeReceipt("R0001", "100");
    // With kind 0 the page fails its check, and complete shows one box.
    FormTesting::choose(v, KIND, 0);
    FormTesting::click(v, COMPLETE);
    EXPECT_EQ(boxesShown().size(), 1u);
    DataKeyMap stored = validReceipt("R0001", "7");
    // Item 144 is given a stale article, and item 143 is given kind 7.
    stored[144] = Mb("古い条文");
    ASSERT_TRUE(ctrl().updateDeduclListData(0, stored));
    vc().SwitchView(151, 141, 0);
    // Reopening shows the article of kind 7 and not the stale item 144.
    EXPECT_EQ(v.currentIndex(KIND), 7);
    EXPECT_EQ(text8(v, ARTICLE), articles[7]);
}

TEST_F(ZqCE030ViewTest, TheFirstPageCopiesFromThePreviousContractorsLastReceiptWhenItHoldsBothItems) {
    // The previous contractor's last receipt has kind 16 with a typed article and its own body.
    // The new contractor has no receipts, so its page 1 copies from that receipt.
    DataKeyMap last = validReceipt("R0002", "16", "独自の条文");
    last[10] = Mb("前の団体");
    last[18] = Mb("前の所在地");
    openForLastContractor({{validReceipt("R0001"), last}, {}});
    ZqCE030View& v = screen();
    EXPECT_TRUE(v.isEnabled(COPY_KIND));
    FormTesting::click(v, COPY_KIND);
    EXPECT_EQ(v.currentIndex(KIND), 16);
    EXPECT_EQ(text8(v, OTHER_ARTICLE), "独自の条文");
    EXPECT_TRUE(v.isEnabled(OTHER_ARTICLE));
    FormTesting::click(v, COPY_BODY);
    EXPECT_EQ(text8(v, BODY_NAME), "前の団体");
    EXPECT_EQ(text8(v, BODY_ADDRESS), "前の所在地");
}

TEST_F(ZqCE030ViewTest, CopyButtonsOnTheFirstPageFollowWhatThePreviousContractorHolds) {
    struct Case {
        const char* name;
        std::vector<DATA_KEY> removed;  // from the previous contractor's last receipt
        bool previousHasReceipts;
        bool enabled, kindCopied, bodyCopied;
    };
    // Each case removes an item from the previous contractor's last receipt. Without item 145 the
    // kind is not copied, and without item 18 the body is not copied, though the button stays
    // enabled in both. With no receipt, the button is disabled.
    const Case cases[] = {
        {"no previous receipt", {}, false, false, false, false},
        {"without the other article", {145}, true, true, false, true},
        {"without the body's address", {18}, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown and SetUp give each case a fresh fixture, because openForLastContractor adds
        // contractors.
        TearDown();
        SetUp();
        DataKeyMap last = validReceipt("R0001", "3");
        for (DATA_KEY key : c.removed) last.erase(key);
        openForLastContractor(
            {c.previousHasReceipts ? std::vector<DataKeyMap>{last} : std::vector<DataKeyMap>{}, {}});
        ZqCE030View& v = screen();
        EXPECT_EQ(v.isEnabled(COPY_KIND), c.enabled);
        // The buttons are forced on so that the clicks show what the copy itself takes when data
        // is missing.
        v.setEnabled(COPY_KIND, true);
        v.setEnabled(COPY_BODY, true);
        FormTesting::click(v, COPY_KIND);
        FormTesting::click(v, COPY_BODY);
        // Kind 3 is the kind of the receipt built above.
        EXPECT_EQ(v.currentIndex(KIND), c.kindCopied ? 3 : 0);
        EXPECT_EQ(text8(v, BODY_NAME), c.bodyCopied ? "サンプル市" : "");
    }
}

TEST_F(ZqCE030ViewTest, LaterPagesCopyWhateverThePreviousReceiptHolds) {
    setCommon("2", "0");
    // Item 10 is erased from the first receipt, so copying its body leaves the name empty.
    DataKeyMap first = validReceipt("R0001", "5");
    first.erase(10);
    fillCertificates(1, first);
    fillCertificates(1, validReceipt("R0002", "16", "独自の条文"));
    // Record 1 is the second receipt, so the copies come from record 0.
    vc().SwitchView(151, 141, 1);
    ZqCE030View& v = screen();
    // The copy overwrites this typed name with the empty item.
    type(v, BODY_NAME, "消える名前");
    FormTesting::click(v, COPY_KIND);
    FormTesting::click(v, COPY_BODY);
    EXPECT_EQ(v.currentIndex(KIND), 5);
    // A kind 1-15 leaves the other article empty; an item the source lacks becomes an empty field.
    EXPECT_EQ(text8(v, OTHER_ARTICLE), "");
    EXPECT_EQ(text8(v, BODY_NAME), "");
    EXPECT_EQ(text8(v, BODY_ADDRESS), "東京都千代田区一丁目");
}

TEST_F(ZqCE030ViewTest, ANewReceiptFromTheCreationListTakesTheContractorsName) {
    setCommon("2", "1");
    ASSERT_TRUE(ctrl().addContractor());
    ASSERT_TRUE(ctrl().selectContractor(0));
    // The contractor's stored receipt names the donor, so a new receipt opened from the creation
    // list starts with that donor as page 2 of 2.
    fillCertificates(1, validReceipt("R0001"));
    ctrl().backupRezodeData();
    vc().SwitchView(151, 154, -1);
    EXPECT_EQ(text8(screen(), DONOR), "寄附太郎");
    EXPECT_EQ(text8(screen(), PAGE_TOP), "2/2");
}

TEST_F(ZqCE030ViewTest, ReturnBreaksALineOnlyInTheProviso) {
    setCommon("2", "0");
    vc().SwitchView(151, 141, -1);
    ZqCE030View& v = screen();
    // Each field is enabled first, because OTHER_ARTICLE is enabled only for kind 16.
    for (int id : {DONOR, OTHER_ARTICLE, BODY_NAME, BODY_ADDRESS, PROVISO}) {
        SCOPED_TRACE(id);
        v.setEnabled(id, true);
        v.setText(id, Mb("寄附"));
        v.setFocusTo(id);
        FormTesting::key(v, Qt::Key_Return);
        EXPECT_EQ(v.text(id).find('\n') != std::string::npos, id == PROVISO);
    }
    // Pasting into the body's name drops "\r\n" and joins the lines.
    FormTesting::paste(v, BODY_NAME, "一行目\r\n二行目");
    EXPECT_EQ(text8(v, BODY_NAME), "一行目二行目");
}

TEST_F(ZqCE030ViewTest, FieldsSetTheirInputModeWhenTheyTakeTheFocus) {
    setCommon("2", "0");
    vc().SwitchView(151, 141, -1);
    ZqCE030View& v = screen();
    // Focus-in handlers see only the moves inside an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.window()));
    // Kind 16 enables OTHER_ARTICLE so that it can take the focus.
    FormTesting::choose(v, KIND, 16);
    const std::pair<int, int> cases[] = {
        {RECEIPT_NO, platform::IS_ONECHAR},    {AMOUNT, platform::IS_ONECHAR},
        {YEAR, platform::IS_ONECHAR},          {MONTH, platform::IS_ONECHAR},
        {DAY, platform::IS_ONECHAR},           {OTHER_NO, platform::IS_ONECHAR},
        {DONOR, platform::IS_HIRAGANA},        {OTHER_ARTICLE, platform::IS_HIRAGANA},
        {PROVISO, platform::IS_HIRAGANA},      {BODY_NAME, platform::IS_HIRAGANA},
        {BODY_ADDRESS, platform::IS_HIRAGANA},
    };
    for (const auto& [id, scope] : cases) {
        // The focus goes to COMPLETE first, so each field gets a new focus-in with the tab reason.
        v.setFocusTo(COMPLETE);
        v.control(id)->setFocus(Qt::TabFocusReason);
        // Focus-in arrives through the event loop, so the test waits up to 2000 ms before reading
        // the input mode.
        ASSERT_TRUE(QTest::qWaitFor([&] { return v.focusedId() == id; }, 2000));
        EXPECT_EQ(platform::InputModes::inputScope(v.control(id)), scope) << id;
    }
}

TEST_F(ZqCE030ViewTest, APastedAmountThatIsNoNumberIsRefusedByTheCheckOrByThePaste) {
    openFromMainScreen();
    ZqCE030View& v = screen();
    typeReceipt("R0001", "");
    type(v, AMOUNT, "12345");
    int tried = 0;
    // At least one numeric edit must refuse a pasted letter.
    pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
        v, pasted_numbers::EditsOf(v.ItemTable()), [&] { FormTesting::click(v, ADD); }, tried);
    EXPECT_GT(tried, 0);
    // The amount's check reads it as a number in its range: whatever is no such number is out of range.
    const std::string range = message8(17, {"寄附金額"});
    // Unlike the premium, the amount refuses "-500" as well; every case gets the range message 17.
    pasted_numbers::ExpectEveryNonNumberRefused(
        {&v,
         AMOUNT,
         "12345",
         [&] { FormTesting::click(v, ADD); },
         {{"-500", range}, {"1e5", range}, {"１２３４５", range}, {"－５００", range}, {" 12 34", range}}});
    // The page is 2 and item 146 is "12345", so the valid amount went through add.
    EXPECT_EQ(v.GetPage(), 2);
    DataKeyMap record;
    ASSERT_TRUE(ctrl().getDeduclListData(0, record));
    EXPECT_EQ(record[146], "12345");
}

// "-0" is zero, but the filing service takes the amount as digits alone: the page is refused on the
// amount with the amount's message before it is stored.
TEST_F(ZqCE030ViewTest, MinusZeroInTheAmountIsRefusedOnTheAmount) {
    openFromMainScreen();
    ZqCE030View& v = screen();
    typeReceipt("R0001", "");
    // Both add and complete refuse "-0" with the amount's range message.
    pasted_numbers::ExpectMinusZeroRefused(
        v, AMOUNT, {[&] { FormTesting::click(v, ADD); }, [&] { FormTesting::click(v, COMPLETE); }},
        message8(17, {"寄附金額"}));
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{AMOUNT});
    EXPECT_EQ(activeScreen(), 151);
    EXPECT_EQ(v.GetPage(), 1);
    DataKeyMap record;
    // Either no record 0 exists or its amount is empty, so "-0" was never stored.
    EXPECT_TRUE(!ctrl().getDeduclListData(0, record) || record[146].empty()) << record[146];
    render(v, "ZqCE030View_minus_zero.png");
}

TEST_F(ZqCE030ViewTest, RendersTheScreen) {
    setCommon("2", "0");
    // Kind 6 fills ARTICLE with the longest of the fixed articles before the screen is rendered.
    fillCertificates(1, validReceipt("R0001", "6"));
    ZqCE030View alone;
    alone.SetControllers(&vc(), &ctrl());
    alone.OnInitialUpdate();
    alone.SetFromView(141);
    alone.InitView(0);
    render(alone, "ZqCE030View.png");
}

}  // namespace
