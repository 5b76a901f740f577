// A player who presses anything a player can press at random moments: every
// enabled button on the machine, the board and the side windows, the menu
// items (New answered yes or no, Insert Coin, the options, every side window),
// the name entry and, now and then, the exit. Whatever the order of presses,
// the machine must come back to an enabled START, and the money must add up
// after every step:
// - a stake is booked in money in only when 0.25 left the credits at a start;
// - money in and money out change only with a stake or a 20p pay-out step,
//   and a pay-out step moves its 20p into the bank;
// - a transfer never takes the credits below 0, and the bank only when it
//   started from 0.90 to 0.99 (a whole pound always moves), by at most 0.10;
// - the payout percentage is money out / money in.
// Now and then the player stops pressing: after a quiet minute something must
// still lead on (START, an offer's or the board's buttons, the transfer when
// the credits are short of a stake), or the game is over for want of money;
// pressing only those must then bring START back. One seed in five plays on
// its last coins, topped up through Insert Coin only once the game is over.
//
// The suite plays 200 seeds; BJ_RANDOM_SEEDS=2000 (or any count) plays more,
// and prints at the end how often the money checks ran and what they saw.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "game_fixture.h"
#include "side_windows/about_box.h"
#include "side_windows/high_scores.h"
#include "side_windows/name_entry.h"
#include "side_windows/reel_guide.h"
#include "side_windows/statistics.h"
#include "side_windows/win_chart.h"

namespace bj::testing {
namespace {

unsigned SeedCount() {
    const char* s = std::getenv("BJ_RANDOM_SEEDS");
    const long n = s ? std::strtol(s, nullptr, 10) : 0;
    return n > 0 ? static_cast<unsigned>(n) : 200u;
}

constexpr int kGames = 100;

bool Near(double a, double b, double tolerance = 1e-4) {
    return std::fabs(a - b) <= tolerance;
}

class RandomPlayer : public GameTest, public ::testing::WithParamInterface<unsigned> {
protected:
    std::string log_;
    std::mt19937 player_;
    bool exited_ = false;
    // The game in which this seed's player leaves by the exit; -1 for none.
    int exit_game_ = -1;
    int game_no_ = 0;
    // Money seen after the last step.
    double credits_ = 0, bank_ = 0, in_ = 0, out_ = 0;
    // Starts that took 0.25 from the credits and are not yet booked.
    int unbooked_stakes_ = 0;
    // A statistics reset leaves the percentage until the next refresh.
    bool percentage_stale_ = false;
    // The bank when the last transfer began.
    double transfer_from_ = 0;

    // What the money checks saw over all seeds.
    struct Tally {
        long checks = 0, transfers = 0, short_bank_transfers = 0;
        double lowest_bank = 0;
    };
    static Tally& tally() {
        static Tally t;
        return t;
    }
    static void TearDownTestSuite() {
        const Tally& t = tally();
        std::printf(
            "Random player: %ld money checks, %ld transfers (%ld from a bank of 0.90 to 0.99), "
            "lowest bank %.2f\n",
            t.checks, t.transfers, t.short_bank_transfers, t.lowest_bank);
    }

    bool Idle() {
        MainForm& m = main();
        return !board().loaded() && m.enabled() && m.start->enabled() &&
               !m.spin.ReelsOrMetersBusy() && !m.payout.TransferRunning();
    }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player_); }

    // The controls that lead a game on besides START: the machine's stop
    // button while it shows, the hold buttons while they nudge or stop a reel
    // of the reel skill, and the board's own buttons. The holds and cancel are
    // always enabled and otherwise only go with START; the side windows and
    // the menus never move a game on, the transfer only fills the credits, and
    // the board's trail lamps only move a trail.
    std::vector<Control*> GameButtons() {
        std::vector<Control*> out;
        auto add = [&out](Form& f, Control* c) {
            if (f.loaded() && f.enabled() && c->enabled() && c->visible() && c->onClick)
                out.push_back(c);
        };
        MainForm& m = main();
        for (int r = 1; r <= 3; ++r)
            if (g().nudges >= 1 || m.reelSkill.StopsReel(r)) add(m, m.hold[r]);
        add(m, m.stopper);
        if (board().loaded()) {
            FeatureForm& b = board();
            for (Control* c : {b.redbutton, b.greenbutton, b.bluebutton, b.shoot, b.shotbox,
                               b.stopfeature, b.collect, b.stepbutton})
                add(b, c);
            for (int i = 1; i <= 3; ++i) {
                add(b, b.hi[i]);
                add(b, b.lo[i]);
            }
        }
        return out;
    }
    // Too little credit for a 25p stake (a spin-in waiting to turn is free
    // while any credit is left).
    bool ShortOfCredit() {
        return WholePence(g().credits) < 0.25 && !(main().spinInReady == "true" && g().credits > 0);
    }
    // Too little in the bank for a transfer as well: only New helps.
    bool Broke() { return ShortOfCredit() && g().bank < 0.90f; }
    // Enough in the bank for a transfer (the transfer button or Insert Coin
    // lights START).
    bool NeedsTransfer() {
        return ShortOfCredit() && !Broke() && main().enabled() && main().transfer->enabled();
    }
    // A game that has ended for want of money: nothing runs and nothing but
    // New is left.
    bool GameOver() {
        return Broke() && main().enabled() && !main().start->enabled() && !Busy() &&
               GameButtons().empty();
    }
    // Something left for the player that leads on, or a game over for want
    // of money.
    bool WayOn() {
        if (g().exiting == 1) return true;
        if (main().enabled() && main().start->enabled()) return true;
        if (!GameButtons().empty()) return true;
        // Nothing may run on with no way on: a transfer's START would not play.
        return (NeedsTransfer() || Broke()) && main().enabled() && !Busy();
    }
    bool Busy() {
        return main().spin.ReelsOrMetersBusy() || main().payout.TransferRunning() ||
               (board().loaded() && board().AnyRunning(TimerRole::Sequence));
    }

    // The player stops pressing for a while: once every show, pay-out and spin
    // has run its course, something must be left that leads on, and pressing
    // only that must bring START back (or end the game for want of money).
    void GoQuiet() {
        Note("quiet");
        for (std::int64_t waited = 0; waited < 60000;) {
            const bool paying = main().payout.PayingWin();
            const bool repeat = main().T("yes_no").enabled();
            const int ms = std::uniform_int_distribution<int>(20, 400)(player_);
            Run(ms);
            waited += ms;
            CheckMoney("quiet time", false, true, paying, repeat);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(WayOn()) << "nothing left to press after a quiet minute" << Running();
        // Only the game's own buttons from here (as long as the main loop
        // allows: a jackpot and its repeats pay out for minutes).
        for (int step = 0; step < 4000 && !Idle() && !GameOver() && !exited_; ++step) {
            if (NeedsTransfer() && !Busy()) {
                Press(*main().transfer);
            } else if (Pick(2) == 0) {
                // START answers some offers too (the repeat chance, the reel skill).
                auto choices = GameButtons();
                if (main().enabled() && main().start->enabled()) choices.push_back(main().start);
                if (!choices.empty()) Press(*choices[Pick(static_cast<int>(choices.size()))]);
            }
            if (HasFatalFailure()) return;
            const bool paying = main().payout.PayingWin();
            const bool repeat = main().T("yes_no").enabled();
            Run(std::uniform_int_distribution<int>(20, 400)(player_));
            CheckMoney("time after a game button", false, true, paying, repeat);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(Idle() || GameOver() || g().exiting == 1)
            << "the game's own buttons never led back to START" << Running();
    }

    std::vector<Form*> SideWindows() {
        return {&game->entername(), &game->highscore(), &game->statistics(),
                &game->reelguide(), &game->wintable(),  &game->about()};
    }
    // Every enabled, visible control with a click handler on the windows that
    // take input.
    std::vector<Control*> Pressable() {
        std::vector<Control*> out;
        auto add = [&out](Form& f) {
            if (!f.loaded() || !f.enabled()) return;
            for (const auto& c : f.controls())
                if (c->enabled() && c->visible() && c->onClick) out.push_back(c.get());
        };
        add(main());
        add(board());
        for (Form* f : SideWindows()) add(*f);
        return out;
    }
    std::vector<std::string> MenuItems() {
        std::vector<std::string> out;
        if (!main().enabled()) return out;  // the board is open
        for (const auto& menu : main().menus())
            for (const auto& item : menu.items)
                if (!item.separator && item.onClick && item.name != "exitgame")
                    out.push_back(item.name);
        return out;
    }

    void Note(const std::string& what) {
        log_ += " " + what + "@" + std::to_string(game->runtime().scheduler().now());
        if (log_.size() > 1500) log_.erase(0, log_.size() - 1500);
    }
    void Baseline() {
        credits_ = g().credits;
        bank_ = g().bank;
        in_ = g().moneyIn;
        out_ = g().moneyOut;
    }

    // The money rules after a step; `start` is true for a START press, `timers`
    // for a stretch of time with no press.
    void CheckMoney(const char* step, bool start, bool timers, bool paying_before,
                    bool repeat_before = false) {
        const double credits = g().credits, bank = g().bank, in = g().moneyIn, out = g().moneyOut;
        const std::string where = std::string(" after ") + step + Running();
        if (start && Near(credits, credits_ - 0.25)) ++unbooked_stakes_;
        // Money in: only +0.25 a booked stake.
        if (!Near(in, in_)) {
            ASSERT_TRUE(Near(in, in_ + 0.25, 1e-3)) << "money in " << in_ << " -> " << in << where;
            ASSERT_GT(unbooked_stakes_, 0) << "a stake booked that nobody paid" << where;
            --unbooked_stakes_;
        }
        // Money out: only 20p pay-out steps, each paid into the bank.
        const double paid = out - out_;
        ASSERT_GE(paid, -1e-3) << "money out went down" << where;
        const double steps = paid / 0.20;
        ASSERT_TRUE(Near(steps, std::round(steps), 1e-2)) << "money out +" << paid << where;
        if (paid > 1e-3) {
            ASSERT_TRUE(timers && (paying_before || main().payout.PayingWin()))
                << "money out with no pay-out" << where;
        }
        // Over time alone, the credits and the bank together gain exactly what
        // was paid out (a transfer moves money between them).
        // (A repeat taken after a jackpot costs 25p from the credits.)
        const double moved = credits + bank - credits_ - bank_;
        if (timers) {
            ASSERT_TRUE(Near(moved, paid, 2e-3) ||
                        (repeat_before && Near(moved, paid - 0.25, 2e-3)))
                << "credits " << credits_ << " -> " << credits << ", bank " << bank_ << " -> "
                << bank << ", paid " << paid << where;
        }
        // Only a repeat may take the credits below 0 (float leftovers aside);
        // what it leaves there stays until a transfer or a new game.
        if (!repeat_before) {
            ASSERT_GE(credits, std::min(credits_, 0.0) - 1e-4) << where;
        }
        // The bank goes below 0 only by a transfer that began at 0.90 to 0.99,
        // and no further than that pound takes it.
        if (bank < bank_ - 1e-6 && bank < -1e-6) {
            ASSERT_TRUE(transfer_from_ >= 0.90f && transfer_from_ < 1.0 - 1e-6)
                << "bank " << bank_ << " -> " << bank << " with no transfer from 0.90 to 0.99"
                << where;
            ASSERT_GE(bank, transfer_from_ - 1.0 - 1e-4) << where;
        }
        ASSERT_GE(bank, -0.10 - 1e-4) << where;
        ++tally().checks;
        tally().lowest_bank = std::min(tally().lowest_bank, bank);
        if (!Near(in, in_) || !Near(out, out_)) percentage_stale_ = false;
        if (!percentage_stale_ && in > 0 && out > 0) {
            ASSERT_NEAR(g().payoutPercent, out / in * 100.0, 1e-3 * std::fabs(out / in * 100.0))
                << "percentage" << where;
        }
        Baseline();
    }

    void Press(Control& c) {
        Note(c.form().name() + "." + c.name());
        const bool start = &c == main().start;
        const bool reset = &c == game->statistics().Picture2;
        if (&c == game->entername().image1) {
            // The player types a name before pressing EXIT.
            static const char* const kNames[] = {"", "Ann", "  ", "A very long name indeed",
                                                 "J\xC3\xBCrgen"};
            game->runtime().Dispatch([&] { game->entername().text1->SetText(kNames[Pick(5)]); });
        }
        ClickNotingTransfer([&] { Click(c); });
        if (reset) {
            percentage_stale_ = true;
            Baseline();
            return;
        }
        // The exit and a new game put new numbers on the meters; the test's
        // own top-up too. Anything else is checked.
        CheckMoney("press", start, false, false);
    }

    // Notes the bank a transfer starts from.
    template <typename F>
    void ClickNotingTransfer(F click) {
        const bool running = main().payout.TransferRunning();
        const double bank = g().bank;
        click();
        if (running || !main().payout.TransferRunning()) return;
        transfer_from_ = bank;
        ++tally().transfers;
        if (bank < 1.0 - 1e-6) ++tally().short_bank_transfers;
    }

    void ChooseMenu(const std::string& item) {
        Note("menu." + item);
        if (item == "newgame") host.answers = {Pick(2) ? MsgResult::Yes : MsgResult::No};
        ClickNotingTransfer([&] { Menu(item); });
        host.answers.clear();
        if (item == "newgame") {
            Baseline();
            return;
        }
        CheckMoney(item.c_str(), false, false, false);
    }

    void Exit() {
        Note("menu.exitgame");
        Menu("exitgame");
        exited_ = true;
        Baseline();
    }

    std::string Buttons() {
        std::string s;
        for (Control* c : GameButtons()) s += " " + c->form().name() + "." + c->name();
        return s;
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
               " bank " + std::to_string(g().bank) + " nudges " + std::to_string(g().nudges) +
               " ready " + main().spinInReady + " all " + main().spinInAll + " held " +
               main().heldReel1 + main().heldReel2 + main().heldReel3 + " display '" +
               main().displayline->text() + "' main enabled " + std::to_string(main().enabled()) +
               " buttons" + Buttons() + "\n presses:" + log_;
    }

    // One random input, or none.
    void Act() {
        const int kind = Pick(100);
        if (game_no_ == exit_game_ && kind < 5) return Exit();
        if (kind < 12) {
            auto items = MenuItems();
            if (!items.empty()) ChooseMenu(items[Pick(static_cast<int>(items.size()))]);
            return;
        }
        if (kind < 50) {
            auto choices = Pressable();
            if (!choices.empty()) Press(*choices[Pick(static_cast<int>(choices.size()))]);
        }
    }
};

TEST_P(RandomPlayer, AlwaysComesBackToStartAndTheMoneyAddsUp) {
    host.rng.seed(GetParam());
    player_.seed(GetParam() * 7919u);
    Start();
    g().soundSetting = "off";
    Baseline();
    // One seed in four leaves by the exit at some point, half of them with a
    // bank that earns a place in the high-score table.
    if (GetParam() % 4 == 0) exit_game_ = Pick(kGames);
    if (GetParam() % 8 == 0) {
        g().bank = 5.0f;
        g().hiScore[9] = "0";
        Baseline();
    }
    const bool low_money = GetParam() % 5 == 2;
    if (low_money && g().bank < 0.90f) {
        g().credits = 0;
        g().bank = 0;
        Baseline();
    }
    for (int game_no = 0; game_no < kGames && !exited_; ++game_no) {
        game_no_ = game_no;
        if (low_money) {
            // Plays on the last coins: a few stakes in the credits and a
            // little in the bank, topped up only once the game is over.
            if (Broke()) {
                static const float kBank[] = {0.90f, 0.95f, 1.00f, 1.10f};
                g().bank = Add(g().bank, kBank[Pick(4)]);
                Baseline();
                ChooseMenu("inscoinmenu");
                if (HasFatalFailure()) return;
                Run(1000);
                CheckMoney("insert coin", false, true, false);
                if (HasFatalFailure()) return;
            }
        } else if (g().credits < 1) {
            g().credits = 10;
            Baseline();
        }
        Press(*main().start);
        if (HasFatalFailure()) return;
        bool idle = false;
        for (int step = 0; step < 4000 && !idle && !exited_; ++step) {
            const bool paying = main().payout.PayingWin();
            const bool repeat = main().T("yes_no").enabled();
            Run(std::uniform_int_distribution<int>(20, 400)(player_));
            CheckMoney("time", false, true, paying, repeat);
            if (HasFatalFailure()) return;
            ASSERT_EQ(host.quits, 0) << "the program ended by itself" << Running();
            idle = Idle() || (low_money && GameOver());
            if (idle) break;
            Act();
            if (HasFatalFailure()) return;
            // Now and then the player waits for the machine to offer a way on.
            if (Pick(40) == 0 && !exited_) GoQuiet();
            if (HasFatalFailure()) return;
        }
        host.sounds.clear();
        if (idle && game_no == exit_game_ && !exited_) Exit();
        if (exited_) break;
        ASSERT_TRUE(idle) << "seed " << GetParam() << " game " << game_no << ":" << Running();
        ASSERT_EQ(unbooked_stakes_, 0) << "a paid stake never booked" << Running();
        log_.clear();
    }
    if (!exited_) return;
    // After the exit: either the program ended, or the name entry (and the
    // table after it) runs. No transfer brings credits back.
    const double credits_at_exit = g().credits;
    for (int step = 0; step < 400 && host.quits == 0; ++step) {
        const bool paying = main().payout.PayingWin();
        const bool repeat = main().T("yes_no").enabled();
        Run(std::uniform_int_distribution<int>(20, 400)(player_));
        CheckMoney("time after exit", false, true, paying, repeat);
        if (HasFatalFailure()) return;
        ASSERT_LE(g().credits, credits_at_exit + 1e-6) << "credits after the exit" << Running();
        std::vector<Control*> choices;
        for (Control* c : Pressable())
            if (&c->form() != &main() && &c->form() != &board()) choices.push_back(c);
        if (!choices.empty()) Press(*choices[Pick(static_cast<int>(choices.size()))]);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(host.quits, 1) << "the exit never ended the program" << Running();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, ::testing::Range(1u, 1u + SeedCount()));

}  // namespace
}  // namespace bj::testing
