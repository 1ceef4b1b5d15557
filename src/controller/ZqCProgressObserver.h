#pragma once
// The progress protocol between the processing controller and the progress dialog: the window
// messages and their numbers, the notices that map onto them, and the dialog's registration.
#include "platform/Messages.h"

inline constexpr unsigned WM_PROGRESS_NOTIFY = 0x401;  // wParam done, lParam total
inline constexpr unsigned WM_PROGRESS_START = 0x402;
inline constexpr unsigned WM_PROGRESS_END = 0x403;    // wParam: 2 done, 3 warnings, 4 failed, 5 cancelled
inline constexpr unsigned WM_SIGN_ERROR_END = 0x404;  // wParam 6; the record is the controller's last error
inline constexpr unsigned WM_EXECUTE = 0x405;         // posted by the dialog to itself

enum ProgressNotifyType {
    PROGRESS_NOTIFY_START = 0,
    PROGRESS_NOTIFY_PROGRESS = 1,
    PROGRESS_NOTIFY_DONE = 2,
    PROGRESS_NOTIFY_WARNED = 3,
    PROGRESS_NOTIFY_FAILED = 4,
    PROGRESS_NOTIFY_CANCELLED = 5,
    PROGRESS_NOTIFY_SIGN_ERROR = 6,
};

class ZqCProgressObserver {
  public:
    ZqCProgressObserver() = default;
    virtual ~ZqCProgressObserver() = default;

    // Sends the message of `type` to m_hWnd and waits until it has been handled; a type outside
    // 0-6 sends nothing, nor does a dialog that is gone.
    void notify(int type, int total, int current) const;

    // The dialog, held weakly: a notifying thread may still hold the observer after the dialog went.
    platform::TargetHandle m_hWnd;
};
