#pragma once
// The callback a conversion reports to: start and progress become notices to the controller's
// observers, the one stop notice runs the controller's end handler of its outcome, and a commit
// waits here until that handler has returned. One callback is current in the process; each
// conversion replaces it, and a component that still holds the previous one keeps it alive.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "converter/IBindStatusCallback.h"

class ZqCRezodeCtrl;

enum ProgressCallbackStatus {
    PROGRESS_CALLBACK_NONE = 0,
    PROGRESS_CALLBACK_STARTED = 1,
    PROGRESS_CALLBACK_IN_PROGRESS = 2,
    PROGRESS_CALLBACK_ENDED = 3,
    PROGRESS_CALLBACK_WARNED = 4,
    PROGRESS_CALLBACK_FAILED = 5,
};

class ZqCProgressCallback : public IBindStatusCallback {
  public:
    // The engine guarantees one stop notice; a commit still waits no longer than this.
    static constexpr std::chrono::minutes kStopWaitLimit{10};

    HRESULT OnStartBinding() override;
    HRESULT OnProgress(unsigned long progress, unsigned long progressMax) override;
    HRESULT OnStopBinding(HRESULT result, const std::u16string& errorText) override;

    // Gives up the current callback and makes a new one owned by `owner`; returns it.
    static std::shared_ptr<ZqCProgressCallback> renew(ZqCRezodeCtrl* owner);
    // Drops the current callback (the controller's reference).
    static void release();
    static std::shared_ptr<ZqCProgressCallback> current();

    // True once the current callback's stop notice has been handled; false when there is no
    // current callback or the limit passed first.
    static bool waitForStop(std::chrono::milliseconds limit = kStopWaitLimit);
    static void setOwner(ZqCRezodeCtrl* owner);
    static void getProgress(int& status, int& maximum, int& progress);

  private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_started = false;
    bool m_stopHandled = false;
    int m_status = PROGRESS_CALLBACK_NONE;
    int m_maximum = 0;
    int m_progress = 0;
    ZqCRezodeCtrl* m_owner = nullptr;
};
