#pragma once
// The program's one source of "now", replaceable so that tests can pin the date and time.
#include <chrono>
#include <functional>

namespace platform {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint now();
    // Tests install a fixed or stepping source; an empty function restores the system clock.
    static void setSource(std::function<TimePoint()> source);
};

}  // namespace platform
