#pragma once
// The user's pointer, delivered where a user's would arrive: at a point of the window, so that Qt
// itself finds the widget under it. A press then gives the focus as a real press does, and its
// release goes to the widget that took the press, wherever that widget stands by then. Qt's own
// clicks on a widget hand both events to that widget and would hide a control moving between them.
#include <QPoint>

class QWidget;

namespace testing_support {

// Presses and releases the left button at `point` of `widget` (in the widget's own coordinates),
// both at the same point of the screen.
void ClickAt(QWidget* widget, QPoint point);
// Turns the wheel by `notches` (positive away from the user) with the pointer on the middle of
// `widget`.
void WheelOver(QWidget* widget, int notches);

}  // namespace testing_support
