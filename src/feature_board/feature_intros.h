#pragma once
#include <optional>
#include <string>

namespace bj {

class FeatureForm;
class Timer;

// The intros that announce every award of the board: a title, then a GET READY
// animation or a colour flash, then the award's action. Board games are set up
// here; features of the main reels are handed over to the machine window.
class FeatureIntros {
public:
    explicit FeatureIntros(FeatureForm& f) : f_(f) {}

    void start_addshots_Timer();
    void start_barspinner_Timer();
    void start_cashshot_Timer();
    void start_cashshots_Timer();
    void start_colourmatch_Timer();
    void start_fastcash_Timer();
    void start_hilocash_Timer();
    void start_moneybelt_Timer();
    void start_pickawin_Timer();
    void start_reelskill_Timer();
    void start_skillcash_Timer();
    void start_step_Timer();
    void start_superhold_Timer();
    void start_turbowin_Timer();
    void start_winspins_Timer();
    void start_winstreak_Timer();

    static constexpr int kGetReadyTicks = 22;
    static constexpr int kColourFlashTicks = 23;
    static constexpr int kHiLoCashTicks = 70;

private:
    // One tick of a GET READY intro; true on its last tick, when the caller
    // performs the action.
    bool GetReadyTick(const std::optional<std::string>& title);
    // One tick of a colour-flash intro; true on its last tick.
    bool ColourFlashTick(const std::optional<std::string>& title);

    FeatureForm& f_;
};

}  // namespace bj
