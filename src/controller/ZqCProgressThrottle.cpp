/*
 * Decides, for each progress count, whether to send it now or hold it until its deadline.
 */
#include "controller/ZqCProgressThrottle.h"

#include <algorithm>

// m_step is a hundredth of total rounded up, at least 1: a total of 250 gives a step of 3, a total
// of 0 gives 1.
ZqCProgressThrottle::ZqCProgressThrottle(int total, std::chrono::milliseconds interval,
                                         std::function<Clock::time_point()> now)
    : m_total(total),
      m_step(std::max(1, (total + 99) / 100)),
      m_interval(interval),
      m_now(std::move(now)),
      m_sentAt(m_now()) {}

bool ZqCProgressThrottle::due(int done) {
    Clock::time_point now = m_now();
    // A count is held only while all three conditions hold; for a total of 250, counts 1 and 2 are
    // held and 3 is sent.
    if (done < m_total && done - m_sent < m_step && now - m_sentAt < m_interval) {
        m_held = done;
        return false;
    }
    m_sent = done;
    m_held = 0;
    m_sentAt = now;
    return true;
}

ZqCProgressThrottle::Clock::time_point ZqCProgressThrottle::deadline() const {
    return m_held ? m_sentAt + m_interval : Clock::time_point::max();
}

int ZqCProgressThrottle::release() {
    int held = m_held;
    if (held) {
        m_sent = held;
        m_held = 0;
        m_sentAt = m_now();
    }
    return held;
}
