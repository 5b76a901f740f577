#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

namespace bj {

class Runtime;

// Runs the engine's timers on the real clock: one precise single-shot timer is
// armed for the scheduler's next due tick and nothing at all when no timer runs.
class SchedulerDriver : public QObject {
    Q_OBJECT
public:
    // While a handler runs (a modal message box), ticks are held back and looked
    // at again after this many milliseconds.
    static constexpr int kBusyRetryMs = 15;

    explicit SchedulerDriver(Runtime& runtime, QObject* parent = nullptr);

    // The scheduler's clock: milliseconds on the monotonic clock.
    std::int64_t Now() const;

    // Arms the timer for the next due tick (or disarms it when none is due).
    void Arm();
    // Runs every tick due now, then arms again; held back while a handler runs.
    void Tick();
    // Brings the scheduler up to now before an input event: ticks already due run
    // first, and timers the event switches on count from now.
    void Sync();

    bool armed() const { return timer_.isActive(); }

private:
    Runtime& runtime_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::int64_t origin_ = 0;
};

}  // namespace bj
