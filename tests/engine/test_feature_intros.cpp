#include <cmath>

#include "board_games_fixture.h"

namespace bj::testing {
namespace {

using IntroTest = BoardGameTest;

TEST_F(IntroTest, GetReadyIntroTicks) {
    OpenBoard();
    FeatureForm& b = board();
    ASSERT_EQ(b.introTick, 0);
    b.T("start_skillcash").SetEnabled(true);
    std::vector<std::string> texts;
    for (int tick = 0; tick <= 21; ++tick) {
        Run(150);
        texts.push_back(Text());
    }
    EXPECT_EQ(texts[0], " ");  // a fresh counter: one silent tick
    for (int tick = 1; tick <= 9; ++tick) EXPECT_EQ(texts[tick], "       * SKILL CASH *") << tick;
    const char* frames[4] = {"    >    GET READY    <", "     >   GET READY   <",
                             "      >  GET READY  <", "       > GET READY <"};
    for (int tick = 10; tick <= 21; ++tick) EXPECT_EQ(texts[tick], frames[(tick - 10) % 4]) << tick;
    EXPECT_FALSE(b.T("skillcash").enabled());
    Run(150);  // tick 22: the action
    EXPECT_TRUE(b.T("skillcash").enabled());
    EXPECT_FALSE(b.T("start_skillcash").enabled());
    EXPECT_EQ(b.introTick, 0);
}

TEST_F(IntroTest, HandOversToTheMachineWindow) {
    struct Case {
        const char* intro;
        const char* kind_before;
        const char* title;
        const char* kind_after;
        float win_after;  // NaN: unchanged
    };
    const float same = std::nanf("");
    const Case cases[] = {
        {"start_barspinner", "", "      * BAR SPINNER *", "barspinner", same},
        {"start_cashshot", "", "       * CASH SHOT *", "cashshot", same},
        {"start_moneybelt", "moneybelt", "      * MONEY BELT *", "moneybelt", same},
        {"start_moneybelt", "supermoneybelt", "   * SUPER MONEY BELT *", "supermoneybelt", same},
        {"start_moneybelt", "cash", "before", "cash", same},
        {"start_pickawin", "", "     * CHOOSE A WIN *", "pickawin", 0},
        {"start_reelskill", "x", "      * REEL SKILL *", "x", 0},
        {"start_superhold", "", "      * SUPER HOLD *", "superhold", 0},
        {"start_turbowin", "", "       * TURBO WIN *", "turbowin", 3},
        {"start_winspins", "", "     TAKEN 2 WIN SPINS", "winspins", 0},
        {"start_winstreak", "", "     TAKEN WIN STREAK", "winstreak", 0},
    };
    for (const Case& c : cases) {
        OpenBoard();
        FeatureForm& b = board();
        MainForm& m = main();
        Timer* main_timer = &m.T(c.intro);  // the intro of the same name
        main_timer->SetEnabled(false);
        m.stopper->SetEnabled(false);
        g().awardKind = c.kind_before;
        g().winAmount = 7.00f;
        g().winSpinCount = 2;
        b.displayline->SetText("before");
        b.introTick = 1;  // as after a colour-flash intro: the title comes at once
        b.T(c.intro).SetEnabled(true);
        Run(150);
        EXPECT_EQ(Text(), c.title) << c.intro;
        host.draws = {3};
        Run(20 * 150);
        EXPECT_TRUE(b.loaded()) << c.intro;
        EXPECT_FALSE(main_timer->enabled()) << c.intro;
        Run(150);  // tick 22: the hand-over
        EXPECT_FALSE(b.loaded()) << c.intro;
        EXPECT_TRUE(m.enabled()) << c.intro;
        EXPECT_TRUE(main_timer->enabled()) << c.intro;
        EXPECT_EQ(g().awardKind, c.kind_after) << c.intro;
        EXPECT_FLOAT_EQ(g().winAmount, std::isnan(c.win_after) ? 7.00f : c.win_after) << c.intro;
        EXPECT_EQ(m.stopper->enabled(), std::string(c.intro) == "start_pickawin") << c.intro;
        EXPECT_EQ(host.draws.empty(), std::string(c.intro) == "start_turbowin") << c.intro;
        EXPECT_EQ(b.introTick, 0);
        main_timer->SetEnabled(false);
    }
}

TEST_F(IntroTest, TurboWinIsOneToFourPounds) {
    for (int draw = 1; draw <= 4; ++draw) {
        OpenBoard();
        host.draws = {draw};
        board().introTick = 1;
        board().T("start_turbowin").SetEnabled(true);
        Run(22 * 150);
        ASSERT_FALSE(board().loaded());
        EXPECT_FLOAT_EQ(g().winAmount, static_cast<float>(draw));
        main().T("start_turbowin").SetEnabled(false);
    }
}

TEST_F(IntroTest, LeftoverCounters) {
    struct Case {
        const char* intro;
        int tick_before;
        int ticks;  // until the action
    };
    const Case cases[] = {
        {"start_fastcash", 5, 18},    // left by a fast-cash flash: starts at tick 5
        {"start_fastcash", 0, 23},    //
        {"start_fastcash", 200, 23},  // beyond the last tick: as from 0
        {"start_fastcash", -4, 23},   //
        {"start_step", 1, 23},        // colour flash after a colour flash
        {"start_step", 0, 24},        //
        {"start_step", 40, 24},       //
        {"start_hilocash", 0, 71},    //
        {"start_hilocash", 300, 71},  //
    };
    for (const Case& c : cases) {
        OpenBoard();
        FeatureForm& b = board();
        b.introTick = static_cast<std::int16_t>(c.tick_before);
        b.T(c.intro).SetEnabled(true);
        const int ticks = RunUntil(150, [&] { return !b.T(c.intro).enabled(); });
        EXPECT_EQ(ticks, c.ticks) << c.intro << " from " << c.tick_before;
        Do([&] { b.Unload(); });
    }

    // A GET READY intro that starts at tick 5 shows no title.
    OpenBoard();
    board().introTick = 5;
    board().T("start_cashshots").SetEnabled(true);
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        Run(150);
        if (texts.empty() || texts.back() != Text()) texts.push_back(Text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{" ", "    >    GET READY    <"}));
}

TEST_F(IntroTest, HiLoCashIntroScrollsItsMessage) {
    OpenBoard();
    FeatureForm& b = board();
    b.T("start_hilocash").SetEnabled(true);
    Run(150);  // tick 0
    Run(150);
    EXPECT_EQ(Text(), "      * HI/LO CASH *");
    host.sounds.clear();
    Run(2 * 150);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"repeat.wav"});
    Run(7 * 150);  // tick 10
    EXPECT_EQ(Text(), "    >    GET READY    <");
    Run(12 * 150);  // tick 22
    const std::string message =
        std::string(27, ' ') + "BEAT THE NUMBERS TO ADVANCE UP THE TRAIL" + std::string(27, ' ');
    EXPECT_EQ(message.size(), 94u);
    EXPECT_EQ(Text(), message);
    EXPECT_TRUE(b.displayline->scroll());
    Run(47 * 150);  // ticks 23 to 69
    EXPECT_EQ(Text(), message);
    EXPECT_TRUE(b.displayline->scroll());
    EXPECT_FALSE(b.T("hilocash").enabled());
    Run(150);  // tick 70
    EXPECT_FALSE(b.displayline->scroll());
    EXPECT_TRUE(b.T("hilocash").enabled());
    EXPECT_EQ(g().awardKind, "hilocash");
    EXPECT_EQ(b.introTick, 0);
}

}  // namespace
}  // namespace bj::testing
