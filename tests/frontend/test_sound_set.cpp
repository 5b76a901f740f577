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

// Small speakers give next to nothing below 250 Hz; a sound made mostly of
// lows (a reel stop that is only a thump) all but vanishes on them.
TEST(SoundSet, CarriesOnSmallSpeakers) {
    for (const Measured& m : SoundSet()) {
        EXPECT_GT(m.levels.small_speaker, m.levels.integrated - 6.0) << bj::SoundFile(m.info.id);
    }
}

}  // namespace
