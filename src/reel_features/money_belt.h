#pragma once
#include <string>

namespace bj {

class MainForm;
class Timer;

// The money belt and the super money belt: a belt of amounts scrolls along the
// display line; the win depends only on how long it has run when stopped.
class MoneyBelt {
public:
    // Creates the money belt's timer at load; Begin starts the belt.
    void CreateTimers();
    void Begin();
    bool Running() const;
    // Stops the belt where it stands, without a win.
    void End();
    explicit MoneyBelt(MainForm& m) : m_(m) {}

    void StopMoneyBelt();

    static bool IsBelt(const std::string& kind) {
        return kind == "moneybelt" || kind == "supermoneybelt";
    }
    // The belt text of a kind: its head, then the amounts.
    static std::string BeltText(const std::string& kind);
    // The win of a belt stopped at a position; false below the first row.
    static bool BeltWin(const std::string& kind, int position, float& win);

    // The belt stops by itself at this position.
    static constexpr int kLastPosition = 580;

private:
    void moneybelttimer_Timer();

    MainForm& m_;
    Timer* moneybelttimer_ = nullptr;
};

}  // namespace bj
