#pragma once
#include <cstdint>
#include <string>

namespace bj {

class MainForm;

// Money moves between the meters two ways: the transfer of a pound from the bank
// to the credits, and the pay-out of the win into the bank 20p a tick.
class Payout {
public:
    explicit Payout(MainForm& m) : m_(m) {}

    void transfer_Click() { InsertCoin(); }
    void inscoinmenu_Click() { InsertCoin(); }
    void InsertCoin();
    void banktocredits_Timer();
    // Ends a running transfer where it stands (a new game, the exit).
    void EndTransfer();
    void wintobank_Timer();

    std::int16_t payStep() const { return payStep_; }
    std::int16_t payEndStep() const { return payEndStep_; }

private:
    void PayStep();
    // The win counted into the bank, flashing; then the meters flashing at the end.
    void PayingTick(const std::string& win_text);
    void PaidTick();

    MainForm& m_;
    std::int16_t transferStep_ = 0;
    std::int16_t payStep_ = 0;
    std::int16_t payEndStep_ = 0;
};

}  // namespace bj
