// sound_levels: measures every sound of the catalogue in a folder of WAV files
// by ITU-R BS.1770 loudness: length, integrated loudness, its loudest 400 ms,
// the integrated loudness on small speakers, peak, the share of its energy
// below 150 Hz, and the gap before the next sound of its sequence. Then the
// span of each loudness category, and the jackpot's first second against the
// loudest moment of any win.
//
//   sound_levels FOLDER

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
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

struct Span {
    double quietest = std::numeric_limits<double>::infinity();
    double loudest = -std::numeric_limits<double>::infinity();
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_levels FOLDER\n");
        return 2;
    }
    std::printf(
        "| sound | category | length s | interval s | integrated LUFS | loudest 400 ms LUFS | "
        "small speaker LUFS | peak dBFS | below 150 Hz |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    int missing = 0;
    std::map<bj::SoundCategory, Span> spans;
    double jackpot_first_second = -std::numeric_limits<double>::infinity();
    double loudest_win = -std::numeric_limits<double>::infinity();
    for (const bj::SoundInfo& info : bj::kSoundCatalogue) {
        const std::string file = bj::SoundFile(info.id);
        const auto samples = bj::sound::ReadWav(std::string(argv[1]) + "/" + file);
        if (!samples) {
            std::printf("| %s | missing |\n", file.c_str());
            ++missing;
            continue;
        }
        const bj::sound::Levels l = bj::sound::Measure(*samples);
        char interval[16] = "-";
        if (info.interval_ms > 0)
            std::snprintf(interval, sizeof interval, "%.2f", info.interval_ms / 1000.0);
        std::printf("| %s | %s | %.3f | %s | %.1f | %.1f | %.1f | %.1f | %.0f %% |\n", file.c_str(),
                    CategoryName(info.category), l.seconds, interval, l.integrated, l.loudest,
                    l.small_speaker, 20.0 * std::log10(l.peak), 100.0 * l.lows);
        Span& span = spans[info.category];
        span.quietest = std::min(span.quietest, l.integrated);
        span.loudest = std::max(span.loudest, l.integrated);
        if (info.category == bj::SoundCategory::kJackpot)
            jackpot_first_second = std::max(jackpot_first_second, l.first_second);
        if (info.category == bj::SoundCategory::kWin)
            loudest_win = std::max(loudest_win, l.loudest);
    }
    std::printf("\n| category | quietest LUFS | loudest LUFS | span LU |\n|---|---|---|---|\n");
    using C = bj::SoundCategory;
    for (C c : {C::kJackpot, C::kWin, C::kPrompt, C::kLose, C::kTick}) {
        if (!spans.count(c)) continue;
        const Span& s = spans[c];
        std::printf("| %s | %.1f | %.1f | %.1f |\n", CategoryName(c), s.quietest, s.loudest,
                    s.loudest - s.quietest);
    }
    std::printf("\njackpot, first second: %.1f LUFS; loudest 400 ms of any win: %.1f LUFS\n",
                jackpot_first_second, loudest_win);
    return missing ? 1 : 0;
}
