#pragma once
#include <cstdint>

#include "runtime/sound_pacing.h"
#include "state/money.h"

namespace bj {

class FeatureForm;
class Timer;

// The two ways a visit ends in cash: the jackpot repeater's light show, and the
// exit with its pence round-up and the win or loser flash.
class BoardExit {
public:
    // Creates the exit's three timers at load.
    void CreateTimers();
    // The board closes: the win is paid and the machine window takes over.
    void Begin();
    explicit BoardExit(FeatureForm& f) : f_(f) {}

    void StartJackpotRepeater();

    // The show's step, left where the last exit stopped (1 after a whole one).
    std::int16_t exitTick() const { return exitTick_; }
    // The pence round-up being shown (0 when none is).
    Money roundUpBonus() const { return roundUpBonus_; }

    static constexpr int kJackpotTicks = 110;
    static constexpr int kExitSteps = pacing::kExitSteps;
    static constexpr int kBonusSteps = 16;

private:
    void jackpottimer_Timer();
    void exittimer_Timer();
    void bonus_win_Timer();

    // Builds the pence round-up of a win into roundUpBonus_.
    void AddRoundUp(int pence);

    void Pattern(bool a);

    FeatureForm& f_;
    std::int16_t jackpotPhase_ = 0;
    // Shared by the jackpot repeater's show and the exit's flash.
    std::int16_t exitTick_ = 0;
    Money roundUpBonus_ = 0;
    std::int16_t bonusWinStep_ = 0;
    Timer* jackpottimer_ = nullptr;
    Timer* exittimer_ = nullptr;
    Timer* bonus_win_ = nullptr;
};

}  // namespace bj
