// sound_levels: measures every sound of the catalogue in a folder of WAV files:
// length, loudness (K-weighted, loudest 400 ms), the same on small speakers,
// peak, and the shortest interval at which the game plays the next sound.
//
//   sound_levels FOLDER

#include <cmath>
#include <cstdio>
#include <string>

#include "loudness.h"
#include "runtime/sound_catalogue.h"
#include "wav_io.h"

namespace {

const char* CategoryName(bj::SoundCategory c) {
    switch (c) {
        case bj::SoundCategory::kTick:
            return "tick";
        case bj::SoundCategory::kPrompt:
            return "prompt";
        case bj::SoundCategory::kLose:
            return "lose";
        case bj::SoundCategory::kWin:
            return "win";
        case bj::SoundCategory::kJackpot:
            return "jackpot";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_levels FOLDER\n");
        return 2;
    }
    std::printf(
        "| sound | category | length s | interval s | loudness LU | small speaker LU | peak dBFS "
        "|\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    int missing = 0;
    for (const bj::SoundInfo& info : bj::kSoundCatalogue) {
        const std::string file = bj::SoundFile(info.id);
        const auto samples = bj::sound::ReadWav(std::string(argv[1]) + "/" + file);
        if (!samples) {
            std::printf("| %s | missing |\n", file.c_str());
            ++missing;
            continue;
        }
        const double length = static_cast<double>(samples->size()) / bj::sound::kRate;
        char interval[16] = "-";
        if (info.interval_ms > 0)
            std::snprintf(interval, sizeof interval, "%.2f", info.interval_ms / 1000.0);
        std::printf("| %s | %s | %.2f | %s | %.1f | %.1f | %.1f |\n", file.c_str(),
                    CategoryName(info.category), length, interval, bj::sound::Loudness(*samples),
                    bj::sound::SmallSpeakerLoudness(*samples),
                    20.0 * std::log10(bj::sound::Peak(*samples)));
    }
    return missing ? 1 : 0;
}
