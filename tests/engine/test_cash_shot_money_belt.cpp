/*
 * Tests the reel-side cash shot and money belt. Each test hands over with an intro, a kind and a
 * starting win, runs the intro out, then steps the feature in fixed time slices while reading the
 * display, the win and the bank. The cash shot steps through a fixed cycle of amounts every 100 ms
 * and keeps its place across visits. The money belt scrolls one 268-character text every 150 ms
 * and pays from a table keyed by scroll position. A stopper press pays, disables the stopper and
 * starts the payout, which the tests run until the bank is credited.
 */
#include "reel_feature_fixture.h"

namespace bj::testing {
namespace {

using CashShotTest = ReelFeatureTest;
using MoneyBeltTest = ReelFeatureTest;

TEST_F(CashShotTest, CycleShowsAmountsAndWinsInWholePounds) {
    HandOver(ReelIntro::CashShot, "cashshot", 0);
    // The hand-over intro takes eight 200 ms steps before the cash shot timer is running.
    Run(8 * 200);
    ASSERT_TRUE(main().T("cashshot").enabled());
    // First cash shot of the run: nothing at the first tick.
    Run(100);
    EXPECT_EQ(Display(), "       * CASH SHOT *");
    EXPECT_EQ(g().winAmount, 0.0f);
    struct Shown {
        const char* text;
        float win;
    };
    std::vector<std::pair<std::string, float>> cycle;
    for (int pos = 1; pos <= 31; ++pos) {
        Run(100);
        cycle.emplace_back(Display(), g().winAmount);
    }
    // The win is the shown amount rounded up to a whole pound, e.g. 7.20 pays 8 and 7.00 pays 7.
    // After position 15 (9.80) the cycle continues on lower amounts rather than climbing further.
    const std::pair<std::string, float> expected[] = {
        {"           0.20", 1},  {"           0.80", 1},  {"           1.00", 1},
        {"           1.20", 2},  {"           1.60", 2},  {"           3.00", 3},
        {"           3.60", 4},  {"           4.00", 4},  {"           6.00", 6},
        {"           7.00", 7},  {"           7.20", 8},  {"           8.00", 8},
        {"           9.10", 10}, {"           9.30", 10}, {"           9.80", 10},
        {"           0.20", 1},  {"           0.80", 1},  {"           1.00", 1},
        {"           1.20", 2},  {"           1.80", 2},  {"           1.40", 2},
        {"           1.30", 2},  {"           1.20", 2},  {"           1.20", 2},
        {"           0.40", 1},  {"           0.80", 1},  {"           0.40", 1},
        {"           0.20", 1},  {"           0.40", 1},  {"           0.50", 1},
        {"           0.20", 1}};
    for (int i = 0; i < 31; ++i) EXPECT_EQ(cycle[i], expected[i]) << "position " << i + 1;
}

TEST_F(CashShotTest, PressPaysTheLastAmountAndTheNextShotGoesOn) {
    // The first cash shot of the run stops with position 9 next: its first
    // tick shows nothing, the next eight show positions 1 to 8.
    PlayCashShot(9);
    g().bank = 0;
    HandOver(ReelIntro::CashShot, "cashshot", 0);
    // No silent tick on this second visit, so three 100 ms steps show positions 9 (6.00), 10
    // (7.00) and 11 (7.20). The press therefore pays 7.20 rounded up to 8.
    Run(8 * 200 + 3 * 100);  // positions 9, 10, 11 shown
    Click(*main().stopper);
    EXPECT_FALSE(main().stopper->enabled());
    EXPECT_FALSE(main().T("cashshot").enabled());
    EXPECT_TRUE(main().payout.PayingWin());
    EXPECT_EQ(g().winAmount, 8.0f);
    RunUntil([&] { return !main().payout.PayingWin(); });
    // The payout moves the win into the bank in float steps, hence the tolerance.
    EXPECT_NEAR(g().bank, 8.0f, 1e-4);
    EXPECT_TRUE(main().start->enabled());

    // The next cash shot starts at position 12; a press before its first tick
    // pays what the board left.
    HandOver(ReelIntro::CashShot, "cashshot", 3.0f);
    // With no cash shot tick yet, the press leaves the handed-over 3.0 as the win.
    Run(8 * 200);
    Click(*main().stopper);
    EXPECT_EQ(g().winAmount, 3.0f);
    RunUntil([&] { return !main().payout.PayingWin(); });
    HandOver(ReelIntro::CashShot, "cashshot", 0);
    Run(8 * 200 + 100);
    // The visit that was stopped before its first tick did not advance the cycle, so position 12
    // comes next.
    EXPECT_EQ(Display(), "           8.00");  // position 12
}

TEST_F(MoneyBeltTest, BeltTextsAndTheWinTables) {
    for (const char* kind : {"moneybelt", "supermoneybelt"}) {
        const std::string text = MoneyBelt::BeltText(kind);
        // The length 268 sets how many ticks the belt takes to scroll fully off the display.
        EXPECT_EQ(text.size(), 268u) << kind;
        EXPECT_EQ(text.substr(27, 12), "60p      40p");
        EXPECT_EQ(text.substr(264), "1.00");
    }
    EXPECT_EQ(MoneyBelt::BeltText("moneybelt").substr(0, 27), "      * MONEY BELT *       ");
    struct Case {
        const char* kind;
        int position;
        float win;  // 0: below the first row
    };
    const Case cases[] = {{"moneybelt", 79, 0},           {"moneybelt", 80, 1.80f},
                          {"moneybelt", 110, 1.80f},      {"moneybelt", 111, 1.40f},
                          {"moneybelt", 340, 2.60f},      {"moneybelt", 401, 0.60f},
                          {"moneybelt", 565, 1.70f},      {"moneybelt", 580, 1.50f},
                          {"supermoneybelt", 79, 0},      {"supermoneybelt", 115, 4.60f},
                          {"supermoneybelt", 116, 4.50f}, {"supermoneybelt", 400, 5.90f},
                          {"supermoneybelt", 468, 5.10f}, {"supermoneybelt", 560, 4.10f},
                          {"supermoneybelt", 561, 2.50f}, {"cashshot", 200, 0}};
    for (const Case& c : cases) {
        float win = 0;
        // BeltWin reports whether the position reaches a row, and writes win only then. Positions
        // below 80 (or 116 on the super belt) and other kinds such as cashshot leave it at 0.
        EXPECT_EQ(MoneyBelt::BeltWin(c.kind, c.position, win), c.win != 0)
            << c.kind << " " << c.position;
        EXPECT_EQ(win, c.win) << c.kind << " " << c.position;
    }
}

TEST_F(MoneyBeltTest, BeltScrollsFromItsHeadAndAPressPaysByItsRunningTime) {
    struct Case {
        const char* kind;
        int ticks;
        float win;
    };
    for (Case c : {Case{"moneybelt", 79, 0.4f}, Case{"supermoneybelt", 145, 3.60f}}) {
        SCOPED_TRACE(c.kind);
        // The hand-over must reset this, or the first tick would not show the whole text.
        main().scrollPos = 7;  // left by a turbo win
        HandOver(ReelIntro::MoneyBelt, c.kind, 0.4f);
        Run(8 * 200);
        host.sounds.clear();
        Run(150);
        EXPECT_EQ(Display(), MoneyBelt::BeltText(c.kind));
        Run(150);
        EXPECT_EQ(Display(), MoneyBelt::BeltText(c.kind).substr(1));
        // Each 150 ms tick advances scrollPos by one, so after the first two ticks c.ticks - 2
        // more reach c.ticks.
        Run(static_cast<std::int64_t>(c.ticks - 2) * 150);
        EXPECT_EQ(main().scrollPos, c.ticks);
        Click(*main().stopper);
        // At position 79 the money belt has no row yet, so the press keeps the handed-over 0.4.
        EXPECT_EQ(g().winAmount, c.win);
        EXPECT_EQ(host.sounds, (std::vector<std::string>{"select.wav", "collect.wav"}));
        EXPECT_FALSE(main().T("moneybelttimer").enabled());
        EXPECT_FALSE(main().stopper->enabled());
        EXPECT_TRUE(main().payout.PayingWin());
        RunUntil([&] { return !main().payout.PayingWin(); });
    }
}

TEST_F(MoneyBeltTest, ABeltLeftRunningStopsByItselfOnce) {
    for (const char* kind : {"moneybelt", "supermoneybelt"}) {
        SCOPED_TRACE(kind);
        g().bank = 0;
        HandOver(ReelIntro::MoneyBelt, kind, 0);
        Run(8 * 200);
        // Tick k shows the text from character k - 1, so tick 268 leaves only its last character.
        Run(268 * 150);
        EXPECT_EQ(Display(), "0");
        Run(150);
        EXPECT_EQ(Display(), "");  // the whole belt has scrolled off
        host.sounds.clear();
        // 269 + 310 ticks bring the belt to 579. The next tick, at 580, ends it on the table's win
        // for that position.
        Run(310 * 150);
        EXPECT_EQ(main().scrollPos, 579);
        EXPECT_TRUE(main().T("moneybelttimer").enabled());
        Run(150);
        const float win = std::string(kind) == "moneybelt" ? 1.50f : 2.50f;
        EXPECT_EQ(g().winAmount, win);
        EXPECT_EQ(host.sounds, (std::vector<std::string>{"select.wav", "collect.wav"}));
        EXPECT_TRUE(main().payout.PayingWin());
        // The belt is over: its button cannot stop it again and pay it twice.
        EXPECT_FALSE(main().stopper->enabled());
        RunUntil([&] { return !main().payout.PayingWin(); });
        EXPECT_NEAR(g().bank, win == 1.50f ? 1.40f : 2.40f, 1e-4);
        // The stopper is disabled, so this press must not start a second payout.
        Click(*main().stopper);
        EXPECT_FALSE(main().payout.PayingWin());
    }
}

}  // namespace
}  // namespace bj::testing
