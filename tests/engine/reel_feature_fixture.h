#pragma once
#include <string>
#include <vector>

#include "game_fixture.h"

namespace bj::testing {

// A started program with sound on and fast reels, ready for a reel feature to
// be handed over as the board does it.
class ReelFeatureTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        g().soundSetting = "on";
        g().reelSpeed = 1;
        host.sounds.clear();
    }
    // The board's hand-over: the award, its win, the entry's step counter left
    // at 1, and the main window's intro timer switched on.
    void HandOver(ReelIntro intro, const std::string& kind, float win) {
        g().awardKind = kind;
        g().winAmount = win;
        main().introStep = 1;
        main().intros.Begin(intro);
    }
    // Ends every feature played on the reels where it stands, unpaid (tidying
    // up between cases).
    void EndReelFeatures() {
        main().cashShot.Stop();
        main().moneyBelt.End();
        main().reelSkill.End();
        main().turboWin.End();
        main().featureSpins.Stop();
    }
    // Runs tick by tick (of `ms`) until `done` holds; false after `limit` ticks.
    template <typename Done>
    bool RunUntil(Done done, int ms = 50, int limit = 10000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Run(ms);
        }
        return done();
    }
    // Plays a cash shot for `ticks` of its cycle, stops it and runs its pay-out
    // to the end: the next cash shot goes on from there.
    void PlayCashShot(int ticks) {
        HandOver(ReelIntro::CashShot, "cashshot", 0);
        Run(8 * 200 + ticks * 100);
        Click(*main().stopper);
        RunUntil([&] { return !main().payout.PayingWin(); });
    }
    // Sounds played since the last clear, in order.
    std::vector<std::string> Sounds() { return host.sounds; }
};

}  // namespace bj::testing
