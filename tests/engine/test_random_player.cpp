// A player who presses any enabled button at random moments: whatever the
// order of presses, the machine must come back to an enabled START.
#include <random>

#include "game_fixture.h"

namespace bj::testing {
namespace {

class RandomPlayer : public GameTest, public ::testing::WithParamInterface<unsigned> {
protected:
    std::string log_;
    bool Idle() {
        MainForm& m = main();
        return !board().loaded() && m.enabled() && m.start->enabled() &&
               !m.spin.ReelsOrMetersBusy() && !m.banktocredits->enabled();
    }
    // Every enabled, visible control with a click handler on the windows that
    // take input, START included.
    std::vector<Control*> Pressable() {
        std::vector<Control*> out;
        auto add = [&out](Form& f) {
            if (!f.loaded() || !f.enabled()) return;
            for (const auto& c : f.controls())
                if (c->enabled() && c->visible() && c->onClick)
                    out.push_back(c.get());
        };
        add(main());
        add(board());
        return out;
    }
    std::string Running() {
        std::string s;
        for (const auto& t : main().timers())
            if (t->enabled()) s += " " + t->name();
        if (board().loaded())
            for (const auto& t : board().timers())
                if (t->enabled()) s += " board." + t->name();
        return s + " award '" + g().awardKind + "' start " +
               std::to_string(main().start->enabled()) + " credits " + std::to_string(g().credits) +
               " nudges " + std::to_string(g().nudges) + " ready " + main().spinInReady + " all " +
               main().spinInAll + " held " + main().heldReel1 + main().heldReel2 +
               main().heldReel3 + " display '" + main().displayline->text() + "' main enabled " +
               std::to_string(main().enabled()) + " stopper " +
               std::to_string(main().stopper->enabled());
    }
};

TEST_P(RandomPlayer, AlwaysComesBackToStart) {
    host.rng.seed(GetParam());
    std::mt19937 player(GetParam() * 7919u);
    Start();
    g().soundSetting = "off";
    for (int game_no = 0; game_no < 300; ++game_no) {
        if (g().credits < 1) g().credits = 10;
        Click(*main().start);
        bool idle = false;
        for (int step = 0; step < 4000 && !idle; ++step) {
            Run(std::uniform_int_distribution<int>(20, 400)(player));
            idle = Idle();
            if (idle) break;
            auto choices = Pressable();
            if (!choices.empty() && player() % 3 == 0) {
                Control* c = choices[player() % choices.size()];
                log_ += " " + c->name() + "@" + std::to_string(game->runtime().scheduler().now());
                if (log_.size() > 1500) log_.erase(0, log_.size() - 1500);
                Click(*c);
            }
        }
        ASSERT_TRUE(idle) << "seed " << GetParam() << " game " << game_no << ":" << Running()
                          << "\n presses:" << log_;
        log_.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, ::testing::Range(1u, 201u));

}  // namespace
}  // namespace bj::testing
