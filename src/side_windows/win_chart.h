#pragma once
#include "runtime/form.h"

namespace bj {

class Game;

// "Wins": the pay table as a picture (the window's own background). Stays
// above the other windows.
class WintableForm : public Form {
public:
    explicit WintableForm(Game& game);

protected:
    void CreateControls() override {}
    void OnLoad() override;
};

}  // namespace bj
