// Which progress counts of a long job reach the dialog: every hundredth of the job, the latest at
// least every interval, the last one always, and nothing in between.
#include <gtest/gtest.h>

#include "controller/ZqCProgressThrottle.h"

namespace {

using namespace std::chrono_literals;
using Clock = ZqCProgressThrottle::Clock;

TEST(ZqCProgressThrottle, SendsAHundredthOfTheJobTheLatestCountInTimeAndTheLastOne) {
    struct Step {
        std::chrono::milliseconds later;  // time since the previous step
        int done;                         // the count reached, or 0 for a release of the held one
        int expected;                     // sent: the count; 0 held (or nothing to release)
    };
    struct Case {
        const char* name;
        int total;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"a short job sends every count", 3, {{0ms, 1, 1}, {0ms, 2, 2}, {0ms, 3, 3}}},
        {"a hundredth of the job",
         1000,
         {{0ms, 1, 0}, {1ms, 9, 0}, {1ms, 10, 10}, {1ms, 19, 0}, {1ms, 20, 20}}},
        {"an interval after the last one sent",
         1000,
         {{0ms, 1, 0}, {99ms, 2, 0}, {1ms, 3, 3}, {100ms, 4, 4}}},
        {"the last count at once", 1000, {{0ms, 995, 995}, {1ms, 999, 0}, {0ms, 1000, 1000}}},
        {"a held count released",
         1000,
         {{0ms, 3, 0}, {5ms, 0, 3}, {1ms, 0, 0}, {1ms, 4, 0}, {1ms, 12, 0}, {0ms, 13, 13}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock::time_point now{};
        ZqCProgressThrottle throttle(c.total, 100ms, [&] { return now; });
        EXPECT_EQ(throttle.deadline(), Clock::time_point::max()) << "nothing held";
        Clock::time_point sentAt = now;
        for (const Step& step : c.steps) {
            now += step.later;
            int sent = step.done ? (throttle.due(step.done) ? step.done : 0) : throttle.release();
            EXPECT_EQ(sent, step.expected) << "at " << step.done;
            if (sent) sentAt = now;
            bool held = step.done && !sent;
            EXPECT_EQ(throttle.deadline(), held ? sentAt + 100ms : Clock::time_point::max())
                << "at " << step.done;
        }
    }
}

}  // namespace
