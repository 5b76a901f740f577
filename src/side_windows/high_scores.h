#pragma once
#include <cstdint>
#include <string>

#include "runtime/form.h"
#include "state/general.h"

namespace bj {

class Game;

// "Bramblejack HighScores": the ten best banks taken home, best first. From
// the menu it offers Reset and Return; after a qualifying exit (`exiting` 1)
// it hides the machine window, flashes the new entry's row and offers only
// Exit, which saves the table and ends the program.
class HighscoreForm : public Form {
public:
    explicit HighscoreForm(Game& game);

    void SortNewScore();
    void ShowScores();
    void Picture1_Click();  // Exit
    void Picture2_Click();  // Return
    void Picture3_Click();  // Reset

    // The colours of the flashing row.
    static constexpr Colour kFlashDim = 0x808000;
    static constexpr Colour kFlashBright = 0xFFFF00;
    static constexpr Colour kTopRowColour = 0x00FFFF80;

    Money tempScore = 0;
    std::string tempName;
    std::int16_t flashRow = 0;
    std::int16_t flashPhase = 0;
    std::int16_t blinkPhase = 0;

    Control* row[11] = {};  // row[1]..row[10]: the displays one … ten
    Control* Label1 = nullptr;
    Control* Picture1 = nullptr;
    Control* Picture2 = nullptr;
    Control* Picture3 = nullptr;

protected:
    void CreateControls() override;
    void OnLoad() override;
    bool OnQueryUnload() override;

private:
    void flashscore_Timer();
    void Timer1_Timer();
    Timer* flashscore = nullptr;
    Timer* Timer1 = nullptr;

    // The amount of entry i (1..10) as a number; 0 for a text that is none.
    double Amount(int i) const;

    Game& game_;
    General& g_;
};

}  // namespace bj
