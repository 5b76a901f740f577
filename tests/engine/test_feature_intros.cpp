/*
 * Tests the feature board's intros, timed sequences stepped every 150 ms by the shared introTick
 * counter. Each shows a title, then a GET READY animation, then acts: it enables a button or hands
 * over to the machine window's intro of the same name. The counter is left behind by one intro and
 * read by the next, so its start value changes which frames are shown and how many ticks pass
 * before the action. The hand-over cases also check what it does to awardKind, winAmount, the
 * stopper and the draw queue.
 */
#include <cmath>

#include "board_games_fixture.h"

namespace bj::testing {
namespace {

using IntroTest = BoardGameTest;

// Timeline from a counter of 0: tick 0 is blank, ticks 1 to 9 show the title, ticks 10 to 21 cycle
// the GET READY frames, and tick 22 enables the button and resets the counter.
TEST_F(IntroTest, GetReadyIntroTicks) {
    OpenBoard();
    FeatureForm& b = board();
    ASSERT_EQ(b.introTick, 0);
    b.intros.Begin(BoardIntro::SkillCash);
    std::vector<std::string> texts;
    for (int tick = 0; tick <= 21; ++tick) {
        Run(150);
        texts.push_back(Text());
    }
    EXPECT_EQ(texts[0], " ");  // a fresh counter: one silent tick
    for (int tick = 1; tick <= 9; ++tick) EXPECT_EQ(texts[tick], "       * SKILL CASH *") << tick;
    const char* frames[4] = {"    >    GET READY    <", "     >   GET READY   <",
                             "      >  GET READY  <", "       > GET READY <"};
    // The frames repeat every four ticks: tick 13 shows the fourth frame and tick 14 the first
    // again.
    for (int tick = 10; tick <= 21; ++tick) EXPECT_EQ(texts[tick], frames[(tick - 10) % 4]) << tick;
    EXPECT_FALSE(b.T("skillcash").enabled());
    Run(150);  // tick 22: the action
    EXPECT_TRUE(b.T("skillcash").enabled());
    EXPECT_FALSE(b.intros.Running(BoardIntro::SkillCash));
    EXPECT_EQ(b.introTick, 0);
}

TEST_F(IntroTest, HandOversToTheMachineWindow) {
    struct Case {
        BoardIntro intro;
        ReelIntro same;  // the machine window's intro of the same name
        const char* kind_before;
        const char* title;
        const char* kind_after;
        float win_after;  // NaN: unchanged
    };
    const float same = std::nanf("");
    const Case cases[] = {
        {BoardIntro::BarSpinner, ReelIntro::BarSpinner, "", "      * BAR SPINNER *", "barspinner",
         same},
        {BoardIntro::CashShot, ReelIntro::CashShot, "", "       * CASH SHOT *", "cashshot", same},
        {BoardIntro::MoneyBelt, ReelIntro::MoneyBelt, "moneybelt", "      * MONEY BELT *",
         "moneybelt", same},
        {BoardIntro::MoneyBelt, ReelIntro::MoneyBelt, "supermoneybelt", "   * SUPER MONEY BELT *",
         "supermoneybelt", same},
        {BoardIntro::MoneyBelt, ReelIntro::MoneyBelt, "cash", "before", "cash", same},
        {BoardIntro::PickAWin, ReelIntro::PickAWin, "", "     * CHOOSE A WIN *", "pickawin", 0},
        {BoardIntro::ReelSkill, ReelIntro::ReelSkill, "x", "      * REEL SKILL *", "x", 0},
        {BoardIntro::SuperHold, ReelIntro::SuperHold, "", "      * SUPER HOLD *", "superhold", 0},
        {BoardIntro::TurboWin, ReelIntro::TurboWin, "", "       * TURBO WIN *", "turbowin", 3},
        {BoardIntro::WinSpins, ReelIntro::WinSpins, "", "     TAKEN 2 WIN SPINS", "winspins", 0},
        {BoardIntro::WinStreak, ReelIntro::WinStreak, "", "     TAKEN WIN STREAK", "winstreak", 0},
    };
    for (const Case& c : cases) {
        OpenBoard();
        FeatureForm& b = board();
        MainForm& m = main();
        const std::string label = std::string(c.title) + " / " + c.kind_before;
        ASSERT_FALSE(m.intros.Running(c.same)) << label;
        m.stopper->SetEnabled(false);
        g().awardKind = c.kind_before;
        g().winAmount = 7.00f;
        g().winSpinCount = 2;
        b.displayline->SetText("before");
        b.introTick = 1;  // as after a colour-flash intro: the title comes at once
        b.intros.Begin(c.intro);
        Run(150);
        EXPECT_EQ(Text(), c.title) << label;
        host.draws = {3};
        // Twenty more ticks carry the intro through tick 21: the board must still be open and the
        // machine intro not yet begun.
        Run(20 * 150);
        EXPECT_TRUE(b.loaded()) << label;
        EXPECT_FALSE(m.intros.Running(c.same)) << label;
        Run(150);  // tick 22: the hand-over
        EXPECT_FALSE(b.loaded()) << label;
        EXPECT_TRUE(m.enabled()) << label;
        EXPECT_TRUE(m.intros.Running(c.same)) << label;
        EXPECT_EQ(g().awardKind, c.kind_after) << label;
        EXPECT_FLOAT_EQ(g().winAmount, std::isnan(c.win_after) ? 7.00f : c.win_after) << label;
        EXPECT_EQ(m.stopper->enabled(), c.intro == BoardIntro::PickAWin) << label;
        EXPECT_EQ(host.draws.empty(), c.intro == BoardIntro::TurboWin) << label;
        EXPECT_EQ(b.introTick, 0);
        m.intros.Stop(c.same);
    }
}

TEST_F(IntroTest, TurboWinIsOneToFourPounds) {
    for (int draw = 1; draw <= 4; ++draw) {
        OpenBoard();
        host.draws = {draw};
        board().introTick = 1;
        board().intros.Begin(BoardIntro::TurboWin);
        // From a counter of 1, 22 ticks reach the hand-over, and the queued draw becomes the win
        // unchanged.
        Run(22 * 150);
        ASSERT_FALSE(board().loaded());
        EXPECT_FLOAT_EQ(g().winAmount, static_cast<float>(draw));
        main().intros.Stop(ReelIntro::TurboWin);
    }
}

TEST_F(IntroTest, LeftoverCounters) {
    struct Case {
        BoardIntro intro;
        int tick_before;
        int ticks;  // until the action
    };
    // Worked numbers: FastCash from 5 needs 23 - 5 = 18 ticks. Counters past the last tick or
    // below 0 restart as from 0, and Step from 1 saves exactly one tick over Step from 0.
    const Case cases[] = {
        {BoardIntro::FastCash, 5, 18},    // left by a fast-cash flash: starts at tick 5
        {BoardIntro::FastCash, 0, 23},    //
        {BoardIntro::FastCash, 200, 23},  // beyond the last tick: as from 0
        {BoardIntro::FastCash, -4, 23},   //
        {BoardIntro::Step, 1, 23},        // colour flash after a colour flash
        {BoardIntro::Step, 0, 24},        //
        {BoardIntro::Step, 40, 24},       //
        {BoardIntro::HiLoCash, 0, 71},    //
        {BoardIntro::HiLoCash, 300, 71},  //
    };
    for (const Case& c : cases) {
        OpenBoard();
        FeatureForm& b = board();
        b.introTick = static_cast<std::int16_t>(c.tick_before);
        b.intros.Begin(c.intro);
        // Counts the 150 ms ticks until the intro stops running.
        const int ticks = RunUntil(150, [&] { return !b.intros.Running(c.intro); });
        EXPECT_EQ(ticks, c.ticks) << static_cast<int>(c.intro) << " from " << c.tick_before;
        // The board is unloaded so that the next case opens a fresh one.
        Do([&] { b.Unload(); });
    }

    // A GET READY intro that starts at tick 5 shows no title.
    OpenBoard();
    board().introTick = 5;
    board().intros.Begin(BoardIntro::CashShots);
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        Run(150);
        // Only changes of text are recorded, so the list shows the sequence of distinct frames
        // rather than one entry per tick.
        if (texts.empty() || texts.back() != Text()) texts.push_back(Text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{" ", "    >    GET READY    <"}));
}

TEST_F(IntroTest, HiLoCashIntroScrollsItsMessage) {
    OpenBoard();
    FeatureForm& b = board();
    b.intros.Begin(BoardIntro::HiLoCash);
    Run(150);  // tick 0
    Run(150);
    EXPECT_EQ(Text(), "      * HI/LO CASH *");
    // The sound list is cleared so that only the sounds of ticks 2 and 3 are compared.
    host.sounds.clear();
    Run(2 * 150);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"repeat.wav"});
    Run(7 * 150);  // tick 10
    EXPECT_EQ(Text(), "    >    GET READY    <");
    Run(12 * 150);  // tick 22
    const std::string message =
        std::string(27, ' ') + "BEAT THE NUMBERS TO ADVANCE UP THE TRAIL" + std::string(27, ' ');
    // 27 + 40 + 27 = 94: the message is padded on both sides so that it scrolls in from blank and
    // out to blank.
    EXPECT_EQ(message.size(), 94u);
    EXPECT_EQ(Text(), message);
    EXPECT_TRUE(b.displayline->scroll());
    Run(47 * 150);  // ticks 23 to 69
    EXPECT_EQ(Text(), message);
    EXPECT_TRUE(b.displayline->scroll());
    EXPECT_FALSE(b.T("hilocash").enabled());
    // Tick 70 is the last of 71 ticks counted from 0, which matches the HiLoCash count in
    // LeftoverCounters.
    Run(150);  // tick 70
    EXPECT_FALSE(b.displayline->scroll());
    EXPECT_TRUE(b.T("hilocash").enabled());
    EXPECT_EQ(g().awardKind, "hilocash");
    EXPECT_EQ(b.introTick, 0);
}

}  // namespace
}  // namespace bj::testing
