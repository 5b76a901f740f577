#include "platform/scheduler_driver.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <ctime>
#include <limits>

#include "runtime/runtime.h"

namespace bj {

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;

}  // namespace

SchedulerDriver::SchedulerDriver(Runtime& runtime, QObject* parent)
    : QObject(parent), runtime_(runtime), origin_(runtime.scheduler().now()) {
    start_ns_ = ClockNs();
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            if (::read(fd_, &expirations, sizeof expirations) < 0) return;  // not yet due
            Woken();
        });
    } else {
        // A Qt timer counts whole milliseconds: armed for the next millisecond
        // at or after the due time.
        fallback_.setSingleShot(true);
        fallback_.setTimerType(Qt::PreciseTimer);
        connect(&fallback_, &QTimer::timeout, this, [this] { Woken(); });
    }
}

SchedulerDriver::~SchedulerDriver() {
    delete notifier_;
    if (fd_ >= 0) ::close(fd_);
}

std::int64_t SchedulerDriver::ClockNs() const {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::int64_t SchedulerDriver::Now() const {
    return origin_ + (ClockNs() - start_ns_) / kNsPerMs;
}

void SchedulerDriver::WakeAt(std::int64_t ns) {
    armed_ = true;
    wake_ns_ = ns;
    if (fd_ >= 0) {
        itimerspec spec{};
        // An absolute time in the past fires at once; zero would disarm.
        const std::int64_t at = std::max<std::int64_t>(ns, 1);
        spec.it_value.tv_sec = static_cast<time_t>(at / 1'000'000'000);
        spec.it_value.tv_nsec = static_cast<long>(at % 1'000'000'000);
        timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
        return;
    }
    const std::int64_t delay = (ns - ClockNs() + kNsPerMs - 1) / kNsPerMs;
    fallback_.start(
        static_cast<int>(std::clamp<std::int64_t>(delay, 0, std::numeric_limits<int>::max())));
}

void SchedulerDriver::Disarm() {
    if (!armed_) return;
    armed_ = false;
    if (fd_ >= 0) {
        const itimerspec off{};
        timerfd_settime(fd_, 0, &off, nullptr);
    } else {
        fallback_.stop();
    }
}

void SchedulerDriver::Arm() {
    if (runtime_.busy()) {
        WakeAt(ClockNs() + kBusyRetryMs * kNsPerMs);
        return;
    }
    const auto next = runtime_.scheduler().NextDue();
    if (!next) {
        Disarm();
        return;
    }
    WakeAt(start_ns_ + (*next - origin_) * kNsPerMs);
}

void SchedulerDriver::Woken() {
    armed_ = false;
    if (probe_ && !runtime_.busy()) {
        const auto next = runtime_.scheduler().NextDue();
        if (next && *next <= Now()) probe_(ClockNs() - (start_ns_ + (*next - origin_) * kNsPerMs));
    }
    Tick();
}

void SchedulerDriver::Tick() {
    RunDueOnTime();
    Arm();
}

// A wake-up a little after a tick's due time runs that tick at its due time, so
// the next one is due a whole interval later and a timeline keeps its nominal
// length over minutes; a tick later than kOnTimeMs runs at the real time and,
// as the scheduler's rule goes, restarts its period from there.
void SchedulerDriver::RunDueOnTime() {
    Scheduler& scheduler = runtime_.scheduler();
    const std::int64_t now = Now();
    while (!runtime_.busy()) {
        const auto next = scheduler.NextDue();
        if (!next || *next > now) return;
        if (now - *next > kOnTimeMs) {
            scheduler.RunDue(now);
            return;
        }
        scheduler.RunDue(*next);
    }
}

void SchedulerDriver::Sync() {
    RunDueOnTime();
}

}  // namespace bj
