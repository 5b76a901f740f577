// Whole-game properties: whatever the board awards and however the player
// answers, the machine always comes back to a state where START can be pressed.
#include "game_fixture.h"
#include "plain_player.h"

namespace bj::testing {
namespace {

class WholeGame : public GameTest {
protected:
    std::string log_;
    std::string last_press_;
    // The machine is waiting for a start press and nothing else runs.
    bool Idle() {
        MainForm& m = main();
        return !board().loaded() && m.enabled() && m.start->enabled() &&
               !m.spin.ReelsOrMetersBusy() && !m.payout.TransferRunning();
    }

    // One look at the machine by a player who presses whatever invites a press,
    // in a fixed order, at most one press a call.
    void PressSomething(int turn) {
        auto press = [this](Control* c) {
            if (!c || !c->enabled() || !c->visible() || !c->onClick) return false;
            if (c->name() != last_press_)
                log_ += " " + c->name() + "@" + std::to_string(game->runtime().scheduler().now());
            last_press_ = c->name();
            if (log_.size() > 6000) log_.erase(0, log_.size() - 6000);
            Click(*c);
            return true;
        };
        testing::PressSomething(main(), board(), turn, press);
    }

    std::string Describe() {
        std::string s = "\n board " + std::to_string(board().loaded()) + " main enabled " +
                        std::to_string(main().enabled()) + " start " +
                        std::to_string(main().start->enabled()) + " award '" + g().awardKind +
                        "' win " + std::to_string(g().winAmount) + " credits " +
                        std::to_string(g().credits) + " nudges " + std::to_string(g().nudges) +
                        " display '" + main().displayline->text() + "' spinInReady " +
                        main().spinInReady + " spinInAll " + main().spinInAll + "\n running:";
        for (const auto& t : main().timers())
            if (t->enabled()) s += " " + t->name();
        if (board().loaded())
            for (const auto& t : board().timers())
                if (t->enabled()) s += " board." + t->name();
        return s + "\n presses:" + log_ + "\n now " +
               std::to_string(game->runtime().scheduler().now());
    }

    // Plays until the machine is idle; false when it never gets there.
    bool PlayToIdle(int max_seconds) {
        for (int turn = 0; turn < max_seconds * 4; ++turn) {
            Run(250);
            if (Idle()) return true;
            PressSomething(turn);
        }
        return false;
    }
};

TEST_F(WholeGame, EveryTrailAwardComesBackToTheStartButton) {
    Start();
    g().soundSetting = "off";
    int paid = 0;
    for (int colour = 0; colour < 3; ++colour) {
        for (int pos = 1; pos <= 13; ++pos) {
            g().credits = 10;
            StartBoardEntry(2.0f);
            Run(5100);
            ASSERT_TRUE(board().loaded());
            FeatureForm& b = board();
            Control* button = colour == 0   ? b.redbutton
                              : colour == 1 ? b.greenbutton
                                            : b.bluebutton;
            std::int16_t& trail = colour == 0   ? b.redTrailPos
                                  : colour == 1 ? b.greenTrailPos
                                                : b.blueTrailPos;
            trail = static_cast<std::int16_t>(pos);
            button->SetEnabled(true);
            const float bank = g().bank;
            Click(*button);
            EXPECT_TRUE(PlayToIdle(600))
                << "colour " << colour << " position " << pos << Describe();
            paid += g().bank > bank;
            Run(200);
        }
    }
    // Most awards end in a pay-out (the rest lose, or pay nothing by design).
    EXPECT_GT(paid, 20);
}

TEST_F(WholeGame, NoSecondBoardGameStartsWhileOneRuns) {
    Start();
    StartBoardEntry(2.0f);
    Run(5100);
    FeatureForm& b = board();
    ASSERT_TRUE(b.loaded());
    // A hi/lo bet spins the number reels; CASH SHOTS, SHOOT and a prize button
    // left enabled by another sequence change nothing meanwhile.
    Click(*b.hi[1]);
    ASSERT_TRUE(b.GameRunning());
    b.cashShots = 3;
    b.blueTrailPos = 9;
    for (Control* c : {b.shotbox, b.shoot, b.bluebutton}) {
        c->SetEnabled(true);
        Click(*c);
    }
    EXPECT_FALSE(b.T("start_cashshots").enabled());
    EXPECT_FALSE(b.T("shots_timer").enabled());
    EXPECT_FALSE(b.T("winner").enabled() && g().awardKind == "cash");
    EXPECT_EQ(b.cashShots, 3);
}

class WholeGameSeeds : public WholeGame, public ::testing::WithParamInterface<unsigned> {};

TEST_P(WholeGameSeeds, AnEveningOfPlayNeverGetsStuck) {
    host.rng.seed(GetParam());
    Start();
    g().soundSetting = "off";
    for (int game_no = 0; game_no < 1500; ++game_no) {
        if (g().credits < 1) g().credits = 10;
        Click(*main().start);
        ASSERT_TRUE(PlayToIdle(900)) << "game " << game_no << Describe();
    }
    // The accounting only grows in play.
    EXPECT_GT(g().moneyIn, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameSeeds, ::testing::Range(1u, 41u));

}  // namespace
}  // namespace bj::testing
