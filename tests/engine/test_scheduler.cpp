/*
 * Checks the timer scheduler on simulated time. Advance moves the clock and runs each tick as it
 * falls due, Skip moves it without running anything, and RunDue fires what is due at a given time.
 * Each Timer registers with a Scheduler under a name and period, may start enabled or not, and
 * runs its handler on each tick. The tests fix when the first tick lands, how enabling, interval
 * changes and lateness shift later ticks, and the order of ties.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/scheduler.h"

namespace bj {
namespace {

TEST(Scheduler, FirstTickComesOneIntervalAfterSwitchOn) {
    Scheduler s;
    std::vector<std::int64_t> ticks;
    // Switched on at 30 ms with a period of 100, the first tick lands at 130, and the clock
    // reaches 380, so the ticks are 130, 230 and 330.
    Timer t(s, "t", 100, false, [&] { ticks.push_back(s.now()); });
    s.Advance(30);
    t.SetEnabled(true);
    s.Advance(350);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{130, 230, 330}));
}

TEST(Scheduler, SwitchingOnARunningTimerKeepsItsPeriod) {
    Scheduler s;
    std::vector<std::int64_t> ticks;
    Timer t(s, "t", 100, true, [&] { ticks.push_back(s.now()); });
    s.Advance(50);
    // Enabling a timer that is already running at 50 ms does not restart its count, so it still
    // ticks at 100 rather than 150.
    t.SetEnabled(true);
    s.Advance(100);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
}

TEST(Scheduler, IntervalChangeTakesEffectFromTheNextTick) {
    Scheduler s;
    std::vector<std::int64_t> ticks;
    Timer* self = nullptr;
    Timer t(s, "t", 50, true, [&] {
        ticks.push_back(s.now());
        self->SetInterval(ticks.size() == 1 ? 200 : 100);
    });
    self = &t;
    s.Advance(500);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{50, 250, 350, 450}));
}

TEST(Scheduler, ALateTimerFiresOnceNotInABurst) {
    Scheduler s;
    int ticks = 0;
    Timer t(s, "t", 40, true, [&] { ++ticks; });
    s.Skip(1000);  // a blocking wait: nothing runs
    s.RunDue(s.now());
    EXPECT_EQ(ticks, 1);
    s.Advance(39);
    EXPECT_EQ(ticks, 1);
    s.Advance(1);
    EXPECT_EQ(ticks, 2);
}

TEST(Scheduler, TicksRunInDueOrderTiesInCreationOrder) {
    Scheduler s;
    std::string order;
    Timer a(s, "a", 100, true, [&] { order += 'a'; });
    Timer b(s, "b", 50, true, [&] { order += 'b'; });
    Timer c(s, "c", 100, true, [&] { order += 'c'; });
    s.Advance(100);
    // b ticks at 50 and 100; at 100, a, b and c are all due and run in the order they were
    // created.
    EXPECT_EQ(order, "babc");
}

TEST(Scheduler, AHandlerRunsToItsEndBeforeTheNextTick) {
    Scheduler s;
    std::string log;
    Timer* second = nullptr;
    Timer first(s, "first", 10, true, [&] {
        log += "[";
        second->SetEnabled(true);  // due 10 ms later, never inside this handler
        log += "]";
    });
    Timer other(s, "second", 10, false, [&] { log += "2"; });
    second = &other;
    s.Advance(20);
    EXPECT_EQ(log, "[][]2");
}

TEST(Scheduler, NothingDueMeansNoNextTick) {
    Scheduler s;
    Timer t(s, "t", 100, false, [] {});
    EXPECT_FALSE(s.NextDue().has_value());
    t.SetEnabled(true);
    EXPECT_EQ(s.NextDue(), 100);
}

}  // namespace
}  // namespace bj
