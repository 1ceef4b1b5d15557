#include "platform/DialogWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/Dialog.h"

namespace platform {

DialogWindow::DialogWindow(Dialog& dialog, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_dialog(dialog) {}

void DialogWindow::reject() {
    m_dialog.cancelByUser();
}

void DialogWindow::closeEvent(QCloseEvent* event) {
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
            break;
        default:
            QDialog::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace platform
