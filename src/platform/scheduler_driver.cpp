#include "platform/scheduler_driver.h"

#include <algorithm>
#include <limits>

#include "runtime/runtime.h"

namespace bj {

SchedulerDriver::SchedulerDriver(Runtime& runtime, QObject* parent)
    : QObject(parent), runtime_(runtime), origin_(runtime.scheduler().now()) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    clock_.start();
}

std::int64_t SchedulerDriver::Now() const {
    return origin_ + clock_.elapsed();
}

void SchedulerDriver::Arm() {
    if (runtime_.busy()) {
        timer_.start(kBusyRetryMs);
        return;
    }
    const auto next = runtime_.scheduler().NextDue();
    if (!next) {
        timer_.stop();
        return;
    }
    const std::int64_t delay =
        std::clamp<std::int64_t>(*next - Now(), 0, std::numeric_limits<int>::max());
    timer_.start(static_cast<int>(delay));
}

void SchedulerDriver::Tick() {
    if (!runtime_.busy()) runtime_.scheduler().RunDue(Now());
    Arm();
}

void SchedulerDriver::Sync() {
    if (!runtime_.busy()) runtime_.scheduler().RunDue(Now());
}

}  // namespace bj
