#pragma once
// Helpers of the XML writer's tests: the written UTF-16 text as UTF-8, and a pinned clock.
#include <QString>
#include <chrono>
#include <string>

#include "platform/Clock.h"

namespace slip_test {

inline std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

// A local time in the tests' time zone (Asia/Tokyo, nine hours ahead of UTC, no summer time).
inline platform::Clock::TimePoint TokyoTime(int year, unsigned month, unsigned day, int hour, int minute,
                                            int second, int millisecond) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / month / day} + hours{hour - 9} + minutes{minute} +
           seconds{second} + milliseconds{millisecond};
}

class PinnedClock {
  public:
    explicit PinnedClock(platform::Clock::TimePoint at) {
        platform::Clock::setSource([at] { return at; });
    }
    ~PinnedClock() { platform::Clock::setSource({}); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
};

}  // namespace slip_test
