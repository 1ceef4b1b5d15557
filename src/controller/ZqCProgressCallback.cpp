/*
 * Implements the conversion's progress callback and the process-wide slot holding the current one.
 * Each engine notice updates the status under the callback's mutex, copies the owner pointer and
 * calls the controller outside the lock. The static functions act on whichever callback renew last
 * installed and do nothing once release has cleared it.
 */
#include "controller/ZqCProgressCallback.h"

#include "controller/ZqCRezodeCtrl.h"

namespace {

std::mutex g_currentMutex;
std::shared_ptr<ZqCProgressCallback> g_current;

}  // namespace

HRESULT ZqCProgressCallback::OnStartBinding() {
    ZqCRezodeCtrl* owner;
    {
        std::lock_guard lock(m_mutex);
        m_started = true;
        m_status = PROGRESS_CALLBACK_STARTED;
        owner = m_owner;
    }
    // The controller is called without m_mutex held, so a handler that reaches back into
    // getProgress or setOwner cannot block on this non-recursive mutex.
    if (owner) owner->notifyObservers(PROGRESS_NOTIFY_START, 0, 0);
    return S_OK;
}

HRESULT ZqCProgressCallback::OnProgress(unsigned long progress, unsigned long progressMax) {
    ZqCRezodeCtrl* owner;
    {
        std::lock_guard lock(m_mutex);
        m_status = PROGRESS_CALLBACK_IN_PROGRESS;
        m_maximum = static_cast<int>(progressMax);
        m_progress = static_cast<int>(progress);
        owner = m_owner;
    }
    if (owner)
        owner->notifyObservers(PROGRESS_NOTIFY_PROGRESS, static_cast<int>(progressMax),
                               static_cast<int>(progress));
    return S_OK;
}

HRESULT ZqCProgressCallback::OnStopBinding(HRESULT result, const std::u16string&) {
    ZqCRezodeCtrl* owner;
    {
        std::lock_guard lock(m_mutex);
        // S_FALSE maps to WARNED; any value other than S_OK or S_FALSE, such as E_FAIL, maps to
        // FAILED.
        m_status = result == S_OK      ? PROGRESS_CALLBACK_ENDED
                   : result == S_FALSE ? PROGRESS_CALLBACK_WARNED
                                       : PROGRESS_CALLBACK_FAILED;
        owner = m_owner;
    }
    // The end handlers catch everything themselves: the waiter is woken on every path.
    if (owner) {
        if (result == S_OK) {
            owner->OnStopNormalEnd();
        } else if (result == S_FALSE) {
            owner->OnStopWarnedEnd();
        } else {
            owner->OnStopAbnormalEnd();
        }
    }
    {
        // Set only after the end handler has returned, and under the mutex, so a waiter between
        // its predicate check and its wait cannot miss the notify.
        std::lock_guard lock(m_mutex);
        m_stopHandled = true;
    }
    m_stopped.notify_all();
    return S_OK;
}

// The callback gets its owner before it is published, so current() never hands out one without it.
std::shared_ptr<ZqCProgressCallback> ZqCProgressCallback::renew(ZqCRezodeCtrl* owner) {
    auto callback = std::make_shared<ZqCProgressCallback>();
    callback->m_owner = owner;
    std::lock_guard lock(g_currentMutex);
    g_current = callback;
    return callback;
}

void ZqCProgressCallback::release() {
    std::lock_guard lock(g_currentMutex);
    g_current.reset();
}

std::shared_ptr<ZqCProgressCallback> ZqCProgressCallback::current() {
    std::lock_guard lock(g_currentMutex);
    return g_current;
}

bool ZqCProgressCallback::waitForStop(std::chrono::milliseconds limit) {
    std::shared_ptr<ZqCProgressCallback> callback = current();
    if (!callback) return false;
    std::unique_lock lock(callback->m_mutex);
    // wait_for with a predicate checks it before waiting, so a stop already handled returns true
    // at once; the local shared_ptr keeps the callback alive if renew replaces it meanwhile.
    return callback->m_stopped.wait_for(lock, limit, [&] { return callback->m_stopHandled; });
}

void ZqCProgressCallback::setOwner(ZqCRezodeCtrl* owner) {
    if (auto callback = current()) {
        std::lock_guard lock(callback->m_mutex);
        callback->m_owner = owner;
    }
}

// The outputs are left untouched when no callback is current.
void ZqCProgressCallback::getProgress(int& status, int& maximum, int& progress) {
    if (auto callback = current()) {
        std::lock_guard lock(callback->m_mutex);
        status = callback->m_status;
        maximum = callback->m_maximum;
        progress = callback->m_progress;
    }
}
