#pragma once
#include <cstdint>
#include <string>

namespace bj {

class MainForm;
class Timer;

// Money moves between the meters two ways: the transfer of a pound from the bank
// to the credits, and the pay-out of the win into the bank 20p a tick.
class Payout {
public:
    explicit Payout(MainForm& m) : m_(m) {}

    // Creates banktocredits and wintobank, in that order.
    void CreateTimers();

    void transfer_Click() { InsertCoin(); }
    void inscoinmenu_Click() { InsertCoin(); }
    void InsertCoin();
    // True while a pound moves from the bank to the credits.
    bool TransferRunning() const;
    // Ends a running transfer where it stands (a new game, the exit).
    void EndTransfer();
    // Starts paying winAmount into the bank, 20p a tick, from the first flash
    // of the win (a pay-out already running goes on where it stands).
    void BeginWinToBank();
    // True from BeginWinToBank until the pay-out has ended.
    bool PayingWin() const;
    // Ends a pay-out where it stands: what is left of the win stays unpaid, and
    // the next pay-out starts from its beginning.
    void EndWinToBank();
    // The exit: what is left of a win on its way pays into the bank at once,
    // quietly, so the bank that the exit scores and the statistics it saves
    // hold the whole win.
    void PayRestAtOnce();

    std::int16_t payStep() const { return payStep_; }
    std::int16_t payEndStep() const { return payEndStep_; }

private:
    void banktocredits_Timer();
    void wintobank_Timer();
    void PayStep(bool with_sound = true);
    // The win counted into the bank, flashing; then the meters flashing at the end.
    void PayingTick(const std::string& win_text);
    void PaidTick();

    MainForm& m_;
    Timer* banktocredits_ = nullptr;
    Timer* wintobank_ = nullptr;
    std::int16_t transferStep_ = 0;
    std::int16_t payStep_ = 0;
    std::int16_t payEndStep_ = 0;
};

}  // namespace bj
