// Every window of the program on the smallest work area it must serve (1366x768, framed by a window
// manager): the main frame with its decorations stays inside the work area and is as wide as its
// screens need; every screen and dialog taller than the work area scrolls inside itself with its
// finishing buttons in view, and a page embedded in it (a tab's page, the donation detail) shows
// whole; a screen that fits shows no scroll bar; the sign-and-save screen fits on its first visit as
// on every later one.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <memory>

#include "ShellTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/DialogWindow.h"
#include "platform/FormTesting.h"
#include "platform/WorkArea.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCD010View.h"
#include "views/shell/ZqCDeductionApp.h"
#include "views/shell/ScreenTable.h"

namespace {

const QRect kWorkArea(0, 0, 1366, 768);
const QMargins kDecorations(4, 28, 4, 4);  // a title bar and thin borders


// The shown buttons that do not scroll with the content: the form's finishing buttons.
std::vector<QPushButton*> finishingButtons(QWidget* form) {
    auto* scroll = form->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isHidden() && scroll && !scroll->isAncestorOf(button)) buttons.push_back(button);
    }
    return buttons;
}

// Each page embedded in the form (a form of its own, as under a tab bar) shows all it shows whole: the
// form round it may scroll, the page never by itself.
void expectPagesWhole(QWidget* form) {
    for (auto* page : form->findChildren<platform::Form*>()) {
        if (!page->isVisibleTo(form)) continue;
        SCOPED_TRACE(page->metaObject()->className());
        for (QWidget* control : page->findChildren<QWidget*>()) {
            const bool shows = qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QAbstractButton*>(control) ||
                               qobject_cast<QComboBox*>(control) || qobject_cast<QTabBar*>(control);
            if (shows && control->isVisibleTo(page)) {
                EXPECT_TRUE(platform::FormTesting::inView(control, page)) << control->metaObject()->className();
            }
        }
    }
}

QScrollArea* scrollOf(QWidget* form) {
    return form->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

class WindowFitTest : public shell_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::WorkArea::setForTesting(kWorkArea, kDecorations);
    }
    void TearDown() override {
        if (app) app->ExitInstance();
        platform::WorkArea::setForTesting({});
        ShellTest::TearDown();
    }
    void start(int mode) {
        if (app) app->ExitInstance();
        app = std::make_unique<ZqCDeductionApp>();
        ASSERT_TRUE(startApp(*app, mode));
        vc = app->GetViewController();
        frame = app->GetMainFrame();
        QApplication::processEvents();
    }
    ZqCView* show(int screenId, int fromView) {
        ZqCView* old = vc->SwitchView(screenId, fromView, -1);
        QApplication::processEvents();
        return old;
    }
    // What every screen must show on the work area.
    void expectFits(ZqCView* view) {
        EXPECT_TRUE(kWorkArea.contains(frame->WindowRect())) << "the frame with its decorations";
        const std::vector<QPushButton*> buttons = finishingButtons(view);
        EXPECT_FALSE(buttons.empty()) << "its finishing buttons stand apart";
        for (QPushButton* button : buttons) EXPECT_TRUE(platform::FormTesting::inView(button)) << button->text().toStdString();
        expectPagesWhole(view);
        QScrollArea* scroll = scrollOf(view);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "as wide as it needs";
        if (view->sizeHint().height() <= view->height())
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "a screen that fits shows no scroll bar";
        else
            EXPECT_EQ(frame->WindowRect().bottom(), kWorkArea.bottom()) << "as tall as the work area lets it";
    }

    std::unique_ptr<ZqCDeductionApp> app;
    ZqCViewController* vc = nullptr;
    CMainFrame* frame = nullptr;
};

TEST_F(WindowFitTest, EveryScreenOfEveryModeFitsTheWorkAreaWithItsFinishingButtonsInView) {
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        start(mode);
        const int mainId = vc->GetActiveView()->screenId();
        {
            SCOPED_TRACE("at start");
            expectFits(vc->GetActiveView());
        }
        int widest = 0;
        for (int id : shell_testing::EveryScreenId()) {
            ZqCView* view = vc->GetView(id);
            if (!view || view == vc->GetView(mainId)) continue;
            SCOPED_TRACE(id);
            // The further pages of a donation-deduction certificate are reached from its first.
            if (id == 481) continue;
            // The donation-deduction pages open on a contractor.
            if (id == 479) {
                DataKeyMap common = {{1, "3"}, {2, "0"}, {3, "1"}, {10, "サンプル法人"_mb},
                                     {14, "5"}, {15, "6"}, {16, "1"}, {17, "31"}};
                vc->GetRezodeCtrl()->setCommonData(common);
                vc->SetKind(3);
                ASSERT_TRUE(vc->GetRezodeCtrl()->addContractor());
                ASSERT_TRUE(vc->GetRezodeCtrl()->selectContractor(0));
            }
            ASSERT_NE(show(id, mainId), nullptr);
            expectFits(view);
            if (mode == 0 || ScreenTable().FindScreenRow(id)->shownInMode < 0) widest = std::max(widest, view->sizeHint().width());
            show(mainId, id);
            expectFits(vc->GetActiveView());
        }
        // As wide as the widest screen, not as the whole display.
        EXPECT_GE(frame->width(), widest);
        EXPECT_LT(frame->WindowRect().width(), kWorkArea.width());
        takeBoxes();
    }
}

TEST_F(WindowFitTest, TheSignAndSaveScreenFitsItsMarkerOnItsFirstVisitAsOnEveryLater) {
    start(0);
    auto* screen = dynamic_cast<ZqCD010View*>(vc->GetView(135));
    ASSERT_NE(screen, nullptr);
    show(135, 141);
    const int first = frame->WindowRect().height();
    // The window ends 10 pixels below the marker as it stands with the note written.
    EXPECT_EQ(frame->height() + kDecorations.bottom(), screen->contentBottom(ZqCD010View::kMarkerId) + 10);
    expectFits(screen);
    EXPECT_FALSE(scrollOf(screen)->verticalScrollBar()->isVisible());
    show(141, 135);
    show(135, 141);
    EXPECT_EQ(frame->WindowRect().height(), first);
}

TEST_F(WindowFitTest, TheFrameStaysInsideAWorkAreaBelowAPanel) {
    const QRect belowPanel(0, 32, 1366, 736);
    platform::WorkArea::setForTesting(belowPanel, kDecorations);
    start(0);
    EXPECT_TRUE(belowPanel.contains(frame->WindowRect()));
    EXPECT_EQ(frame->WindowRect().bottom(), belowPanel.bottom()) << "the main screen takes the full height";
    show(149, 141);
    EXPECT_TRUE(belowPanel.contains(frame->WindowRect()));
}

// Every dialog on the work area, as its window fits it before it comes up.
TEST_F(WindowFitTest, EveryDialogKeepsItsFinishingButtonsInViewOnTheWorkArea) {
    for (auto& dialog : shell_testing::EveryDialog()) {
        auto* window = qobject_cast<platform::DialogWindow*>(dialog->window());
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->fitToWorkArea();
        window->show();
        QApplication::processEvents();
        EXPECT_TRUE(kWorkArea.contains(platform::WorkArea::frameRect(window)));
        const std::vector<QPushButton*> buttons = finishingButtons(dialog.get());
        EXPECT_FALSE(buttons.empty());
        for (QPushButton* button : buttons) EXPECT_TRUE(platform::FormTesting::inView(button)) << button->text().toStdString();
        expectPagesWhole(dialog.get());
        QScrollArea* scroll = scrollOf(dialog.get());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        const bool fits = dialog->sizeHint().height() <= dialog->height();
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), !fits);
        window->hide();
    }
}

}  // namespace
