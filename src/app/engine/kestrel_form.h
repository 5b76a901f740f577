#pragma once
#include <cstdint>

#include "runtime/form.h"

namespace bj {

class Game;

// The logo window: shown for 35 ticks of 50 ms while the machine window loads
// behind it.
class KestrelForm : public Form {
public:
    explicit KestrelForm(Game& game);

    // The end of the logo: unloads it and shows the machine window.
    void Finish();
    std::int16_t ticks = 0;
    static constexpr int kTicks = 35;

protected:
    void CreateControls() override;
    void OnLoad() override;
    // Closing the logo early ends it as its last tick would.
    bool OnQueryUnload() override;

private:
    void Timer1_Timer();

    Game& game_;
    Timer* timer1_ = nullptr;
};

}  // namespace bj
