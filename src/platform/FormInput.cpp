#include "platform/FormInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QTabBar>
#include <QWheelEvent>

namespace platform {
namespace {

// True while the control holds a focus in which the user has clicked it. A focus that came otherwise
// does not show that the user chose to be in the list: a screen or a dialog gives its first field
// the focus as it opens, a failed check gives it to its field, and the screens lead Tab on by
// moving the focus themselves.
const char* const kClickedInFocus = "qxzClickedInFocus";

// Whether the wheel would change what the control holds although the user never chose to be there.
bool wheelWouldChooseForTheUser(const QWidget* control) {
    if (qobject_cast<const QTabBar*>(control)) return true;
    return qobject_cast<const QComboBox*>(control) &&
           !(control->hasFocus() && control->property(kClickedInFocus).toBool());
}

// Hands the wheel to the scrolling parts round the control, the nearest first, until one moves.
void scrollRound(const QWidget* control, const QWheelEvent& event) {
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        if (!area) continue;
        QWidget* viewport = area->viewport();
        QWheelEvent passed(viewport->mapFromGlobal(event.globalPosition()), event.globalPosition(),
                           event.pixelDelta(), event.angleDelta(), event.buttons(), event.modifiers(),
                           event.phase(), event.inverted(), event.source(), event.pointingDevice());
        QApplication::sendEvent(viewport, &passed);
        if (passed.isAccepted()) return;
    }
}

}  // namespace

void FormInput::focusTaken(QWidget* control, Qt::FocusReason reason) {
    switch (reason) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;  // the focus comes back as it was given
        default:
            control->setProperty(kClickedInFocus, reason == Qt::MouseFocusReason);
    }
    if (reason != Qt::MouseFocusReason) reveal(control);
}

void FormInput::pressed(QWidget* control) {
    control->setProperty(kClickedInFocus, true);
}

void FormInput::reveal(QWidget* control) {
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(control);
    }
}

bool FormInput::wheel(QWidget* control, QWheelEvent& event) {
    if (!wheelWouldChooseForTheUser(control)) return false;
    scrollRound(control, event);
    event.accept();
    return true;
}

bool FormInput::enter(ControlKind kind, unsigned flags, QWidget* control, QAbstractButton* defaultButton) {
    QAbstractButton* pressed = nullptr;
    switch (kind) {
        case ControlKind::MultiLineEdit:
            return !(flags & WantReturn);
        case ControlKind::Button:
            pressed = qobject_cast<QAbstractButton*>(control);
            break;
        case ControlKind::Edit:
        case ControlKind::DigitsEdit:
        case ControlKind::PathEdit:
        case ControlKind::PasswordEdit:
        case ControlKind::DropDownList:
            pressed = defaultButton;
            break;
        default:
            break;
    }
    // A click runs the button's handler under the guard, as the user's click does.
    if (pressed) pressed->click();
    return true;
}

}  // namespace platform
