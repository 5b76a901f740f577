// Measures the engine in virtual time: how fast an evening of play runs, and
// how many heap allocations the reel animation and the lamp flasher make.
//
//   engine_bench [games]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>

#include "app/engine/game.h"
#include "feature_board/feature_form.h"
#include "main_game/main_form.h"

namespace {

// Counted by the replaced global operator new below; atomic, so an allocation on any thread adds
// to it.
std::atomic<long> g_allocations{0};

// A host with no sound, no boxes and a clock fixed at midnight, whose Random draws 1 to n
// inclusive from a generator seeded with 7, so every run plays the same games.
class BenchHost : public bj::Host {
public:
    // The folder name is fixed, so every run shares it, and it is not removed afterwards.
    BenchHost() : folder_(std::filesystem::temp_directory_path() / "bj-engine-bench") {
        std::filesystem::create_directories(folder_);
    }
    void PlaySound(bj::SoundId) override {}
    bj::MsgResult MessageBox(const std::string&, const std::string&, bj::MsgButtons,
                             bj::MsgIcon) override {
        return bj::MsgResult::Ok;
    }
    void OpenUrl(const std::string&) override {}
    double SecondsSinceMidnight() override { return 0; }
    void Block(int) override {}
    int Random(int n) override { return std::uniform_int_distribution<int>(1, n)(rng_); }
    void Quit() override {}
    bool KeepOnTop(bj::Form&, bool) override { return true; }
    std::optional<std::string> RegistryValue(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    bool StartProgram(const std::string&) override { return false; }
    std::string ProgramFolder() override { return folder_.string(); }

private:
    std::filesystem::path folder_;
    std::mt19937 rng_{7};
};

}  // namespace

// Counts each allocation that goes through operator new; a request for 0 bytes asks malloc for 1,
// so it still returns a distinct non-null pointer.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both deletes must free with free(), because the memory came from malloc.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
    BenchHost host;
    bj::Game game(host);
    game.Start();
    auto& sched = game.runtime().scheduler();
    // Runs the scheduler 2000 ms of virtual time on before anything is measured.
    sched.Advance(2000);
    bj::MainForm& m = game.main();

    // Allocations while three reels spin (blur frames every 40 ms) and the lamp
    // flasher runs, from the first spin tick to the last reel's stop.
    m.g().reelSpeed = 2;
    m.g().credits = 1000;
    m.holdsOffered = "no";
    game.runtime().Dispatch([&] { m.spin.StartGame(); });
    // Read after StartGame is dispatched, so only the allocations made by the ticks are counted.
    const long before = g_allocations.load();
    int ticks = 0;
    // Each step is one 40 ms blur frame; for example, 25 ticks is 1 s of virtual time.
    while (m.spin.AnyReelTurning()) {
        sched.Advance(40);
        ++ticks;
    }
    const long spin_allocations = g_allocations.load() - before;

    // An evening of play: every game to its end, wins through the board's COLLECT.
    const auto start = std::chrono::steady_clock::now();
    int played = 0;
    std::int64_t virtual_ms = 0;
    for (; played < games; ++played) {
        m.g().credits = 1000;
        auto ready = [&] {
            return m.start->enabled() && !m.spin.ReelsOrMetersBusy() && !game.feature().loaded();
        };
        // Caps the wait at 10000 steps of 50 ms, 500 virtual seconds; if the machine is still not
        // ready by then, StartGame is dispatched anyway.
        for (int guard = 0; guard < 10000 && !ready(); ++guard) {
            if (game.feature().loaded() && game.feature().collect->enabled())
                game.runtime().Dispatch([&] { game.feature().cashShotsGame.collect_Click(); });
            if (m.stopper->enabled()) game.runtime().Dispatch([&] { m.stopper_Click(); });
            if (m.g().nudges > 0 && m.T("nudgetimer").enabled())
                game.runtime().Dispatch([&] { m.holds.hold_Click(1); });
            sched.Advance(50);
            // Only these waiting steps add to the virtual time, so 1200 steps make one virtual
            // minute.
            virtual_ms += 50;
        }
        game.runtime().Dispatch([&] { m.spin.StartGame(); });
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("spin of %d ticks: %ld heap allocations\n", ticks, spin_allocations);
    std::printf("%d games, %.1f virtual minutes of play, in %.3f s (%.0fx real time)\n", played,
                static_cast<double>(virtual_ms) / 60000.0, seconds,
                static_cast<double>(virtual_ms) / 1000.0 / seconds);
    return 0;
}
