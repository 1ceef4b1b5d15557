/*
 * Maps progress notices onto window messages sent to the progress dialog.
 */
#include "controller/ZqCProgressObserver.h"

void ZqCProgressObserver::notify(int type, int total, int current) const {
    switch (type) {
        case PROGRESS_NOTIFY_START:
            platform::sendMessage(m_hWnd, WM_PROGRESS_START, 0, 0);
            break;
        case PROGRESS_NOTIFY_PROGRESS:
            // wParam carries the count done and lParam the total, the reverse of notify's order: 3
            // of 10 done sends wParam 3 and lParam 10.
            platform::sendMessage(m_hWnd, WM_PROGRESS_NOTIFY, static_cast<platform::WPARAM>(current), total);
            break;
        case PROGRESS_NOTIFY_DONE:
        case PROGRESS_NOTIFY_WARNED:
        case PROGRESS_NOTIFY_FAILED:
        case PROGRESS_NOTIFY_CANCELLED:
            // The four end notices share one message; wParam is the notice's own number, 2 to 5.
            platform::sendMessage(m_hWnd, WM_PROGRESS_END, static_cast<platform::WPARAM>(type), 0);
            break;
        case PROGRESS_NOTIFY_SIGN_ERROR:
            platform::sendMessage(m_hWnd, WM_SIGN_ERROR_END, static_cast<platform::WPARAM>(type), 0);
            break;
        default:
            break;
    }
}
