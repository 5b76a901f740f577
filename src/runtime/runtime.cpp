/*
 * Tracks how deeply handlers are nested, counting timer ticks as handlers through the scheduler
 * hooks. The controls and timers of unloaded windows are kept alive until the outermost handler
 * returns.
 */
#include "runtime/runtime.h"

#include "runtime/control.h"
#include "runtime/form.h"

namespace bj {

Runtime::Runtime(Host& host) : host_(host) {
    scheduler_.before_tick = [this] { Enter(); };
    scheduler_.after_tick = [this] { Leave(); };
}

Runtime::~Runtime() {
    dead_timers_.clear();
    dead_controls_.clear();
}

void Runtime::Dispatch(const std::function<void()>& handler) {
    Enter();
    handler();
    Leave();
}

void Runtime::Leave() {
    if (--depth_ == 0) {
        dead_timers_.clear();
        dead_controls_.clear();
    }
}

void Runtime::Discard(std::vector<std::unique_ptr<Control>> controls,
                      std::vector<std::unique_ptr<Timer>> timers) {
    for (auto& t : timers) {
        // Disabled so the scheduler skips it while it waits; it stays registered until it is
        // destroyed.
        t->SetEnabled(false);
        dead_timers_.push_back(std::move(t));
    }
    for (auto& c : controls) dead_controls_.push_back(std::move(c));
    if (depth_ == 0) {
        dead_timers_.clear();
        dead_controls_.clear();
    }
}

}  // namespace bj
