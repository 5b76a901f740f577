#include "runtime/scheduler.h"

#include <algorithm>

namespace bj {

Timer::Timer(Scheduler& scheduler, std::string name, int interval, bool enabled,
             std::function<void()> handler)
    : scheduler_(scheduler),
      name_(std::move(name)),
      interval_(interval),
      handler_(std::move(handler)) {
    scheduler_.Register(this);
    SetEnabled(enabled);
}

Timer::~Timer() {
    scheduler_.Unregister(this);
}

void Timer::SetEnabled(bool on) {
    if (on && !enabled_) due_ = scheduler_.now() + interval_;
    enabled_ = on;
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    if (enabled_) due_ = scheduler_.now() + interval_;
}

void Scheduler::Register(Timer* t) {
    t->order_ = next_order_++;
    timers_.push_back(t);
}

void Scheduler::Unregister(Timer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

Timer* Scheduler::NextDueTimer(std::int64_t limit) const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->enabled_ || t->interval_ <= 0 || t->due_ > limit) continue;
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_))
            best = t;
    }
    return best;
}

std::optional<std::int64_t> Scheduler::NextDue() const {
    Timer* t = NextDueTimer(INT64_MAX);
    if (!t) return std::nullopt;
    return t->due_;
}

void Scheduler::RunDue(std::int64_t now) {
    if (now > now_) now_ = now;
    // Each timer fires at most once per call: after a tick its next due time is
    // an interval from now, which lies in the future.
    while (Timer* t = NextDueTimer(now_)) {
        t->due_ = now_ + t->interval_;
        if (before_tick) before_tick();
        // Copy the handler: it may destroy its own timer (a window unloading itself).
        std::function<void()> handler = t->handler_;
        handler();
        if (after_tick) after_tick();
    }
}

void Scheduler::Advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    while (true) {
        Timer* t = NextDueTimer(target);
        if (!t) break;
        if (t->due_ > now_) now_ = t->due_;
        RunDue(now_);
    }
    if (target > now_) now_ = target;
}

}  // namespace bj
