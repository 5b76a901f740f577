#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace bj {

class FeatureForm;
class Timer;

// The board's intros, one timer each, in the order the window creates them.
enum class BoardIntro : std::uint8_t {
    AddShots,
    BarSpinner,
    CashShot,
    CashShots,
    ColourMatch,
    FastCash,
    HiLoCash,
    MoneyBelt,
    PickAWin,
    ReelSkill,
    SkillCash,
    Step,
    SuperHold,
    TurboWin,
    WinSpins,
    WinStreak,
};
inline constexpr int kBoardIntroCount = 16;

// The intros that announce every award of the board: a title, then a GET READY
// animation or a colour flash, then the award's action. Board games are set up
// here; features of the main reels are handed over to the machine window. One
// table (feature_intros.cpp) gives each intro its timer, shape, title and action.
class FeatureIntros {
public:
    explicit FeatureIntros(FeatureForm& f) : f_(f) {}

    // Creates the intro timers (start_addshots .. start_winstreak) at load.
    void CreateTimers();
    // Starts an intro; its first tick comes one interval later.
    void Begin(BoardIntro intro);
    // Stops an intro where it stands.
    void Stop(BoardIntro intro);
    bool Running(BoardIntro intro) const;

    static constexpr int kGetReadyTicks = 22;
    static constexpr int kColourFlashTicks = 23;
    static constexpr int kHiLoCashTicks = 70;

private:
    void Tick(BoardIntro intro);
    // One tick of a GET READY intro; true on its last tick, when the caller
    // performs the action.
    bool GetReadyTick(const std::optional<std::string>& title);
    // One tick of a colour-flash intro; true on its last tick.
    bool ColourFlashTick(const std::optional<std::string>& title);
    // One tick of the hi/lo cash intro (GET READY, then its rules scrolled).
    bool HiLoCashTick();

    FeatureForm& f_;
    Timer* timers_[kBoardIntroCount] = {};
};

}  // namespace bj
