#pragma once
// Modal dialogs in place of DoModal: a dialog is a form in a window of its own with a title; it runs
// through the modal runner, which tests replace to drive it. Enter never closes a dialog by itself
// and Escape or the close box only reach onCancel.
#include <functional>
#include <string>

#include "platform/Form.h"

class QDialog;

namespace platform {

inline constexpr int IDCANCEL = 2;

class Dialog : public Form {
    Q_OBJECT
  public:
    // title UTF-8; owner null for a dialog without an owner window.
    Dialog(const char* title, QWidget* owner);
    ~Dialog() override;

    int doModal();             // the result given to endDialog
    void endDialog(int result);  // ends the modal loop once the running handler returns
    bool isRunning() const;
    QWidget* owner() const;
    QDialog* window() const;  // the top-level window the dialog runs in

    // When the modal loop has started, before the dialog is drawn; true lets the first tab stop take
    // the focus.
    virtual bool onInitDialog() { return true; }
    // Escape, the close box, Alt+F4; by default the dialog ends with IDCANCEL.
    virtual void onCancel() { endDialog(IDCANCEL); }

  protected:
    bool onEscapeKey() override;
    // The window keeps its caption but has no system menu, so no close box; Escape still reaches
    // onCancel.
    void dropSystemMenu();

  private:
    void cancelByUser();  // Escape, the close box: onCancel under the handler guard

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    friend class ModalRunner;
    friend class DialogWindow;
};

class ModalRunner {
  public:
    // Runs the dialog's modal loop: onInitDialog, then events until endDialog.
    static int run(Dialog& dialog);
};

// While a script is active, each dialog that starts is handed to the next driver once its modal
// loop runs (after onInitDialog); the driver acts as a user would (clicks, typing, endDialog) and
// returns; the loop then goes on until the dialog ends. Without a driver left the loop runs on its
// own.
class ModalRunnerScript {
  public:
    using Driver = std::function<void(Dialog&)>;
    static void start(std::vector<Driver> drivers);
    static void stop();
    static int dialogsRun();
};

}  // namespace platform
