// The earthquake-insurance input screen with the real controller, and through it the paged pattern
// every input screen shares: the roads from the main screen over both lists to signed delivery files,
// the article sentence, the page limits, deletions, page moves and the back buttons.
#include <gtest/gtest.h>

#include <QApplication>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "views/framework/InputScreenTestSupport.h"
#include "views/framework/ZqCViewController.h"
#include "views/insurance/ZqCE020View.h"
#include "views/shell/PastedNumbers.h"

namespace {

using input_test::InputScreenTest;
using platform::FormTesting;
using shell_test::Mb;

// Control ids on the screen's form, passed to type, choose, click and the shown or enabled checks.
// The _TOP and _BOTTOM pairs are the two page choosers and next buttons above and below the page.
// The tests use either one of a pair, and both show the same "page/count".
enum Id {
    PAGE_TOP = 1080,
    PAGE_BOTTOM = 1098,
    PREV_TOP = 1081,
    NEXT_TOP = 1082,
    NEXT_BOTTOM = 1100,
    YEAR = 1083,
    HOKEN_TYPE = 1026,
    POLICY = 1027,
    CONTRACTOR = 1058,
    INSURED = 1084,
    OBJECT = 1085,
    BASIC_YEAR = 1086,
    BASIC_MONTH = 1087,
    BASIC_DAY = 1088,
    BASIC_TERM = 1089,
    REFUND = 1048,
    QUAKE_YEAR = 1090,
    QUAKE_MONTH = 1091,
    QUAKE_DAY = 1013,
    QUAKE_TERM = 1016,
    PAYMENT = 1049,
    QUAKE_PREMIUM = 1017,
    QUAKE_DEDUCTIBLE = 1018,
    OLD_PREMIUM = 1092,
    OLD_DEDUCTIBLE = 1020,
    ARTICLE = 1181,
    REMARKS = 1079,
    DATE = 1094,
    ISSUER = 1095,
    ADD = 1096,
    DEL = 1097,
    CREATE_LIST = 1102,
    CONFIRM_LIST = 1103,
    MAIN = 1101,
    COMPLETE = 1104,
};

// The sentence the screen writes into ARTICLE for type entry 3. validCertificate stores it as item
// 139 beside entry "3", so a stored certificate carries the same sentence that choosing entry 3 on
// the page would write.
const char* const kBothSentence =
    "上記保険料は、所得税法第七十七条第一項に規定する地震保険料および所得税法附則第十条第二項第一号に規定する"
    "旧"
    "長期損害保険料に該当するものです。";

// A certificate the check of screen kind 4 accepts, as stored items (CP932).
DataKeyMap validCertificate(const std::string& policyUtf8, const std::string& nameUtf8 = "鈴木一郎") {
    // Text items go through Mb, and numbers stay ASCII. Item 118 holds the policy, as storedPolicy
    // reads it back. Item 135 holds the earthquake premium, which the paste test compares with
    // "30000". Item 139 holds the article sentence.
    return {{133, "2024"},
            {121, "3"},
            {118, Mb(policyUtf8)},
            {119, ""},
            {120, Mb(nameUtf8)},
            {123, Mb(nameUtf8)},
            {122, "3"},
            {124, "2023"},
            {125, "4"},
            {126, "1"},
            {127, "5"},
            {128, "2"},
            {129, "2023"},
            {130, "4"},
            {131, "1"},
            {132, "5"},
            {134, "1"},
            {135, "30000"},
            {136, "30000"},
            {137, "12000"},
            {138, "10000"},
            {139, Mb(kBothSentence)},
            {140, ""}};
}

// The fixture uses the shared input-screen harness. Every test except the rendering one reaches
// the screen through the view controller as view 138, and the harness gives the controller and the
// message-box record.
class ZqCE020ViewTest : public InputScreenTest {
  protected:
    // The static_cast depends on view 138 being the ZqCE020View.
    ZqCE020View& screen() const { return static_cast<ZqCE020View&>(view(138)); }

    // Types a whole certificate as a user does; the policy number is left out when empty.
    void typeCertificate(const std::string& policy, const std::string& name = "鈴木一郎") {
        ZqCE020View& v = screen();
        // The years, terms and chosen entries mirror validCertificate, so a typed page passes the
        // same check as a stored one.
        type(v, YEAR, "2024");
        FormTesting::choose(v, HOKEN_TYPE, 3);
        // Leaving POLICY untouched lets a test send a page that lacks only its policy number.
        if (!policy.empty()) type(v, POLICY, policy);
        type(v, CONTRACTOR, name);
        type(v, INSURED, name);
        FormTesting::choose(v, OBJECT, 3);
        type(v, BASIC_YEAR, "2023");
        type(v, BASIC_MONTH, "4");
        type(v, BASIC_DAY, "1");
        type(v, BASIC_TERM, "5");
        FormTesting::choose(v, REFUND, 2);
        type(v, QUAKE_YEAR, "2023");
        type(v, QUAKE_MONTH, "4");
        type(v, QUAKE_DAY, "1");
        type(v, QUAKE_TERM, "5");
        FormTesting::choose(v, PAYMENT, 1);
        type(v, QUAKE_PREMIUM, "30000");
        type(v, QUAKE_DEDUCTIBLE, "30000");
        type(v, OLD_PREMIUM, "12000");
        type(v, OLD_DEDUCTIBLE, "10000");
    }
    // A run of `count` valid stored certificates kept per certificate, the screen opened on `index`.
    void openStored(int count, int index, int fromView = 141) {
        // File unit "0" is the run kept per certificate, whose page limit the limit test puts at
        // 10000.
        setCommon("1", "0");
        fillCertificates(0);
        // Policies are one-based, EQ-1, EQ-2 and so on, so the shown POLICY text or
        // storedPolicy(i) tells which record a page holds after moves and deletions.
        for (int i = 0; i < count; ++i) fillCertificates(1, validCertificate("EQ-" + std::to_string(i + 1)));
        // The arguments are the target screen, the screen it is opened from (141 by default, the
        // main screen), and the record index to show.
        vc().SwitchView(138, fromView, index);
        ASSERT_EQ(activeScreen(), 138);
    }
    std::string storedPolicy(int index) {
        DataKeyMap record;
        // The record comes from the controller and not from the page, so a test can tell an edit
        // that is still on screen from what was kept.
        EXPECT_TRUE(ctrl().getDeduclListData(index, record));
        return shell_test::U8(record[118]);
    }
    // The choosers show "page/count"; for example, one stored certificate plus one add gives
    // "2/2".
    std::string pageEntry(int combo) const { return text8(screen(), combo); }
};

TEST_F(ZqCE020ViewTest, TwoCertificatesOfAContractorFromTheCreationListAreSignedIntoOneFile) {
    startScreenInput(input_test::KIND_EARTHQUAKE, input_test::UNIT_CONTRACTOR);
    ASSERT_EQ(activeScreen(), 154);
    // Editing the first creation-list row opens record 0 as page 1 of 1. Of the three back
    // buttons, only the creation-list button shows.
    FormTesting::click(view(154), input_test::kCreationListFirstEdit);
    ASSERT_EQ(activeScreen(), 138);
    ZqCE020View& v = screen();
    EXPECT_EQ(v.GetIndex(), 0);
    EXPECT_EQ(pageEntry(PAGE_TOP), "1/1");
    EXPECT_TRUE(v.isShown(CREATE_LIST));
    EXPECT_FALSE(v.isShown(MAIN));
    EXPECT_FALSE(v.isShown(CONFIRM_LIST));
    // The date and issuer come from the harness's common settings, not from anything typed.
    EXPECT_EQ(text8(v, DATE), "2024 年 10 月 15 日");
    EXPECT_EQ(text8(v, ISSUER), "サンプル保険株式会社");

    // The first certificate lacks its policy number: the box, the focus and the colour on that field.
    typeCertificate("");
    // Add checks the page before storing it. The count stays 1 because that record is the page
    // itself; nothing was appended.
    FormTesting::click(v, ADD);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(9, {"証券番号"}));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{POLICY});
    EXPECT_TRUE(v.hasErrorMark(POLICY));
    EXPECT_EQ(v.GetPage(), 1);
    EXPECT_EQ(ctrl().getDeduclListCount(), 1);

    type(v, POLICY, "EQ-0001");
    // Once the policy is filled, add stores page 1, clears its mark and opens an empty page 2 of
    // 2.
    FormTesting::click(v, ADD);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_FALSE(v.hasErrorMark(POLICY));
    EXPECT_EQ(v.GetPage(), 2);
    EXPECT_EQ(pageEntry(PAGE_BOTTOM), "2/2");
    // The new page takes the contractor's name, which the first page gave the contractor.
    EXPECT_EQ(text8(v, CONTRACTOR), "鈴木一郎");

    typeCertificate("EQ-0002");
    // The remarks take a line break, so the file check below looks only for the text after it.
    type(v, REMARKS, "特記\r\n事項");
    // Complete checks and stores the last page without an add. The creation list then shows the
    // contractor's name and the count 2.
    FormTesting::click(v, COMPLETE);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_EQ(activeScreen(), 154);
    EXPECT_EQ(text8(view(154), 1136), "鈴木一郎");
    EXPECT_EQ(text8(view(154), 1143), "2");

    // In the contractor unit, both certificates of the one contractor go into a single signed
    // file, and the result CSV names that file.
    signAndSave(154, input_test::kCreationListSign);
    EXPECT_TRUE(boxesShown().empty());
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, "EQI002", "EQI002-001.xsd");
    const std::string xml = testing_support::ReadFile(files[0]);
    for (const char* value : {"EQ-0001", "EQ-0002", "鈴木一郎", "30000", "12000", "事項"})
        EXPECT_NE(xml.find(value), std::string::npos) << value;
    const std::string csv = resultCsv8();
    EXPECT_NE(csv.find(files[0].filename().string()), std::string::npos) << csv;
    EXPECT_NE(csv.find("鈴木一郎"), std::string::npos);
}

TEST_F(ZqCE020ViewTest, ADiscardedCorrectionLeavesTheCertificateAndItsFileAsTheyWere) {
    // In the per-certificate unit, the screen opens straight from the main screen with the main
    // button shown, and complete leads to the confirmation list.
    startScreenInput(input_test::KIND_EARTHQUAKE, input_test::UNIT_EACH);
    ASSERT_EQ(activeScreen(), 138);
    ZqCE020View& v = screen();
    EXPECT_TRUE(v.isShown(MAIN));
    typeCertificate("EQ-0001");
    FormTesting::click(v, COMPLETE);
    ASSERT_EQ(activeScreen(), 155);

    // The correction shows neither page moves nor add and delete.
    FormTesting::click(view(155), input_test::kConfirmListFirstEdit);
    ASSERT_EQ(activeScreen(), 138);
    // A correction opened from the confirmation list edits one record only, so page choosers, page
    // moves, add and delete are all hidden.
    for (int id : {PAGE_TOP, PAGE_BOTTOM, NEXT_TOP, PREV_TOP, ADD, DEL}) EXPECT_FALSE(v.isShown(id)) << id;
    EXPECT_TRUE(v.isShown(CONFIRM_LIST));
    EXPECT_EQ(text8(v, POLICY), "EQ-0001");
    type(v, POLICY, "EQ-9999");
    type(v, QUAKE_PREMIUM, "99999");

    // MessageBoxScript answers the next box. IDNO to the leave question keeps the screen and its
    // unsaved edits.
    platform::MessageBoxScript::start({platform::IDNO});
    FormTesting::click(v, CONFIRM_LIST);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(42));
    EXPECT_EQ(boxes[0].style, 0x44u);
    EXPECT_EQ(activeScreen(), 138);
    EXPECT_EQ(text8(v, POLICY), "EQ-9999");

    // IDYES leaves without storing the page, so the record still holds EQ-0001.
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, CONFIRM_LIST);
    ASSERT_EQ(activeScreen(), 155);
    EXPECT_EQ(storedPolicy(0), "EQ-0001");

    signAndSave(155, input_test::kConfirmListSign);
    const auto files = deliveryFiles();
    ASSERT_EQ(files.size(), 1u);
    expectSignedAndValid(files, "EQI002", "EQI002-001.xsd");
    const std::string xml = testing_support::ReadFile(files[0]);
    EXPECT_NE(xml.find("EQ-0001"), std::string::npos);
    // Neither the discarded policy nor the discarded premium reaches the signed file.
    EXPECT_EQ(xml.find("EQ-9999"), std::string::npos);
    EXPECT_EQ(xml.find("99999"), std::string::npos);
    // The result CSV carries the kept policy followed by a hyphen.
    EXPECT_NE(resultCsv8().find("EQ-0001-"), std::string::npos);
}

TEST_F(ZqCE020ViewTest, TheDeductedPremiumWritesItsArticleAndAStoredSentenceIsShownAsStored) {
    // Each type entry writes its own sentence into ARTICLE. Entry 3 writes the sentence that names
    // both premiums, and entry 0 clears it.
    openStored(1, 0);
    ZqCE020View& v = screen();
    const struct {
        int entry;
        const char* sentence;
    } cases[] = {
        {1, "上記保険料は、所得税法第七十七条第一項に規定する地震保険料に該当するものです。"},
        {2, "上記保険料は、所得税法附則第十条第二項第一号に規定する旧長期損害保険料に該当するものです。"},
        {3, kBothSentence},
        {0, ""},
    };
    for (const auto& c : cases) {
        FormTesting::choose(v, HOKEN_TYPE, c.entry);
        EXPECT_EQ(text8(v, ARTICLE), c.sentence) << c.entry;
    }

    // A page display selects the entry without writing the sentence: the stored one shows.
    DataKeyMap odd = validCertificate("EQ-1");
    // Item 139 is replaced by text that no entry would write, so the display can be told apart
    // from a fresh write.
    odd[139] = Mb("保存された文");
    ASSERT_TRUE(ctrl().updateDeduclListData(0, odd));
    // Reopening selects entry 3 from the record but keeps the stored item 139 in ARTICLE instead
    // of rewriting it.
    vc().SwitchView(138, 141, 0);
    EXPECT_EQ(v.currentIndex(HOKEN_TYPE), 3);
    EXPECT_EQ(text8(v, ARTICLE), "保存された文");
}

TEST_F(ZqCE020ViewTest, AddIsOfferedBelowTheLimitOfTheFileUnit) {
    const struct {
        const char* unit;
        int count;
        bool enabled;
    } cases[] = {{"0", 9999, true}, {"0", 10000, false}, {"1", 99, true}, {"1", 100, false}};
    for (const auto& c : cases) {
        vc().ResetViews();
        setCommon("1", c.unit);
        // In unit "1", certificates belong to the selected contractor, so one is added and
        // selected before the list is filled.
        if (std::string(c.unit) == "1") {
            ASSERT_TRUE(ctrl().addContractor());
            ASSERT_TRUE(ctrl().selectContractor(0));
        }
        fillCertificates(c.count, validCertificate("EQ-1"));
        // The screen opens on the last record, index count - 1.
        vc().SwitchView(138, 141, c.count - 1);
        EXPECT_EQ(screen().isEnabled(ADD), c.enabled) << c.unit << " " << c.count;
        if (!c.enabled) continue;
        // The add fills the list up to its limit, where add is no longer offered.
        FormTesting::click(screen(), ADD);
        // Add stores the current page and appends a new one, so the new page number equals the new
        // count.
        EXPECT_EQ(ctrl().getDeduclListCount(), c.count + 1);
        EXPECT_EQ(screen().GetPage(), c.count + 1);
        EXPECT_FALSE(screen().isEnabled(ADD));
    }
    // With the file unit unset add is never offered.
    vc().ResetViews();
    setCommon("1", "0");
    // With the file unit set to -1 there is no limit to compare with, and add stays disabled even
    // on a new page.
    vc().SetFileUnit(-1);
    vc().SwitchView(138, 141, -1);
    EXPECT_FALSE(screen().isEnabled(ADD));
}

TEST_F(ZqCE020ViewTest, DeletingShowsTheCertificateThatTookThePlaceOrAFreshOne) {
    const struct {
        int count;
        int index;
        int pageAfter;
        int countAfter;
        const char* shown;
    } cases[] = {
        {1, 0, 1, 1, ""},      // the only one: a fresh empty certificate
        {3, 2, 2, 2, "EQ-2"},  // the last: the one before
        {3, 0, 1, 2, "EQ-2"},  // any other: the one after, on the same page
        {3, 1, 2, 2, "EQ-3"},
    };
    for (const auto& c : cases) {
        vc().ResetViews();
        openStored(c.count, c.index);
        ZqCE020View& v = screen();
        // IDNO to the delete question keeps the list unchanged.
        platform::MessageBoxScript::start({platform::IDNO});
        FormTesting::click(v, DEL);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(44, {"本控除証明書等"}));
        EXPECT_EQ(ctrl().getDeduclListCount(), c.count);

        // A page that fails its check is deleted all the same.
        type(v, POLICY, "");
        platform::MessageBoxScript::start({platform::IDYES});
        FormTesting::click(v, DEL);
        EXPECT_EQ(boxesShown().size(), 1u);
        EXPECT_EQ(ctrl().getDeduclListCount(), c.countAfter) << c.count << "/" << c.index;
        EXPECT_EQ(v.GetPage(), c.pageAfter);
        EXPECT_EQ(v.GetIndex(), c.pageAfter - 1);
        EXPECT_EQ(text8(v, POLICY), c.shown);
        EXPECT_EQ(pageEntry(PAGE_TOP), std::to_string(c.pageAfter) + "/" + std::to_string(c.countAfter));
        // Delete stays enabled even on the fresh page that replaced the only certificate.
        EXPECT_TRUE(v.isEnabled(DEL));
    }
}

TEST_F(ZqCE020ViewTest, PagesMoveOnlyFromAPageThatPassesItsCheck) {
    openStored(3, 0);
    ZqCE020View& v = screen();
    // On page 1 there is nothing before, so only next is enabled.
    EXPECT_FALSE(v.isEnabled(PREV_TOP));
    EXPECT_TRUE(v.isEnabled(NEXT_TOP));

    // The current entry does nothing.
    FormTesting::choose(v, PAGE_TOP, 0);
    EXPECT_TRUE(boxesShown().empty());

    // An invalid page keeps the page and puts the chooser back.
    type(v, BASIC_YEAR, "");
    // An emptied basic year fails the check. The bottom chooser goes back to entry 0, and the page
    // stays 1.
    FormTesting::choose(v, PAGE_BOTTOM, 2);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(v.currentIndex(PAGE_BOTTOM), 0);
    EXPECT_EQ(v.GetPage(), 1);
    // Only the failed field is marked, not the month and day beside it.
    EXPECT_EQ(v.ErrorHighlight(), std::vector<int>{BASIC_YEAR});
    EXPECT_FALSE(v.hasErrorMark(BASIC_MONTH));
    // The next button runs the same check and is refused the same way.
    FormTesting::click(v, NEXT_BOTTOM);
    EXPECT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(v.GetPage(), 1);

    type(v, BASIC_YEAR, "2022");
    // Once the year is valid, the move to entry 2 stores page 1 and shows EQ-3 as page 3. That is
    // the last page, so next turns off.
    FormTesting::choose(v, PAGE_TOP, 2);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(v.GetPage(), 3);
    EXPECT_EQ(text8(v, POLICY), "EQ-3");
    EXPECT_TRUE(v.isEnabled(PREV_TOP));
    EXPECT_FALSE(v.isEnabled(NEXT_TOP));
    EXPECT_TRUE(v.ErrorHighlight().empty());

    FormTesting::click(v, PREV_TOP);
    EXPECT_EQ(v.GetPage(), 2);
    EXPECT_TRUE(v.isEnabled(PREV_TOP) && v.isEnabled(NEXT_TOP));
    // Going back to page 1 shows "2022", so a page move stores the page it leaves.
    FormTesting::choose(v, PAGE_TOP, 0);
    EXPECT_EQ(text8(v, BASIC_YEAR), "2022");
}

TEST_F(ZqCE020ViewTest, BackButtonsRestoreWhatTheListHadAndMainResetsTheRun) {
    // A new contractor left from the creation list is removed again.
    startScreenInput(input_test::KIND_EARTHQUAKE, input_test::UNIT_CONTRACTOR);
    FormTesting::click(view(154), input_test::kCreationListFirstEdit);
    ZqCE020View& v = screen();
    typeCertificate("EQ-0001");
    FormTesting::click(v, ADD);
    ASSERT_EQ(ctrl().getDeduclListCount(), 2);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, CREATE_LIST);
    EXPECT_EQ(activeScreen(), 154);
    EXPECT_EQ(ctrl().getContractorCount(), 0);

    // A new certificate opened from the confirmation list shows page moves; leaving restores.
    vc().ResetViews();
    openStored(2, 0);
    // Complete leads to the confirmation list, whose add button (control 3) opens a new page 3 of
    // a two-record list. That page shows the page moves, add and delete.
    FormTesting::click(v, COMPLETE);
    ASSERT_EQ(activeScreen(), 155);
    FormTesting::click(view(155), 3);  // "電子的控除証明書等を追加"
    ASSERT_EQ(activeScreen(), 138);
    EXPECT_EQ(v.GetPage(), 3);
    EXPECT_TRUE(v.isShown(PAGE_TOP) && v.isShown(ADD) && v.isShown(DEL));
    platform::MessageBoxScript::start({platform::IDYES});
    // Leaving with IDYES drops the new page, so the count is back to 2.
    FormTesting::click(v, CONFIRM_LIST);
    EXPECT_EQ(ctrl().getDeduclListCount(), 2);

    // Main asks, resets the run and the screen.
    vc().SwitchView(138, 141, 1);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(v, MAIN);
    EXPECT_EQ(activeScreen(), 141);
    EXPECT_EQ(v.GetPage(), 0);
    EXPECT_EQ(v.GetIndex(), -1);
    EXPECT_EQ(v.GetFromView(), 0);
    EXPECT_EQ(vc().GetKind(), -1);
    EXPECT_EQ(ctrl().getDeduclListCount(), 0);
}

TEST_F(ZqCE020ViewTest, NameFieldsTakeNoLineBreaksWhileTheRemarksDo) {
    openStored(1, 0);
    ZqCE020View& v = screen();
    v.setText(CONTRACTOR, Mb("鈴木"));
    v.setFocusTo(CONTRACTOR);
    // Return in a name field inserts no line break.
    FormTesting::key(v, Qt::Key_Return);
    EXPECT_EQ(text8(v, CONTRACTOR), "鈴木");
    // Pasting into a name field drops both "\n" and "\r\n" and joins the lines.
    FormTesting::paste(v, INSURED, "一行目\n二行目\r\n三行目");
    EXPECT_EQ(text8(v, INSURED), "一行目二行目三行目");
    v.setText(REMARKS, Mb("特記"));
    v.setFocusTo(REMARKS);
    FormTesting::key(v, Qt::Key_Return);
    // The remarks keep the line break that Return inserts.
    EXPECT_NE(v.text(REMARKS).find('\n'), std::string::npos);
}

// The premiums take any text typed, as the form wants; a paste still goes in whole or not at all.
TEST_F(ZqCE020ViewTest, APastedPremiumThatIsNoNumberIsRefusedByTheCheckOrByThePaste) {
    openStored(1, 0);
    ZqCE020View& v = screen();
    int tried = 0;
    // The helper pastes a letter into every numeric edit in the screen's item table and tries add
    // each time, counting the fields into `tried`. More than 4 numeric edits are expected.
    pasted_numbers::ExpectEveryNumberFieldRefusesALetter(
        v, pasted_numbers::EditsOf(v.ItemTable()), [&] { FormTesting::click(v, ADD); }, tried);
    EXPECT_GT(tried, 4);
    // A premium takes a sign: "-500" is the number it says (below); the rest is no number.
    const std::string premium = message8(12, {"地震保険料"});
    // Each non-number is refused with the premium's message 12. Afterwards the page is 2 and item
    // 135 is "30000", so the valid value passed to the helper went through add.
    pasted_numbers::ExpectEveryNonNumberRefused(
        {&v,
         QUAKE_PREMIUM,
         "30000",
         [&] { FormTesting::click(v, ADD); },
         {{"1e5", premium}, {"１２３４５", premium}, {"－５００", premium}, {" 12 34", premium}}});
    EXPECT_EQ(v.GetPage(), 2);
    DataKeyMap record;
    ASSERT_TRUE(ctrl().getDeduclListData(0, record));
    EXPECT_EQ(record[135], "30000");

    typeCertificate("EQ-2");
    // "-500" passes the premium's check and is stored as typed, as item 135 of record 1.
    pasted_numbers::PasteOver(v, QUAKE_PREMIUM, "-500");
    FormTesting::click(v, ADD);
    EXPECT_TRUE(boxesShown().empty());
    ASSERT_TRUE(ctrl().getDeduclListData(1, record));
    EXPECT_EQ(record[135], "-500");
}

TEST_F(ZqCE020ViewTest, RendersTheScreen) {
    setCommon("1", "0");
    fillCertificates(1, validCertificate("EQ-0001"));
    // This screen stands alone outside the view controller's table. It is given the controllers,
    // initialised, marked as opened from the main screen and shown on record 0 before rendering.
    ZqCE020View alone;
    alone.SetControllers(&vc(), &ctrl());
    alone.OnInitialUpdate();
    alone.SetFromView(141);
    alone.InitView(0);
    render(alone, "ZqCE020View.png");
}

}  // namespace
