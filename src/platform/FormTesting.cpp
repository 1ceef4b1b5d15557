/*
 * Drives a form in tests the way a user would. Controls are focused as a mouse click focuses them,
 * then get input-method commits, clipboard pastes sent as a Ctrl+V press and release, button
 * clicks, list choices, or keys sent to whichever control has the focus. inView walks the parents
 * from the control outward and checks that it lies inside every scroll area's viewport.
 * renderToPng grabs the window, first showing it off screen when it has never been shown, and puts
 * it back as it was.
 */
#include "platform/FormTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QTabBar>
#include <system_error>

#include "platform/Form.h"

namespace platform {
namespace {

// Focus as a click gives it, so that the control's focus-in handler runs as it would for the user.
QWidget* focusControl(Form& form, int id) {
    QWidget* control = form.control(id);
    if (control && control->isEnabled()) control->setFocus(Qt::MouseFocusReason);
    return control;
}

// The text a keyboard gives with the key. Example: Ctrl+V gives Qt::Key_V - Qt::Key_A + 1 = 0x56 -
// 0x41 + 1 = 22, a control character. Keys outside printable ASCII, and Ctrl with a non-letter,
// give empty text.
QString textOf(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return QStringLiteral("\t");
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        default:
            break;
    }
    if (key < 0x20 || key > 0x7E) return {};
    if (modifiers & Qt::ControlModifier)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? QChar(key - Qt::Key_A + 1) : QString();
    // Qt's letter key codes equal the upper-case ASCII letters, so without Shift the key is
    // lowered, and Key_V types 'v'.
    const QChar ch(key);
    return (modifiers & Qt::ShiftModifier) ? ch.toUpper() : ch.toLower();
}

// The press and release are both delivered synchronously through sendEvent, so their handlers have
// finished before this returns.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    const QString text = textOf(key, modifiers);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

void FormTesting::commitText(Form& form, int id, const std::string& utf8) {
    QWidget* control = focusControl(form, id);
    // An input method reaches only a control that takes input-method text.
    if (!control || !control->isEnabled() || !control->testAttribute(Qt::WA_InputMethodEnabled)) return;
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(utf8));
    QApplication::sendEvent(control, &event);
}

void FormTesting::paste(Form& form, int id, const std::string& utf8) {
    // The text goes on the clipboard before the key is sent, because the control's Ctrl+V handler
    // reads it there. The clipboard text is replaced even when the id names no control.
    QApplication::clipboard()->setText(QString::fromUtf8(utf8));
    if (QWidget* control = focusControl(form, id)) sendKey(control, Qt::Key_V, Qt::ControlModifier);
}

void FormTesting::click(Form& form, int id) {
    if (auto* button = form.controlAs<QAbstractButton>(id)) button->click();
}

void FormTesting::choose(Form& form, int id, int index) {
    QWidget* control = form.control(id);
    if (!control || !control->isEnabled()) return;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice.
        // It is emitted here so the selection handler runs.
        list->setCurrentIndex(index);
        emit list->activated(index);
    } else if (auto* bar = qobject_cast<QTabBar*>(control)) {
        bar->setCurrentIndex(index);
    }
}

void FormTesting::key(Form& form, int qtKey, int modifiers) {
    QWidget* target = form.window()->focusWidget();
    // A focus held outside this form (elsewhere in its window) is not used, so the key reaches
    // this form.
    if (!target || !form.isAncestorOf(target)) target = &form;
    sendKey(target, qtKey, Qt::KeyboardModifiers(modifiers));
}

bool FormTesting::inView(const QWidget* control, const QWidget* part) {
    const QWidget* outer = part ? part : control->window();
    // The walk stops at the given part, so scroll areas beyond it are not checked.
    for (const QWidget* w = control->parentWidget(); w && w != outer && !w->isWindow(); w = w->parentWidget()) {
        if (auto* area = qobject_cast<const QScrollArea*>(w)) {
            // Example: a control 100 high at y 350 in a viewport 400 high covers 350 to 449 and is
            // not shown whole.
            const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            if (!area->viewport()->rect().contains(shown)) return false;
        }
    }
    return outer->rect().contains(QRect(control->mapTo(outer, QPoint(0, 0)), control->size()));
}

bool FormTesting::renderToPng(QWidget& widget, const std::filesystem::path& file) {
    QWidget* window = widget.window();
    // A window never shown has neither size nor layout yet: show it where no screen sees it.
    const bool wasVisible = window->isVisible();
    if (!wasVisible) {
        window->setAttribute(Qt::WA_DontShowOnScreen, true);
        // All of it, not the part a first show would fit on the screen.
        window->resize(window->sizeHint().expandedTo(window->minimumSizeHint()));
        window->show();
    }
    window->ensurePolished();
    if (QLayout* layout = window->layout()) layout->activate();
    const QImage image = window->grab().toImage();
    if (!wasVisible) {
        window->hide();
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    std::error_code ec;
    // A folder that cannot be made is ignored here. The save then fails and the result is false.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return !image.isNull() && image.save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace platform
