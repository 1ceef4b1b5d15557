#pragma once
// How a form answers the user's clicks, the mouse wheel and Enter, in one place for every screen, tab
// page and dialog. A form hands its controls' events here; screens add no rules of their own beyond
// their key hooks, which see Enter first.
//
// - The focus: a control that takes it by a key, by the program (a failed check) or by its window
//   coming back is scrolled into view in every scrolling part round it. A mouse press scrolls
//   nothing: what the user clicks is in sight already, and a page moving between the press and the
//   release would take the control from under the pointer, losing the click.
// - The wheel: turned over a drop-down list, or over any tab row, it changes no value (the user never
//   chose one) and scrolls the nearest scrolling part round the control that can still move that
//   way, or nothing. Only a list that the user has clicked, and that has kept the focus since, takes
//   the wheel; a list that took the focus otherwise (the first field of a screen as it opens, the
//   field of a failed check) is not one the user chose.
// - Enter that no key hook took is the form's dialog navigation: a focused push button is pressed,
//   as a click presses it; in a one-line edit or a drop-down list the form's default button is
//   pressed when it has one; a multi-line edit keeps its own rule (a line break where it asks for
//   Return, nothing elsewhere); on any other control nothing happens.
#include <Qt>

#include "platform/Form.h"

class QAbstractButton;
class QWheelEvent;
class QWidget;

namespace platform {

class FormInput {
  public:
    // The control took the focus for `reason`.
    static void focusTaken(QWidget* control, Qt::FocusReason reason);
    // The user pressed a mouse button on the control.
    static void pressed(QWidget* control);
    // Scrolls every scrolling part round the control (a tab page's and its screen's) to show it.
    static void reveal(QWidget* control);
    // The wheel over a control; true when the rule kept it from the control.
    static bool wheel(QWidget* control, QWheelEvent& event);
    // Enter on a control of `kind` with its row's `flags`; `defaultButton` is the form's default
    // button when it can be pressed, else null. True when the control must not see the key.
    static bool enter(ControlKind kind, unsigned flags, QWidget* control, QAbstractButton* defaultButton);
};

}  // namespace platform
