/*
 * Tests what pressing a trail button or clicking a trail lamp does on a feature board opened at a
 * 1.00 entry. Each case sets a trail position, enables the three trail buttons and clicks one. It
 * then checks which intro timer runs, the resulting win, award kind and spin count, and which of
 * the winner, exit and jackpot timers follows. The board is unloaded between cases, so every case
 * starts from a fresh Open.
 */
#include "board_play_fixture.h"

namespace bj::testing {
namespace {

class AwardsTest : public BoardPlayTest {
protected:
    // Any letter other than 'r' or 'g' picks the blue button.
    Control* Button(char trail) {
        return trail == 'r'   ? board().redbutton
               : trail == 'g' ? board().greenbutton
                              : board().bluebutton;
    }
    // Returns a reference, so a case can write its position straight into the board field the
    // button reads.
    std::int16_t& Pos(char trail) {
        return trail == 'r'   ? board().redTrailPos
               : trail == 'g' ? board().greenTrailPos
                              : board().blueTrailPos;
    }
    static constexpr const char* kIntros[] = {
        "start_winspins",  "start_winstreak", "start_pickawin",   "start_superhold",
        "start_turbowin",  "start_reelskill", "start_barspinner", "start_cashshot",
        "start_moneybelt", "start_fastcash",  "start_hilocash",   "start_skillcash"};
    // The intro timers now running, by name.
    std::string RunningIntros() {
        // Joins the running timer names with single spaces in kIntros order; the result is empty
        // when none runs, which is what cases with an intro of "" expect.
        std::string names;
        for (const char* t : kIntros)
            if (On(t)) names += names.empty() ? t : std::string(" ") + t;
        return names;
    }
};

TEST_F(AwardsTest, EveryTrailPositionPaysItsPrize) {
    struct Case {
        char trail;
        int pos;
        const char* intro;  // intro switched on, or "" for none
        float cash;         // winAmount afterwards (0: unchanged)
        const char* kind;   // awardKind afterwards
        int spins;          // winSpinCount afterwards (0: unchanged)
        const char* then;   // "winner", "exit", "jackpot" or ""
    };
    // Missing positions are never listed: red 2 and 7, green 4 and 8, blue 4 and 8 have no case
    // here.
    const Case cases[] = {
        {'r', 1, "start_winspins", 0, "x", 2, ""},
        {'r', 3, "", 2.00f, "cash", 0, "winner"},
        {'r', 4, "start_barspinner", 0, "x", 0, ""},
        {'r', 5, "start_turbowin", 0, "x", 0, ""},
        {'r', 6, "start_cashshot", 0, "x", 0, ""},
        {'r', 8, "start_moneybelt", 0, "supermoneybelt", 0, ""},
        {'r', 9, "", 5.00f, "cash", 0, "winner"},
        {'r', 10, "start_winspins", 0, "x", 4, ""},
        {'r', 11, "", 10.00f, "cash", 0, "winner"},
        {'r', 12, "start_winstreak", 0, "x", 0, ""},
        {'r', 13, "", 25.00f, "jackpot", 0, "jackpot"},
        {'g', 1, "start_pickawin", 0, "x", 0, ""},
        {'g', 2, "start_superhold", 0, "x", 0, ""},
        {'g', 3, "start_turbowin", 0, "x", 0, ""},
        {'g', 5, "start_winspins", 0, "x", 1, ""},
        {'g', 6, "", 3.00f, "cash", 0, "exit"},
        {'g', 7, "start_turbowin", 0, "x", 0, ""},
        {'g', 9, "start_winspins", 0, "x", 7, ""},
        {'g', 10, "", 10.00f, "cash", 0, "winner"},
        {'g', 11, "", 15.00f, "cash", 0, "winner"},
        {'g', 12, "start_winstreak", 0, "x", 0, ""},
        {'g', 13, "", 25.00f, "jackpot", 0, "jackpot"},
        {'b', 1, "start_turbowin", 0, "x", 0, ""},
        {'b', 2, "start_reelskill", 0, "x", 0, ""},
        {'b', 3, "", 2.00f, "cash", 0, "winner"},
        {'b', 5, "start_fastcash", 0, "x", 0, ""},
        {'b', 6, "start_hilocash", 0, "x", 0, ""},
        {'b', 7, "start_winspins", 0, "x", 2, ""},
        {'b', 9, "", 5.00f, "cash", 0, "winner"},
        {'b', 10, "start_moneybelt", 0, "moneybelt", 0, ""},
        {'b', 11, "start_winspins", 0, "x", 8, ""},
        {'b', 12, "start_skillcash", 0, "x", 0, ""},
        {'b', 13, "", 25.00f, "jackpot", 0, "jackpot"},
    };
    // Each case checks one button press against the expectations in its row.
    for (const Case& c : cases) {
        FeatureForm& b = Open(1.0f);
        // The marker "x" and a spin count of 0 let a case tell whether the press left these values
        // untouched.
        g().awardKind = "x";
        g().winSpinCount = 0;
        // Starting at 9 shows which trails reset the counter: only a blue press sets it to 1,
        // while red and green leave it at 9.
        b.introTick = 9;
        Pos(c.trail) = static_cast<std::int16_t>(c.pos);
        b.redbutton->SetEnabled(true);
        b.greenbutton->SetEnabled(true);
        b.bluebutton->SetEnabled(true);
        // A label such as "g6" is attached to every expectation so a failure names its trail and
        // position.
        const std::string where = std::string(1, c.trail) + std::to_string(c.pos);
        Click(*Button(c.trail));
        EXPECT_EQ(host.sounds.front(), "select.wav") << where;
        EXPECT_FALSE(b.shoot->enabled()) << where;
        EXPECT_FALSE(b.flasher.Running()) << where;
        EXPECT_FALSE(b.redbutton->enabled() || b.greenbutton->enabled() || b.bluebutton->enabled())
            << where;
        // The prize takes the board over: the player's other choices close.
        EXPECT_FALSE(b.collect->enabled()) << where;
        EXPECT_FALSE(b.hi[1]->enabled() || b.lo[2]->enabled()) << where;
        EXPECT_EQ(b.introTick, c.trail == 'b' ? 1 : 9) << where;
        EXPECT_EQ(RunningIntros(), c.intro) << where;
        // A cash of 0 means unchanged, so the win must still be the 1.00 entry that Open set.
        EXPECT_FLOAT_EQ(g().winAmount, c.cash != 0.0f ? c.cash : 1.0f) << where;
        EXPECT_EQ(g().awardKind, c.kind) << where;
        EXPECT_EQ(g().winSpinCount, c.spins) << where;
        EXPECT_EQ(b.T("winner").enabled(), std::string(c.then) == "winner") << where;
        EXPECT_EQ(b.T("exittimer").enabled(), std::string(c.then) == "exit") << where;
        EXPECT_EQ(b.T("jackpottimer").enabled(), std::string(c.then) == "jackpot") << where;
        // Unloading here lets the next Open load the board from scratch.
        Do([&] { b.Unload(); });
        host.sounds.clear();
    }
}

// Red position 3 pays 2.00 cash. The winner timer ticks every 20 ms, writing its text on the first
// tick and handing over to the exit on tick 25. The exit then needs 20 ticks of 50 ms before the
// board closes and the pay-out starts.
TEST_F(AwardsTest, ACashPrizeGoesThroughTheWinnerShowToTheExit) {
    FeatureForm& b = Open(1.0f);
    b.redTrailPos = 3;
    b.redbutton->SetEnabled(true);
    Click(*b.redbutton);
    Run(20);
    EXPECT_EQ(Text(), "     -  W I N N E R  -");
    // This advances to tick 24, one tick short of the hand-over.
    Run(20 * 23);
    EXPECT_FALSE(b.T("exittimer").enabled());
    Run(20);  // tick 25
    EXPECT_FALSE(b.T("winner").enabled());
    EXPECT_TRUE(b.T("exittimer").enabled());
    EXPECT_EQ(Text(), "");
    Run(50 * 20);
    EXPECT_FALSE(b.loaded());
    EXPECT_TRUE(main().payout.PayingWin());
    EXPECT_FLOAT_EQ(g().winAmount, 2.0f);
}

// Each of the nine wired lamps sets its trail's position to its own number and shows its dark
// image.
TEST_F(AwardsTest, LampClicksSetTheirTrailPosition) {
    FeatureForm& b = Open(1.0f);
    const struct {
        Control* lamp;
        std::int16_t* pos;
        int value;
    } clicks[] = {{b.red[12], &b.redTrailPos, 12},   {b.green[1], &b.greenTrailPos, 1},
                  {b.green[2], &b.greenTrailPos, 2}, {b.green[13], &b.greenTrailPos, 13},
                  {b.blue[2], &b.blueTrailPos, 2},   {b.blue[5], &b.blueTrailPos, 5},
                  {b.blue[6], &b.blueTrailPos, 6},   {b.blue[10], &b.blueTrailPos, 10},
                  {b.blue[12], &b.blueTrailPos, 12}};
    for (const auto& c : clicks) {
        Click(*c.lamp);
        EXPECT_EQ(*c.pos, c.value) << c.lamp->name();
        EXPECT_EQ(c.lamp->image(), Img(c.lamp->name()[0] + std::to_string(c.value) + "dark"))
            << c.lamp->name();
    }
    // Only green 2 and green 13 open their button.
    EXPECT_FALSE(b.redbutton->enabled());
    EXPECT_TRUE(b.greenbutton->enabled());
    EXPECT_FALSE(b.bluebutton->enabled());
    int with_click = 0;
    for (int k = 1; k <= 13; ++k)
        with_click += static_cast<bool>(b.red[k]->onClick) +
                      static_cast<bool>(b.green[k]->onClick) +
                      static_cast<bool>(b.blue[k]->onClick);
    // Of all 39 lamps, exactly the nine in the table have a click handler.
    EXPECT_EQ(with_click, 9);

    // A retired lamp takes no click.
    b.blue[6]->SetEnabled(false);
    // Click skips disabled controls, so blue keeps 12, the position from its last click in the
    // table.
    Click(*b.blue[6]);
    EXPECT_EQ(b.blueTrailPos, 12);

    // The blue button pays the position a lamp click set last: fast cash.
    b.bluebutton->SetEnabled(true);
    // Blue position 5 is the one the award table pays as fast cash.
    Click(*b.blue[5]);
    Click(*b.bluebutton);
    EXPECT_TRUE(On("start_fastcash"));
    EXPECT_FALSE(On("start_skillcash"));
}

}  // namespace
}  // namespace bj::testing
