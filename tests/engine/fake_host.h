#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/host.h"
#include "runtime/scheduler.h"

namespace bj::testing {

struct ShownBox {
    std::string text;
    std::string title;
    MsgButtons buttons;
    MsgIcon icon;
};

// A scripted host: queued random draws and message-box answers, recorded sounds
// and boxes, a clock that follows the scheduler's virtual time.
class FakeHost : public Host {
public:
    // Each host has a folder of its own, safe when test programs run side by side.
    FakeHost() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bj-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder: " + pattern);
        folder_ = pattern;
    }
    ~FakeHost() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void AttachClock(const Scheduler* s) { scheduler_ = s; }

    void PlaySound(SoundId sound) override { sounds.push_back(SoundFile(sound)); }
    MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override {
        boxes.push_back({text, title, buttons, icon});
        if (answers.empty()) return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
        MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    double SecondsSinceMidnight() override {
        double ms = scheduler_ ? static_cast<double>(scheduler_->now()) : 0.0;
        double t = clock_base + ms / 1000.0;
        while (t >= 86400.0) t -= 86400.0;
        return t;
    }
    void Block(int ms) override {
        blocks.push_back(ms);
        blocked_ms += ms;
    }
    // Queued draws first; each must lie in 1..n, or the test fails. When the
    // queue is empty the draw comes from rng, unless the test asked for
    // strict_draws: then an empty queue fails the test.
    int Random(int n) override {
        ++draws_made;
        if (n < 1) {
            ADD_FAILURE() << "draw " << draws_made << ": Random(" << n << ") has no numbers";
            return 1;
        }
        if (!draws.empty()) {
            int v = draws.front();
            draws.pop_front();
            if (v < 1 || v > n) {
                ADD_FAILURE() << "draw " << draws_made << ": queued " << v << " is outside 1.."
                              << n;
                return std::clamp(v, 1, n);
            }
            return v;
        }
        if (strict_draws) {
            ADD_FAILURE() << "draw " << draws_made << " (1.." << n
                          << ") came after the queued draws ran out";
            return 1;
        }
        std::uniform_int_distribution<int> d(1, n);
        return d(rng);
    }
    void Quit() override { ++quits; }
    bool KeepOnTop(Form& form, bool on) override {
        on_top.push_back({&form, on});
        return keep_on_top_works;
    }
    std::optional<std::string> RegistryValue(const std::string& key,
                                             const std::string& value) override {
        auto it = registry.find(key + "|" + value);
        if (it == registry.end()) return std::nullopt;
        return it->second;
    }
    bool StartProgram(const std::string& path) override {
        started.push_back(path);
        return programs_start;
    }
    std::string ProgramFolder() override { return folder_.string(); }

    const std::filesystem::path& folder() const { return folder_; }
    int CountSound(const std::string& f) const {
        int n = 0;
        for (const auto& s : sounds) n += s == f;
        return n;
    }

    std::deque<int> draws;
    std::deque<MsgResult> answers;
    std::vector<std::string> sounds;
    std::vector<ShownBox> boxes;
    std::vector<std::string> urls;
    std::vector<std::pair<Form*, bool>> on_top;
    bool keep_on_top_works = true;
    // Registry values by "key|value name".
    std::map<std::string, std::string> registry;
    std::vector<std::string> started;
    bool programs_start = true;
    std::vector<int> blocks;
    double clock_base = 36000.25;
    double blocked_ms = 0;
    int draws_made = 0;
    // An empty draw queue fails the test instead of falling back to rng.
    bool strict_draws = false;
    int quits = 0;
    std::mt19937 rng{12345};

private:
    const Scheduler* scheduler_ = nullptr;
    std::filesystem::path folder_;
};

}  // namespace bj::testing
