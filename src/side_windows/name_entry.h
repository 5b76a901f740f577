#pragma once
#include <cstdint>
#include <string>

#include "runtime/form.h"
#include "state/general.h"

namespace bj {

class Game;

// "Enter Your Name": opened by the exit of a player whose bank beats the
// high-score table. The name and amount go into the table's last entry, the
// table opens and sorts them into place, and this window closes.
class EnternameForm : public Form {
public:
    explicit EnternameForm(Game& game);

    void image1_Click();
    void SubmitName();

    // A name as the table stores it: spaces added on the right up to 15
    // characters, a longer name kept whole; control characters become spaces
    // so that the name stays one line of the score file.
    static std::string PaddedName(const std::string& typed);

    std::string playerName;
    std::int16_t blinkPhase = 0;

    Control* Label1 = nullptr;
    Control* Label3 = nullptr;
    Control* Text2 = nullptr;
    Control* text1 = nullptr;
    Control* image1 = nullptr;

protected:
    void CreateControls() override;
    void OnLoad() override;
    void OnActivate() override;
    bool OnKeyDown(int key_code) override;
    bool OnQueryUnload() override;

private:
    void Timer1_Timer();
    Timer* Timer1 = nullptr;

    Game& game_;
    General& g_;
};

}  // namespace bj
