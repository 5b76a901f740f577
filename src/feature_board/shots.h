#pragma once
#include <cstdint>
#include <string>

namespace bj {

class Control;
class FeatureForm;
class Timer;

// SHOOT: spends the top shot of the shot ladder on the trail of the current
// colour, flashes that trail, draws and lights one of its lamps, and counts the
// cash shots of a cash-shot position.
class Shots {
public:
    explicit Shots(FeatureForm& f) : f_(f) {}

    // Creates the shot's flight timer and the cash-shot counter, in that order.
    void CreateTimers();
    // True while a game, show or intro other than the shot in flight owns the
    // board (a trail's prize button may cut across the shot).
    bool GameRunningBesideFlight() const;

    void shoot_Click();
    void DrawTrailPosition();
    void RetireDrawnLamp();
    void PopColourShot();

    // Cash shots a trail position gives (0: none).
    static int CashShotsAt(char trail, int pos);
    // Whether a trail's prize button may pay that position.
    static bool Claimable(char trail, int pos);
    // 'r', 'g' or 'b' for "RED", "GREEN", "BLUE"; 0 for anything else.
    static char TrailOf(const std::string& colour_name);

    // The shot's tick (0: none in flight); the lamps 1..n the last draw
    // reached; cash shots still to be counted in.
    std::int16_t shootTick() const { return shootTick_; }
    std::int16_t drawRange() const { return drawRange_; }
    std::int16_t cashShotsDue() const { return cashShotsDue_; }

    static constexpr int kShotTicks = 16;

private:
    void shots_timer_Timer();
    void add_cashshots_Timer();

    Control** Lamps(char trail);
    std::int16_t& TrailPos(char trail);
    std::int16_t Picks(char trail);
    void Darken(char trail);
    // True when the lamps 1..range of the trail are all retired.
    bool AllRetired(char trail, int range);

    FeatureForm& f_;
    std::int16_t shootTick_ = 0;
    std::int16_t drawRange_ = 0;
    std::int16_t drawnPos_ = 0;
    std::int16_t cashShotsDue_ = 0;
    Timer* shots_timer_ = nullptr;
    Timer* add_cashshots_ = nullptr;
};

}  // namespace bj
