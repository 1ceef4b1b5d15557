// The premium entry on its own with the real controller: which edits the types and the system
// enable, what it stores, how it closes without storing, and what the two erase operations empty.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <set>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Dialog.h"
#include "platform/FormTesting.h"
#include "platform/WorkArea.h"
#include "views/framework/InputScreenTestSupport.h"
#include "views/insurance/CZqCE011Dlg.h"

namespace {

using input_test::InputScreenTest;
using platform::FormTesting;

// Runs the premium entry dialog CZqCE011Dlg modally with the real controller, which holds one
// certificate. The tests check which premium edits (items 81 to 117) each combination of type
// flags and system enables, what completion stores, the error mark of a failed check, the
// questions on closing and on Escape, and the two erase operations. run wires the controllers, the
// index, the flags and the year before ModalRunner::run, and the driver lambda acts on the open
// dialog. A subclass repeats the fixture on a forced small work area, to check scrolling and
// rendering.
constexpr int kComplete = 5;
// Button ids: kComplete ends with 1 once the check passes, and kClose asks a question and ends
// with 0 on Yes.
constexpr int kClose = 4;
// A static text whose wording includes the year given to SetTargetYear.
constexpr int kNote = 1205;

// First control listed for the item in the dialog's ItemTable; 0 when the key has no row.
int editOf(DATA_KEY key) {
    for (const auto& row : CZqCE011Dlg::ItemTable())
        if (row.def.item == key) return row.def.controls.front();
    return 0;
}

// Inclusive range: range(94, 96) is {94, 95, 96}, and from > to gives an empty set.
std::set<DATA_KEY> range(DATA_KEY from, DATA_KEY to) {
    std::set<DATA_KEY> keys;
    for (DATA_KEY k = from; k <= to; ++k) keys.insert(k);
    return keys;
}

// Union of all the given sets; a duplicate key counts once.
std::set<DATA_KEY> joined(std::initializer_list<std::set<DATA_KEY>> parts) {
    std::set<DATA_KEY> keys;
    for (const auto& part : parts) keys.insert(part.begin(), part.end());
    return keys;
}

// The items enabled under every combination of types and system: 81 to 84 and 115 to 117.
const std::set<DATA_KEY> kAlways = joined({range(81, 84), range(115, 117)});

class CZqCE011DlgTest : public InputScreenTest {
  protected:
    // Each test starts from common data and one stored certificate, index 0, with items 52 and 76
    // at "1"; run opens that certificate.
    void SetUp() override {
        InputScreenTest::SetUp();
        setCommon("0", "0");
        fillCertificates(1, {{52, "1"}, {76, "1"}});
    }
    // Runs the dialog on certificate 0 with `driver`; its result.
    int run(int ippan, int kaigo, int nenkin, int seido, platform::ModalRunnerScript::Driver driver) {
        CZqCE011Dlg dialog;
        dialog.SetControllers(&vc(), &ctrl());
        dialog.SetIndex(0);
        dialog.SetHokenAndTargetSeido(ippan, kaigo, nenkin, seido);
        dialog.SetTargetYear("2024");
        // The driver is queued before the run and the script stopped afterwards, so a second run
        // in the same test gets its own driver.
        platform::ModalRunnerScript::start({std::move(driver)});
        const int result = platform::ModalRunner::run(dialog);
        platform::ModalRunnerScript::stop();
        return result;
    }
    // Reads certificate 0 back; a failed read records a test failure but still returns the map.
    DataKeyMap stored() {
        DataKeyMap record;
        EXPECT_TRUE(ctrl().getDeduclListData(0, record));
        return record;
    }
    // Every premium item holding "7".
    void fillPremiums() {
        // Written through the controller rather than the dialog, so the values are already stored
        // when the dialog opens.
        DataKeyMap all;
        for (DATA_KEY k = 81; k <= 117; ++k) all[k] = "7";
        ASSERT_TRUE(ctrl().updateDeduclListData(0, all));
    }
};

// Each row gives the flags (ippan, kaigo, nenkin) and the system passed to SetHokenAndTargetSeido,
// and the exact set of enabled edits. Ippan alone under system 1 adds 94 to 96 and 109 to 111 to
// kAlways; all types under system 3 enable every item.
TEST_F(CZqCE011DlgTest, TypesAndSystemEnableTheirAmountsAndTheRestStaysDisabled) {
    const struct {
        int ippan, kaigo, nenkin, seido;
        std::set<DATA_KEY> enabled;
    } cases[] = {
        {1, 0, 0, 1, joined({kAlways, range(94, 96), range(109, 111)})},
        {1, 1, 1, 0, kAlways},
        {0, 1, 0, 2, kAlways},  // no medical-care row under the old system
        {0, 0, 1, 2, joined({kAlways, range(85, 87), range(100, 102)})},
        {1, 1, 1, 3, range(81, 117)},
    };
    for (const auto& c : cases) {
        // The driver only inspects the edits and ends with 0, so nothing is stored between rows.
        run(c.ippan, c.kaigo, c.nenkin, c.seido, [&](platform::Dialog& d) {
            for (DATA_KEY k = 81; k <= 117; ++k)
                EXPECT_EQ(d.isEnabled(editOf(k)), c.enabled.count(k) == 1)
                    << k << " for " << c.ippan << c.kaigo << c.nenkin << "/" << c.seido;
            d.endDialog(0);
        });
    }
}

// Item 88 is disabled for ippan under system 1 yet shows and keeps its stored "7". The typed 94
// and 96 replace their values, item 52 outside the premium range is untouched, and the note
// carries 2024.
TEST_F(CZqCE011DlgTest, DisabledEditsShowAndStoreTheirTextAndTheNoteCarriesTheYear) {
    fillPremiums();
    const int result = run(1, 0, 0, 1, [](platform::Dialog& d) {
        EXPECT_EQ(InputScreenTest::text8(d, kNote),
                  "≪ご参考≫2024年12月末まで保険料をお払い込みの場合は下記金額をご申告ください。");
        EXPECT_FALSE(d.isEnabled(editOf(88)));
        EXPECT_EQ(d.text(editOf(88)), "7");
        // Edit 89 takes at most 15 characters.
        EXPECT_EQ(d.limit(editOf(89)), 15);
        InputScreenTest::type(d, editOf(81), "2024");
        InputScreenTest::type(d, editOf(82), "1");
        InputScreenTest::type(d, editOf(83), "2024");
        InputScreenTest::type(d, editOf(84), "12");
        InputScreenTest::type(d, editOf(94), "120000");
        InputScreenTest::type(d, editOf(95), "2000");
        InputScreenTest::type(d, editOf(96), "118000");
        FormTesting::click(d, kComplete);
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(boxesShown().empty());
    DataKeyMap record = stored();
    EXPECT_EQ(record[94], "120000");
    EXPECT_EQ(record[96], "118000");
    EXPECT_EQ(record[88], "7");
    EXPECT_EQ(record[52], "1");
}

// A two-digit year in edit 81 fails the completion check: the dialog stays open, edit 81 is
// highlighted and marked, and one box shows message 19. Emptying the field lets the next check
// pass, which clears the mark and ends with 1.
TEST_F(CZqCE011DlgTest, AFailedCheckMarksOneEditUntilTheNextCheckPasses) {
    const int result = run(1, 0, 0, 1, [](platform::Dialog& d) {
        auto& dialog = static_cast<CZqCE011Dlg&>(d);
        InputScreenTest::type(d, editOf(81), "24");
        FormTesting::click(d, kComplete);
        EXPECT_EQ(dialog.HighlightedControl(), editOf(81));
        EXPECT_TRUE(d.hasErrorMark(editOf(81)));
        EXPECT_TRUE(d.isRunning());
        // An empty year passes the check, so the same click completes.
        InputScreenTest::type(d, editOf(81), "");
        FormTesting::click(d, kComplete);
        EXPECT_EQ(dialog.HighlightedControl(), 0);
        EXPECT_FALSE(d.hasErrorMark(editOf(81)));
    });
    EXPECT_EQ(result, 1);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(19, {"自の年", "４"}));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
}

// Neither way of closing stores the typed 555: item 94 still holds "7" afterwards, and each close
// asks one question.
TEST_F(CZqCE011DlgTest, ClosingAsksAndStoresNothing) {
    fillPremiums();
    // 閉じる answered No stays with the typed text; Yes ends with 0.
    platform::MessageBoxScript::start({platform::IDNO, platform::IDYES});
    int result = run(1, 0, 0, 1, [](platform::Dialog& d) {
        InputScreenTest::type(d, editOf(94), "555");
        FormTesting::click(d, kClose);
        EXPECT_TRUE(d.isRunning());
        EXPECT_EQ(d.text(editOf(94)), "555");
        FormTesting::click(d, kClose);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(boxesShown().size(), 2u);
    EXPECT_EQ(stored()[94], "7");

    // Escape asks the same and cancels.
    platform::MessageBoxScript::start({platform::IDYES});
    result = run(1, 0, 0, 1, [](platform::Dialog& d) {
        InputScreenTest::type(d, editOf(94), "555");
        d.setFocusTo(editOf(94));
        FormTesting::key(d, Qt::Key_Escape);
    });
    // Escape ends with IDCANCEL rather than the 0 of the close button, after the same message 42
    // question.
    EXPECT_EQ(result, platform::IDCANCEL);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(42));
    EXPECT_EQ(boxes[0].style, 0x44u);
    EXPECT_EQ(stored()[94], "7");
}

// 入力完了 is the dialog's default button: Enter in an amount presses it, a failed check as a passed
// one; Enter on the focused 閉じる presses 閉じる.
TEST_F(CZqCE011DlgTest, EnterInAnAmountPressesTheDefaultButtonAndOnAButtonThatButton) {
    // Only the close question needs an answer; the later completions ask nothing, so the two boxes
    // are that question and the failed year check.
    platform::MessageBoxScript::start({platform::IDNO});
    const int result = run(1, 0, 0, 1, [](platform::Dialog& d) {
        d.setFocusTo(kClose);
        FormTesting::key(d, Qt::Key_Return);
        EXPECT_TRUE(d.isRunning()) << "閉じる asked and was answered No";
        InputScreenTest::type(d, editOf(81), "24");
        FormTesting::key(d, Qt::Key_Enter);
        EXPECT_TRUE(d.hasErrorMark(editOf(81))) << "入力完了 checked the year";
        const std::pair<DATA_KEY, const char*> valid[] = {
            {81, "2024"}, {82, "1"}, {83, "2024"}, {84, "12"}, {94, "120000"}, {95, "2000"}, {96, "118000"}};
        for (auto [key, text] : valid) InputScreenTest::type(d, editOf(key), text);
        FormTesting::key(d, Qt::Key_Return);
        // If Return did not complete, endDialog(-1) ends the run with -1, which the result check
        // then refuses.
        if (d.isRunning()) d.endDialog(-1);  // 入力完了 left it open
    });
    EXPECT_EQ(result, 1);
    const auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, message8(42));
    EXPECT_EQ(stored()[96], "118000");
}

// Erasing by type (DeleteHokenData with 52, 53 or 54) or by system (DeleteTargetSeidoData with 1
// or 2) empties exactly the listed keys of certificate 0 and leaves the others at "7". Item 52
// keeps its "1". No dialog is run; the erase calls work through the controllers alone.
TEST_F(CZqCE011DlgTest, ErasingEmptiesExactlyTheItemsOfTheTypeOrTheSystem) {
    const struct {
        bool byType;
        int value;
        std::set<DATA_KEY> emptied;
    } cases[] = {
        {true, 52, joined({range(88, 90), range(94, 96), range(103, 105), range(109, 111)})},
        {true, 53, joined({range(97, 99), range(112, 114)})},
        {true, 54, joined({range(85, 87), range(91, 93), range(100, 102), range(106, 108)})},
        {false, 1, joined({range(91, 99), range(106, 114)})},
        {false, 2, joined({range(85, 90), range(100, 105)})},
    };
    for (const auto& c : cases) {
        // Refilled for each row, because every erase leaves empty items in the one shared
        // certificate.
        fillPremiums();
        CZqCE011Dlg eraser;
        eraser.SetControllers(&vc(), &ctrl());
        if (c.byType) {
            eraser.DeleteHokenData(0, c.value);
        } else {
            eraser.DeleteTargetSeidoData(0, c.value);
        }
        DataKeyMap record = stored();
        for (DATA_KEY k = 81; k <= 117; ++k)
            EXPECT_EQ(record[k], c.emptied.count(k) ? "" : "7") << k << " by " << c.value;
        EXPECT_EQ(record[52], "1");
    }
}

// Index 5 has no stored certificate: the run shows the error box and ends with 0, and certificate
// 0 gets no item 81.
TEST_F(CZqCE011DlgTest, AnUnreadableCertificateShowsTheSystemErrorAndEnds) {
    CZqCE011Dlg dialog;
    dialog.SetControllers(&vc(), &ctrl());
    dialog.SetIndex(5);
    dialog.SetHokenAndTargetSeido(1, 0, 0, 1);
    EXPECT_EQ(platform::ModalRunner::run(dialog), 0);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "エラー詳細表示");
    EXPECT_EQ(stored().count(81), 0u);
}


// The same fixture with the work area forced to 1366×768 and frame margins of 4, 28, 4 and 4. With
// all types and system 3 the dialog does not fit this area. TearDown clears the override before
// the base teardown.
class CZqCE011DlgOnASmallScreenTest : public CZqCE011DlgTest {
  protected:
    const QRect area{0, 0, 1366, 768};
    void SetUp() override {
        CZqCE011DlgTest::SetUp();
        platform::WorkArea::setForTesting(area, QMargins(4, 28, 4, 4));
    }
    void TearDown() override {
        platform::WorkArea::setForTesting({});
        CZqCE011DlgTest::TearDown();
    }
};

// The buttons stay in view while the amounts scroll. A failed check on the last amount (117)
// focuses and marks it and scrolls it back into view; a valid value then completes and is stored,
// so the only box is the failed check's message.
TEST_F(CZqCE011DlgOnASmallScreenTest, TheAmountsScrollUnderButtonsThatStayInView) {
    const int last = editOf(117);
    const int result = run(1, 1, 1, 3, [&](platform::Dialog& d) {
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(platform::WorkArea::frameRect(d.window())));
        EXPECT_TRUE(FormTesting::inView(d.control(kComplete)));
        EXPECT_TRUE(FormTesting::inView(d.control(kClose)));
        EXPECT_FALSE(FormTesting::inView(d.control(last))) << "the dialog is taller than the screen";
        // A mouse user reaches the last amount by scrolling, types it and finishes.
        d.findChild<QScrollArea*>()->verticalScrollBar()->setValue(
            d.findChild<QScrollArea*>()->verticalScrollBar()->maximum());
        EXPECT_TRUE(FormTesting::inView(d.control(last)));
        InputScreenTest::type(d, last, "12a");
        // Scrolling back to the top first shows that the failed check itself brought the edit into
        // view.
        d.scrollToTop();
        FormTesting::click(d, kComplete);
        // The failed check focuses the amount and brings it into view.
        EXPECT_EQ(d.focusedId(), last);
        EXPECT_TRUE(d.hasErrorMark(last));
        EXPECT_TRUE(FormTesting::inView(d.control(last)));
        EXPECT_TRUE(FormTesting::inView(d.control(kComplete)));
        InputScreenTest::type(d, last, "3000");
        FormTesting::click(d, kComplete);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(stored()[117], "3000");
}

// All types and system 3 enable every amount edit, and every item holds "7" in the picture.
TEST_F(CZqCE011DlgOnASmallScreenTest, RendersTheDialog) {
    fillPremiums();
    run(1, 1, 1, 3, [](platform::Dialog& d) {
        QApplication::processEvents();
        shell_test::RenderScreen(*d.window(), "CZqCE011Dlg.png");
        d.endDialog(0);
    });
}

}  // namespace
