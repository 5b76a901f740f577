#pragma once
#include <string>

#include "runtime/form.h"
#include "state/general.h"

namespace bj {

class Game;

// " Statistics": the machine's accounting, refreshed twice a second while play
// goes on, with a reset of the accounting. Stays above the other windows.
class StatisticsForm : public Form {
public:
    explicit StatisticsForm(Game& game);

    void Picture1_Click();  // back
    void Picture2_Click();  // reset

    // The Percentage box: " " and the first five characters of the percentage
    // in plain decimal, then "%".
    static std::string PercentText(float percent);
    // The Difference box for a percentage: " +12.30", " -4.5" or " 0".
    static std::string DifferenceText(float percent);

    Control* moneyin = nullptr;
    Control* moneyout = nullptr;
    Control* text1 = nullptr;  // last win
    Control* text3 = nullptr;  // cash box
    Control* pcent = nullptr;
    Control* Text4 = nullptr;  // the target
    Control* difference = nullptr;
    Control* Text2 = nullptr;  // hopper float
    Control* Picture1 = nullptr;
    Control* Picture2 = nullptr;

protected:
    void CreateControls() override;
    void OnLoad() override;

private:
    void percentagetimer_Timer();
    void Timer1_Timer();
    Timer* percentagetimer = nullptr;
    Timer* Timer1 = nullptr;

    Game& game_;
    General& g_;
};

}  // namespace bj
