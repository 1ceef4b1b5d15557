/*
 * Keeps a dialog's window sized to its content and inside the work area, and routes every way of
 * closing it to the dialog's cancel path. fitToWorkArea runs from ModalRunner, and again whenever
 * the content asks for a new layout or the frame's decorations change after a move.
 */
#include "platform/DialogWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "platform/Dialog.h"
#include "platform/WorkArea.h"

namespace platform {

DialogWindow::DialogWindow(Dialog& dialog, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_dialog(dialog) {}

void DialogWindow::dropSystemMenu() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void DialogWindow::fitToWorkArea() {
    const QRect area = WorkArea::rect();
    m_fittedDecorations = WorkArea::decorations(this);
    const QSize room = WorkArea::room(this);
    // The height comes first and is capped by the room; the width is the content's width at that
    // height, and it is capped as well.
    const int height = std::min(m_dialog.sizeHint().height(), room.height());
    const QSize size(std::min(m_dialog.widthFor(height), room.width()), height);
    // Skipped when the window is already fixed at this size, so a fit does not resize it again for
    // nothing.
    if (size != this->size() || minimumSize() != maximumSize()) setFixedSize(size);
    const QRect frame = WorkArea::frameRect(this);
    // The max keeps a frame wider than the area at the area's left edge: with an area of 0-1919
    // and a frame 2000 wide, clamp(x, 0, max(0, -80)) gives 0.
    const QPoint inside(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft()) move(inside);
}

bool DialogWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    switch (event->type()) {
        case QEvent::LayoutRequest:  // the content changed its size
            if (isVisible()) fitToWorkArea();
            break;
        case QEvent::Move:  // the window manager framed the window and its decorations are known now
            if (isVisible() && WorkArea::decorations(this) != m_fittedDecorations) fitToWorkArea();
            break;
        default:
            break;
    }
    return handled;
}

void DialogWindow::reject() {
    m_dialog.cancelByUser();
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // Ignored so that Qt does not hide the window; only onCancel can end the dialog.
    event->ignore();
    m_dialog.cancelByUser();
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            m_dialog.cancelByUser();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Swallowed so that QDialog's default button never fires on Enter.
            break;
        default:
            QDialog::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace platform
