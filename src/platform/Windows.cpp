/*
 * Holds the main window behind a mutex and routes widget work to the UI thread. runOnUiThread runs
 * work directly there and otherwise blocks on a queued call to the application object.
 */
#include "platform/Windows.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <mutex>

namespace platform {
namespace {
std::mutex g_mutex;
QPointer<QWidget> g_mainWindow;
}  // namespace

QWidget* Windows::mainWindow() {
    std::lock_guard lock(g_mutex);
    return g_mainWindow.data();
}

void Windows::setMainWindow(QWidget* window) {
    std::lock_guard lock(g_mutex);
    g_mainWindow = window;
}

QWidget* Windows::activeWindow() {
    return isUiThread() ? QApplication::activeWindow() : nullptr;
}

bool Windows::isWindow(QWidget* window) {
    if (!window) return false;
    bool alive = false;
    runOnUiThread([&] {
        // A widget's liveness is checked by its presence among all widgets, without touching it.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget == window) alive = true;
        }
    });
    return alive;
}

void Windows::setEnabled(QWidget* window, bool enabled) {
    runOnUiThread([&] {
        if (isWindow(window)) window->setEnabled(enabled);
    });
}

bool Windows::isUiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object every thread counts as the UI thread.
    return !app || QThread::currentThread() == app->thread();
}

void Windows::runOnUiThread(const std::function<void()>& work) {
    if (isUiThread()) {
        work();
        return;
    }
    // The caller waits until the work has run on the UI thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), work, Qt::BlockingQueuedConnection);
}

}  // namespace platform
