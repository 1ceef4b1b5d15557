// The confirmation list over certificates filled through the controller: the columns of each input
// screen, pages clamped to the list, correcting, adding, deleting and going back.
#include <gtest/gtest.h>

#include "ListScreenTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCE050View.h"

namespace {

using list_test::Opened;
using platform::FormTesting;

enum Id {
    IDC_INSTRUCTION = 2646,
    IDC_TITLE = 2647,
    IDC_FIRST_HEADING = 1159,
    IDC_SECOND_HEADING = 1160,
    IDC_CHOOSER = 1042,
    IDC_CHOOSER_BELOW = 1045,
    IDC_PREV = 1040,
    IDC_NEXT = 1041,
    IDC_ADD = 3,
    IDC_MAIN = 1176,
    IDC_SIGN = 1177,
};

struct RowIds {
    int number, first, second, correct, remove;
};
constexpr RowIds kRows[10] = {
    {1161, 1007, 1173, 4, 5},   {1162, 1171, 1010, 24, 25}, {1163, 1011, 1174, 26, 27},
    {1164, 1013, 1175, 28, 29}, {1165, 1172, 1016, 30, 31}, {1166, 1017, 1018, 32, 33},
    {1167, 1019, 1020, 34, 35}, {1168, 1021, 1022, 36, 37}, {1169, 1023, 1024, 38, 39},
    {1170, 1025, 1026, 40, 41},
};

const DataKeyMap kLifeCommon = {{1, "0"}, {3, "0"}};
const DataKeyMap kLifeItems = {{50, "P-%d"}, {57, "契約者%d"}};

const char* const kInstruction =
    "作成した電子的控除証明書等を確認の上、問題がなければ「署名付与へ進む」をクリックしてください。\n"
    "なお、電子的控除証明書等を訂正する場合には「訂正」ボタンをクリックしてください。";

class ConfirmationList : public list_test::ListScreenTest {
  protected:
    // Mode 0, life insurance kept per certificate, `count` certificates.
    void showLife(int count) {
        start(0);
        vc().SetKind(0);
        vc().SetFileUnit(0);
        fillCertificates(kLifeCommon, count, kLifeItems);
        vc().SwitchView(155, 149, -1);
    }
    platform::Form& list() const { return view(155); }

    std::string enabledRows(int RowIds::*button) const {
        std::string out;
        for (const RowIds& row : kRows) out += list().isEnabled(row.*button) ? '1' : '0';
        return out;
    }
    std::vector<std::string> column(int RowIds::*field) const {
        std::vector<std::string> out;
        for (const RowIds& row : kRows) out.push_back(text8(list(), row.*field));
        return out;
    }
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

TEST_F(ConfirmationList, AnEmptyListOffersOnlyTheAddButtonAndGoesBackWithoutAsking) {
    showLife(0);
    expectPage({"1/1"}, 0);
    EXPECT_EQ(column(&RowIds::number), numbered(1));
    EXPECT_EQ(enabledRows(&RowIds::correct), "0000000000");
    EXPECT_EQ(enabledRows(&RowIds::remove), "0000000000");
    EXPECT_TRUE(list().isEnabled(IDC_ADD));
    EXPECT_FALSE(list().isEnabled(IDC_SIGN));
    EXPECT_FALSE(list().isEnabled(IDC_NEXT));
    EXPECT_EQ(list().focusedId(), IDC_CHOOSER);
    FormTesting::click(list(), IDC_MAIN);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(activeScreen(), 141);
}

TEST_F(ConfirmationList, ElevenCertificatesMakeTwoPagesAndTheSecondIsNumberedOn) {
    showLife(11);
    expectPage({"1/2", "2/2"}, 0);
    EXPECT_EQ(enabledRows(&RowIds::correct), "1111111111");
    EXPECT_EQ(text8(list(), kRows[9].first), "P-10");
    EXPECT_TRUE(list().isEnabled(IDC_SIGN));

    FormTesting::click(list(), IDC_NEXT);
    expectPage({"1/2", "2/2"}, 1);
    EXPECT_EQ(column(&RowIds::number), numbered(11));
    EXPECT_EQ(text8(list(), kRows[0].first), "P-11");
    EXPECT_EQ(text8(list(), kRows[0].second), "契約者11");
    EXPECT_EQ(enabledRows(&RowIds::remove), "1000000000");
    EXPECT_TRUE(list().isEnabled(IDC_PREV));
}

TEST_F(ConfirmationList, AReturnShowsTheSamePageOrTheLastWhenTheListHasShrunk) {
    showLife(21);
    FormTesting::choose(list(), IDC_CHOOSER_BELOW, 2);
    vc().SwitchView(149, 155, 20);
    vc().SwitchView(155, 149, -1);
    expectPage({"1/3", "2/3", "3/3"}, 2);

    ASSERT_TRUE(ctrl().deleteDeduclListData(20));
    ASSERT_TRUE(ctrl().deleteDeduclListData(19));
    vc().SwitchView(155, 149, -1);
    expectPage({"1/2", "2/2"}, 1);
    EXPECT_EQ(text8(list(), kRows[8].first), "P-19");
}

TEST_F(ConfirmationList, CorrectingAndAddingOpenTheInputScreenWithABackup) {
    showLife(12);
    FormTesting::click(list(), IDC_NEXT);
    FormTesting::click(list(), kRows[1].correct);
    EXPECT_EQ(opened(), (Opened{149, 155, 11}));
    // What the input screen changes can be put back.
    ASSERT_TRUE(ctrl().deleteDeduclListData(11));
    ctrl().restoreRezodeData();
    EXPECT_EQ(ctrl().getDeduclListCount(), 12);

    vc().SwitchView(155, 149, -1);
    FormTesting::click(list(), IDC_ADD);
    EXPECT_EQ(opened(), (Opened{149, 155, -1}));
    ASSERT_TRUE(ctrl().insertDeduclListData(12));
    ctrl().restoreRezodeData();
    EXPECT_EQ(ctrl().getDeduclListCount(), 12);

    vc().SwitchView(155, 149, -1);
    FormTesting::click(list(), IDC_SIGN);
    EXPECT_EQ(opened(), (Opened{135, 155, -1}));
}

TEST_F(ConfirmationList, DeletingAsksAndStepsBackOnlyFromAnEmptiedLastPage) {
    showLife(11);
    FormTesting::click(list(), kRows[4].remove);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(44, {"本控除証明書等"}));
    EXPECT_EQ(boxes[0].style, 0x44u);
    EXPECT_EQ(boxes[0].owner, &list());
    EXPECT_EQ(ctrl().getDeduclListCount(), 11);

    // Another certificate goes, the page stays.
    FormTesting::click(list(), IDC_NEXT);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(list(), kRows[0].remove);
    EXPECT_EQ(ctrl().getDeduclListCount(), 10);
    expectPage({"1/1"}, 0);

    ASSERT_TRUE(ctrl().insertDeduclListData(10));
    ASSERT_TRUE(ctrl().updateDeduclListData(10, {{50, "P-X"}, {57, "X"}}));
    vc().SwitchView(155, 149, -1);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(list(), kRows[2].remove);
    expectPage({"1/1"}, 0);
    EXPECT_EQ(text8(list(), kRows[2].first), "P-4");
    EXPECT_EQ(text8(list(), kRows[9].first), "P-X");

    FormTesting::choose(list(), IDC_CHOOSER, 0);
    for (int left = 10; left > 0; --left) {
        platform::MessageBoxScript::start({platform::IDYES});
        FormTesting::click(list(), kRows[0].remove);
    }
    EXPECT_EQ(ctrl().getDeduclListCount(), 0);
    expectPage({"1/1"}, 0);
    EXPECT_FALSE(list().isEnabled(IDC_SIGN));
}

TEST_F(ConfirmationList, TheDeletedIndexFollowsThePageAndTheRow) {
    showLife(15);
    FormTesting::click(list(), IDC_NEXT);
    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(list(), kRows[2].remove);
    EXPECT_EQ(column(&RowIds::first)[2], "P-14");
    DataKeyMap left;
    ASSERT_TRUE(ctrl().getDeduclListData(12, left));
    EXPECT_EQ(shell_test::U8(left.at(50)), "P-14");
}

TEST_F(ConfirmationList, BackToMainAsksAndThenDiscardsTheRun) {
    showLife(12);
    FormTesting::click(list(), IDC_NEXT);
    FormTesting::click(list(), IDC_MAIN);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(43, {"本控除証明書等"}));
    EXPECT_EQ(activeScreen(), 155);

    platform::MessageBoxScript::start({platform::IDYES});
    FormTesting::click(list(), IDC_MAIN);
    EXPECT_EQ(activeScreen(), 141);
    EXPECT_EQ(ctrl().getDeduclListCount(), 0);
    EXPECT_EQ(vc().GetKind(), -1);

    vc().SetKind(0);
    fillCertificates(kLifeCommon, 12, kLifeItems);
    vc().SwitchView(155, 149, -1);
    expectPage({"1/2", "2/2"}, 0);
}

TEST_F(ConfirmationList, NoFurtherCertificateAtTenThousand) {
    start(0);
    vc().SetKind(0);
    ctrl().setCommonData(kLifeCommon);
    for (int i = 0; i < 9999; ++i) ASSERT_TRUE(ctrl().insertDeduclListData(i));
    vc().SwitchView(155, 149, -1);
    EXPECT_TRUE(list().isEnabled(IDC_ADD));
    ASSERT_TRUE(ctrl().insertDeduclListData(9999));
    vc().SwitchView(155, 149, -1);
    EXPECT_FALSE(list().isEnabled(IDC_ADD));
    EXPECT_EQ(list().itemCount(IDC_CHOOSER), 1000);
}

struct ColumnCase {
    int mode;
    int kind;
    DataKeyMap common;
    DataKeyMap certificate;
    int inputScreen;
    const char* first;
    const char* second;
    const char* firstHeading;
    const char* secondHeading;
    const char* addCaption;
    const char* noun;
};

TEST_F(ConfirmationList, TheColumnsFollowTheInputScreen) {
    const char* const add = "電子的控除証明書等を追加";
    const char* const slipAdd = "給与所得の源泉徴収票を追加";
    const ColumnCase cases[] = {
        {0,
         0,
         {{1, "0"}, {3, "0"}},
         {{50, "L-1"}, {57, "生命太郎"}},
         149,
         "L-1",
         "生命太郎",
         "証券番号",
         "契約者名",
         add,
         "本控除証明書等"},
        {0,
         1,
         {{1, "1"}, {3, "0"}},
         {{118, "A"}, {119, "1"}, {120, "地震花子"}},
         138,
         "A-1",
         "地震花子",
         "証券番号-枝番",
         "契約者名",
         add,
         "本控除証明書等"},
        {0,
         2,
         {{1, "2"}, {3, "0"}},
         {{141, "R-7"}, {142, "寄附一郎"}},
         151,
         "R-7",
         "寄附一郎",
         "領収書発行番号",
         "寄附者の氏名",
         add,
         "本控除証明書等"},
        {4,
         5,
         {{1, "005"}, {3, "0"}},
         {{875, "1234-567890"}, {876, "年金次郎"}},
         2441,
         "1234-567890",
         "年金次郎",
         "基礎年金番号等",
         "被保険者氏名",
         add,
         "本控除証明書等"},
        {5,
         6,
         {{1, "006"}, {3, "0"}, {43, "1"}},
         {{1094, "K-3"}, {1092, "共済三郎"}},
         3041,
         "K-3",
         "共済三郎",
         "共済契約者番号",
         "氏名",
         add,
         "本控除証明書等"},
        {5,
         6,
         {{1, "006"}, {3, "0"}, {43, "2"}},
         {{1094, "K-4"}, {1092, "共済四郎"}},
         3041,
         "K-4",
         "共済四郎",
         "基礎年金番号",
         "氏名",
         add,
         "本控除証明書等"},
        {3,
         -1,
         {{1, "KGC"}, {2, "0"}, {3, "0"}},
         {{760, "給与五郎"}, {757, "R-55"}},
         2435,
         "給与五郎",
         "R-55",
         "支払を受ける者の氏名",
         "受給者番号",
         slipAdd,
         "本給与所得の源泉徴収票"},
        {3,
         -1,
         {{1, "KGC"}, {2, "0"}, {3, "0"}},
         {{760, "給与六郎"}, {757, ""}},
         2435,
         "給与六郎",
         "-",
         "支払を受ける者の氏名",
         "受給者番号",
         slipAdd,
         "本給与所得の源泉徴収票"},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.inputScreen << " " << c.first);
        start(c.mode);
        vc().SetKind(c.kind);
        fillCertificates(c.common, 1, c.certificate);
        vc().SwitchView(155, c.inputScreen, -1);
        EXPECT_EQ(text8(list(), kRows[0].first), c.first);
        EXPECT_EQ(text8(list(), kRows[0].second), c.second);
        EXPECT_EQ(text8(list(), IDC_FIRST_HEADING), c.firstHeading);
        EXPECT_EQ(text8(list(), IDC_SECOND_HEADING), c.secondHeading);
        EXPECT_EQ(text8(list(), IDC_ADD), c.addCaption);
        const bool slips = c.inputScreen == 2435;
        EXPECT_EQ(
            text8(list(), IDC_INSTRUCTION),
            slips
                ? "作成した給与所得の源泉徴収票を確認の上、問題がなければ「署名付与へ進む」をクリックしてくだ"
                  "さい。\nなお、給与所得の源泉徴収票を訂正する場合には「訂正」ボタンをクリックしてください。"
                : kInstruction);
        EXPECT_EQ(text8(list(), IDC_TITLE), slips ? "給与所得の源泉徴収票一覧" : "電子的控除証明書等一覧");
        EXPECT_EQ(shell_test::U8(ZqCE050View::GetTitle(c.mode)),
                  std::string("Sorvanta - ") +
                      (slips ? "給与所得の源泉徴収票確認一覧" : "電子的控除証明書等確認一覧") + "：SD00E050");

        FormTesting::click(list(), kRows[0].remove);
        FormTesting::click(list(), IDC_MAIN);
        auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, message8(44, {c.noun}));
        EXPECT_EQ(boxes[1].text, message8(43, {c.noun}));

        FormTesting::click(list(), kRows[0].correct);
        EXPECT_EQ(opened(), (Opened{c.inputScreen, 155, 0}));
        m_app->ExitInstance();
        m_app.reset();
    }
}

TEST_F(ConfirmationList, AnotherMutualAidTypeKeepsTheFirstHeadingAsItWas) {
    start(5);
    vc().SetKind(6);
    fillCertificates({{1, "006"}, {3, "0"}, {43, "2"}}, 1, {{1094, "K"}, {1092, "N"}});
    vc().SwitchView(155, 3041, -1);
    ASSERT_EQ(text8(list(), IDC_FIRST_HEADING), "基礎年金番号");
    ctrl().setCommonData({{43, "0"}});
    vc().SwitchView(155, 3041, -1);
    EXPECT_EQ(text8(list(), IDC_FIRST_HEADING), "基礎年金番号");
    EXPECT_EQ(text8(list(), kRows[0].first), "K");
}

TEST_F(ConfirmationList, AMutualAidRunWithoutItsPremiumTypeEndsInTheSystemError) {
    start(5);
    vc().SetKind(6);
    fillCertificates({{1, "006"}, {3, "0"}}, 1, {{1094, "K"}, {1092, "N"}});
    vc().SwitchView(155, 3041, -1);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "エラー詳細表示");
    EXPECT_EQ(boxes[0].style & 0xF0u, 0x10u);
    EXPECT_EQ(activeScreen(), 155);
}

TEST_F(ConfirmationList, ScreenRendersWithData) {
    showLife(4);
    shell_test::RenderScreen(*m_app->GetMainFrame(), "ZqCE050View.png");
}

TEST_F(ConfirmationList, ScreenRendersForSalarySlips) {
    start(3);
    fillCertificates({{1, "KGC"}, {2, "0"}, {3, "0"}}, 3, {{760, "給与受給者%d"}, {757, "%d"}});
    vc().SwitchView(155, 2435, -1);
    shell_test::RenderScreen(*m_app->GetMainFrame(), "ZqCE050View_mode3.png");
}

}  // namespace
