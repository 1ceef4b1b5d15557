#pragma once
// The desktop's work area (the screen less its panels), in place of the work-area query, and the
// decorations a window manager puts round a top-level window (title bar and borders), so that every
// window can be kept inside the one with the other counted. A top-level window's frame stands at its
// position (Qt's pos(), which includes the frame) and is its client size grown by the decorations.
#include <QMargins>
#include <QRect>

class QWidget;

namespace platform {

class WorkArea {
  public:
    static QRect rect();
    // The window's decorations as the window manager reports them once it has framed the window;
    // before that, those last seen round any window of the program (none at the very start).
    static QMargins decorations(const QWidget* window);
    static QRect frameRect(const QWidget* window);
    // The largest client size whose frame fits the work area.
    static QSize room(const QWidget* window);

    // Tests stand in for a screen with a work area and decorations of their own; an empty area goes
    // back to the screen's.
    static void setForTesting(const QRect& area, const QMargins& decorations = {});
};

}  // namespace platform
