#pragma once
// The top-level window a dialog runs in. Qt's own dialog keys and closing are turned away: Enter
// never ends the dialog, and Escape and the close box only reach the dialog's onCancel. The window
// fits its dialog's content, but never more than the work area holds with its frame: there the
// dialog scrolls inside itself, and the window stays inside the work area. The user cannot resize
// it.
#include <QDialog>
#include <QMargins>

namespace platform {

class Dialog;

class DialogWindow : public QDialog {
    Q_OBJECT
  public:
    DialogWindow(Dialog& dialog, QWidget* owner);

    void reject() override;
    void fitToWorkArea();
    // A caption without a system menu, and so without a close box.
    void dropSystemMenu();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Dialog& m_dialog;
    QMargins m_fittedDecorations;  // the decorations the last fit counted
};

}  // namespace platform
