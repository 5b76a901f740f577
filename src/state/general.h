#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "state/money.h"

namespace bj {

// The state the whole program shares: one instance for the run, read and
// written by every window. Numbers start at 0 and texts empty.
struct General {
    // Meters (not saved).
    Money bank = 0;
    Money credits = 0;
    Money winAmount = 0;

    // Accounting (saved in game.dat).
    Money lastWin = 0;
    Money moneyIn = 0;
    Money moneyOut = 0;
    float payoutPercent = 0;
    Money hopperFloat = 0;
    Money cashBox = 0;
    Money reserveFund = 0;
    Money winFund = 0;
    Money retainedShare = 0;
    float spareValue = 0;

    // Reels: the stop on each win line (1..16) and the symbol name there.
    std::int16_t reelPos1 = 0, reelPos2 = 0, reelPos3 = 0;
    std::string reelSymbol1, reelSymbol2, reelSymbol3;

    std::int16_t nudges = 0;
    std::string awardKind;
    std::int16_t winSpinCount = 0;
    float version = 0;

    // Settings (saved).
    std::int16_t reelSpeed = 0;
    std::string soundSetting;
    std::string displayColour;

    // High scores (hscore.dat): amounts as text, best first; names padded to 15.
    std::array<std::string, 10> hiScore;
    std::array<std::string, 10> hiName;
    Money newScore = 0;
    std::int16_t exiting = 0;

    std::int16_t& reelPos(int reel) {
        return reel == 1 ? reelPos1 : reel == 2 ? reelPos2 : reelPos3;
    }
    std::string& reelSymbol(int reel) {
        return reel == 1 ? reelSymbol1 : reel == 2 ? reelSymbol2 : reelSymbol3;
    }
};

}  // namespace bj
