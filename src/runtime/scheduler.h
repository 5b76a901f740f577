#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bj {

class Scheduler;

// What a timer is for, given when it is created.
enum class TimerRole {
    // Runs beside play (lamp flashers, display texts, the coin transfer): a
    // press never waits for it.
    Ambient,
    // A game sequence that owns the reels, the meters or the board while it
    // runs: presses that would start another game wait until it ends.
    Sequence,
    // The reels of a paid spin or a spin-in turning: a sequence too, and the
    // holds and cancel wait for the landing.
    ReelSpin,
    // A feature that waits for the player's presses (the super hold): START is
    // its answer, so no press waits for it; but the reels are still the
    // feature's, and a recorded session may not take the board while one runs.
    Offer,
};

// A timer: an interval in milliseconds, an enabled flag and one handler.
//  - the first tick comes one interval after it is switched on;
//  - switching on a running timer keeps its period;
//  - changing the interval of a running timer starts a new period from now;
//  - a late timer fires once, never a burst of catch-up ticks.
class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int interval, bool enabled,
          std::function<void()> handler);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    TimerRole role() const { return role_; }
    void SetRole(TimerRole role) { role_ = role; }
    void SetEnabled(bool on);
    void SetInterval(int ms);

private:
    friend class Scheduler;
    Scheduler& scheduler_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    TimerRole role_ = TimerRole::Ambient;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;
    std::function<void()> handler_;
};

// Owns the order of all timer ticks. It runs on a clock it is given: the program
// feeds it the real monotonic time, tests advance it by hand.
class Scheduler {
public:
    std::int64_t now() const { return now_; }

    // The time of the next tick due, if any timer is running.
    std::optional<std::int64_t> NextDue() const;

    // Runs every tick due at `now` (which must not go backwards), one at a time in
    // due order, ties in the order the timers were created.
    void RunDue(std::int64_t now);

    // Virtual time: moves the clock forward by ms, running each tick at its exact
    // due time.
    void Advance(std::int64_t ms);

    // Moves the clock without running anything (a blocking wait): the ticks that
    // fall due meanwhile fire late, once each, at the next RunDue/Advance.
    void Skip(std::int64_t ms) { now_ += ms; }

    // Hooks around each handler (the runtime uses them to tidy up after a tick).
    std::function<void()> before_tick;
    std::function<void()> after_tick;

private:
    friend class Timer;
    void Register(Timer* t);
    void Unregister(Timer* t);
    Timer* NextDueTimer(std::int64_t limit) const;

    std::int64_t now_ = 0;
    std::uint64_t next_order_ = 0;
    std::vector<Timer*> timers_;
};

}  // namespace bj
