// The generated sound set measured against how the game plays it: every sound
// of the catalogue exists, ends before the next sound of its sequence, sits at
// its category's loudness (ITU-R BS.1770 integrated loudness) without
// clipping, and carries on small speakers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "loudness.h"
#include "runtime/sound_catalogue.h"
#include "wav_io.h"

namespace {

namespace fs = std::filesystem;
using bj::SoundCategory;

struct Measured {
    bj::SoundInfo info;
    std::vector<double> samples;
    bj::sound::Levels levels;
    int clipped;  // samples at full scale
};

const std::vector<Measured>& SoundSet() {
    static const std::vector<Measured> set = [] {
        std::vector<Measured> out;
        for (const bj::SoundInfo& info : bj::kSoundCatalogue) {
            const fs::path path = fs::path(BJ_SOUNDS_DIR) / bj::SoundFile(info.id);
            auto samples = bj::sound::ReadWav(path.string());
            if (!samples) continue;
            const int clipped = static_cast<int>(std::count_if(
                samples->begin(), samples->end(), [](double s) { return std::abs(s) >= 1.0; }));
            const bj::sound::Levels levels = bj::sound::Measure(*samples);
            out.push_back({info, std::move(*samples), levels, clipped});
        }
        return out;
    }();
    return set;
}

const Measured& Sound(bj::SoundId id) {
    for (const Measured& m : SoundSet()) {
        if (m.info.id == id) return m;
    }
    throw std::logic_error("not made: " + bj::SoundFile(id));
}

TEST(SoundSet, EverySoundOfTheCatalogueIsMade) {
    ASSERT_EQ(SoundSet().size(), bj::kSoundCount);
}

TEST(SoundSet, EachSoundEndsBeforeTheNextOfItsSequence) {
    for (const Measured& m : SoundSet()) {
        if (m.info.interval_ms == 0) continue;
        EXPECT_LE(m.levels.seconds * 1000.0, m.info.interval_ms)
            << bj::SoundFile(m.info.id) << " is still playing when the next sound cuts it";
    }
}

TEST(SoundSet, LevelledByCategoryUnderThePeakCeiling) {
    for (const Measured& m : SoundSet()) {
        const std::string file = bj::SoundFile(m.info.id);
        EXPECT_NEAR(m.levels.integrated, bj::TargetLoudness(m.info.category), 1.0) << file;
        EXPECT_LE(m.levels.peak, bj::kSoundPeakCeiling) << file;
        EXPECT_EQ(m.clipped, 0) << file;
    }
}

std::map<SoundCategory, std::pair<double, double>> CategorySpans() {
    std::map<SoundCategory, std::pair<double, double>> range;  // quietest, loudest
    for (const Measured& m : SoundSet()) {
        const double l = m.levels.integrated;
        auto [it, fresh] = range.try_emplace(m.info.category, l, l);
        it->second.first = std::min(it->second.first, l);
        it->second.second = std::max(it->second.second, l);
    }
    return range;
}

TEST(SoundSet, TheJackpotIsLoudestAndAWinBeatsALoss) {
    const auto range = CategorySpans();
    const auto quietest = [&](SoundCategory c) { return range.at(c).first; };
    const auto loudest = [&](SoundCategory c) { return range.at(c).second; };
    EXPECT_GT(quietest(SoundCategory::kJackpot), loudest(SoundCategory::kWin) + 2.0);
    EXPECT_GT(quietest(SoundCategory::kWin), loudest(SoundCategory::kLose) + 2.0);
    EXPECT_GT(quietest(SoundCategory::kWin), loudest(SoundCategory::kPrompt) + 2.0);
    EXPECT_GT(quietest(SoundCategory::kPrompt), loudest(SoundCategory::kTick) + 2.0);
}

// Loudest to quietest, each category's sounds within 4 LU of each other and
// none more than 1 LU into the next category down.
TEST(SoundSet, CategoriesKeepTheirOrderAndStayTogether) {
    const auto range = CategorySpans();
    const struct {
        SoundCategory category;
        const char* name;
    } order[] = {{SoundCategory::kJackpot, "jackpot"},
                 {SoundCategory::kWin, "win"},
                 {SoundCategory::kPrompt, "prompt"},
                 {SoundCategory::kLose, "lose"},
                 {SoundCategory::kTick, "tick"}};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        const auto [quietest, loudest] = range.at(order[i].category);
        EXPECT_LE(loudest - quietest, 4.0) << order[i].name << " spreads too far";
        if (i + 1 < std::size(order)) {
            EXPECT_GE(quietest, range.at(order[i + 1].category).second - 1.0)
                << order[i + 1].name << " reaches into " << order[i].name;
        }
    }
}

// The jackpot is often cut by the next sound within its first second: the big
// moment is heard at once, louder than any win at its loudest.
TEST(SoundSet, TheJackpotIsHeardAtOnce) {
    double loudest_win = -INFINITY;
    for (const Measured& m : SoundSet()) {
        if (m.info.category == SoundCategory::kWin)
            loudest_win = std::max(loudest_win, m.levels.loudest);
    }
    EXPECT_GT(Sound(bj::SoundId::kJackpot).levels.first_second, loudest_win);
}

// Small speakers give next to nothing below 250 Hz; a sound made mostly of
// lows (a reel stop that is only a thump) all but vanishes on them.
TEST(SoundSet, CarriesOnSmallSpeakers) {
    for (const Measured& m : SoundSet()) {
        EXPECT_GT(m.levels.small_speaker, m.levels.integrated - 6.0) << bj::SoundFile(m.info.id);
    }
}

// The reel stop plays three times a spin: a knock whose body sits in the low
// midrange, neither a rumble small speakers lose nor a click.
TEST(SoundSet, TheReelStopIsAKnock) {
    const Measured& stop = Sound(bj::SoundId::kReelStop);
    EXPECT_LE(stop.levels.lows, 0.35) << "share of the energy below 150 Hz";
    EXPECT_GE(bj::sound::EnergyShareBelow(stop.samples, 1000.0), 0.6)
        << "share of the energy below 1 kHz";
}

}  // namespace
