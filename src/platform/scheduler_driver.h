#pragma once
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class QSocketNotifier;

namespace bj {

class Runtime;

// Runs the engine's timers on the real clock: one wake-up is armed for the
// scheduler's next due tick, at that tick's exact time on the monotonic clock
// (a timerfd watched by the event loop, to the nanosecond), and nothing at all
// when no timer runs.
class SchedulerDriver : public QObject {
    Q_OBJECT
public:
    // While a handler runs (a modal message box), ticks are held back and looked
    // at again after this many milliseconds.
    static constexpr int kBusyRetryMs = 15;
    // How late a wake-up may be and still run its tick at the due time.
    static constexpr std::int64_t kOnTimeMs = 8;

    explicit SchedulerDriver(Runtime& runtime, QObject* parent = nullptr);
    ~SchedulerDriver() override;

    // The scheduler's clock: whole milliseconds on the monotonic clock.
    std::int64_t Now() const;

    // Arms the wake-up for the next due tick (or disarms it when none is due).
    void Arm();
    // Runs every tick due now, then arms again; held back while a handler runs.
    void Tick();
    void RunDueOnTime();
    // Brings the scheduler up to now before an input event: ticks already due run
    // first, and timers the event switches on count from now.
    void Sync();

    bool armed() const { return armed_; }

    // For measurements: called at each timed wake-up that runs a due tick, with
    // how late it came, in nanoseconds after the tick's due time.
    void SetLatenessProbe(std::function<void(std::int64_t)> probe) { probe_ = std::move(probe); }

private:
    std::int64_t ClockNs() const;
    // Wakes at the given monotonic time (nanoseconds).
    void WakeAt(std::int64_t ns);
    void Disarm();
    void Woken();

    Runtime& runtime_;
    std::int64_t origin_ = 0;    // the scheduler's time at start, in ms
    std::int64_t start_ns_ = 0;  // the monotonic clock at start
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer fallback_;  // only when no timerfd could be made
    bool armed_ = false;
    std::int64_t wake_ns_ = 0;
    std::function<void(std::int64_t)> probe_;
};

}  // namespace bj
