#pragma once
#include <string>

#include "game_fixture.h"

namespace bj::testing {

// The feature board loaded on a started game, waiting for the player.
class BoardPlayTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    // Loads and shows the board for an entry win (1.00 gives one RED shot).
    FeatureForm& Open(float win = 1.0f) {
        g().winAmount = win;
        game->runtime().Dispatch([&] { board().Load(); });
        board().Show();
        host.sounds.clear();
        return board();
    }
    // Runs one input event as the front end does.
    void Do(const std::function<void()>& handler) { game->runtime().Dispatch(handler); }
    // Runs n ticks of a timer's interval.
    void Ticks(const Timer* t, int n) { Run(static_cast<std::int64_t>(t->interval()) * n); }
    std::string Text() { return board().displayline->text(); }
    bool On(const char* timer) { return board().T(timer).enabled(); }
};

}  // namespace bj::testing
