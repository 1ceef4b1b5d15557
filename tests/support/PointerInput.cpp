/*
 * Both helpers turn a point given in widget coordinates into a point of the widget's top-level
 * window. They then deliver the events to that window's QWindow, so Qt's own routing picks the
 * widget that receives them.
 */
#include "support/PointerInput.h"

#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace testing_support {

void ClickAt(QWidget* widget, QPoint point) {
    QWidget* window = widget->window();
    // mapTo adds the offsets of every parent up to the window: a widget at (10, 20) clicked at its
    // (5, 5) gives (15, 25).
    const QPoint at = widget->mapTo(window, point);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void WheelOver(QWidget* widget, int notches) {
    QWidget* window = widget->window();
    const QPointF at = widget->mapTo(window, widget->rect().center());
    // DefaultDeltasPerStep is 120, so 2 notches send a vertical angle delta of 240 and no pixel
    // delta.
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(),
                      QPoint(0, QWheelEvent::DefaultDeltasPerStep * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window->windowHandle(), &wheel);
}

}  // namespace testing_support
