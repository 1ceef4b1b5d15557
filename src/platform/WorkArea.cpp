/*
 * Gives the work area as the primary screen's available geometry, or an empty rect when there is
 * no screen. Gives a window's decorations as the gap between its frame and client geometry. While
 * a test has set a non-empty area, both answers come from the test values instead. The last
 * decorations measured round a visible, framed window are kept for windows not framed yet, and
 * frameRect and room are built from these two answers.
 */
#include "platform/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {
namespace {

struct State {
    QRect testArea;
    QMargins testDecorations;
    QMargins lastSeen;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

QRect WorkArea::rect() {
    if (!state().testArea.isEmpty()) return state().testArea;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins WorkArea::decorations(const QWidget* window) {
    if (!state().testArea.isEmpty()) return state().testDecorations;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // A hidden or not yet framed window has frame equal to client, which would read as zero
    // margins. For example, frame (0,0,810,630) round client (4,24,800,600) gives margins 4, 24,
    // 6, 6.
    if (window->isVisible() && frame != client) {
        state().lastSeen = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                    frame.right() - client.right(), frame.bottom() - client.bottom());
    }
    return state().lastSeen;
}

QRect WorkArea::frameRect(const QWidget* window) {
    const QMargins d = decorations(window);
    return QRect(window->pos(), window->size().grownBy(d));
}

QSize WorkArea::room(const QWidget* window) {
    return rect().size().shrunkBy(decorations(window));
}

void WorkArea::setForTesting(const QRect& area, const QMargins& decorations) {
    state().testArea = area;
    state().testDecorations = decorations;
}

}  // namespace platform
