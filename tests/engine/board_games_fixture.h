#pragma once
#include <functional>
#include <string>

#include "game_fixture.h"

namespace bj::testing {

// The program started and the feature board open with an entry win, its
// button flasher stopped so that it leaves the display line alone.
class BoardGameTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    void OpenBoard(float win = 1.0f) {
        g().winAmount = win;
        Do([&] { board().Load(); });
        board().Show();
        board().flasher.Stop();
        host.sounds.clear();
    }
    void Do(const std::function<void()>& fn) { game->runtime().Dispatch(fn); }
    // A cash-shots run under way with `shots` held, as its intro leaves it: the
    // lamps run over shots + 2 rungs (all eleven from nine shots on).
    void CashShotsRun(int shots) {
        board().cashShots = static_cast<std::int16_t>(shots);
        Do([&] { board().cashShotsGame.StartRun(); });
        host.sounds.clear();
    }
    std::string Text() { return board().displayline->text(); }
    Colour LitColour() { return board().displayline->litColour(); }
    // The money lamps, rung 1 first: 'x' lit, '.' unlit, '?' neither.
    std::string Rungs() {
        std::string s;
        for (int r = 1; r <= MoneyLadder::kRungs; ++r)
            s += board().money[r]->Shows(MoneyLadder::Lit(r))     ? 'x'
                 : board().money[r]->Shows(MoneyLadder::Unlit(r)) ? '.'
                                                                  : '?';
        return s;
    }
    // Runs ticks of a timer's interval until cond holds (at most max ticks);
    // returns the number of ticks taken, or -1.
    int RunUntil(int interval, const std::function<bool()>& cond, int max = 400) {
        for (int n = 1; n <= max; ++n) {
            Run(interval);
            if (cond()) return n;
        }
        return -1;
    }

    static constexpr Colour kBright = 0xFFFF00;
    static constexpr Colour kDim = 0x808000;
};

}  // namespace bj::testing
