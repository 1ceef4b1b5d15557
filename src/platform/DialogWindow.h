#pragma once
// The top-level window a dialog runs in. Qt's own dialog keys and closing are turned away: Enter
// never ends the dialog, and Escape and the close box only reach the dialog's onCancel.
#include <QDialog>

namespace platform {

class Dialog;

class DialogWindow : public QDialog {
    Q_OBJECT
  public:
    DialogWindow(Dialog& dialog, QWidget* owner);

    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Dialog& m_dialog;
};

}  // namespace platform
