#pragma once
// Which progress counts of a long job are sent to the progress dialog. A notice waits for the UI
// thread to handle it, so one per item would make a fast job wait for the screen at every item;
// the dialog needs only the latest count. A count is sent when a hundredth of the job has been
// done since the last one sent, when the last one sent is an interval old, and always for the
// last item (n of n before the end); in between, the latest count is held.
#include <chrono>
#include <functional>

class ZqCProgressThrottle {
  public:
    using Clock = std::chrono::steady_clock;

    explicit ZqCProgressThrottle(int total,
                                 std::chrono::milliseconds interval = std::chrono::milliseconds(100),
                                 std::function<Clock::time_point()> now = Clock::now);

    // The count `done` has been reached: true when it is to be sent now, otherwise it is held.
    bool due(int done);
    // When the held count falls due; Clock::time_point::max() when none is held.
    Clock::time_point deadline() const;
    // The held count, now counted as sent; 0 when none is held.
    int release();

  private:
    int m_total;
    int m_step;
    std::chrono::milliseconds m_interval;
    std::function<Clock::time_point()> m_now;
    int m_sent = 0;
    int m_held = 0;
    Clock::time_point m_sentAt;
};
