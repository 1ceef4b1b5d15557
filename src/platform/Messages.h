#pragma once
// Window messages between threads, in place of PostMessage and SendMessage: a target (a form, the
// progress dialog) is bound to the thread that made it and handles every message in its one
// onMessage. post() queues a message and returns at once, from any thread; send() runs the
// handler on the target's thread and waits for its result, directly when the caller is already
// there. Message numbers keep their values (WM_USER 0x400 and above).
#include <cstdint>
#include <memory>

namespace platform {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr unsigned WM_USER = 0x400;

class MessageTarget {
  public:
    MessageTarget();
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    virtual LRESULT onMessage(unsigned msg, WPARAM wParam, LPARAM lParam) = 0;

    struct Binding;

  private:
    std::shared_ptr<Binding> m_binding;
    friend class TargetHandle;
    friend LRESULT sendMessage(MessageTarget*, unsigned, WPARAM, LPARAM);
    friend bool postMessage(MessageTarget*, unsigned, WPARAM, LPARAM);
};

// A weak reference to a target that any thread may keep and use after the target is gone: a message
// to a gone target is dropped. Made on the target's thread while the target lives.
class TargetHandle {
  public:
    TargetHandle() = default;
    explicit TargetHandle(MessageTarget* target);

  private:
    std::weak_ptr<MessageTarget::Binding> m_binding;
    friend LRESULT sendMessage(const TargetHandle&, unsigned, WPARAM, LPARAM);
    friend bool postMessage(const TargetHandle&, unsigned, WPARAM, LPARAM);
};

// Blocks until the target's thread has handled the message; 0 when the target is null or goes
// away before handling it.
LRESULT sendMessage(MessageTarget* target, unsigned msg, WPARAM wParam, LPARAM lParam);
// False when the target is null.
bool postMessage(MessageTarget* target, unsigned msg, WPARAM wParam, LPARAM lParam);
// The same through a handle: 0 and false when the target is gone or the handle empty.
LRESULT sendMessage(const TargetHandle& target, unsigned msg, WPARAM wParam, LPARAM lParam);
bool postMessage(const TargetHandle& target, unsigned msg, WPARAM wParam, LPARAM lParam);

// Handles the messages other threads are sending to targets of the calling thread. A thread that
// waits for another thread which may be sending to it (an owner joining its worker) calls this
// while it waits, as a thread blocked in SendMessage still serves the messages sent to it.
void deliverSentMessages();

}  // namespace platform
