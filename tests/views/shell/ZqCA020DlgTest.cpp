// The kind dialog, driven as a user would: it ends only with Next after a choice or with a
// confirmed Close.
#include <QDialog>

#include "ShellTestSupport.h"
#include "SignAndSaveTestSupport.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "views/shell/ZqCA020Dlg.h"

namespace {

using platform::FormTesting;
using platform::IDCANCEL;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;
using shell_testing::RadioOfMode;

// The dialog's Next and Close buttons and its first choice, by control id, as the tests click, key
// and focus them. kRadios lists every choice, so a check can sweep them all for error marks.
constexpr int kNext = 1402;
constexpr int kClose = 1403;
constexpr int kFirstRadio = 1405;
constexpr int kRadios[] = {1405, 1401, 1406, 1407, 1400, 1404};

// The fixture holds one dialog that run() drives. A test that needs a fresh dialog on each pass,
// as the per-mode loop does, builds its own instead.
class ZqCA020DlgTest : public shell_testing::ShellTest {
  protected:
    // Runs the dialog with `act` as the user; `act` must end it.
    int run(const std::function<void(ZqCA020Dlg&)>& act) {
        // The lambda casts the platform::Dialog it is handed back to ZqCA020Dlg, so `act` can use
        // the dialog's own queries. doModal's result comes back so each test can check for IDOK or
        // IDCANCEL.
        platform::ModalRunnerScript::start(
            {[&](platform::Dialog& dialog) { act(static_cast<ZqCA020Dlg&>(dialog)); }});
        return dialog.doModal();
    }
    void closeConfirmed(ZqCA020Dlg& dlg) {
        // The Yes answer is queued before the click because the confirmation box comes up inside
        // the click, as the No case further down also shows.
        platform::MessageBoxScript::start({IDYES});
        FormTesting::click(dlg, kClose);
    }
    // This returns true as soon as one choice carries the mark, so it tells only whether the marks
    // are on at all or all off.
    bool anyRadioMarked(ZqCA020Dlg& dlg) {
        for (int id : kRadios) {
            if (dlg.hasErrorMark(id)) return true;
        }
        return false;
    }

    ZqCA020Dlg dialog;
};

TEST_F(ZqCA020DlgTest, OpensOwnerlessWithItsTitleNothingChosenAndTheFocusOnTheFirstChoice) {
    const int result = run([&](ZqCA020Dlg& dlg) {
        EXPECT_EQ(dlg.window()->windowTitle(), QString::fromUtf8("交付用ファイルの種類の選択：SD00A020"));
        EXPECT_EQ(dlg.owner(), nullptr);
        // Both radioValue and GetMode give -1 while no choice has been made, the state in which
        // Next is refused.
        EXPECT_EQ(dlg.radioValue(kFirstRadio), -1);
        EXPECT_EQ(dlg.GetMode(), -1);
        EXPECT_EQ(dlg.focusedId(), kFirstRadio);
        shell_test::RenderScreen(*dlg.window(), "shell_ZqCA020Dlg.png", "kind-dialog.png");
        // Close confirmed with Yes is the only exit besides Next, so this run ends with IDCANCEL.
        closeConfirmed(dlg);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ZqCA020DlgTest, EachChoiceEndsTheDialogWithItsModeOnNext) {
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        // A fresh dialog for each mode keeps one pass's choice from carrying into the next.
        ZqCA020Dlg dlg;
        platform::ModalRunnerScript::start({[&](platform::Dialog& d) {
            FormTesting::click(d, RadioOfMode(mode));
            FormTesting::click(d, kNext);
        }});
        EXPECT_EQ(dlg.doModal(), IDOK);
        EXPECT_EQ(dlg.GetMode(), mode);
    }
    // Choosing before Next raises no box in any of the six modes.
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(ZqCA020DlgTest, NextWithNothingChosenShowsMessage11AndPaintsEveryChoiceYellowUntilNextAgain) {
    const int result = run([&](ZqCA020Dlg& dlg) {
        // The focus starts on another choice, 1407, so the check below shows that the refused Next
        // moves it back to the first choice.
        dlg.setFocusTo(1407);
        FormTesting::click(dlg, kNext);
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, messageText(11, {"作成する交付用ファイルの種類"_mb}));
        EXPECT_EQ(boxes[0].text, "作成する交付用ファイルの種類が選択されていません。"_mb);
        EXPECT_EQ(boxes[0].title, "Sorvanta - 確認メッセージ表示：SD00C040"_mb);
        EXPECT_EQ(boxes[0].style, platform::MB_OK | platform::MB_ICONERROR);
        EXPECT_EQ(boxes[0].owner, dlg.window());
        EXPECT_TRUE(dlg.isRunning());
        EXPECT_EQ(dlg.focusedId(), kFirstRadio);
        for (int id : kRadios) EXPECT_TRUE(dlg.hasErrorMark(id)) << id;
        FormTesting::renderToPng(*dlg.window(),
                                 shell_testing::ScreensFolder() / "shell_ZqCA020Dlg_error.png");

        // A choice keeps the yellow; Next then ends the dialog with that choice.
        FormTesting::click(dlg, 1404);
        EXPECT_TRUE(dlg.hasErrorMark(1404));
        EXPECT_TRUE(dlg.hasErrorMark(kFirstRadio));
        FormTesting::click(dlg, kNext);
        EXPECT_FALSE(anyRadioMarked(dlg));
    });
    EXPECT_EQ(result, IDOK);
    // The click on 1404 is what ends the dialog as mode 2.
    EXPECT_EQ(dialog.GetMode(), 2);
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(ZqCA020DlgTest, NextAgainWithNothingChosenShowsTheMessageAgain) {
    run([&](ZqCA020Dlg& dlg) {
        FormTesting::click(dlg, kNext);
        FormTesting::click(dlg, kNext);
        // Each refused Next raises a box of its own, so two clicks leave two boxes, and the marks
        // stay on.
        EXPECT_EQ(takeBoxes().size(), 2u);
        EXPECT_TRUE(anyRadioMarked(dlg));
        closeConfirmed(dlg);
    });
}

TEST_F(ZqCA020DlgTest, OnlyTheLastChoiceCounts) {
    run([&](ZqCA020Dlg& dlg) {
        FormTesting::click(dlg, RadioOfMode(4));
        FormTesting::click(dlg, RadioOfMode(1));
        EXPECT_EQ(dlg.GetMode(), 1);
        // radioValue, asked of the group's first radio, reports the chosen mode: 1 here, because
        // the second click replaced the 4.
        EXPECT_EQ(dlg.radioValue(kFirstRadio), 1);
        FormTesting::click(dlg, kNext);
    });
    EXPECT_EQ(dialog.GetMode(), 1);
}

TEST_F(ZqCA020DlgTest, ArrowKeysMoveTheChoiceAndSetTheMode) {
    run([&](ZqCA020Dlg& dlg) {
        dlg.setFocusTo(kFirstRadio);
        FormTesting::key(dlg, Qt::Key_Down);
        // Moving with Down both focuses the choice and selects it. From the first choice it lands
        // on 1401 and sets mode 1 with no click.
        EXPECT_EQ(dlg.focusedId(), 1401);
        EXPECT_EQ(dlg.GetMode(), 1);
        FormTesting::key(dlg, Qt::Key_Down);
        EXPECT_EQ(dlg.GetMode(), 4);
        FormTesting::key(dlg, Qt::Key_Up);
        EXPECT_EQ(dlg.GetMode(), 1);
        FormTesting::click(dlg, kNext);
    });
    EXPECT_EQ(dialog.GetMode(), 1);
}

TEST_F(ZqCA020DlgTest, CloseAnsweredNoKeepsTheDialogAndItsStateYesEndsItWithCancel) {
    const int result = run([&](ZqCA020Dlg& dlg) {
        FormTesting::click(dlg, RadioOfMode(3));
        // With No, the dialog goes on running and keeps mode 3, chosen before Close was clicked.
        platform::MessageBoxScript::start({IDNO});
        FormTesting::click(dlg, kClose);
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Sorvantaを終了します。よろしいですか？"_mb);
        EXPECT_EQ(boxes[0].title, "Sorvanta - 確認メッセージ表示：SD00C040"_mb);
        EXPECT_EQ(boxes[0].style, platform::MB_YESNO | platform::MB_ICONQUESTION);
        EXPECT_EQ(boxes[0].owner, dlg.window());
        EXPECT_TRUE(dlg.isRunning());
        EXPECT_EQ(dlg.GetMode(), 3);
        closeConfirmed(dlg);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ZqCA020DlgTest, TheCloseBoxAsksAsCloseDoes) {
    const int result = run([&](ZqCA020Dlg& dlg) {
        // Two answers are queued for two uses of the window's close box. No keeps the dialog and
        // Yes ends it. The second box holds message 50, the same question Close asks.
        platform::MessageBoxScript::start({IDNO, IDYES});
        dlg.window()->close();
        EXPECT_TRUE(dlg.isRunning());
        dlg.window()->close();
        EXPECT_EQ(platform::MessageBoxScript::shown().size(), 2u);
        EXPECT_EQ(platform::MessageBoxScript::shown()[1].text, messageText(50));
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ZqCA020DlgTest, EscapeAndEnterLeaveTheDialogOpenAndUnchanged) {
    run([&](ZqCA020Dlg& dlg) {
        FormTesting::click(dlg, RadioOfMode(5));
        // Each key is tried on each of three focus holders: a choice, Next and Close. None may end
        // the dialog, change the mode or move the focus.
        for (int focus : {RadioOfMode(5), kNext, kClose}) {
            for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
                dlg.setFocusTo(focus);
                FormTesting::key(dlg, key);
                EXPECT_TRUE(dlg.isRunning()) << focus << " " << key;
                EXPECT_EQ(dlg.GetMode(), 5);
                EXPECT_EQ(dlg.focusedId(), focus);
            }
        }
        EXPECT_TRUE(takeBoxes().empty());
        closeConfirmed(dlg);
    });
}

TEST_F(ZqCA020DlgTest, WithNothingChosenTabFromTheButtonsLeadsBackToTheFirstChoice) {
    run([&](ZqCA020Dlg& dlg) {
        // With nothing chosen, Tab forward from Close and Shift+Tab back from Next both come round
        // to the first choice.
        dlg.setFocusTo(kClose);
        FormTesting::key(dlg, Qt::Key_Tab);
        EXPECT_EQ(dlg.focusedId(), kFirstRadio);
        dlg.setFocusTo(kNext);
        FormTesting::key(dlg, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(dlg.focusedId(), kFirstRadio);
        // Elsewhere Tab goes on in the table's order.
        FormTesting::key(dlg, Qt::Key_Tab);
        EXPECT_EQ(dlg.focusedId(), kNext);
        closeConfirmed(dlg);
    });
}

}  // namespace
