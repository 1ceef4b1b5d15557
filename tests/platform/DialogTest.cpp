// Dialogs run through the modal runner: a test drives each dialog as a user would once its loop
// runs. Enter never ends a dialog by itself; Escape and the close box reach onCancel only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <QScrollArea>
#include <QScrollBar>

#include "platform/Dialog.h"
#include "platform/DialogWindow.h"
#include "platform/FormTesting.h"
#include "platform/WorkArea.h"

namespace {

using platform::Dialog;
using platform::FormTesting;
using platform::ModalRunnerScript;

// The ids count up from 2001, so kName is 2002, kOk 2003, kCancel 2004 and kMore 2005.
enum Id { kKind = 2001, kName, kOk, kCancel, kMore };

// Counts the calls to onInitDialog and onCancel; its flags let a test end it during init, keep
// Escape from ending it, or leave the focus off the first tab stop.
class SampleDialog : public Dialog {
  public:
    explicit SampleDialog(QWidget* owner = nullptr) : Dialog("申告書の種類の選択", owner) {
        using namespace platform;
        // The second radio button joins the group that kKind starts, so radioValue(kKind) reports
        // it as 1.
        build({
            {0, ControlKind::Label, "作成する申告書の種類を選んでください。"},
            {kKind, ControlKind::Radio, "給与所得者の扶養控除等申告書", 0, GroupStart},
            {kKind + 100, ControlKind::Radio, "給与所得者の保険料控除申告書"},
            {0, ControlKind::Label, "氏名"},
            {kName, ControlKind::Edit, "", 20, SameLine},
            {kOk, ControlKind::Button, "次へ"},
            {kCancel, ControlKind::Button, "キャンセル", 0, SameLine},
            {kMore, ControlKind::Button, "詳細…", 0, SameLine},
        });
        // OK ends the dialog with the chosen radio's index plus 10: the second button gives 11,
        // the first gives 10.
        onClicked(kOk, "SampleDialog::OnBnClickedOk", [this] { endDialog(radioValue(kKind) + 10); });
        onClicked(kCancel, "SampleDialog::OnBnClickedCancel", [this] { endDialog(platform::IDCANCEL); });
    }
    bool onInitDialog() override {
        ++initialised;
        // Ending inside onInitDialog makes doModal return 99, and that dialog's loop never reaches
        // a driver.
        if (endAtInit) endDialog(99);
        // The return value decides whether the first tab stop takes the focus.
        return focusFirstStop;
    }
    void onCancel() override {
        ++cancelled;
        // Passing on to Dialog::onCancel ends the dialog with IDCANCEL; without it, Escape and the
        // close box leave the dialog running.
        if (cancelEnds) Dialog::onCancel();
    }
    int initialised = 0;
    int cancelled = 0;
    bool cancelEnds = true;
    bool endAtInit = false;
    bool focusFirstStop = true;
};

class DialogTest : public testing::Test {
  protected:
    // Stops any script and clears the work area override, so neither carries into the next test.
    void TearDown() override {
        ModalRunnerScript::stop();
        platform::WorkArea::setForTesting({});
    }
};

// A dialog of many amounts, taller than a small screen.
class TallDialog : public Dialog {
  public:
    // The edits take ids 2100 to 2159, one per row.
    static constexpr int kFirst = 2100;
    static constexpr int kCount = 60;
    TallDialog() : Dialog("保険料等の入力", nullptr) {
        using namespace platform;
        std::vector<ControlRow> rows;
        for (int i = 0; i < kCount; ++i) {
            rows.push_back({0, ControlKind::Label, "一般生命保険料"});
            rows.push_back({kFirst + i, ControlKind::Edit, "", 16, SameLine});
        }
        rows.push_back({kCancel, ControlKind::Button, "閉じる"});
        rows.push_back({kOk, ControlKind::Button, "入力完了", 0, SameLine});
        build(rows);
    }
};

// True only when the control's rectangle lies inside the viewport of every scroll area between it
// and its window, and inside the window itself.
bool inView(const QWidget* control) {
    const QWidget* window = control->window();
    const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (auto* area = qobject_cast<const QScrollArea*>(w)) {
            if (!area->viewport()->rect().contains(QRect(control->mapTo(area->viewport(), QPoint(0, 0)),
                                                         control->size())))
                return false;
        }
    }
    return window->rect().contains(rect);
}

// The driver runs while the loop is live: it picks the second radio and clicks OK, so doModal
// returns 11 and the window is hidden afterwards.
TEST_F(DialogTest, TheResultGivenToEndDialogIsWhatDoModalReturns) {
    SampleDialog dialog;
    bool running = false;
    ModalRunnerScript::start({[&](Dialog& d) {
        running = d.isRunning();
        d.setRadioValue(kKind, 1);
        FormTesting::click(d, kOk);
    }});
    EXPECT_EQ(dialog.doModal(), 11);
    EXPECT_TRUE(running);
    EXPECT_FALSE(dialog.isRunning());
    EXPECT_EQ(dialog.initialised, 1);
    EXPECT_EQ(ModalRunnerScript::dialogsRun(), 1);
    EXPECT_FALSE(dialog.window()->isVisible());
}

// Return and Enter, each sent to the field and to the window, leave the dialog running twice.
// Escape and the close box, with cancelEnds false, call onCancel twice while it still runs. The
// last Escape, with cancelEnds true, is the third call and ends the dialog with IDCANCEL.
TEST_F(DialogTest, EnterDoesNotEndTheDialogAndEscapeReachesOnCancel) {
    SampleDialog dialog;
    dialog.cancelEnds = false;
    std::vector<bool> stillRunning;
    ModalRunnerScript::start({[&](Dialog& d) {
        // In a field of a dialog without a default button, and on the window itself; a focused
        // button is pressed by Enter as by a click.
        d.setFocusTo(kName);
        for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
            FormTesting::key(d, key);
            QKeyEvent onWindow(QEvent::KeyPress, key, Qt::NoModifier, "\r");
            QApplication::sendEvent(d.window(), &onWindow);
            stillRunning.push_back(d.isRunning());
        }
        FormTesting::key(d, Qt::Key_Escape);
        d.window()->close();
        stillRunning.push_back(d.isRunning());
        d.setFocusTo(kName);
        dialog.cancelEnds = true;
        FormTesting::key(d, Qt::Key_Escape);
    }});
    EXPECT_EQ(dialog.doModal(), platform::IDCANCEL);
    EXPECT_EQ(stillRunning, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(dialog.cancelled, 3) << "Escape twice and the close box";
}

// dropSystemMenu removes the system menu, the close box and the min/max boxes, but keeps the
// caption and its text.
TEST_F(DialogTest, ADialogHasACaptionAndACloseBoxUnlessItDropsItsSystemMenu) {
    class Popup : public SampleDialog {
      public:
        Popup() { dropSystemMenu(); }
    };
    SampleDialog dialog;
    Popup popup;
    const Qt::WindowFlags withMenu = dialog.window()->windowFlags();
    const Qt::WindowFlags without = popup.window()->windowFlags();
    EXPECT_TRUE(withMenu & Qt::WindowTitleHint);
    EXPECT_TRUE(withMenu & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(without & Qt::WindowTitleHint);
    EXPECT_FALSE(without & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(without & Qt::CustomizeWindowHint) << "else the window system adds its own boxes";
    EXPECT_EQ(popup.window()->windowTitle(), QString::fromUtf8("申告書の種類の選択"));
}

TEST_F(DialogTest, TheKeyHookMayTakeEscape) {
    SampleDialog dialog;
    // The hook returns true for Escape, so Escape never reaches onCancel; the Cancel button then
    // ends the dialog without counting a cancel.
    dialog.setKeyHook([](int key, Qt::KeyboardModifiers, int) { return key == Qt::Key_Escape; });
    ModalRunnerScript::start({[&](Dialog& d) {
        d.setFocusTo(kName);
        FormTesting::key(d, Qt::Key_Escape);
        FormTesting::click(d, kCancel);
    }});
    EXPECT_EQ(dialog.doModal(), platform::IDCANCEL);
    EXPECT_EQ(dialog.cancelled, 0);
}

TEST_F(DialogTest, OnInitDialogDecidesWhetherTheFirstTabStopTakesTheFocus) {
    // With true, the focus lands on the first radio, kKind; with false, it lands on any control
    // but that one.
    for (bool focusFirst : {true, false}) {
        SampleDialog dialog;
        dialog.focusFirstStop = focusFirst;
        int focused = -1;
        ModalRunnerScript::start({[&](Dialog& d) {
            focused = d.focusedId();
            d.endDialog(1);
        }});
        EXPECT_EQ(dialog.doModal(), 1);
        if (focusFirst) {
            EXPECT_EQ(focused, kKind);
        } else {
            EXPECT_NE(focused, kKind);
        }
    }
}

// The first dialog ends in onInitDialog without using the single driver, so the second dialog gets
// it; both count as run.
TEST_F(DialogTest, ADialogEndedInOnInitDialogLeavesTheDriverForTheNextOne) {
    SampleDialog first;
    first.endAtInit = true;
    SampleDialog second;
    ModalRunnerScript::start({[](Dialog& d) { FormTesting::click(d, kCancel); }});
    EXPECT_EQ(first.doModal(), 99);
    EXPECT_EQ(second.doModal(), platform::IDCANCEL);
    EXPECT_EQ(ModalRunnerScript::dialogsRun(), 2);
}

// Drivers are taken in the order the dialogs start their loops. Outer's driver clicks More, which
// opens inner with the second driver; inner picks radio 0 and returns 10. Outer then clicks OK
// with no radio chosen and gets 9, so radioValue gave -1.
TEST_F(DialogTest, ADialogOpenedFromAHandlerTakesTheNextDriver) {
    SampleDialog outer;
    SampleDialog inner(outer.window());
    int innerResult = 0;
    outer.onClicked(kMore, "SampleDialog::OnBnClickedMore", [&] { innerResult = inner.doModal(); });
    ModalRunnerScript::start({
        [](Dialog& d) {
            FormTesting::click(d, kMore);
            FormTesting::click(d, kOk);
        },
        [](Dialog& d) {
            // Inner was made with outer's window as owner, and its own window is parented to that
            // owner.
            EXPECT_EQ(d.owner(), d.window()->parentWidget());
            d.setRadioValue(kKind, 0);
            FormTesting::click(d, kOk);
        },
    });
    EXPECT_EQ(outer.doModal(), 9);
    EXPECT_EQ(innerResult, 10);
    EXPECT_EQ(ModalRunnerScript::dialogsRun(), 2);
}

// An exception thrown from a click handler leaves the dialog running, and Cancel still ends it
// afterwards.
TEST_F(DialogTest, AThrowingHandlerDoesNotEndTheDialog) {
    SampleDialog dialog;
    dialog.onClicked(kMore, "SampleDialog::OnBnClickedMore", [] { throw std::runtime_error("boom"); });
    ModalRunnerScript::start({[](Dialog& d) {
        FormTesting::click(d, kMore);
        EXPECT_TRUE(d.isRunning());
        FormTesting::click(d, kCancel);
    }});
    EXPECT_EQ(dialog.doModal(), platform::IDCANCEL);
}

// With a 768-high work area and decorations of 28 above and 4 below, the window is 736 high and of
// fixed size, and the fields scroll inside it. The buttons stay in view, while the last edit
// starts out of view. From the first edit, three Backtabs pass kOk and kCancel and land on the
// last edit, which scrolls into view.
TEST_F(DialogTest, ADialogTallerThanTheWorkAreaScrollsInsideItAndKeepsItsButtonsInView) {
    const QRect area(0, 0, 1366, 768);
    const QMargins decorations(4, 28, 4, 4);
    platform::WorkArea::setForTesting(area, decorations);
    TallDialog dialog;
    ASSERT_GT(dialog.sizeHint().height(), area.height());
    ModalRunnerScript::start({[&](Dialog& d) {
        QWidget* window = d.window();
        EXPECT_TRUE(area.contains(platform::WorkArea::frameRect(window))) << "frame and all";
        EXPECT_EQ(window->height(), area.height() - decorations.top() - decorations.bottom());
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_TRUE(inView(d.control(kOk)));
        EXPECT_TRUE(inView(d.control(kCancel)));
        auto* scroll = d.findChild<QScrollArea*>();
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "the scroll bar's width is given";
        const int last = TallDialog::kFirst + TallDialog::kCount - 1;
        EXPECT_FALSE(inView(d.control(last)));
        FormTesting::key(d, Qt::Key_Backtab);
        FormTesting::key(d, Qt::Key_Backtab);
        FormTesting::key(d, Qt::Key_Backtab);
        EXPECT_EQ(d.focusedId(), last);
        EXPECT_TRUE(inView(d.control(last)));
        d.endDialog(1);
    }});
    dialog.doModal();

    // The window stays in the work area wherever it was put.
    auto* window = qobject_cast<platform::DialogWindow*>(dialog.window());
    ASSERT_NE(window, nullptr);
    // At 900,500 the frame would run past 1366×768; fitToWorkArea moves it back inside.
    window->move(900, 500);
    window->fitToWorkArea();
    EXPECT_TRUE(area.contains(platform::WorkArea::frameRect(window)));
}

// Renders the dialog to screens/platform_SampleDialog.png next to the application folder; a file
// of more than 1000 bytes counts as a real image.
TEST_F(DialogTest, ADialogFitsItsContentAndRendersToAPng) {
    SampleDialog dialog;
    const std::filesystem::path file =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "screens" /
        "platform_SampleDialog.png";
    bool rendered = false;
    QSize size;
    ModalRunnerScript::start({[&](Dialog& d) {
        size = d.window()->size();
        rendered = FormTesting::renderToPng(d, file);
        d.endDialog(1);
    }});
    dialog.doModal();
    EXPECT_TRUE(rendered);
    EXPECT_EQ(dialog.window()->windowTitle(), QString::fromUtf8("申告書の種類の選択"));
    // A size equal to the minimum size shows that the window is fixed at a size no smaller than
    // its hint.
    EXPECT_EQ(size, dialog.window()->minimumSize()) << "fixed size";
    EXPECT_GE(size.width(), dialog.sizeHint().width());
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
