#pragma once
#include <cstdint>

namespace bj {

class FeatureForm;
class Timer;

// Cash shots: the CASH SHOTS button, the run that trades shots for picks on the
// money ladder, and COLLECT, which takes an offered pick or the current win.
class CashShots {
public:
    // Creates the cash shots' two timers at load.
    void CreateTimers();
    explicit CashShots(FeatureForm& f) : f_(f) {}

    void shotbox_Click();
    // The action of the cash-shots intro: the lamps start running.
    void StartRun();
    void PickCashShotAmount();
    // STOP during a run: the pick while the lamps run, the try-again while a
    // pick is offered.
    void Stop();
    void collect_Click();

    // The rungs 1..n a run picks from: two more than the shots, 11 at most.
    std::int16_t rungsInPlay() const { return rungsInPlay_; }

private:
    void cashshot_timer_Timer();
    void cashshot_buttons_Timer();

    void Pick();
    void TryAgain();
    void EndTest();
    void ShowShotCount();

    FeatureForm& f_;
    std::int16_t rungsInPlay_ = 0;
    std::int16_t cashShotFlashPhase_ = 0;
    std::int16_t cashShotButtonsPhase_ = 0;
    Timer* cashshot_timer_ = nullptr;
    Timer* cashshot_buttons_ = nullptr;
};

}  // namespace bj
