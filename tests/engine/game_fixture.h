#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/engine/game.h"
#include "app/engine/kestrel_form.h"
#include "fake_host.h"
#include "feature_board/feature_form.h"
#include "main_game/main_form.h"

namespace bj::testing {

// A whole program on a scripted host, started and past its logo window.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {}

    // Writes a data file into the program folder before the start.
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream out(host.folder() / name, std::ios::binary);
        out << bytes;
    }
    std::string ReadFile(const std::string& name) {
        std::ifstream in(host.folder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Starts the program and runs the logo window to its end.
    void Start(bool past_logo = true) {
        game = std::make_unique<Game>(host);
        host.AttachClock(&game->runtime().scheduler());
        game->Start();
        if (past_logo) Run(KestrelForm::kTicks * 50);
    }

    void Run(std::int64_t ms) { game->runtime().scheduler().Advance(ms); }
    void Click(Control& c) {
        if (c.enabled() && c.onClick) game->runtime().Dispatch(c.onClick);
    }
    void Menu(const std::string& item) {
        game->runtime().Dispatch([&] { main().ChooseMenuItem(item); });
    }

    // Lines up a win and starts the board entry, as the win check does.
    void StartBoardEntry(float win) {
        g().winAmount = win;
        main().entry.Begin();
    }
    // Starts paying a win into the bank, as the end of a feature does.
    void StartPayOut(float win) {
        g().winAmount = win;
        main().payout.BeginWinToBank();
    }
    // Cuts a running pay-out off where it stands (tidying up between cases).
    void EndPayOut() { main().payout.EndWinToBank(); }

    MainForm& main() { return game->main(); }
    FeatureForm& board() { return game->feature(); }
    General& g() { return game->g(); }
    std::string Display() { return main().displayline->text(); }
    bool Shows(const Control* c, const char* image) { return c->Shows(Img(image)); }

    FakeHost host;
    std::unique_ptr<Game> game;
};

}  // namespace bj::testing
