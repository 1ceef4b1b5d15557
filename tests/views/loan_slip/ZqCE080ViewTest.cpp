// The year-end loan balance input screen with the real controller: the road from the loan main screen
// over the creation list to a signed delivery file per contractor, the radio pairs that switch their
// fields, Tab onto unanswered pairs, the contractor's items on every page, ten certificates per
// contractor, the codecs of the page, deletions and the way back.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "platform/InputModes.h"
#include "views/framework/InputScreenTestSupport.h"
#include "views/framework/ZqCViewController.h"
#include "views/loan_slip/ZqCE080View.h"
#include "views/shell/PastedNumbers.h"

namespace {

using input_test::InputScreenTest;
using platform::FormTesting;
using shell_test::Mb;

// Control ids of screen 101 as the tests address them. The tests also rely on their order: the
// loop from DEBTOR1 to DEBTOR5 walks every id between the two.
enum Id {
    PAGE_TOP = 2321,
    PREV_TOP = 2322,
    NEXT_TOP = 2323,
    PREV_BOTTOM = 2324,
    NEXT_BOTTOM = 2325,
    CREATE_LIST = 2326,
    PAGE_BOTTOM = 2327,
    COMPLETE = 2329,
    ADDRESS = 2331,
    NAME = 2332,
    BREAKDOWN = 2333,
    BALANCE = 2334,
    INITIAL_YEAR = 2335,
    INITIAL_MONTH = 2336,
    INITIAL_AMOUNT = 2338,
    FROM_YEAR = 2339,
    FROM_MONTH = 2340,
    TO_YEAR = 2341,
    TO_MONTH = 2342,
    TERM_YEARS = 2343,
    TERM_MONTHS = 2344,
    COST = 2345,
    DEBTOR1 = 2347,
    DEBTOR5 = 2351,
    DEFER_YEARS = 2353,
    DEFER_MONTHS = 2354,
    LOAN_AMOUNT = 2356,
    BASE_ERA = 2357,
    BASE_YEAR = 2358,
    BASE_MONTH = 2359,
    FROM_ERA = 2360,
    CERT_ERA = 2361,
    CERT_YEAR = 2362,
    CERT_MONTH = 2363,
    TO_ERA = 2364,
    INITIAL_ERA = 2365,
    CORP1 = 2368,
    ISSUE_COUNT = 2375,
    OTHER = 2376,
    ADD = 2377,
    DEL = 2378,
    INITIAL_DAY = 2385,
    DEBTOR_YES = 2406,
    DEBTOR_NO = 2407,
    DEATH_YES = 2408,
    DEATH_NO = 2409,
    LOAN_YES = 2410,
    LOAN_NO = 2411,
    BASE_DAY = 2414,
    CERT_DAY = 2418,
    CREDITOR_PLACE = 2420,
    CREDITOR_NAME = 2421,
    CREDITOR_LICENCE = 2422,
};
// The loan main screen and the creation list.
enum OtherId {
    MAIN_SCREEN_INPUT = 2300,
    MAIN_ADDRESS = 2307,
    MAIN_NAME = 2309,
    MAIN_LICENCE = 2311,
    MAIN_NEXT = 2316,
    // Row 1 of the creation list: its name, its certificate count and its edit button. LIST_EDIT2
    // is used to open a second contractor.
    LIST_NAME1 = 1136,
    LIST_COUNT1 = 1143,
    LIST_EDIT1 = 1141,
    LIST_EDIT2 = 1015,
    LIST_SIGN = 1158
};

// The contractor's items: typed on page 1 and shown disabled on later pages, as
// TheContractorsItemsAreTyped… checks. The ids without names lie between CORP1 and ISSUE_COUNT.
const int kContractorFields[] = {ADDRESS, NAME, CORP1, 2369, 2370, 2371, 2372, 2373, 2374, ISSUE_COUNT};
// The five era choosers, which a new page shows at index 0, the blank item.
const int kEras[] = {INITIAL_ERA, FROM_ERA, TO_ERA, BASE_ERA, CERT_ERA};

// A certificate the check of screen kind 29 accepts, as stored items (CP932); every pair "無".
DataKeyMap validCertificate(const std::string& balance) {
    // Pair items 719, 725 and 728 are "1", the stored form of 無, while "0" stores 有, as
    // ThePageIsStored… reads back. The balance goes into 704.
    DataKeyMap items = {{701, Mb("東京都港区芝公園１－１")},
                        {702, Mb("山田太郎")},
                        {703, "1"},
                        {704, balance},
                        {705, "5"},
                        {706, "3"},
                        {707, "4"},
                        {708, "1"},
                        {709, "35000000"},
                        {710, "5"},
                        {711, "3"},
                        {712, "5"},
                        {713, "5"},
                        {714, "38"},
                        {715, "4"},
                        {716, "35"},
                        {717, "0"},
                        {719, "1"},
                        {725, "1"},
                        {728, "1"},
                        {730, "5"},
                        {731, "6"},
                        {732, "12"},
                        {733, "31"},
                        {734, "5"},
                        {735, "7"},
                        {736, "1"},
                        {737, "15"}};
    // Each key from 701 to 746 not set above is added empty. emplace leaves the keys already set
    // alone, so the balance in 704 survives, which openStored's balances 1001, 1002, ... rely on.
    for (DATA_KEY key = 701; key <= 746; ++key) items.emplace(key, "");
    return items;
}

class ZqCE080ViewTest : public InputScreenTest {
  protected:
    ZqCE080ViewTest() : InputScreenTest(2) {}
    // Screen 101 is the page under test. view() gives it as a form, and the cast reaches its page
    // calls.
    ZqCE080View& screen() const { return static_cast<ZqCE080View&>(view(101)); }

    // Main screen 162 with screen input and the creditor, "次へ": the creation list.
    void toCreationList() {
        platform::Form& main = view(162);
        // The creditor typed here is what screen 101 later shows in CREDITOR_PLACE, CREDITOR_NAME
        // and CREDITOR_LICENCE.
        FormTesting::click(main, MAIN_SCREEN_INPUT);
        type(main, MAIN_ADDRESS, "東京都千代田区大手町１－１");
        type(main, MAIN_NAME, "大手町銀行");
        type(main, MAIN_LICENCE, "0123456789");
        FormTesting::click(main, MAIN_NEXT);
        ASSERT_EQ(activeScreen(), 154);
    }
    void openNew() {
        toCreationList();
        // Row 1's edit on a list with no contractor opens a new one on page 1 of 1, as the first
        // test checks.
        FormTesting::click(view(154), LIST_EDIT1);
        ASSERT_EQ(activeScreen(), 101);
    }
    // A stored contractor with `count` valid certificates (balances 1001, 1002, ...) opened from the list.
    void openStored(int count) {
        toCreationList();
        // The contractor is added and selected through the controller, so fillCertificates stores
        // into it. With count 3 the balances are 1001, 1002 and 1003 on pages 1 to 3.
        ASSERT_TRUE(ctrl().addContractor());
        ASSERT_TRUE(ctrl().selectContractor(0));
        for (int i = 0; i < count; ++i) fillCertificates(1, validCertificate(std::to_string(1001 + i)));
        // List 154 is shown again as if entered from main screen 162 with index -1, and then row 1
        // opens the stored contractor on page 1.
        vc().SwitchView(154, 162, -1);
        FormTesting::click(view(154), LIST_EDIT1);
        ASSERT_EQ(activeScreen(), 101);
    }
    // Types the page of validCertificate as a user does, a name only when given.
    void typeCertificate(const std::string& name, const std::string& balance) {
        ZqCE080View& v = screen();
        // ADDRESS is typed only while enabled and NAME only when given, so the helper also serves
        // later pages, where the contractor's fields are off.
        if (v.isEnabled(ADDRESS)) type(v, ADDRESS, "東京都港区芝公園１－１");
        if (!name.empty()) type(v, NAME, name);
        FormTesting::choose(v, BREAKDOWN, 1);
        type(v, BALANCE, balance);
        // Every era chooser is set to index 1 before its parts are typed. The parts mirror
        // validCertificate's stored dates, so a typed page meets the same check.
        const std::pair<int, std::vector<std::pair<int, const char*>>> dates[] = {
            {INITIAL_ERA, {{INITIAL_YEAR, "3"}, {INITIAL_MONTH, "4"}, {INITIAL_DAY, "1"}}},
            {FROM_ERA, {{FROM_YEAR, "3"}, {FROM_MONTH, "5"}}},
            {TO_ERA, {{TO_YEAR, "38"}, {TO_MONTH, "4"}}},
            {BASE_ERA, {{BASE_YEAR, "6"}, {BASE_MONTH, "12"}, {BASE_DAY, "31"}}},
            {CERT_ERA, {{CERT_YEAR, "7"}, {CERT_MONTH, "1"}, {CERT_DAY, "15"}}},
        };
        for (const auto& [era, parts] : dates) {
            FormTesting::choose(v, era, 1);  // 令和
            for (const auto& [id, text] : parts) type(v, id, text);
        }
        type(v, INITIAL_AMOUNT, "35000000");
        type(v, TERM_YEARS, "35");
        type(v, TERM_MONTHS, "0");
    }
    DataKeyMap stored(int index) {
        // The read goes through the controller. A failed read fails the test non-fatally and
        // returns whatever the map holds.
        DataKeyMap record;
        EXPECT_TRUE(ctrl().getDeduclListData(index, record));
        return record;
    }
    void activate() {
        // The window is activated and waited for, so the focus checks that follow can see keyboard
        // focus move.
        screen().window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen().window()));
    }
    bool focusIs(int id) {
        // qWaitFor keeps processing events for up to 2000 ms and returns false if the focus never
        // arrives.
        return QTest::qWaitFor([&] { return screen().focusedId() == id; }, 2000);
    }
    int tabFrom(int from, bool shift) {
        ZqCE080View& v = screen();
        // Returns the control focused right after Tab or Shift+Tab from `from`. If focus never
        // reached `from`, the test fails, but the key is still sent.
        v.setFocusTo(from);
        EXPECT_TRUE(focusIs(from));
        FormTesting::key(v, shift ? Qt::Key_Backtab : Qt::Key_Tab, shift ? int(Qt::ShiftModifier) : 0);
        return v.focusedId();
    }
};

TEST_F(ZqCE080ViewTest, TwoCertificatesOfANewContractorAreSignedIntoOneFile) {
    openNew();
    ZqCE080View& v = screen();
    activate();
    // A new contractor: page 1 of 1, everything empty, add offered, no page moves.
    EXPECT_EQ(v.GetIndex(), 0);
    EXPECT_EQ(text8(v, PAGE_TOP), "1/1");
    EXPECT_EQ(text8(v, PAGE_BOTTOM), "1/1");
    for (int id : {ADDRESS, NAME, BALANCE, DEBTOR1, OTHER}) EXPECT_EQ(v.text(id), "") << id;
    for (int id : kEras) EXPECT_EQ(v.currentIndex(id), 0) << id;
    EXPECT_EQ(v.currentIndex(BREAKDOWN), 0);
    for (int id : {DEBTOR_YES, DEATH_YES, LOAN_YES}) EXPECT_EQ(v.radioValue(id), -1) << id;
    for (int id : {DEBTOR1, DEBTOR5, LOAN_AMOUNT, PREV_TOP, NEXT_TOP, PREV_BOTTOM, NEXT_BOTTOM})
        EXPECT_FALSE(v.isEnabled(id)) << id;
    EXPECT_TRUE(v.isEnabled(ADD));
    EXPECT_TRUE(v.isShown(CREATE_LIST));
    EXPECT_EQ(text8(v, CREDITOR_PLACE), "東京都千代田区大手町１－１");
    EXPECT_EQ(text8(v, CREDITOR_NAME), "大手町銀行");
    EXPECT_EQ(text8(v, CREDITOR_LICENCE), "0123456789");
    // A new page 1 starts with the focus in ADDRESS.
    EXPECT_TRUE(focusIs(ADDRESS));

    // The borrower's name left out: its message, the colour and the focus on the field; the page stays.
    typeCertificate("", "30000000");
    // ADD checks page 1 before storing it. It is refused with message 9 naming the field, and the
    // list count stays at 1.
    FormTesting::click(v, ADD);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(9, {"住宅取得資金の借入れ等をしている者の氏名"}));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{NAME});
    EXPECT_TRUE(v.hasErrorMark(NAME));
    EXPECT_TRUE(focusIs(NAME));
    EXPECT_EQ(v.GetPage(), 1);
    EXPECT_EQ(ctrl().getDeduclListCount(), 1);

    type(v, NAME, "山田太郎");
    // With the name typed, ADD stores page 1 and shows a fresh page 2 of 2. The name carries over
    // disabled, and the focus starts at BREAKDOWN because the contractor's fields are off.
    FormTesting::click(v, ADD);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_FALSE(v.hasErrorMark(NAME));
    EXPECT_EQ(v.GetPage(), 2);
    EXPECT_EQ(text8(v, PAGE_BOTTOM), "2/2");
    EXPECT_EQ(text8(v, NAME), "山田太郎");
    EXPECT_FALSE(v.isEnabled(NAME));
    EXPECT_TRUE(focusIs(BREAKDOWN));

    // On page 2 this call skips ADDRESS, which is off, and NAME, which is given empty. Answering 有
    // turns DEBTOR1 and LOAN_AMOUNT on before they are typed.
    typeCertificate("", "12345678");
    FormTesting::click(v, DEBTOR_YES);
    type(v, DEBTOR1, "山田花子");
    FormTesting::click(v, LOAN_YES);
    type(v, LOAN_AMOUNT, "2000000");
    FormTesting::click(v, DEATH_NO);
    type(v, OTHER, "借換\r\nあり");
    // COMPLETE stores page 2 and returns to list 154, whose row 1 shows the name and 2
    // certificates.
    FormTesting::click(v, COMPLETE);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 154);
    EXPECT_EQ(text8(view(154), LIST_NAME1), "山田太郎");
    EXPECT_EQ(text8(view(154), LIST_COUNT1), "2");

    // A second contractor opened and left is removed again.
    FormTesting::click(view(154), LIST_EDIT2);
    ASSERT_EQ(activeScreen(), 101);
    EXPECT_EQ(ctrl().getContractorCount(), 2);
    // The script answers the next message box with Yes. CREATE_LIST asks with message 42 and, on
    // Yes, goes back to the list and drops the contractor just opened, so the count goes from 2 to
    // 1.
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, CREATE_LIST);
    boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(42));
    EXPECT_EQ(activeScreen(), 154);
    EXPECT_EQ(ctrl().getContractorCount(), 1);

    // Signing from list 154 writes one delivery file. expectSignedAndValid checks it against the
    // schema named here, the XML is searched for the typed values, and the result CSV for the
    // file's name and the borrower.
    signAndSave(154, LIST_SIGN);
    EXPECT_TRUE(boxesShown().empty());
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, "YEB001", "YEB001-001.xsd");
    const std::string xml = testing_support::ReadFile(files[0]);
    for (const char* value : {"山田太郎", "東京都港区芝公園１－１", "30000000", "12345678", "山田花子",
                              "2000000", "大手町銀行", "借換"})
        EXPECT_NE(xml.find(value), std::string::npos) << value;
    const std::string csv = resultCsv8();
    EXPECT_NE(csv.find(files[0].filename().string()), std::string::npos) << csv;
    EXPECT_NE(csv.find("山田太郎"), std::string::npos) << csv;
}

// The filing service takes a lump-sum repayment at death (有) only with a deferment period: the page
// is refused on the deferment with its message, and with months of deferment it commits.
TEST_F(ZqCE080ViewTest, LumpSumRepaymentAtDeathWithoutDefermentIsRefusedOnTheDeferment) {
    openNew();
    ZqCE080View& v = screen();
    activate();
    typeCertificate("山田太郎", "30000000");
    // Both other pairs are answered 無, so only the death pair's 有, with both deferment parts
    // empty, is in question.
    FormTesting::click(v, DEBTOR_NO);
    FormTesting::click(v, LOAN_NO);
    FormTesting::click(v, DEATH_YES);
    // COMPLETE is refused with message 9 naming 据置期間. DEFER_YEARS is marked and focused, and the
    // screen stays on 101.
    FormTesting::click(v, COMPLETE);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(9, {"据置期間"}));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{DEFER_YEARS});
    EXPECT_TRUE(v.hasErrorMark(DEFER_YEARS));
    EXPECT_TRUE(focusIs(DEFER_YEARS));
    EXPECT_EQ(activeScreen(), 101);

    // The months alone are enough: the next COMPLETE goes to list 154.
    type(v, DEFER_MONTHS, "6");
    FormTesting::click(v, COMPLETE);
    boxes = boxesShown();
    // The streamed text is evaluated only when the assertion fails, which is when a box exists.
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(activeScreen(), 154);
    // With the contractor selected again, its page 1 holds 725 "0" for the 有 and 727 "6" for the
    // months.
    ASSERT_TRUE(ctrl().selectContractor(0));
    const DataKeyMap page = stored(0);
    EXPECT_EQ(page.at(725), "0");
    EXPECT_EQ(page.at(727), "6");
}

TEST_F(ZqCE080ViewTest, RadioPairsSwitchTheirFieldsOnEmptyAndOff) {
    openNew();
    ZqCE080View& v = screen();
    // Each step clicks one button and gives the expected enabled state of the five debtor names
    // and of the loan amount afterwards. The death pair switches neither.
    const struct {
        int click;
        bool debtors, loan;
    } steps[] = {
        {DEBTOR_YES, true, false}, {LOAN_YES, true, true},  {DEATH_YES, true, true},
        {DEBTOR_NO, false, true},  {DEATH_NO, false, true}, {LOAN_NO, false, false},
        {DEBTOR_YES, true, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.click);
        FormTesting::click(v, s.click);
        for (int id = DEBTOR1; id <= DEBTOR5; ++id) {
            EXPECT_EQ(v.isEnabled(id), s.debtors) << id;
            EXPECT_EQ(v.text(id), "") << id;  // switched on empty, emptied when switched off
        }
        EXPECT_EQ(v.isEnabled(LOAN_AMOUNT), s.loan);
        EXPECT_EQ(v.text(LOAN_AMOUNT), "");
        // Text typed now is gone when the next step switches the field off.
        if (s.debtors) type(v, DEBTOR5, "連帯");
        if (s.loan) type(v, LOAN_AMOUNT, "100");
        // The texts are cleared again so that a field still on in the next step reads empty there.
        // For example, LOAN_YES then DEATH_YES keeps LOAN_AMOUNT on, and a left "100" would fail
        // the next check.
        if (s.debtors) v.setText(DEBTOR5, "");
        if (s.loan) v.setText(LOAN_AMOUNT, "");
    }
    // After the last step DEBTOR5 is on, and text typed into it is emptied by DEBTOR_NO.
    type(v, DEBTOR5, "連帯");
    FormTesting::click(v, DEBTOR_NO);
    EXPECT_EQ(v.text(DEBTOR5), "");
}

TEST_F(ZqCE080ViewTest, TabLandsOnTheYesOfAnUnansweredPair) {
    // Each case gives the pairs clicked first, the control Tab starts from, whether Shift is held
    // and the control that must get the focus. An unanswered pair takes it on its 有 button, an
    // answered one on the chosen button, and a chosen joint-debtor 有 leads into the names.
    const struct {
        const char* name;
        std::vector<int> answered;
        int from;
        bool shift;
        int expected;
    } cases[] = {
        {"cost to joint debtors", {}, COST, false, DEBTOR_YES},
        {"cost, answered: its chosen button", {DEBTOR_NO}, COST, false, DEBTOR_NO},
        {"joint yes unchosen to death", {}, DEBTOR_YES, false, DEATH_YES},
        {"joint yes chosen: its names", {DEBTOR_YES}, DEBTOR_YES, false, DEBTOR1},
        {"joint no to death", {DEBTOR_NO}, DEBTOR_NO, false, DEATH_YES},
        {"joint no, death answered", {DEBTOR_NO, DEATH_NO}, DEBTOR_NO, false, DEATH_NO},
        {"fifth name to death", {DEBTOR_YES}, DEBTOR5, false, DEATH_YES},
        {"deferment to loan", {}, DEFER_MONTHS, false, LOAN_YES},
        {"back from the date to loan", {}, BASE_ERA, true, LOAN_YES},
        {"back from the date, answered", {LOAN_NO}, BASE_ERA, true, LOAN_NO},
        {"back from deferment to death", {}, DEFER_YEARS, true, DEATH_YES},
        {"back from death yes to joint", {}, DEATH_YES, true, DEBTOR_YES},
        {"back from death no to joint", {}, DEATH_NO, true, DEBTOR_YES},
    };
    openNew();
    activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZqCE080View& v = screen();
        // All three pairs are reset to unanswered before each case, so a click from an earlier
        // case does not carry over.
        for (int first : {DEBTOR_YES, DEATH_YES, LOAN_YES}) v.setRadioValue(first, -1);
        for (int id : c.answered) FormTesting::click(v, id);
        EXPECT_EQ(tabFrom(c.from, c.shift), c.expected);
    }
}

TEST_F(ZqCE080ViewTest, ThePageIsStoredAndShownAgainByItsCodecs) {
    openNew();
    ZqCE080View& v = screen();
    typeCertificate("山田太郎", "30000000");
    // Breakdown index 3 and era index 2 replace typeCertificate's choices, and death is answered 有
    // with both deferment parts. The debtor and loan pairs stay unanswered.
    FormTesting::choose(v, BREAKDOWN, 3);
    FormTesting::choose(v, INITIAL_ERA, 2);  // 平成
    type(v, INITIAL_YEAR, "30");
    FormTesting::click(v, DEATH_YES);
    type(v, DEFER_YEARS, "1");  // the form wants the deferment with 有
    type(v, DEFER_MONTHS, "6");
    FormTesting::click(v, ADD);
    const auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ASSERT_EQ(v.GetPage(), 2);

    DataKeyMap first = stored(0);
    // Expected stored texts: 703 holds the breakdown index, the unanswered pairs store "1" just
    // like 無, 725 "0" is the death 有, and 726 and 727 hold the deferment. Keys paired with "" must
    // be stored empty.
    const std::pair<DATA_KEY, const char*> expected[] = {
        {703, "3"}, {705, "4"}, {706, "30"}, {710, "5"}, {713, "5"}, {718, ""}, {719, "1"},  // unanswered
        {725, "0"}, {726, "1"}, {727, "6"},  {728, "1"}, {729, ""},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(first[key], text) << key;
    // Every key from 701 to 746 is present, empty or not, and the page writes none of keys 34 to
    // 36.
    for (DATA_KEY key = 701; key <= 746; ++key) EXPECT_EQ(first.count(key), 1u) << key;
    for (DATA_KEY key : {34, 35, 36}) EXPECT_EQ(first.count(key), 0u) << key;

    // The new page is blank: no era, no breakdown, no answer.
    for (int id : kEras) EXPECT_EQ(v.currentIndex(id), 0) << id;
    EXPECT_EQ(v.radioValue(DEATH_YES), -1);

    // Back on page 1: an unanswered pair comes back as 無.
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, DEL);
    ASSERT_EQ(v.GetPage(), 1);
    EXPECT_EQ(v.currentIndex(BREAKDOWN), 3);
    EXPECT_EQ(text8(v, INITIAL_ERA), "平成");
    EXPECT_EQ(text8(v, FROM_ERA), "令和");
    EXPECT_EQ(v.radioValue(DEBTOR_YES), 1);
    EXPECT_EQ(v.radioValue(DEATH_YES), 0);
    EXPECT_EQ(v.radioValue(LOAN_YES), 1);

    // A stored era that is no number shows the blank item; a pair other than "0" shows 無 and its
    // fields off.
    ASSERT_TRUE(ctrl().updateDeduclListData(0, {{705, "x"}, {719, "2"}, {720, Mb("残り")}}));
    FormTesting::choose(v, PAGE_TOP, 0);
    // Switching to 101 from 154 at index 0 shows page 1 again. The era falls to the blank item,
    // and pair "2" shows 無 with the names off and empty, although 720 holds text.
    vc().SwitchView(101, 154, 0);
    EXPECT_EQ(v.currentIndex(INITIAL_ERA), 0);
    EXPECT_EQ(v.radioValue(DEBTOR_YES), 1);
    EXPECT_FALSE(v.isEnabled(DEBTOR1));
    EXPECT_EQ(v.text(DEBTOR1), "");
}

TEST_F(ZqCE080ViewTest, ABreakdownStoredAsNoIndexOfItsListShowsBlank) {
    // The stored texts are no index of the breakdown list: a letter, one past the range, a
    // negative and an empty text. ResetViews and openStored(1) start each round fresh, where the
    // stored "1" shows as index 1.
    for (const char* stored : {"x", "7", "-1", ""}) {
        SCOPED_TRACE(std::string("\"") + stored + "\"");
        vc().ResetViews();
        openStored(1);
        ZqCE080View& v = screen();
        ASSERT_EQ(v.currentIndex(BREAKDOWN), 1);
        // Only 703 changes. The switch shows page 1 again from storage without any message box.
        ASSERT_TRUE(ctrl().updateDeduclListData(0, {{703, stored}}));
        vc().SwitchView(101, 154, 0);
        EXPECT_TRUE(boxesShown().empty());
        EXPECT_EQ(v.currentIndex(BREAKDOWN), 0);
        // The rest of the page is shown all the same.
        EXPECT_EQ(text8(v, BALANCE), "1001");
        EXPECT_TRUE(v.isEnabled(NAME));
        // Completed as it shows: the blank entry, which the check asks for.
        FormTesting::click(v, COMPLETE);
        const auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        // Message 9 names the breakdown, and BREAKDOWN alone is marked.
        EXPECT_EQ(boxes[0].text, message8(9, {"住宅借入金等の内訳"}));
        EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{BREAKDOWN});
    }
}

TEST_F(ZqCE080ViewTest, OnlyTheOtherItemsFieldTakesLineBreaksStoredAsCrLf) {
    openNew();
    activate();
    ZqCE080View& v = screen();
    typeCertificate("山田太郎", "30000000");
    // Ctrl+End then Return in each field: OTHER takes the break as "\r\n", while ADDRESS and NAME
    // keep their text.
    for (int id : {OTHER, ADDRESS, NAME}) {
        SCOPED_TRACE(id);
        v.setFocusTo(id);
        ASSERT_TRUE(focusIs(id));
        FormTesting::key(v, Qt::Key_End, Qt::ControlModifier);
        FormTesting::key(v, Qt::Key_Return);
    }
    EXPECT_EQ(text8(v, OTHER), "\r\n");
    EXPECT_EQ(text8(v, ADDRESS), "東京都港区芝公園１－１");
    EXPECT_EQ(text8(v, NAME), "山田太郎");
    // Typing replaces the break with 借換. Return and "2" after it give 借換\r\n2, which key 746 must
    // hold in Mb's conversion.
    type(v, OTHER, "借換");
    v.setFocusTo(OTHER);
    FormTesting::key(v, Qt::Key_End, Qt::ControlModifier);
    FormTesting::key(v, Qt::Key_Return);
    QTest::keyClicks(v.control(OTHER), "2");
    // ADD stays on screen 101 and stores page 1 as index 0.
    FormTesting::click(v, ADD);
    auto boxes = boxesShown();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_EQ(activeScreen(), 101);
    EXPECT_EQ(stored(0)[746], Mb("借換\r\n2"));
    EXPECT_EQ(stored(0)[701], Mb("東京都港区芝公園１－１"));
}

TEST_F(ZqCE080ViewTest, TheContractorsItemsAreTypedOnPageOneAndShownOnEveryPage) {
    // Three stored certificates with balances 1001 to 1003. Page 1 enables all the contractor's
    // fields.
    openStored(3);
    ZqCE080View& v = screen();
    activate();
    for (int id : kContractorFields) EXPECT_TRUE(v.isEnabled(id)) << id;
    // Page 2 shows page 1's contractor values disabled, and the focus starts at BREAKDOWN.
    FormTesting::click(v, NEXT_TOP);
    ASSERT_EQ(v.GetPage(), 2);
    for (int id : kContractorFields) EXPECT_FALSE(v.isEnabled(id)) << id;
    EXPECT_EQ(text8(v, ADDRESS), "東京都港区芝公園１－１");
    EXPECT_EQ(text8(v, NAME), "山田太郎");
    EXPECT_TRUE(focusIs(BREAKDOWN));

    // "その他" belongs to the contractor yet is typed on any page.
    EXPECT_TRUE(v.isEnabled(OTHER));
    type(v, OTHER, "全頁共通");
    // OTHER typed on page 2 is carried to page 3 and back to page 1, the chooser's index 0. Page 1
    // still shows its own balance, 1001.
    FormTesting::click(v, NEXT_BOTTOM);
    ASSERT_EQ(v.GetPage(), 3);
    EXPECT_EQ(text8(v, OTHER), "全頁共通");
    FormTesting::choose(v, PAGE_BOTTOM, 0);
    ASSERT_EQ(v.GetPage(), 1);
    EXPECT_EQ(text8(v, OTHER), "全頁共通");
    EXPECT_TRUE(v.isEnabled(NAME));
    EXPECT_TRUE(focusIs(ADDRESS));
    EXPECT_EQ(text8(v, BALANCE), "1001");
}

TEST_F(ZqCE080ViewTest, TenCertificatesPerContractorAtMost) {
    const struct {
        int count;
        int page;
        bool enabled;
    } cases[] = {{9, 1, true}, {9, 9, true}, {10, 1, false}, {10, 5, false}, {10, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " page " + std::to_string(c.page));
        vc().ResetViews();
        openStored(c.count);
        // The PAGE_TOP chooser's index is the page minus 1.
        FormTesting::choose(screen(), PAGE_TOP, c.page - 1);
        ASSERT_EQ(screen().GetPage(), c.page);
        EXPECT_EQ(screen().isEnabled(ADD), c.enabled);
    }
    // With nine, adding after page 3 inserts page 4, and the tenth closes the add button.
    vc().ResetViews();
    openStored(9);
    ZqCE080View& v = screen();
    // Index 2 is page 3, and ADD inserts after it. With balances 1001–1009 at indexes 0–8, the
    // blank one takes index 3 and 1004 moves to index 4, which stored(4) reads. The count reaches
    // 10, the page reads "4/10", and ADD turns off.
    FormTesting::choose(v, PAGE_TOP, 2);
    FormTesting::click(v, ADD);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(v.GetPage(), 4);
    EXPECT_EQ(text8(v, PAGE_TOP), "4/10");
    EXPECT_EQ(v.text(BALANCE), "");
    EXPECT_EQ(stored(4)[704], "1004");
    EXPECT_FALSE(v.isEnabled(ADD));
}

TEST_F(ZqCE080ViewTest, AFailedCheckMarksAndFocusesItsField) {
    const struct {
        const char* name;
        std::function<void(ZqCE080View&)> spoil;
        int msgNo;
        std::vector<std::string> params;
        int marked;
    } cases[] = {
        {"no joint debtor named",
         [](ZqCE080View& v) { FormTesting::click(v, DEBTOR_YES); },
         9,
         {"連帯債務者"},
         DEBTOR1},
        {"no loan amount",
         [](ZqCE080View& v) { FormTesting::click(v, LOAN_YES); },
         9,
         {"融資額"},
         LOAN_AMOUNT},
        {"no era of the base date",
         [](ZqCE080View& v) { FormTesting::choose(v, BASE_ERA, 0); },
         9,
         {"残高基準日（元号）"},
         BASE_ERA},
    };
    openStored(2);
    activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Page 1 is shown again from storage before each case, undoing the previous spoil, so one
        // fault is present at a time.
        vc().SwitchView(101, 154, 0);
        ZqCE080View& v = screen();
        c.spoil(v);
        // NEXT_TOP checks page 1 before moving, so it is refused and the page stays 1.
        FormTesting::click(v, NEXT_TOP);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(c.msgNo, c.params));
        EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{c.marked});
        EXPECT_TRUE(focusIs(c.marked));
        EXPECT_EQ(v.GetPage(), 1);
        // The failed page move puts the chooser back; the next page display clears the colour.
        FormTesting::choose(v, PAGE_BOTTOM, 1);
        EXPECT_EQ(boxesShown().size(), 1u);
        EXPECT_EQ(v.currentIndex(PAGE_BOTTOM), 0);
        vc().SwitchView(101, 154, 0);
        EXPECT_FALSE(v.hasErrorMark(c.marked));
        EXPECT_TRUE(v.ErrorHighlight().empty());
    }
}

TEST_F(ZqCE080ViewTest, APastedBalanceThatIsNoNumberIsRefusedByTheCheckOrByThePaste) {
    openStored(2);
    vc().SwitchView(101, 154, 0);
    ZqCE080View& v = screen();
    int tried = 0;
    // NEXT_TOP serves as the commit for each number field of the item table. The later check that
    // tried is above zero keeps the test from passing with no field tried.
    pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
        v, pasted_numbers::EditsOf(v.ItemTable()), [&] { FormTesting::click(v, NEXT_TOP); }, tried);
    EXPECT_GT(tried, 0);
    // Each non-number in BALANCE expects message 17 with the balance's label: a sign, an exponent,
    // full-width digits and inner spaces alike. "2500000" is the valid text, which then moves to
    // page 2 and is stored in 704.
    const std::string range = message8(17, {"住宅借入金等の金額－年末残高"});
    pasted_numbers::ExpectEveryNonNumberRefused(
        {&v,
         BALANCE,
         "2500000",
         [&] { FormTesting::click(v, NEXT_TOP); },
         {{"-500", range}, {"1e5", range}, {"１２３４５", range}, {"－５００", range}, {" 12 34", range}}});
    EXPECT_EQ(v.GetPage(), 2);
    EXPECT_EQ(stored(0)[704], "2500000");
}

// "-0" is zero, but the filing service takes the balance as digits alone: the page is refused on the
// balance with the balance's message, and the stored certificate stays as it was.
TEST_F(ZqCE080ViewTest, MinusZeroInTheBalanceIsRefusedOnTheBalance) {
    openStored(2);
    activate();
    ZqCE080View& v = screen();
    // Both commit moves are tried, NEXT_TOP and COMPLETE.
    pasted_numbers::ExpectMinusZeroRefused(
        v, BALANCE, {[&] { FormTesting::click(v, NEXT_TOP); }, [&] { FormTesting::click(v, COMPLETE); }},
        message8(17, {"住宅借入金等の金額－年末残高"}));
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{BALANCE});
    EXPECT_EQ(activeScreen(), 101);
    EXPECT_EQ(v.GetPage(), 1);
    // Nothing is stored: the count stays 2 and page 1 keeps balance 1001.
    EXPECT_EQ(ctrl().getDeduclListCount(), 2);
    EXPECT_EQ(stored(0)[704], "1001");
    // The refused page, marked on the balance, is saved as an image.
    render(v, "ZqCE080View_minus_zero.png");
}

TEST_F(ZqCE080ViewTest, DeletingShowsTheCertificateThatTookThePlaceOrAFreshOne) {
    const struct {
        int count;
        int page;
        int pageAfter;
        int countAfter;
        const char* balance;
        const char* name;
    } cases[] = {
        // The only one: a fresh certificate; the data list drops a contractor's items with its last
        // certificate.
        {1, 1, 1, 1, "", ""},
        {3, 3, 2, 2, "1002", "山田太郎"},  // the last: the one before
        {3, 2, 2, 2, "1003", "山田太郎"},  // a middle one: the one that moved into its place
    };
    for (const auto& c : cases) {
        // The trace label is count*10+page, for example 32 for three certificates on page 2.
        SCOPED_TRACE(c.count * 10 + c.page);
        vc().ResetViews();
        openStored(c.count);
        ZqCE080View& v = screen();
        FormTesting::choose(v, PAGE_TOP, c.page - 1);
        // No to the confirm box, message 44 naming the certificate, keeps every certificate.
        platform::MessageBoxScript::start({platform::IDNO});
        FormTesting::click(v, DEL);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(44, {"年末残高等証明書"}));
        EXPECT_EQ(ctrl().getDeduclListCount(), c.count);

        type(v, BALANCE, "");  // deleted unchecked
        platform::MessageBoxScript::start({platform::IDYES});
        FormTesting::click(v, DEL);
        EXPECT_EQ(boxesShown().size(), 1u);
        EXPECT_EQ(ctrl().getDeduclListCount(), c.countAfter);
        // Yes deletes. With three certificates on page 2, 1003 moves into page 2 and the chooser
        // reads "2/2".
        EXPECT_EQ(v.GetPage(), c.pageAfter);
        EXPECT_EQ(text8(v, BALANCE), c.balance);
        EXPECT_EQ(text8(v, NAME), c.name);
        EXPECT_EQ(text8(v, PAGE_TOP), std::to_string(c.pageAfter) + "/" + std::to_string(c.countAfter));
    }
}

TEST_F(ZqCE080ViewTest, BackToTheListRestoresTheContractorAsItWas) {
    openStored(2);
    ZqCE080View& v = screen();
    // 9999 is typed on page 1, and ADD stores it and adds a page, making three certificates.
    type(v, BALANCE, "9999");
    FormTesting::click(v, ADD);  // stores and commits page 1, adds page 2
    ASSERT_EQ(ctrl().getDeduclListCount(), 3);

    // No on the back box keeps the screen on 101.
    platform::MessageBoxScript::start({platform::IDNO});
    FormTesting::click(v, CREATE_LIST);
    EXPECT_EQ(activeScreen(), 101);

    // Yes goes to list 154 and restores the contractor as it was when opened: two certificates,
    // and page 1 back at 1001 instead of 9999.
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, CREATE_LIST);
    EXPECT_EQ(boxesShown().size(), 1u);
    ASSERT_EQ(activeScreen(), 154);
    EXPECT_EQ(ctrl().getContractorCount(), 1);
    EXPECT_EQ(ctrl().getDeduclListCount(), 2);
    EXPECT_EQ(stored(0)[704], "1001");
}

TEST_F(ZqCE080ViewTest, TextFieldsAskForHiraganaAndNumberFieldsSwitchTheInputMethodOff) {
    // Each field reached by Tab from the one before it.
    const struct {
        int from, id;
        bool text;
    } cases[] = {
        {ADDRESS, NAME, true},       {BREAKDOWN, BALANCE, false}, {INITIAL_MONTH, INITIAL_DAY, false},
        {DEBTOR_YES, DEBTOR1, true}, {CERT_DAY, CORP1, false},    {2372, 2373, true},
        {2373, 2374, false},         {2374, ISSUE_COUNT, false},  {ISSUE_COUNT, OTHER, true}};
    openNew();
    activate();
    // DEBTOR_YES turns DEBTOR1 on, so Tab can reach it from the pair.
    FormTesting::click(screen(), DEBTOR_YES);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The field reached by Tab must be the expected one. Text fields ask for IS_HIRAGANA, and
        // number fields for IS_ONECHAR.
        ASSERT_EQ(tabFrom(c.from, false), c.id);
        EXPECT_EQ(platform::InputModes::inputScope(screen().control(c.id)),
                  c.text ? platform::IS_HIRAGANA : platform::IS_ONECHAR);
    }
}

TEST_F(ZqCE080ViewTest, RendersPagesOneAndTwo) {
    toCreationList();
    ASSERT_TRUE(ctrl().addContractor());
    ASSERT_TRUE(ctrl().selectContractor(0));
    fillCertificates(1, validCertificate("30000000"));
    DataKeyMap second = validCertificate("12345678");
    // Page 2 answers joint debtors and loan with 有 ("0"), with a debtor name in 720 and a loan
    // amount in 729, so its fields render filled while page 1 has every pair 無.
    second[719] = "0";
    second[720] = Mb("山田花子");
    second[728] = "0";
    second[729] = "2000000";
    fillCertificates(1, second);
    // A view built apart from the controller's screens. It needs its controllers, the initial
    // update and entry from list 154 at index 0, in that order, before it can render.
    ZqCE080View alone;
    alone.SetControllers(&vc(), &ctrl());
    alone.OnInitialUpdate();
    alone.SetFromView(154);
    alone.InitView(0);
    render(alone, "ZqCE080View_page1.png");
    FormTesting::click(alone, NEXT_TOP);
    ASSERT_EQ(alone.GetPage(), 2);
    render(alone, "ZqCE080View_page2.png");
}

}  // namespace
