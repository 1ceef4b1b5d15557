// The creation list over contractors filled through the controller: pages and their choosers, the
// page added for further contractors, opening a contractor, deleting and going back, and the
// captions and input screens of each mode.
#include <gtest/gtest.h>

#include "ListScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCE040View.h"

namespace {

using list_test::Opened;
using platform::FormTesting;

// Controls of list screen 154 as used below. The page chooser and the step buttons each appear
// twice, above and below the rows, and the tests expect both copies to agree.
enum Id {
    IDC_INSTRUCTION = 1500,
    IDC_TITLE = 1501,
    IDC_NAME_HEADING = 1125,
    IDC_COUNT_HEADING = 1502,
    IDC_CHOOSER = 1122,
    IDC_CHOOSER_BELOW = 1154,
    IDC_PREV = 1123,
    IDC_PREV_BELOW = 1155,
    IDC_NEXT = 1124,
    IDC_NEXT_BELOW = 1156,
    IDC_ADD_PAGE = 3,
    IDC_MAIN = 1157,
    IDC_SIGN = 1158,
};

// Per-row control ids. The ids do not follow one step from row to row, so each of the 10 rows of a
// page is listed explicitly.
struct RowIds {
    int number, name, edit, count, remove;
};
constexpr RowIds kRows[10] = {
    {1126, 1136, 1141, 1143, 1014}, {1127, 1137, 1015, 1144, 1153}, {1128, 1138, 1017, 1145, 1018},
    {1129, 1139, 1019, 1146, 1020}, {1130, 1140, 1021, 1147, 1022}, {1131, 1025, 1023, 1148, 1024},
    {1132, 1028, 1026, 1149, 1027}, {1133, 1031, 1029, 1150, 1030}, {1134, 1034, 1032, 1151, 1033},
    {1135, 1037, 1035, 1152, 1036},
};

// Common data for mode 0, kind 0. Key 57 holds the contractor name shown in a row: blanking it
// empties that row's name.
const DataKeyMap kLifeByContractor = {{1, "0"}, {3, "1"}};
constexpr DATA_KEY kLifeName = 57;

class CreationList : public list_test::ListScreenTest {
  protected:
    // Mode 0, life insurance kept by contractor, with these certificate counts.
    void showLife(const std::vector<int>& counts) {
        // The kind, file unit and contractors are all set before switching to 154 from 141, so the
        // list is built from data that is already complete.
        start(0);
        vc().SetKind(0);
        vc().SetFileUnit(1);
        fillContractors(kLifeByContractor, kLifeName, counts);
        vc().SwitchView(154, 141, -1);
    }
    platform::Form& list() const { return view(154); }

    // Which rows have each button enabled, as a string of 0 and 1.
    std::string enabledRows(int RowIds::*button) const {
        std::string out;
        for (const RowIds& row : kRows) out += list().isEnabled(row.*button) ? '1' : '0';
        return out;
    }
    std::vector<std::string> numbers() const {
        std::vector<std::string> out;
        for (const RowIds& row : kRows) out.push_back(text8(list(), row.number));
        return out;
    }
    // The order is previous, previous below, next, next below. So "1100" means only backward steps
    // are possible, and "0011" means only forward ones.
    std::string navigation() const {
        std::string out;
        for (int id : {IDC_PREV, IDC_PREV_BELOW, IDC_NEXT, IDC_NEXT_BELOW})
            out += list().isEnabled(id) ? '1' : '0';
        return out;
    }
    // The ten row numbers of a page starting at from. For example, numbered(11) gives "11" to
    // "20", which are the numbers of page 2.
    static std::vector<std::string> numbered(int from) {
        std::vector<std::string> out;
        for (int k = 0; k < 10; ++k) out.push_back(std::to_string(from + k));
        return out;
    }
    void expectPage(const std::vector<std::string>& entries, int selected) const {
        for (int chooser : {IDC_CHOOSER, IDC_CHOOSER_BELOW}) {
            EXPECT_EQ(chooserEntries(list(), chooser), entries);
            EXPECT_EQ(list().currentIndex(chooser), selected);
        }
    }
};

TEST(CreationListPages, OnePageForEveryTenBegun) {
    // Ten entries per page, rounded up, with at least one page. So 0 gives 1, 11 gives 2, 21 gives
    // 3, and 10000 gives 1000.
    const std::pair<int, int> cases[] = {{0, 1},  {1, 1},  {9, 1},  {10, 1},
                                         {11, 2}, {20, 2}, {21, 3}, {10000, 1000}};
    for (auto [entries, pages] : cases) EXPECT_EQ(ZqCListView::PageCount(entries), pages) << entries;
}

// With no contractors, only row 1's edit button is enabled, to start the first contractor. Back to
// main needs no confirmation box.
TEST_F(CreationList, AnEmptyListOffersOnlyTheFirstRowAndGoesBackWithoutAsking) {
    showLife({});
    EXPECT_EQ(activeScreen(), 154);
    expectPage({"1/1"}, 0);
    EXPECT_EQ(numbers(), numbered(1));
    EXPECT_EQ(enabledRows(&RowIds::edit), "1000000000");
    EXPECT_EQ(enabledRows(&RowIds::remove), "0000000000");
    EXPECT_EQ(navigation(), "0000");
    EXPECT_FALSE(list().isEnabled(IDC_ADD_PAGE));
    EXPECT_FALSE(list().isEnabled(IDC_SIGN));
    EXPECT_TRUE(list().isEnabled(IDC_MAIN));
    EXPECT_EQ(list().focusedId(), IDC_CHOOSER);

    FormTesting::click(list(), IDC_MAIN);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(activeScreen(), 141);
}

TEST_F(CreationList, FilledRowsShowNamesAndCountsAndTheNextRowStartsAContractor) {
    // With five contractors, row 6 is empty but its edit button is enabled to start a new
    // contractor, while remove stays on filled rows only. Sign is enabled once a contractor
    // exists.
    showLife({1, 2, 3, 1, 4});
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(text8(list(), kRows[k].name), "契約者" + std::to_string(k + 1));
        EXPECT_EQ(text8(list(), kRows[k].count), std::to_string(std::vector{1, 2, 3, 1, 4}[k]));
    }
    EXPECT_EQ(text8(list(), kRows[5].name), "");
    EXPECT_EQ(enabledRows(&RowIds::edit), "1111110000");
    EXPECT_EQ(enabledRows(&RowIds::remove), "1111100000");
    EXPECT_FALSE(list().isEnabled(IDC_ADD_PAGE));
    EXPECT_TRUE(list().isEnabled(IDC_SIGN));
}

TEST_F(CreationList, AFullPageAddsAnEmptyPageThatLastsOnlyWhileShown) {
    // Ten contractors fill page 1 exactly, which enables Add page. The added page 2/2 is selected,
    // shows rows 11 to 20, and allows only backward steps. Leaving it drops that page again.
    showLife(std::vector<int>(10, 1));
    expectPage({"1/1"}, 0);
    EXPECT_EQ(enabledRows(&RowIds::edit), "1111111111");
    ASSERT_TRUE(list().isEnabled(IDC_ADD_PAGE));

    FormTesting::click(list(), IDC_ADD_PAGE);
    expectPage({"1/2", "2/2"}, 1);
    EXPECT_EQ(numbers(), numbered(11));
    EXPECT_EQ(enabledRows(&RowIds::edit), "1000000000");
    EXPECT_EQ(enabledRows(&RowIds::remove), "0000000000");
    EXPECT_EQ(navigation(), "1100");
    EXPECT_FALSE(list().isEnabled(IDC_ADD_PAGE));

    FormTesting::click(list(), IDC_PREV_BELOW);
    expectPage({"1/1"}, 0);
    EXPECT_EQ(numbers(), numbered(1));
    EXPECT_TRUE(list().isEnabled(IDC_ADD_PAGE));
}

TEST_F(CreationList, TheAddedPagesFirstRowAppendsAContractorAndOpensItNew) {
    showLife(std::vector<int>(10, 1));
    FormTesting::click(list(), IDC_ADD_PAGE);
    FormTesting::click(list(), kRows[0].edit);
    // The third Opened value is -1 for an appended contractor, here index 10 of 11. The next test
    // shows 0 for opening a stored one.
    EXPECT_EQ(opened(), (Opened{149, 154, -1}));
    EXPECT_EQ(ctrl().getContractorCount(), 11);
    EXPECT_EQ(ctrl().getSelectedContractorIndex(), 10);

    // Left without a certificate, the new contractor goes; back on the list the empty page goes too.
    ctrl().deleteContractor(10);
    vc().SwitchView(154, 149, -1);
    expectPage({"1/1"}, 0);
    EXPECT_EQ(numbers(), numbered(1));
    EXPECT_TRUE(boxesShown().empty());
}

TEST_F(CreationList, AnEmptyNamedStoredContractorOpensAsExistingWithABackup) {
    // Contractor 1 has three certificates, so all three of its entries get the empty name.
    showLife({2, 3});
    // A stored contractor whose name is empty is still a stored one.
    ctrl().selectContractor(1);
    for (int i = 0; i < 3; ++i) ctrl().updateDeduclListData(i, {{kLifeName, ""}});
    vc().SwitchView(154, 141, -1);
    ASSERT_EQ(text8(list(), kRows[1].name), "");

    FormTesting::click(list(), kRows[1].edit);
    EXPECT_EQ(opened(), (Opened{149, 154, 0}));
    EXPECT_EQ(ctrl().getContractorCount(), 2);
    EXPECT_EQ(ctrl().getSelectedContractorIndex(), 1);

    // The kept copy puts back what the input screen changed.
    ASSERT_TRUE(ctrl().insertDeduclListData(3));
    ctrl().restoreRezodeData();
    EXPECT_EQ(ctrl().getDeduclListCount(), 3);
}

TEST_F(CreationList, PagesAreChosenAndSteppedOnBothBars) {
    // 25 contractors make 3 pages. Page 3 holds 21 to 25: five remove buttons, plus a sixth edit
    // button to start a new contractor. Both step bars and both choosers stay in step.
    showLife(std::vector<int>(25, 1));
    expectPage({"1/3", "2/3", "3/3"}, 0);
    EXPECT_EQ(navigation(), "0011");

    FormTesting::click(list(), IDC_NEXT);
    expectPage({"1/3", "2/3", "3/3"}, 1);
    EXPECT_EQ(navigation(), "1111");
    EXPECT_EQ(numbers(), numbered(11));
    EXPECT_EQ(text8(list(), kRows[0].name), "契約者11");

    FormTesting::choose(list(), IDC_CHOOSER_BELOW, 2);
    expectPage({"1/3", "2/3", "3/3"}, 2);
    EXPECT_EQ(navigation(), "1100");
    EXPECT_EQ(numbers(), numbered(21));
    EXPECT_EQ(enabledRows(&RowIds::remove), "1111100000");
    EXPECT_EQ(enabledRows(&RowIds::edit), "1111110000");

    FormTesting::click(list(), IDC_PREV);
    EXPECT_EQ(text8(list(), kRows[9].name), "契約者20");

    // The page survives leaving the list.
    vc().SwitchView(135, 154, -1);
    vc().SwitchView(154, 135, -1);
    expectPage({"1/3", "2/3", "3/3"}, 1);
}

TEST_F(CreationList, AReturnToAPageThatHasBecomeEmptyStepsBack) {
    // The only contractor of page 2 is deleted while its input screen is open. On return, the list
    // steps back to page 1, which ends with 契約者10.
    showLife(std::vector<int>(11, 1));
    FormTesting::choose(list(), IDC_CHOOSER, 1);
    ctrl().deleteContractor(10);
    vc().SwitchView(154, 149, -1);
    expectPage({"1/1"}, 0);
    EXPECT_EQ(text8(list(), kRows[9].name), "契約者10");
}

TEST_F(CreationList, DeletingAsksWithTheDeleteNounAndKeepsAPageWithContractors) {
    showLife(std::vector<int>(11, 1));
    // With no answer scripted, the question changes nothing. The count stays at 11 before the Yes
    // answer removes contractor 4.
    FormTesting::click(list(), kRows[3].remove);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(44, {"本控除証明書等"}));
    EXPECT_EQ(boxes[0].title, "Sorvanta - 確認メッセージ表示：SD00C040");
    EXPECT_EQ(boxes[0].style, 0x44u);
    EXPECT_EQ(boxes[0].owner, &list());
    EXPECT_EQ(ctrl().getContractorCount(), 11) << "no keeps everything";

    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(list(), kRows[3].remove);
    // Rows below move up: row 3 now shows 契約者5, and 10 contractors fit on one page.
    EXPECT_EQ(ctrl().getContractorCount(), 10);
    EXPECT_EQ(text8(list(), kRows[3].name), "契約者5");
    expectPage({"1/1"}, 0);
}

TEST_F(CreationList, DeletingTheOnlyContractorOfTheLastPageShowsThePageBefore) {
    // Removing page 2's only contractor shows page 1. After nine more deletions, the last
    // contractor is removed from page 1, leaving the same state as an empty list.
    showLife(std::vector<int>(11, 1));
    FormTesting::click(list(), IDC_NEXT);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(list(), kRows[0].remove);
    expectPage({"1/1"}, 0);
    EXPECT_EQ(text8(list(), kRows[9].name), "契約者10");

    // The last contractor of all leaves the empty first page.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(ctrl().deleteContractor(0));
    vc().SwitchView(154, 141, -1);
    ASSERT_EQ(text8(list(), kRows[0].name), "契約者10");
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(list(), kRows[0].remove);
    EXPECT_EQ(ctrl().getContractorCount(), 0);
    expectPage({"1/1"}, 0);
    EXPECT_EQ(enabledRows(&RowIds::edit), "1000000000");
    EXPECT_FALSE(list().isEnabled(IDC_SIGN));
}

TEST_F(CreationList, BackToMainAsksWithContractorsAndThenDiscardsTheRun) {
    // With contractors present, back to main asks with message 43 and stays on the list. Yes
    // leaves for 141, resets the kind to -1 and clears the contractors.
    showLife(std::vector<int>(12, 1));
    FormTesting::click(list(), IDC_NEXT);
    FormTesting::click(list(), IDC_MAIN);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(43, {"控除証明書等"}));
    EXPECT_EQ(boxes[0].style, 0x44u);
    EXPECT_EQ(activeScreen(), 154);
    EXPECT_EQ(ctrl().getContractorCount(), 12);

    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(list(), IDC_MAIN);
    EXPECT_EQ(activeScreen(), 141);
    EXPECT_EQ(vc().GetKind(), -1);
    EXPECT_EQ(ctrl().getContractorCount(), 0);

    // The next run starts on page 1.
    vc().SetKind(0);
    fillContractors(kLifeByContractor, kLifeName, std::vector<int>(12, 1));
    vc().SwitchView(154, 141, -1);
    // Page 2 was last shown before leaving, yet the new run opens on page 1 (index 0).
    expectPage({"1/2", "2/2"}, 0);
}

TEST_F(CreationList, NoFurtherPageAfterTheThousandth) {
    start(0);
    vc().SetKind(0);
    ctrl().setCommonData(kLifeByContractor);
    // 10000 contractors fill exactly 1000 pages, so the last page is full (9991 to 10000) and Add
    // page stays disabled.
    for (int i = 0; i < 10000; ++i) ASSERT_TRUE(ctrl().addContractor());
    vc().SwitchView(154, 141, -1);
    FormTesting::choose(list(), IDC_CHOOSER, 999);
    EXPECT_EQ(numbers(), numbered(9991));
    EXPECT_EQ(list().itemCount(IDC_CHOOSER), 1000);
    EXPECT_EQ(enabledRows(&RowIds::remove), "1111111111");
    EXPECT_FALSE(list().isEnabled(IDC_ADD_PAGE));

    // One page fewer, a full last page may still be added to.
    FormTesting::click(list(), IDC_PREV);
    for (int i = 0; i < 10; ++i) ctrl().deleteContractor(9990);
    vc().SwitchView(154, 141, -1);
    EXPECT_EQ(list().itemCount(IDC_CHOOSER), 999);
    EXPECT_TRUE(list().isEnabled(IDC_ADD_PAGE));
}

TEST_F(CreationList, SignAndSaveIsOpenedWithTheListsId) {
    showLife({1});
    FormTesting::click(list(), IDC_SIGN);
    // Sign opens 135 with the list as the caller and -1 as the third value.
    EXPECT_EQ(opened(), (Opened{135, 154, -1}));
}

struct ModeCase {
    int mode;
    int kind;
    DataKeyMap common;
    int inputScreen;
    const char* word;      // of the instruction
    const char* title;     // list title
    const char* name;      // heading 1125
    const char* count;     // heading 1502
    const char* backNoun;  // message 43
    const char* deleteNoun;
    const char* windowTitle;
};

// Each case sets the mode, the kind and common data converted to CP932 with Mb, then adds one
// contractor. In mode 1, key 21 chooses the input screen: "2" opens 2430 and "1" opens 158.
TEST_F(CreationList, CaptionsNounsAndInputScreenFollowModeAndKind) {
    const char* const deduction = "電子的控除証明書等";
    const ModeCase cases[] = {
        {0,
         0,
         {{1, "0"}, {3, "1"}},
         149,
         deduction,
         "電子的控除証明書等一覧",
         "契約者名",
         "作成済\n控除証明書等数",
         "控除証明書等",
         "本控除証明書等",
         "電子的控除証明書等作成一覧"},
        {0,
         1,
         {{1, "1"}, {3, "1"}},
         138,
         deduction,
         "電子的控除証明書等一覧",
         "契約者名",
         "作成済\n控除証明書等数",
         "控除証明書等",
         "本控除証明書等",
         "電子的控除証明書等作成一覧"},
        {0,
         2,
         {{1, "2"}, {3, "1"}},
         151,
         deduction,
         "電子的控除証明書等一覧",
         "寄附者の氏名",
         "作成済\n控除証明書等数",
         "控除証明書等",
         "本控除証明書等",
         "電子的控除証明書等作成一覧"},
        {0,
         3,
         {{1, "3"}, {3, "1"}},
         479,
         deduction,
         "電子的控除証明書等一覧",
         "寄附者の氏名",
         "作成済\n控除証明書等数",
         "控除証明書等",
         "本控除証明書等",
         "電子的控除証明書等作成一覧"},
        {1,
         -1,
         {{1, "385"}, {3, "1"}, {19, "令和"}, {21, "2"}},
         2430,
         "特定口座年間取引報告書",
         "特定口座年間取引報告書一覧",
         "特定口座開設者",
         "作成済\n報告書数",
         "特定口座年間取引報告書",
         "本特定口座年間取引報告書",
         "特定口座年間取引報告書作成一覧"},
        {1,
         -1,
         {{1, "385"}, {3, "1"}, {19, "令和"}, {21, "1"}},
         158,
         "特定口座年間取引報告書",
         "特定口座年間取引報告書一覧",
         "特定口座開設者",
         "作成済\n報告書数",
         "特定口座年間取引報告書",
         "本特定口座年間取引報告書",
         "特定口座年間取引報告書作成一覧"},
        {2,
         -1,
         {{1, "001"}, {3, "1"}},
         101,
         "年末残高等証明書",
         "住宅取得資金に係る借入金の年末残高等証明書一覧",
         "住宅取得資金の借入れ等をしている者",
         "作成済\n残高等証明書数",
         "年末残高等証明書",
         "本年末残高等証明書",
         "年末残高等証明書作成一覧"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " kind " << c.kind << " screen " << c.inputScreen);
        start(c.mode);
        vc().SetKind(c.kind);
        DataKeyMap common;
        for (const auto& [key, value] : c.common) common[key] = shell_test::Mb(value);
        ctrl().setCommonData(common);
        ASSERT_TRUE(ctrl().addContractor());
        vc().SwitchView(154, 141, -1);
        EXPECT_EQ(shell_test::U8(ZqCE040View::GetTitle(c.mode)),
                  std::string("Sorvanta - ") + c.windowTitle + "：SD00E040");
        EXPECT_EQ(text8(list(), IDC_INSTRUCTION),
                  std::string("「作成・訂正」をクリックして") + c.word + "を作成してください。\n全ての" +
                      c.word + "の作成が完了したら「署名付与へ進む」をクリックしてください。");
        EXPECT_EQ(text8(list(), IDC_TITLE), c.title);
        EXPECT_EQ(text8(list(), IDC_NAME_HEADING), c.name);
        EXPECT_EQ(text8(list(), IDC_COUNT_HEADING), c.count);

        // Neither question is answered here, so the contractor is kept, and the edit button then
        // opens it as a stored one with 0.
        FormTesting::click(list(), IDC_MAIN);
        FormTesting::click(list(), kRows[0].remove);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, message8(43, {c.backNoun}));
        EXPECT_EQ(boxes[1].text, message8(44, {c.deleteNoun}));

        FormTesting::click(list(), kRows[0].edit);
        EXPECT_EQ(opened(), (Opened{c.inputScreen, 154, 0}));
        m_app->ExitInstance();
        m_app.reset();
    }
}

// A mode 1 run whose common data lacks keys 19 and 21 shows the error-detail box, and the list
// stays the active screen.
TEST_F(CreationList, ATradeReportRunWithoutItsTaxYearEndsInTheSystemError) {
    start(1);
    ctrl().setCommonData({{1, "385"}, {3, "1"}});
    vc().SwitchView(154, 156, -1);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "エラー詳細表示");
    EXPECT_EQ(boxes[0].style & 0xF0u, 0x10u);
    EXPECT_EQ(activeScreen(), 154);
}

TEST_F(CreationList, ScreenRendersWithData) {
    // Seven contractors fill part of page 1, and the whole frame is rendered to an image.
    showLife({1, 3, 2, 1, 1, 2, 1});
    shell_test::RenderScreen(*m_app->GetMainFrame(), "ZqCE040View.png");
}

}  // namespace
