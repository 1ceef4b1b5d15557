// The main frame's shape, and the filter that keeps line breaks out of free-text fields.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/Cp932.h"
#include "platform/Form.h"
#include "platform/FormTesting.h"
#include "platform/Windows.h"
#include "platform/WorkArea.h"
#include "views/framework/CMainFrame.h"
#include "views/shell/ShellTestSupport.h"

namespace {

using platform::ControlKind;

TEST(CMainFrame, StartsAsLargeAsTheWorkAreaHoldsWithItsFrameWithoutMenuOrSizingAndOwnsTheBoxes) {
    const QRect workArea(0, 24, 1366, 744);  // below a panel
    const QMargins decorations(4, 28, 4, 4);
    platform::WorkArea::setForTesting(workArea, decorations);
    // Created with new and deleted below, before the work area override is reset.
    auto* frame = new CMainFrame;
    EXPECT_EQ(frame->WindowRect(), workArea) << "title bar and borders counted";
    // Client size is the work area less the decorations: 1366−8 by 744−32, that is 1358 by 712.
    EXPECT_EQ(frame->size(), workArea.size().shrunkBy(decorations));
    // Equal minimum and maximum sizes mean the user cannot resize the frame.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    // Asked for more than there is, the frame still ends at the work area's bottom and right.
    frame->ResizeClient(5000, 5000);
    EXPECT_EQ(frame->WindowRect(), workArea);
    // A narrower frame is centred; fitted anew, it is still of a fixed size.
    frame->ResizeClient(900, 400);
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_EQ(frame->size(), QSize(900, 400));
    frame->CenterWindow();
    EXPECT_EQ(frame->WindowRect().center().x(), workArea.center().x());
    EXPECT_TRUE(workArea.contains(frame->WindowRect()));
    // bottom()+1 is the first row below the work area, 24+744 = 768 here, so the client can reach
    // 32 pixels short of it.
    EXPECT_EQ(frame->MaxClientHeight(), workArea.bottom() + 1 - frame->WindowRect().top() - 32);
    // A caption and a system menu only: without the customize hint the window system adds the
    // minimise and maximise boxes itself.
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    // The frame registers itself as the program's main window on construction.
    EXPECT_EQ(platform::Windows::mainWindow(), frame);
    delete frame;
    platform::WorkArea::setForTesting({});
}

// A form with the two kinds of field that screens filter.
class EditFilterTest : public shell_testing::ShellTest {
  protected:
    static constexpr int kLine = 10;
    static constexpr int kMulti = 11;
    // kLimited is the only field built with a limit, 20, which the byte-limit test relies on.
    static constexpr int kLimited = 12;

    void SetUp() override {
        ShellTest::SetUp();
        // The multi-line fields ask for WantReturn, so it is the filter, not the fields' own
        // settings, that must keep Return out.
        form.build({{kLine, ControlKind::Edit, "", 0},
                    {kMulti, ControlKind::MultiLineEdit, "", 0, platform::WantReturn},
                    {kLimited, ControlKind::MultiLineEdit, "", 20, platform::WantReturn}});
        // The filter under test is whatever SubclassEditControl installs; it must be in place
        // before any input reaches the fields.
        for (int id : {kLine, kMulti, kLimited}) SubclassEditControl(form.control(id));
        form.show();
        // Key clicks and clipboard shortcuts reach a field only while its window is active.
        QApplication::setActiveWindow(&form);
    }

    // The system clipboard is shared by every test, so each test sets its own content before
    // pasting.
    static void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    // form.text yields CP932 bytes; they are turned back into a QString for comparison.
    QString textOf(int id) { return platform::Cp932::toQString(form.text(id)); }
    // A single-line field is a QLineEdit and a multi-line one a QPlainTextEdit, each with its own
    // way to report the caret.
    int caretOf(int id) {
        if (auto* line = form.controlAs<QLineEdit>(id)) return line->cursorPosition();
        return form.controlAs<QPlainTextEdit>(id)->textCursor().position();
    }
    // The widget that takes the mouse: a multi-line field's viewport.
    QWidget* mouseTarget(int id) {
        // A QPlainTextEdit takes mouse, context-menu and drop events on its viewport, not on
        // itself.
        if (auto* area = form.controlAs<QPlainTextEdit>(id)) return area->viewport();
        return form.control(id);
    }

    platform::Form form;
};

// "ab\r\ncd" replaces "xyz" and becomes "abcd"; the caret lands at 4, its length, and focus stays
// on the field.
TEST_F(EditFilterTest, APasteReplacesTheWholeTextWithoutLineBreaksAndPutsTheCaretAtTheEnd) {
    for (int id : {kLine, kMulti}) {
        SCOPED_TRACE(id);
        form.setText(id, "xyz");
        setClipboard(QStringLiteral("ab\r\ncd"));
        form.setFocusTo(id);
        QTest::keyClick(form.control(id), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(textOf(id), QStringLiteral("abcd"));
        EXPECT_EQ(caretOf(id), 4);
        EXPECT_EQ(form.focusedId(), id);
    }
}

TEST_F(EditFilterTest, APasteKeepsTheFirst100CharactersCountedWithoutLineBreaks) {
    const QString fifty(50, QChar(u'あ'));
    struct Case {
        QString pasted;
        QString kept;
    };
    // Cases: 150 x keep 100; the four breaks between two runs of 50 あ do not count, so "zz" falls
    // past 100; after the leading "\r\n" is dropped, 99 y plus "z" make 100, and "!" would be the
    // 101st.
    const Case cases[] = {
        {QString(150, QChar(u'x')), QString(100, QChar(u'x'))},
        {fifty + QStringLiteral("\r\n\n\r") + fifty + QStringLiteral("zz"), fifty + fifty},
        {QStringLiteral("\r\n") + QString(99, QChar(u'y')) + QStringLiteral("\nz!"),
         QString(99, QChar(u'y')) + "z"},
    };
    for (const Case& c : cases) {
        for (int id : {kLine, kMulti}) {
            setClipboard(c.pasted);
            form.setFocusTo(id);
            QTest::keyClick(form.control(id), Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(textOf(id), c.kept) << id;
        }
    }
}

TEST_F(EditFilterTest, EveryWayOfPastingIsFiltered) {
    using Paste = std::function<void(int id)>;
    const std::pair<const char*, Paste> ways[] = {
        {"Shift+Insert",
         [&](int id) { QTest::keyClick(form.control(id), Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu",
         [&](int id) {
             // Queued before the event is sent, so it runs once the menu is up and waiting.
             QTimer::singleShot(0, [] {
                 QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 menu->close();
                 for (QAction* action : menu->actions()) {
                     // Found by its shortcut, whatever language the menu speaks.
                     if (action->text().endsWith(
                             QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
                         action->trigger();
                 }
             });
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     mouseTarget(id)->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(mouseTarget(id), &event);
         }},
        {"middle click",
         [&](int id) { QTest::mouseClick(mouseTarget(id), Qt::MiddleButton, {}, QPoint(2, 2)); }},
        {"drop",
         [&](int id) {
             // A drop carries its own data, not the clipboard's; the enter event is sent first, as
             // in a real drag.
             QMimeData data;
             data.setText(QStringLiteral("ab\r\ncd"));
             QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(mouseTarget(id), &enter);
             QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(mouseTarget(id), &drop);
         }},
    };
    for (const auto& [name, paste] : ways) {
        for (int id : {kLine, kMulti}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(id));
            form.setText(id, "xyz");
            setClipboard(QStringLiteral("ab\r\ncd"));
            form.setFocusTo(id);
            paste(id);
            EXPECT_EQ(textOf(id), QStringLiteral("abcd"));
            EXPECT_EQ(caretOf(id), 4);
        }
    }
}

TEST_F(EditFilterTest, ReturnNeverReachesTheField) {
    for (int id : {kLine, kMulti}) {
        form.setText(id, "ab");
        form.setFocusTo(id);
        QTest::keyClick(form.control(id), Qt::Key_Return);
        // Key_Enter is the keypad key, a separate key from Return.
        QTest::keyClick(form.control(id), Qt::Key_Enter);
        EXPECT_EQ(textOf(id), QStringLiteral("ab")) << id;
    }
}

TEST_F(EditFilterTest, APasteWithoutTextChangesNothing) {
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(data);
    for (int id : {kLine, kMulti}) {
        form.setText(id, "xyz");
        form.setFocusTo(id);
        QTest::keyClick(form.control(id), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(textOf(id), QStringLiteral("xyz")) << id;
    }
}

TEST_F(EditFilterTest, APasteKeepsTheFieldsByteLimitAndLeavesOutWhatTheProgramCannotHold) {
    // Each あ takes two bytes in CP932, so the 20-byte limit keeps 10 of the 15.
    setClipboard(QString(15, QChar(u'あ')));
    form.setFocusTo(kLimited);
    QTest::keyClick(form.control(kLimited), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(kLimited), QString(10, QChar(u'あ')));  // 20 bytes

    form.setText(kLine, "xyz");
    // The emoji has no CP932 form and is left out, while the characters around it stay.
    setClipboard(QStringLiteral("a\U0001F600b"));
    form.setFocusTo(kLine);
    QTest::keyClick(form.control(kLine), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(kLine), QStringLiteral("ab"));
}

}  // namespace
