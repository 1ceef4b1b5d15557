#include "platform/Messages.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {

struct MessageTarget::Binding {
    MessageTarget* target;  // null once the target is gone; read and cleared under g_mutex
    QThread* thread;
    std::unique_ptr<QObject> receiver;  // lives on the target's thread; queued calls run there
};

namespace {

struct PendingSend {
    std::shared_ptr<MessageTarget::Binding> binding;
    unsigned msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
};

std::mutex g_mutex;
std::condition_variable g_done;
std::deque<std::shared_ptr<PendingSend>> g_pending;

void complete(PendingSend& send, LRESULT result) {
    send.result = result;
    send.done = true;
}

}  // namespace

MessageTarget::MessageTarget()
    : m_binding(
          std::make_shared<Binding>(Binding{this, QThread::currentThread(), std::make_unique<QObject>()})) {}

MessageTarget::~MessageTarget() {
    {
        // Senders still waiting for this target are released with 0: it will never answer.
        std::lock_guard lock(g_mutex);
        m_binding->target = nullptr;
        for (auto it = g_pending.begin(); it != g_pending.end();) {
            if ((*it)->binding == m_binding) {
                complete(**it, 0);
                it = g_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    g_done.notify_all();
    // Deleting the receiver drops the posted messages not yet delivered.
    m_binding->receiver.reset();
}

void deliverSentMessages() {
    QThread* current = QThread::currentThread();
    for (;;) {
        std::shared_ptr<PendingSend> send;
        MessageTarget* target = nullptr;
        {
            std::lock_guard lock(g_mutex);
            auto it = std::find_if(g_pending.begin(), g_pending.end(),
                                   [current](const auto& p) { return p->binding->thread == current; });
            if (it == g_pending.end()) return;
            send = *it;
            g_pending.erase(it);
            target = send->binding->target;
        }
        // A target is destroyed only on its own thread, which is this one: it stays valid here.
        LRESULT result = target ? target->onMessage(send->msg, send->wParam, send->lParam) : 0;
        {
            std::lock_guard lock(g_mutex);
            complete(*send, result);
        }
        g_done.notify_all();
    }
}

namespace {

LRESULT sendTo(const std::shared_ptr<MessageTarget::Binding>& binding, unsigned msg, WPARAM wParam,
               LPARAM lParam) {
    if (QThread::currentThread() == binding->thread) {
        // The target is destroyed only on this thread: what the binding holds now stays valid.
        MessageTarget* target = binding->target;
        return target ? target->onMessage(msg, wParam, lParam) : 0;
    }

    auto send = std::make_shared<PendingSend>(PendingSend{binding, msg, wParam, lParam});
    {
        std::lock_guard lock(g_mutex);
        if (!binding->target) return 0;
        g_pending.push_back(send);
        // Queued while the lock is held, so the receiver cannot be deleted in between.
        QMetaObject::invokeMethod(
            binding->receiver.get(), [] { deliverSentMessages(); }, Qt::QueuedConnection);
    }
    std::unique_lock lock(g_mutex);
    g_done.wait(lock, [&] { return send->done; });
    return send->result;
}

bool postTo(const std::shared_ptr<MessageTarget::Binding>& binding, unsigned msg, WPARAM wParam,
            LPARAM lParam) {
    std::weak_ptr<MessageTarget::Binding> weak = binding;
    std::lock_guard lock(g_mutex);
    if (!binding->target) return false;
    QMetaObject::invokeMethod(
        binding->receiver.get(),
        [weak, msg, wParam, lParam] {
            // Runs on the target's thread, where the target is destroyed: no lock is needed to call it.
            if (auto alive = weak.lock()) {
                MessageTarget* t = nullptr;
                {
                    std::lock_guard inner(g_mutex);
                    t = alive->target;
                }
                if (t) t->onMessage(msg, wParam, lParam);
            }
        },
        Qt::QueuedConnection);
    return true;
}

}  // namespace

TargetHandle::TargetHandle(MessageTarget* target) {
    if (target) m_binding = target->m_binding;
}

LRESULT sendMessage(MessageTarget* target, unsigned msg, WPARAM wParam, LPARAM lParam) {
    return target ? sendTo(target->m_binding, msg, wParam, lParam) : 0;
}

bool postMessage(MessageTarget* target, unsigned msg, WPARAM wParam, LPARAM lParam) {
    return target ? postTo(target->m_binding, msg, wParam, lParam) : false;
}

LRESULT sendMessage(const TargetHandle& target, unsigned msg, WPARAM wParam, LPARAM lParam) {
    auto binding = target.m_binding.lock();
    return binding ? sendTo(binding, msg, wParam, lParam) : 0;
}

bool postMessage(const TargetHandle& target, unsigned msg, WPARAM wParam, LPARAM lParam) {
    auto binding = target.m_binding.lock();
    return binding ? postTo(binding, msg, wParam, lParam) : false;
}

}  // namespace platform
