#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/host.h"
#include "runtime/scheduler.h"

namespace bj {

class Form;
class Control;
class Timer;

// What the front end hears about: every change it may need to draw.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void FormLoaded(Form&) {}
    virtual void FormShown(Form&) {}
    virtual void FormHidden(Form&) {}
    virtual void FormUnloaded(Form&) {}
    virtual void FormChanged(Form&) {}  // caption, background, enabled, menus
    virtual void ControlChanged(Control&) {}
    virtual void FocusRequested(Control&) {}
};

// The small "forms" layer: the scheduler, the host and the front end's observer.
class Runtime {
public:
    explicit Runtime(Host& host);
    ~Runtime();

    Host& host() const { return host_; }
    Scheduler& scheduler() { return scheduler_; }
    FormObserver* observer() const { return observer_; }
    void SetObserver(FormObserver* o) { observer_ = o; }

    // Runs one input event (a click, a menu choice, a key) to its end.
    void Dispatch(const std::function<void()>& handler);

    // True while a handler runs; the front end holds timer ticks back meanwhile
    // (a modal message box must not let a tick run inside another handler).
    bool busy() const { return depth_ > 0; }

    // Holds the controls and timers of an unloaded window until the running
    // handler has returned.
    void Discard(std::vector<std::unique_ptr<Control>> controls,
                 std::vector<std::unique_ptr<Timer>> timers);

private:
    void Enter() { ++depth_; }
    void Leave();

    Host& host_;
    Scheduler scheduler_;
    FormObserver* observer_ = nullptr;
    int depth_ = 0;
    std::vector<std::unique_ptr<Control>> dead_controls_;
    std::vector<std::unique_ptr<Timer>> dead_timers_;
};

}  // namespace bj
