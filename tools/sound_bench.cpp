// sound_bench: how quick SoundPlayer is.
//
//   sound_bench [SOUNDS_DIR]      (default: ../sounds beside this program)
//
// Measures the start-up cost of the player (which opens the device and decodes
// every WAV on its own thread), the time Play() spends on the calling thread
// when the sound has to be read from disk first (cold) and when it is already
// in memory (warm), the cost of decoding each file on its own, and the delay
// from Play() to the first audible samples leaving the mixer: during play, and
// for the first sound once the device has gone to sleep (as after an idle
// minute). Without a sound card, run it as SDL_AUDIODRIVER=dummy or
// SDL_AUDIODRIVER=disk: both pace the mixer in real time.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound_player.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Summary {
    double min, median, p95, max;
};

Summary Summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    return {v.front(), at(0.5), at(0.95), v.back()};
}

void Print(const char* what, const std::vector<double>& micros) {
    const Summary s = Summarise(micros);
    std::printf("%-44s n=%-4zu min %9.1f  median %9.1f  p95 %9.1f  max %9.1f us\n", what,
                micros.size(), s.min, s.median, s.p95, s.max);
}

// Audio-thread side of the latency measurement.
std::atomic<bool> g_armed{false};
std::atomic<std::int64_t> g_heard_at{0};  // steady_clock ticks; 0 = not yet
std::atomic<std::int64_t> g_callbacks{0};

void PostMix(void*, Uint8* stream, int len) {
    g_callbacks.fetch_add(1, std::memory_order_relaxed);
    if (!g_armed.load(std::memory_order_acquire)) return;
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    const int count = len / 2;
    for (int i = 0; i < count; ++i) {
        if (samples[i] > 8 || samples[i] < -8) {
            g_heard_at.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
            g_armed.store(false, std::memory_order_release);
            return;
        }
    }
}

// Plays `file` and waits up to a second for its first audible samples to be
// mixed; the delay in microseconds, or a negative value if it was never heard.
double PlayUntilHeard(bj::SoundPlayer& player, const std::string& file) {
    g_heard_at.store(0);
    g_armed.store(true, std::memory_order_release);
    const auto t0 = Clock::now();
    player.Play(file);
    while (g_heard_at.load(std::memory_order_acquire) == 0 &&
           Clock::now() - t0 < std::chrono::seconds(1)) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    g_armed.store(false);
    const std::int64_t heard = g_heard_at.load();
    if (heard == 0) return -1;
    const auto t_heard = Clock::time_point(Clock::duration(heard));
    return std::chrono::duration<double, std::micro>(t_heard - t0).count();
}

std::vector<std::string> WavFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path folder;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char* base = SDL_GetBasePath();
        folder = fs::path(base ? base : "./") / ".." / "sounds";
        SDL_free(base);
    }
    if (!fs::is_directory(folder)) {
        std::fprintf(stderr, "sound_bench: no sounds folder at %s\n", folder.string().c_str());
        return 1;
    }
    const std::vector<std::string> files = WavFiles(folder);
    if (files.empty()) {
        std::fprintf(stderr, "sound_bench: no .wav files in %s\n", folder.string().c_str());
        return 1;
    }

    // Start-up: the player opens the device and decodes every file. An empty
    // folder first, to tell opening the device from decoding the files.
    const fs::path empty = fs::temp_directory_path() / "bj_sound_bench_empty";
    fs::create_directories(empty);
    auto start = Clock::now();
    {
        bj::SoundPlayer device_only(empty.string());
        device_only.hasDevice();
    }
    const double open_us = MicrosSince(start);
    fs::remove_all(empty);
    start = Clock::now();
    bj::SoundPlayer player(folder.string());
    const double return_us = MicrosSince(start);
    const bool device = player.hasDevice();
    const double construct_us = MicrosSince(start);
    if (!device) {
        std::printf("no audio device (driver %s): every Play is silent\n",
                    SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none");
        return 0;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    std::printf("driver %s, %d Hz, %d channels, %zu files in %s\n", SDL_GetCurrentAudioDriver(),
                freq, channels, files.size(), folder.string().c_str());
    std::printf("%-44s %.1f us\n", "SoundPlayer construction, empty folder", open_us);
    std::printf("%-44s %.1f us\n", "SoundPlayer construction returns", return_us);
    std::printf("%-44s %.1f us\n", "SoundPlayer ready (decoded all)", construct_us);

    // Decoding each file on its own (what a lazy first play would pay).
    std::vector<double> load;
    for (int round = 0; round < 5; ++round) {
        for (const auto& f : files) {
            start = Clock::now();
            Mix_Chunk* chunk = Mix_LoadWAV((folder / f).string().c_str());
            load.push_back(MicrosSince(start));
            Mix_FreeChunk(chunk);
        }
    }
    Print("Mix_LoadWAV, one file", load);

    // Play on the calling thread: cold (the file appears only after the player
    // was made, so the first Play reads it) and warm (already in memory).
    const fs::path late = fs::temp_directory_path() / "bj_sound_bench";
    fs::remove_all(late);
    fs::create_directories(late);
    std::vector<double> cold, warm, missing;
    {
        bj::SoundPlayer lazy(late.string());
        lazy.hasDevice();  // started: later files are read by Play itself
        for (const auto& f : files) fs::copy_file(folder / f, late / f);
        for (const auto& f : files) {
            start = Clock::now();
            lazy.Play(f);
            cold.push_back(MicrosSince(start));
        }
    }
    fs::remove_all(late);
    for (int round = 0; round < 20; ++round) {
        for (const auto& f : files) {
            start = Clock::now();
            player.Play(f);
            warm.push_back(MicrosSince(start));
        }
    }
    for (int i = 0; i < 200; ++i) {
        start = Clock::now();
        player.Play("no-such-sound.wav");
        missing.push_back(MicrosSince(start));
    }
    Print("Play, cold (reads the file)", cold);
    Print("Play, warm (in memory)", warm);
    Print("Play, missing file", missing);

    // Delay from Play to the first non-silent samples leaving the mixer.
    Mix_SetPostMix(PostMix, nullptr);
    Mix_HaltChannel(-1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::int64_t before = g_callbacks.load();
    start = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double callback_ms =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
        static_cast<double>(std::max<std::int64_t>(1, g_callbacks.load() - before));
    std::printf("%-44s %.2f ms per mixer callback\n", "mixer pace", callback_ms);

    std::vector<double> delay;
    int lost = 0;
    for (int trial = 0; trial < 60; ++trial) {
        Mix_HaltChannel(-1);
        // Sleep a varying part of a buffer so calls land all over the period.
        std::this_thread::sleep_for(std::chrono::microseconds(40000 + 997 * (trial % 13)));
        const double us =
            PlayUntilHeard(player, files[static_cast<std::size_t>(trial) % files.size()]);
        if (us < 0)
            ++lost;
        else
            delay.push_back(us);
    }
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    if (!delay.empty()) Print("Play -> first audible samples mixed", delay);
    if (lost) std::printf("%d trials never heard within 1 s\n", lost);

    // The first sound once the device sleeps: it is opened again on the
    // player's thread, and the sound starts when it is.
    std::vector<double> wake;
    lost = 0;
    for (int trial = 0; trial < 5; ++trial) {
        const auto asleep_by = Clock::now() + std::chrono::seconds(30);
        while (player.awake() && Clock::now() < asleep_by)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (player.awake()) {
            std::printf("the device did not go to sleep\n");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The mixer keeps its post-mix hook across closing and opening.
        Mix_SetPostMix(PostMix, nullptr);
        const double us =
            PlayUntilHeard(player, files[static_cast<std::size_t>(trial) % files.size()]);
        Mix_SetPostMix(nullptr, nullptr);
        if (us < 0)
            ++lost;
        else
            wake.push_back(us);
    }
    if (!wake.empty()) Print("Play after sleep -> first audible samples", wake);
    if (lost) std::printf("%d wake-up trials never heard within 1 s\n", lost);
    return 0;
}
