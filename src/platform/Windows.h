#pragma once
// The main window and the active window, which own message boxes and are disabled while the
// system-error box is up, and the one way to run code on the UI thread.
#include <functional>

class QWidget;

namespace platform {

class Windows {
public:
    static QWidget* mainWindow();
    static void setMainWindow(QWidget* window);
    // The calling thread's active window: the application's active window on the UI thread,
    // none on any other thread.
    static QWidget* activeWindow();
    // True while `window` is a live widget.
    static bool isWindow(QWidget* window);
    static void setEnabled(QWidget* window, bool enabled);

    static bool isUiThread();
    // Runs `work` on the UI thread and waits for it; runs it directly when already there or when
    // no application object exists.
    static void runOnUiThread(const std::function<void()>& work);
};

}  // namespace platform
