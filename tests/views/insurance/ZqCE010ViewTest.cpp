// The life-insurance input screen with the real controller: the road from the main screen over the
// creation list and the premium entry to a signed delivery file, the type boxes and the system with
// the premiums their change erases, the lifelong boxes and the year check before the premium entry.
#include <gtest/gtest.h>

#include <set>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Dialog.h"
#include "platform/FormTesting.h"
#include "views/framework/InputScreenTestSupport.h"
#include "views/framework/ZqCViewController.h"
#include "views/insurance/CZqCE011Dlg.h"
#include "views/insurance/ZqCE010View.h"
#include "views/shell/PastedNumbers.h"

namespace {

using input_test::InputScreenTest;
using platform::FormTesting;
using shell_test::Mb;

// Drives the life-insurance input screen, screen 149, through the real controller with scripted
// dialogs, message boxes and files. The tests type a certificate, open the premium entry from
// INPUT_ITEMS with a scripted driver, store the page with ADD or COMPLETE, and sign on list 154 or
// 155. Id holds the screen's control ids used by the helpers and tests. openWithPremiums stores
// one certificate with every premium at "7" and shows it, so emptiedPremiums then reports exactly
// what a type or system change erased. Each MessageBoxScript::start queues answers for the next
// questions, in order.
enum Id {
    IPPAN = 1021,
    KAIGO = 1022,
    NENKIN = 1023,
    YEAR = 1050,
    TITLE = 1076,
    SEIDO = 1052,
    POLICY = 1053,
    KIND = 1054,
    CONTRACTOR = 1058,
    RECEIVER = 1029,
    TERM = 1037,
    TERM_LIFE = 1028,
    PAY_TERM = 1062,
    PAY_TERM_LIFE = 1074,
    ANNUITY_TERM = 1035,
    ANNUITY_TERM_LIFE = 1075,
    REMARKS = 1064,
    INPUT_ITEMS = 1063,
    ADD = 1065,
    COMPLETE = 1072,
};

// The premium entry's edits by item.
int editOf(DATA_KEY key) {
    for (const auto& row : CZqCE011Dlg::ItemTable())
        if (row.def.item == key) return row.def.controls.front();
    return 0;
}

// Types the period and the new-system general amounts, then "入力完了".
platform::ModalRunnerScript::Driver enterPremiums(const std::string& certified) {
    // certified is captured by value because the driver runs later, inside premiumEntry, when the
    // caller's string may be gone.
    return [certified](platform::Dialog& d) {
        const std::pair<DATA_KEY, const char*> values[] = {{81, "2024"}, {82, "1"},      {83, "2024"},
                                                           {84, "12"},   {94, "120000"}, {95, "2000"}};
        for (const auto& [key, value] : values) InputScreenTest::type(d, editOf(key), value);
        InputScreenTest::type(d, editOf(96), certified);
        // 5 is the premium entry's completion button.
        FormTesting::click(d, 5);
    };
}

class ZqCE010ViewTest : public InputScreenTest {
  protected:
    // The cast assumes the view with id 149 is a ZqCE010View.
    ZqCE010View& screen() const { return static_cast<ZqCE010View&>(view(149)); }

    // The page's items of a general, new-system certificate (without its premiums).
    void typeCertificate(const std::string& policy) {
        ZqCE010View& v = screen();
        // A click toggles the box, so it is clicked only when unticked; clicking a ticked box
        // would ask about erasing its premiums.
        if (!v.isChecked(IPPAN)) FormTesting::click(v, IPPAN);
        type(v, YEAR, "2024");
        type(v, TITLE, "生命保険料控除証明書");
        // System index 1 is the one whose general amounts, 94 to 96, enterPremiums types.
        FormTesting::choose(v, SEIDO, 1);
        type(v, POLICY, policy);
        type(v, KIND, "終身保険");
        type(v, CONTRACTOR, "山田太郎");
        FormTesting::click(v, TERM_LIFE);
    }
    // Opens the premium entry with `driver`.
    void premiumEntry(platform::ModalRunnerScript::Driver driver) {
        // The click runs the queued driver only if the screen opens the dialog; dialogsRun tells
        // afterwards whether it did.
        platform::ModalRunnerScript::start({std::move(driver)});
        FormTesting::click(screen(), INPUT_ITEMS);
        platform::ModalRunnerScript::stop();
    }
    // One stored certificate with every premium item "7", the types and the system given, shown.
    void openWithPremiums(const DataKeyMap& choices) {
        setCommon("0", "0");
        DataKeyMap record = choices;
        // The given choices are kept and every premium key from 81 to 117 is overwritten with "7",
        // so emptiedPremiums starts empty.
        for (DATA_KEY k = 81; k <= 117; ++k) record[k] = "7";
        fillCertificates(1, record);
        // Caller 141 and entry 0 open certificate 0 on screen 149.
        vc().SwitchView(149, 141, 0);
        ASSERT_EQ(activeScreen(), 149);
    }
    // Premium keys 81 to 117 whose stored value is empty.
    std::set<DATA_KEY> emptiedPremiums() {
        DataKeyMap record;
        EXPECT_TRUE(ctrl().getDeduclListData(0, record));
        std::set<DATA_KEY> keys;
        for (DATA_KEY k = 81; k <= 117; ++k)
            if (record[k].empty()) keys.insert(k);
        return keys;
    }
};

// Inclusive range, as range(97, 99) gives {97, 98, 99}.
std::set<DATA_KEY> range(DATA_KEY from, DATA_KEY to) {
    std::set<DATA_KEY> keys;
    for (DATA_KEY k = from; k <= to; ++k) keys.insert(k);
    return keys;
}

// Contractor unit: from the creation list's first edit to screen 149, a premium entry refused for
// want of a year, two certificates with ADD between them, and COMPLETE back to the list, where
// control 1143 shows 2. Signing then makes one delivery file that holds both policies.
TEST_F(ZqCE010ViewTest, TwoCertificatesWithPremiumsFromTheCreationListAreSignedIntoOneFile) {
    startScreenInput(input_test::KIND_LIFE, input_test::UNIT_CONTRACTOR);
    ASSERT_EQ(activeScreen(), 154);
    FormTesting::click(view(154), input_test::kCreationListFirstEdit);
    ASSERT_EQ(activeScreen(), 149);
    ZqCE010View& v = screen();

    // The premium entry needs the year first: the box, the focus and the colour on the year alone.
    FormTesting::click(v, IPPAN);
    premiumEntry([](platform::Dialog& d) { d.endDialog(0); });
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 0);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(9, {"証明年"}));
    // Only the year is highlighted.
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{YEAR});

    typeCertificate("AB-0001");
    premiumEntry(enterPremiums("118000"));
    EXPECT_TRUE(boxesShown().empty());
    FormTesting::click(v, ADD);
    EXPECT_TRUE(boxesShown().empty());
    // ADD stores the page and moves to page 2, which keeps the contractor but unticks the type
    // boxes.
    ASSERT_EQ(v.GetPage(), 2);
    EXPECT_EQ(text8(v, CONTRACTOR), "山田太郎");
    EXPECT_FALSE(v.isChecked(IPPAN));

    typeCertificate("AB-0002");
    premiumEntry(enterPremiums("117000"));
    FormTesting::click(v, COMPLETE);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 154);
    EXPECT_EQ(text8(view(154), 1143), "2");

    signAndSave(154, input_test::kCreationListSign);
    EXPECT_TRUE(boxesShown().empty());
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, "LFI001", "LFI001-001.xsd");
    const std::string xml = testing_support::ReadFile(files[0]);
    // 120000 is the amount both premium entries typed into item 94.
    for (const char* value : {"AB-0001", "AB-0002", "山田太郎", "118000", "117000", "120000"})
        EXPECT_NE(xml.find(value), std::string::npos) << value;
    EXPECT_NE(resultCsv8().find(files[0].filename().string()), std::string::npos);
}

// In the each-certificate unit, COMPLETE leads to the confirmation list 155. After reopening, the
// premium entry writes 100000 to the store; leaving through button 1073 with Yes brings back
// 118000, and the signed file holds only that value.
TEST_F(ZqCE010ViewTest, PremiumsStoredDuringADiscardedCorrectionAreTakenBack) {
    startScreenInput(input_test::KIND_LIFE, input_test::UNIT_EACH);
    ASSERT_EQ(activeScreen(), 149);
    ZqCE010View& v = screen();
    typeCertificate("AB-0001");
    premiumEntry(enterPremiums("118000"));
    FormTesting::click(v, COMPLETE);
    ASSERT_EQ(activeScreen(), 155);

    // The premium entry stores into the certificate at once; leaving the correction takes it back.
    FormTesting::click(view(155), input_test::kConfirmListFirstEdit);
    ASSERT_EQ(activeScreen(), 149);
    premiumEntry(enterPremiums("100000"));
    DataKeyMap record;
    ASSERT_TRUE(ctrl().getDeduclListData(0, record));
    ASSERT_EQ(record[96], "100000");
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, 1073);
    ASSERT_EQ(activeScreen(), 155);
    ASSERT_TRUE(ctrl().getDeduclListData(0, record));
    EXPECT_EQ(record[96], "118000");

    signAndSave(155, input_test::kConfirmListSign);
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, "LFI001", "LFI001-001.xsd");
    const std::string xml = testing_support::ReadFile(files[0]);
    EXPECT_NE(xml.find("118000"), std::string::npos);
    EXPECT_EQ(xml.find("100000"), std::string::npos);
    EXPECT_NE(resultCsv8().find("AB-0001"), std::string::npos);
}

// Unticking a type asks message 46 with the field and the type's name. No keeps the tick and every
// premium; Yes unticks the box and empties that type's keys, for KAIGO 97 to 99 and 112 to 114.
TEST_F(ZqCE010ViewTest, ClearingATypeAsksAndErasesItsPremiumsOnlyOnYes) {
    openWithPremiums({{52, "1"}, {53, "1"}, {54, "1"}, {76, "3"}});
    ZqCE010View& v = screen();
    platform::MessageBoxScript::start({platform::IDNO});
    FormTesting::click(v, IPPAN);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(46, {"保険料の種類", "一般生命保険料"}));
    EXPECT_EQ(boxes[0].style, 0x44u);
    EXPECT_TRUE(v.isChecked(IPPAN));
    EXPECT_TRUE(emptiedPremiums().empty());

    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, KAIGO);
    EXPECT_FALSE(v.isChecked(KAIGO));
    std::set<DATA_KEY> kaigo = range(97, 99);
    kaigo.merge(range(112, 114));
    EXPECT_EQ(emptiedPremiums(), kaigo);

    // Ticking asks nothing.
    FormTesting::click(v, KAIGO);
    // Only the earlier Yes question was shown since the last read of the boxes.
    EXPECT_TRUE(boxesShown().size() == 1u);
}

// Each row changes the system from one index to another. Where dropped is set, message 46 names
// the dropped system, No keeps everything and Yes erases that system's keys; rows without it ask
// nothing and erase nothing. 3 to 0 drops both systems and erases kBoth.
TEST_F(ZqCE010ViewTest, ChangingTheSystemAsksAboutTheDroppedSystemsAndErasesThem) {
    const std::set<DATA_KEY> kNew = [] {
        auto keys = range(91, 99);
        keys.merge(range(106, 114));
        return keys;
    }();
    const std::set<DATA_KEY> kOld = [] {
        auto keys = range(85, 90);
        keys.merge(range(100, 105));
        return keys;
    }();
    const std::set<DATA_KEY> kBoth = [&] {
        auto keys = kNew;
        keys.insert(kOld.begin(), kOld.end());
        return keys;
    }();
    const struct {
        int from, to;
        const char* dropped;  // null: no question
        std::set<DATA_KEY> erased;
    } cases[] = {
        {0, 2, nullptr, {}},    {1, 0, "新制度", kNew},
        {1, 2, "新制度", kNew}, {1, 3, nullptr, {}},
        {2, 0, "旧制度", kOld}, {2, 1, "旧制度", kOld},
        {2, 3, nullptr, {}},    {3, 1, "旧制度", kOld},
        {3, 2, "新制度", kNew}, {3, 0, "旧制度及び新制度", kBoth},
    };
    for (const auto& c : cases) {
        // The reset before each row makes openWithPremiums show the certificate afresh with its
        // stored system.
        vc().ResetViews();
        openWithPremiums({{52, "1"}, {53, "1"}, {54, "1"}, {76, std::to_string(c.from)}});
        ZqCE010View& v = screen();
        if (c.dropped) {
            // No puts the old choice back and erases nothing.
            platform::MessageBoxScript::start({platform::IDNO});
            FormTesting::choose(v, SEIDO, c.to);
            // No puts the combo back on the previous index.
            EXPECT_EQ(v.currentIndex(SEIDO), c.from);
            EXPECT_TRUE(emptiedPremiums().empty());
            auto boxes = boxesShown();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, message8(46, {"適用制度", c.dropped})) << c.from << "->" << c.to;
            platform::MessageBoxScript::start({platform::IDYES});
        }
        FormTesting::choose(v, SEIDO, c.to);
        EXPECT_EQ(boxesShown().size(), c.dropped ? 1u : 0u) << c.from << "->" << c.to;
        EXPECT_EQ(v.currentIndex(SEIDO), c.to);
        EXPECT_EQ(emptiedPremiums(), c.erased) << c.from << "->" << c.to;
    }
}

// Each lifelong box disables its years edit and keeps the text; unticking TERM_LIFE enables TERM
// again. Item 56 stored as "1" then disables TERM when the page is shown, with its "10" intact.
TEST_F(ZqCE010ViewTest, LifelongBoxesDisableTheirYearsAndKeepTheText) {
    openWithPremiums({{52, "1"}, {76, "1"}, {55, "10"}, {69, "20"}, {64, "5"}});
    ZqCE010View& v = screen();
    const std::pair<int, int> pairs[] = {
        {TERM_LIFE, TERM}, {PAY_TERM_LIFE, PAY_TERM}, {ANNUITY_TERM_LIFE, ANNUITY_TERM}};
    for (const auto& [box, years] : pairs) {
        EXPECT_TRUE(v.isEnabled(years));
        FormTesting::click(v, box);
        EXPECT_FALSE(v.isEnabled(years)) << years;
        EXPECT_FALSE(v.text(years).empty());
    }
    FormTesting::click(v, TERM_LIFE);
    EXPECT_TRUE(v.isEnabled(TERM));
    // A stored lifelong box disables its field when the page is shown.
    DataKeyMap lifelong = {{56, "1"}};
    ASSERT_TRUE(ctrl().updateDeduclListData(0, lifelong));
    vc().SwitchView(149, 141, 0);
    EXPECT_FALSE(v.isEnabled(TERM));
    EXPECT_EQ(v.text(TERM), "10");
}

// A three-digit year blocks the premium entry with message 19 and a highlight on YEAR. With a
// valid year, ending the entry with 0 after typing 999 leaves item 85 at "7", while the screen's
// own choices, NENKIN ticked and system 2, are stored.
TEST_F(ZqCE010ViewTest, ThePremiumEntryNeedsAFourDigitYearAndACancelStoresOnlyTheChoices) {
    openWithPremiums({});
    ZqCE010View& v = screen();
    type(v, YEAR, "202");
    premiumEntry([](platform::Dialog& d) { d.endDialog(0); });
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 0);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(19, {"証明年", "４"}));
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{YEAR});

    type(v, YEAR, "2024");
    FormTesting::click(v, NENKIN);
    FormTesting::choose(v, SEIDO, 2);
    premiumEntry([](platform::Dialog& d) {
        InputScreenTest::type(d, editOf(85), "999");
        d.endDialog(0);
    });
    // The earlier highlight is cleared once the year passes.
    EXPECT_TRUE(v.ErrorHighlight().empty());
    DataKeyMap record;
    ASSERT_TRUE(ctrl().getDeduclListData(0, record));
    EXPECT_EQ(record[54], "1");
    EXPECT_EQ(record[52], "0");
    EXPECT_EQ(record[76], "2");
    EXPECT_EQ(record[85], "7");
}

// A premium stored as "1x" fails on COMPLETE, but the screen's own short year is reported first.
// With the year fixed, message 40 is shown, the YEAR highlight stays, and the screen does not
// change.
TEST_F(ZqCE010ViewTest, APremiumErrorNamesThePremiumEntryAndMovesNeitherFocusNorHighlight) {
    openWithPremiums({{52, "1"}, {76, "1"}});
    ZqCE010View& v = screen();
    // A premium the check of the premium entry would refuse, stored by an earlier run of it.
    ASSERT_TRUE(ctrl().updateDeduclListData(0, {{94, "1x"}}));
    typeCertificate("AB-0001");
    type(v, YEAR, "20");
    FormTesting::click(v, COMPLETE);
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{YEAR});
    type(v, YEAR, "2024");
    FormTesting::click(v, COMPLETE);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(40));
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{YEAR});
    EXPECT_EQ(activeScreen(), 149);
}

// After one valid certificate, every number field of the page must refuse a pasted letter on ADD,
// and tried counts the fields checked. The year must then refuse each non-number paste with
// message 19, before 2024 lets ADD move to page 2 and stores the year in item 71.
TEST_F(ZqCE010ViewTest, APastedYearThatIsNoNumberIsRefusedByTheCheckOrByThePaste) {
    startScreenInput(input_test::KIND_LIFE, input_test::UNIT_CONTRACTOR);
    FormTesting::click(view(154), input_test::kCreationListFirstEdit);
    ASSERT_EQ(activeScreen(), 149);
    ZqCE010View& v = screen();
    typeCertificate("AB-0001");
    premiumEntry(enterPremiums("118000"));
    ASSERT_TRUE(boxesShown().empty());
    int tried = 0;
    pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
        v, pasted_numbers::EditsOf(v.ItemTable()), [&] { FormTesting::click(v, ADD); }, tried);
    EXPECT_GT(tried, 0);
    // The year takes four characters: longer pastes are cut there, as every paste is.
    const std::string fourDigits = message8(19, {"証明年", "４"});
    pasted_numbers::ExpectEveryNonNumberRefused({&v,
                                                 YEAR,
                                                 "2024",
                                                 [&] { FormTesting::click(v, ADD); },
                                                 {{"-500", fourDigits},
                                                  {"1e5", fourDigits},
                                                  {"１２３４５", fourDigits},
                                                  {"－５００", fourDigits},
                                                  {" 12 34", fourDigits}}});
    EXPECT_EQ(v.GetPage(), 2);
    DataKeyMap record;
    ASSERT_TRUE(ctrl().getDeduclListData(0, record));
    EXPECT_EQ(record[71], "2024");
}

// A standalone ZqCE010View is prepared in the same order as a switch: initial update, then the
// caller, then InitView on certificate 0 with ippan ticked and system 3.
TEST_F(ZqCE010ViewTest, RendersTheScreen) {
    setCommon("0", "0");
    fillCertificates(1, {{52, "1"}, {76, "3"}, {50, "AB-0001"}, {57, Mb("山田太郎")}});
    ZqCE010View alone;
    alone.SetControllers(&vc(), &ctrl());
    alone.OnInitialUpdate();
    alone.SetFromView(154);
    alone.InitView(0);
    render(alone, "ZqCE010View.png");
}

}  // namespace
