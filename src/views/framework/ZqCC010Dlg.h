#pragma once
// The progress dialog: starts one long job of the processing controller once it is up (the
// conversion of a CSV file when a main screen opens it, the signing and saving of every delivery
// file when the sign-and-save screen does), follows its notices with a bar and a count, lets the
// user cancel, and ends with the result its opener acts on:
//   1 done, 2 done with warnings, -1 failed (OK after the end), 0 ended at once (cancelled, the
//   converter's system error, a signing error), -2 the job could not be started.
#include <memory>

#include "platform/Dialog.h"
#include "utility/DataKeyMap.h"

class ZqCViewController;
class ZqCRezodeCtrl;
class ZqCProgressObserver;

// Sent by the dialog to the sign-and-save screen after a signing error that names an item; wParam
// the item key. Shares its number with WM_PROGRESS_NOTIFY: the two never reach the same window.
inline constexpr unsigned WM_FOCUS_ERROR_ITEM = 0x401;

class ZqCC010Dlg : public platform::Dialog {
    Q_OBJECT
  public:
    // parent: the opener's window (none from a main screen); it receives WM_FOCUS_ERROR_ITEM.
    explicit ZqCC010Dlg(QWidget* parent);
    ~ZqCC010Dlg() override;

    void SetControllers(ZqCViewController* viewController, ZqCRezodeCtrl* rezodeCtrl);
    void SetInputData(const DataKeyMap& items);
    void SetFromView(int fromView) { m_FromView = fromView; }

    bool onInitDialog() override;
    // Escape and closing cannot end the job's dialog.
    void onCancel() override {}

  private:
    bool isConversion() const;
    void OnExecute();
    void OnProgressStart();
    void OnProgressNotify(int done, int total);
    void OnProgressEnd(int status);
    void OnSignErrorEnd(int status);
    void OnBnClickedBC010OK();
    void OnBnClickedBC010Cancel();
    void showEnded();

    ZqCRezodeCtrl* m_pRezodeCtrl = nullptr;
    std::shared_ptr<ZqCProgressObserver> m_pObserver;
    int m_FromView = 0;
    DataKeyMap m_InputData;
    int m_EndStatus = 0;
    bool m_bCancelRequested = false;
    QWidget* m_pOwnerView;
    // While the job is being started: a start that fails ends the controller's run with status 4
    // from inside the start call, which must not read as a job that ran and ended.
    bool m_bStarting = false;
    bool m_bEndedWhileStarting = false;
};
