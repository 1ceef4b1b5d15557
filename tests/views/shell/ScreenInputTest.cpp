// How every screen of every mode, and every dialog, answers the user's wheel, Enter and Tab, in the
// program as it starts on the smallest work area: the wheel turned over any list or tab row (at a
// point of the window, as the user's arrives) changes no value and scrolls the screen where it can;
// Enter on a push button presses it as a click does, and in a one-line edit or a list it presses
// only a dialog's default button; Tab and Shift+Tab go round each screen and come back.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

#include "ShellTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/DialogWindow.h"
#include "platform/FormTesting.h"
#include "platform/WorkArea.h"
#include "support/PointerInput.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/HandlerGuard.h"
#include "views/framework/ZqCC010Dlg.h"
#include "views/framework/ZqCViewController.h"
#include "views/insurance/CZqCE011Dlg.h"
#include "views/pension_mutual/CZqCE111Dlg.h"
#include "views/pension_mutual/ZqCE101_Dlg.h"
#include "views/pension_mutual/ZqCE102_Dlg.h"
#include "views/shell/ScreenTable.h"
#include "views/shell/ZqCA020Dlg.h"
#include "views/shell/ZqCDeductionApp.h"

namespace {

using platform::FormTesting;

const QRect kWorkArea(0, 0, 1366, 768);
const QMargins kDecorations(4, 28, 4, 4);

// The form a control belongs to: the nearest form round it (a tab page's, else its screen's).
platform::Form* formOf(QWidget* control) {
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<platform::Form*>(w)) return form;
    return nullptr;
}

std::vector<QScrollBar*> scrollBarsRound(QWidget* control) {
    std::vector<QScrollBar*> bars;
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) bars.push_back(area->verticalScrollBar());
    return bars;
}

// Brings the control into sight in every scrolling part round it, as a user scrolls to it.
void scrollToSee(QWidget* control) {
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(control);
}

int valueOf(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentIndex();
    return qobject_cast<QTabBar*>(control)->currentIndex();
}

// The wheel, both ways, over each list and tab row of the screen that shows.
void expectTheWheelChangesNothing(QWidget& screen) {
    std::vector<QWidget*> targets;
    for (QWidget* w : screen.findChildren<QWidget*>())
        if ((qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w)) && w->isVisible())
            targets.push_back(w);
    for (QWidget* control : targets) {
        const platform::Form* form = formOf(control);
        SCOPED_TRACE(testing::Message() << "control " << (form ? form->idOf(control) : 0));
        for (int notches : {-1, 1}) {
            scrollToSee(control);
            QWidget* window = control->window();
            const QPoint middle = control->mapTo(window, control->rect().center());
            QWidget* hit = window->childAt(middle);
            ASSERT_TRUE(hit == control || control->isAncestorOf(hit)) << "the pointer is on the control";
            const std::vector<QScrollBar*> bars = scrollBarsRound(control);
            std::vector<int> before;
            bool canMove = false;
            for (QScrollBar* bar : bars) {
                before.push_back(bar->value());
                canMove =
                    canMove || (notches < 0 ? bar->value() < bar->maximum() : bar->value() > bar->minimum());
            }
            const int value = valueOf(control);
            testing_support::WheelOver(control, notches);
            EXPECT_EQ(valueOf(control), value) << "by " << notches;
            bool moved = false;
            for (std::size_t i = 0; i < bars.size(); ++i)
                moved = moved || (notches < 0 ? bars[i]->value() > before[i] : bars[i]->value() < before[i]);
            EXPECT_EQ(moved, canMove) << "the screen scrolls where it can, by " << notches;
        }
    }
}

// What a press of Enter or a click runs: the handlers' names, recorded instead of run, so that no
// handler moves the program on; the key hooks still run and decide what Enter does.
class HandlerRecorder {
  public:
    HandlerRecorder() {
        platform::setHandlerGuard(
            [this](const platform::HandlerSite& site, const std::function<void()>& body) {
                if (std::string_view(site.name).ends_with("PreTranslateMessage")) {
                    body();
                } else {
                    m_ran.push_back(site.name);
                }
            });
    }
    ~HandlerRecorder() { InstallHandlerGuard(); }
    std::vector<std::string> enter(QWidget* control) {
        platform::Form* form = formOf(control);
        form->setFocusTo(form->idOf(control));
        m_ran.clear();
        FormTesting::key(*form, Qt::Key_Return);
        return std::exchange(m_ran, {});
    }
    std::vector<std::string> click(QAbstractButton* button) {
        m_ran.clear();
        button->click();
        return std::exchange(m_ran, {});
    }

  private:
    std::vector<std::string> m_ran;
};

// Enter on each push button of `window` that can be pressed; in each one-line edit and list it
// runs what `inFields` runs (the default button's click, or nothing).
void expectEnterPressesButtons(QWidget& window, HandlerRecorder& recorder, QAbstractButton* inFields) {
    const std::vector<std::string> fieldsRun =
        inFields ? recorder.click(inFields) : std::vector<std::string>{};
    int buttons = 0;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || !formOf(button)) continue;
        SCOPED_TRACE(button->text().toStdString());
        const std::vector<std::string> clickRuns = recorder.click(button);
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        EXPECT_EQ(recorder.enter(button), clickRuns);
        EXPECT_EQ(pressed.count(), 1);
        ++buttons;
    }
    EXPECT_GT(buttons, 0);
    for (QWidget* field : window.findChildren<QWidget*>()) {
        const bool oneLine =
            qobject_cast<QLineEdit*>(field) && !qobject_cast<QComboBox*>(field->parentWidget());
        if (!(oneLine || qobject_cast<QComboBox*>(field)) || !field->isVisible() || !field->isEnabled())
            continue;
        const platform::Form* form = formOf(field);
        if (!form || !form->idOf(field)) continue;
        SCOPED_TRACE(testing::Message() << "field " << form->idOf(field));
        EXPECT_EQ(recorder.enter(field), fieldsRun);
    }
}

class ScreenInputTest : public shell_testing::ShellTest, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::WorkArea::setForTesting(kWorkArea, kDecorations);
        app = std::make_unique<ZqCDeductionApp>();
        ASSERT_TRUE(startApp(*app, GetParam()));
        vc = app->GetViewController();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (app) app->ExitInstance();
        platform::WorkArea::setForTesting({});
        ShellTest::TearDown();
    }
    // Shows each screen of the mode in turn, the main screen first, and hands it to `visit`.
    void forEachScreen(const std::function<void(ZqCView&)>& visit) {
        ZqCView* main = vc->GetActiveView();
        const int mainId = main->screenId();
        {
            SCOPED_TRACE(mainId);
            visit(*main);
        }
        for (int id : shell_testing::EveryScreenId()) {
            ZqCView* view = vc->GetView(id);
            // The further pages of a donation-deduction certificate are reached from its first.
            if (!view || view == main || id == 481) continue;
            const ZqCScreenRow* row = ScreenTable().FindScreenRow(id);
            if (row && row->shownInMode >= 0 && row->shownInMode != GetParam()) continue;
            SCOPED_TRACE(id);
            if (id == 479) {
                // The donation-deduction pages open on a contractor.
                vc->GetRezodeCtrl()->setCommonData({{1, "3"},
                                                    {2, "0"},
                                                    {3, "1"},
                                                    {10, "サンプル法人"_mb},
                                                    {14, "5"},
                                                    {15, "6"},
                                                    {16, "1"},
                                                    {17, "31"}});
                vc->SetKind(3);
                ASSERT_TRUE(vc->GetRezodeCtrl()->addContractor());
                ASSERT_TRUE(vc->GetRezodeCtrl()->selectContractor(0));
            }
            vc->SwitchView(id, mainId, -1);
            QApplication::processEvents();
            ASSERT_EQ(vc->GetActiveView(), view);
            visit(*view);
            vc->SwitchView(mainId, id, -1);
            QApplication::processEvents();
        }
        takeBoxes();
    }

    std::unique_ptr<ZqCDeductionApp> app;
    ZqCViewController* vc = nullptr;
};

TEST_P(ScreenInputTest, TheWheelOverEveryListAndTabRowChangesNoValueAndScrollsTheScreen) {
    forEachScreen([](ZqCView& screen) { expectTheWheelChangesNothing(screen); });
}

TEST_P(ScreenInputTest, EnterPressesEveryPushButtonAsAClickDoesAndNothingFromAField) {
    HandlerRecorder recorder;
    forEachScreen([&](ZqCView& screen) { expectEnterPressesButtons(screen, recorder, nullptr); });
}

// From the first tab stop, Tab (or Shift+Tab) is pressed until the focus comes back to it.
TEST_P(ScreenInputTest, TabAndShiftTabGoRoundEveryScreen) {
    forEachScreen([](ZqCView& screen) {
        QWidget* window = screen.window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        screen.focusFirst();
        QWidget* start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
            start->setFocus(Qt::OtherFocusReason);
            int stops = 0;
            do {
                FormTesting::key(screen, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                                 backwards ? int(Qt::ShiftModifier) : 0);
                // A page hands the focus on by a posted message.
                QApplication::processEvents();
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                ASSERT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
            } while (QApplication::focusWidget() != start && ++stops < 600);
            EXPECT_EQ(QApplication::focusWidget(), start) << "round in " << stops;
            EXPECT_GT(stops, 0);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ScreenInputTest, testing::Range(0, 6));

// Every dialog, shown as it comes up, with what Enter in its fields presses: its default button
// where its form has one, nothing elsewhere. The kind dialog takes Enter for nothing, and the progress
// dialog presses its OK by its own rule wherever Enter is pressed.
TEST(DialogInputTest, EnterPressesTheFocusedButtonAndInAFieldTheDefaultButtonOnly) {
    platform::WorkArea::setForTesting(kWorkArea, kDecorations);
    struct Case {
        const char* name;
        std::function<std::unique_ptr<platform::Dialog>()> make;
        int fieldsPress;  // the button Enter presses in a field, 0 none
    };
    const Case cases[] = {
        {"premium", [] { return std::make_unique<CZqCE011Dlg>(); }, 5},
        {"yearly amounts", [] { return std::make_unique<ZqCE101_Dlg>(nullptr); }, 2974},
        {"payment status", [] { return std::make_unique<ZqCE102_Dlg>(nullptr); }, 0},
        {"monthly contributions", [] { return std::make_unique<CZqCE111Dlg>(nullptr); }, 0},
    };
    HandlerRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<platform::Dialog> dialog = c.make();
        QDialog* window = dialog->window();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        QApplication::processEvents();
        expectEnterPressesButtons(
            *window, recorder, c.fieldsPress ? dialog->controlAs<QAbstractButton>(c.fieldsPress) : nullptr);
        window->hide();
    }
    {
        SCOPED_TRACE("kind");
        ZqCA020Dlg kind;
        kind.window()->setAttribute(Qt::WA_DontShowOnScreen);
        kind.window()->show();
        for (int id : {1402, 1403, 1405}) EXPECT_TRUE(recorder.enter(kind.control(id)).empty()) << id;
    }
    {
        SCOPED_TRACE("progress");
        ZqCC010Dlg progress(nullptr);
        progress.window()->setAttribute(Qt::WA_DontShowOnScreen);
        progress.window()->show();
        const std::vector<std::string> ok = recorder.click(progress.controlAs<QAbstractButton>(1013));
        for (int id : {1013, 1017}) EXPECT_EQ(recorder.enter(progress.control(id)), ok) << id;
    }
    platform::WorkArea::setForTesting({});
}

}  // namespace
