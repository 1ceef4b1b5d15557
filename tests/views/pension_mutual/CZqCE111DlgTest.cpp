// The monthly breakdown dialog on a stored mutual-aid certificate: what it loads and stores (its own
// 24 items only), a failed check's box, focus and colour, the remark field's capitals and box, and
// every way to close it with either answer.
#include <gtest/gtest.h>

#include <QDialog>

#include "PensionMutualTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/MessageBox.h"
#include "views/framework/ErrorBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/pension_mutual/CZqCE111Dlg.h"
#include "views/pension_mutual/ZqCE110View.h"
#include "views/shell/SignAndSaveTestSupport.h"

namespace {

using platform::FormTesting;
using shell_test::U8;

enum Id { CLOSE = 3133, COMPLETE = 3134, MARCH_AMOUNT = 3110, JANUARY_AMOUNT = 3108, JANUARY_REMARK = 3120 };

class CZqCE111DlgTest : public pension_mutual_test::PensionMutualTest {
  protected:
    CZqCE111DlgTest() : PensionMutualTest(5) {}
    void SetUp() override {
        PensionMutualTest::SetUp();
        ctrl().setCommonData(
            {{1, "006"}, {2, "0"}, {3, "0"}, {43, "2"}, {44, "5"}, {45, "6"}, {46, "1"}, {47, "31"}});
        vc().SetKind(6);
        vc().SetFileUnit(0);
        fillCertificates(1, {{1092, "山田太郎"_mb}, {1112, "OLD"}});
    }
    platform::Form& owner() const { return view(ZqCE110View::kScreenId); }
    int run(const std::function<void(CZqCE111Dlg&)>& driver, int index = 0) {
        return runDialog<CZqCE111Dlg>(owner(), driver, index);
    }
};

TEST_F(CZqCE111DlgTest, LoadsItsItemsAndStoresExactlyItsTwentyFourAsTyped) {
    const int result = run([](CZqCE111Dlg& d) {
        EXPECT_EQ(d.text(JANUARY_REMARK), "OLD");
        EXPECT_EQ(d.text(JANUARY_AMOUNT), "");
        type(d, JANUARY_AMOUNT, "23000");
        type(d, 3131, "12月分");  // December's remark
        FormTesting::click(d, COMPLETE);
    });
    EXPECT_EQ(result, 1);
    const DataKeyMap record = stored();
    for (int key = 1111; key <= 1134; ++key) EXPECT_EQ(record.count(key), 1u) << key;
    EXPECT_EQ(record.at(1111), "23000");
    EXPECT_EQ(record.at(1112), "OLD");
    EXPECT_EQ(U8(record.at(1134)), "12月分");
    EXPECT_EQ(record.at(1113), "");
    // The screen's own item stays.
    EXPECT_EQ(U8(record.at(1092)), "山田太郎");
}

TEST_F(CZqCE111DlgTest, FailedCheckShowsItsBoxFocusesAndColoursTheFieldUntilAPassedCheck) {
    const int result = run([&](CZqCE111Dlg& d) {
        // A text no user can type into the digits field, set as a program would.
        d.setText(MARCH_AMOUNT, "1,000");
        FormTesting::click(d, COMPLETE);
        const auto boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message8(12, {"金額"}));
        EXPECT_EQ(boxes[0].title, kErrorBoxTitle);
        EXPECT_TRUE(d.isRunning());
        EXPECT_EQ(d.focusedId(), MARCH_AMOUNT);
        EXPECT_TRUE(d.hasErrorMark(MARCH_AMOUNT));
        EXPECT_EQ(stored().at(1112), "OLD");  // nothing stored

        type(d, MARCH_AMOUNT, "1000");
        FormTesting::click(d, COMPLETE);
        EXPECT_FALSE(d.hasErrorMark(MARCH_AMOUNT));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(stored().at(1115), "1000");
}

TEST_F(CZqCE111DlgTest, RemarksTakeCapitalsAndEndAtTheirLimitAndBox) {
    run([](CZqCE111Dlg& d) {
        type(d, JANUARY_REMARK, "abc");
        EXPECT_EQ(d.text(JANUARY_REMARK), "ABC");
        FormTesting::paste(d, JANUARY_REMARK, "def");
        EXPECT_EQ(d.text(JANUARY_REMARK), "ABCDEF");
        // Thirty full-width characters: cut to 40 bytes at most.
        d.setText(JANUARY_REMARK, "");
        FormTesting::commitText(d, JANUARY_REMARK,
                                "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
        EXPECT_LE(d.text(JANUARY_REMARK).size(), 40u);
        EXPECT_GT(d.text(JANUARY_REMARK).size(), 0u);
        FormTesting::key(d, Qt::Key_Return);  // Enter neither stores nor closes
        EXPECT_TRUE(d.isRunning());
        d.endDialog(0);
    });
    EXPECT_EQ(stored().at(1112), "OLD");
}

TEST_F(CZqCE111DlgTest, EveryWayToCloseAsksAndOnlyYesCloses) {
    struct Case {
        const char* way;
        std::function<void(CZqCE111Dlg&)> close;
    };
    const Case ways[] = {
        {"閉じる", [](CZqCE111Dlg& d) { FormTesting::click(d, CLOSE); }},
        {"Esc", [](CZqCE111Dlg& d) { FormTesting::key(d, Qt::Key_Escape); }},
        {"close box", [](CZqCE111Dlg& d) { d.onCancel(); }},
    };
    for (const Case& c : ways) {
        for (int answer : {platform::IDNO, platform::IDYES}) {
            SCOPED_TRACE(std::string(c.way) + (answer == platform::IDYES ? " yes" : " no"));
            const int result = run([&](CZqCE111Dlg& d) {
                type(d, JANUARY_AMOUNT, "999");
                platform::MessageBoxScript::start({answer});
                c.close(d);
                const auto boxes = platform::MessageBoxScript::shown();
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(U8(boxes[0].text), message8(42));
                EXPECT_EQ(d.isRunning(), answer == platform::IDNO);
                if (answer == platform::IDNO) {
                    EXPECT_EQ(d.text(JANUARY_AMOUNT), "999");
                    d.endDialog(0);
                }
            });
            EXPECT_NE(result, 1);
            EXPECT_EQ(stored().count(1111), 0u);
        }
    }
}

TEST_F(CZqCE111DlgTest, UnreadableCertificateShowsTheSystemErrorAndEnds) {
    const int result = run([](CZqCE111Dlg& d) { FormTesting::click(d, COMPLETE); }, 7);
    EXPECT_EQ(result, 0);
    const auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "エラー詳細表示");
    EXPECT_EQ(stored().count(1111), 0u);
}

TEST_F(CZqCE111DlgTest, Renders) {
    run([](CZqCE111Dlg& d) {
        type(d, JANUARY_AMOUNT, "23000");
        type(d, JANUARY_REMARK, "口座振替分");
        shell_test::RenderScreen(*d.window(), "CZqCE111Dlg.png");
        d.endDialog(0);
    });
}

}  // namespace
