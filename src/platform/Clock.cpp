/*
 * Serves "now" from a source a test installs, or from the system clock while none is set.
 */
#include "platform/Clock.h"

#include <mutex>

namespace platform {
namespace {
std::mutex g_mutex;
std::function<Clock::TimePoint()> g_source;
}  // namespace

Clock::TimePoint Clock::now() {
    // Held through the source's call, so setSource cannot swap the source mid-call.
    std::lock_guard lock(g_mutex);
    return g_source ? g_source() : std::chrono::system_clock::now();
}

void Clock::setSource(std::function<TimePoint()> source) {
    std::lock_guard lock(g_mutex);
    g_source = std::move(source);
}

}  // namespace platform
