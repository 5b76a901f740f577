#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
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
    FakeHost() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bj-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                   std::to_string(counter_++));
        std::filesystem::create_directories(folder_);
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
    int Random(int n) override {
        ++draws_made;
        if (!draws.empty()) {
            int v = draws.front();
            draws.pop_front();
            return v;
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
    int quits = 0;
    std::mt19937 rng{12345};

private:
    const Scheduler* scheduler_ = nullptr;
    std::filesystem::path folder_;
    static inline int counter_ = 0;
};

}  // namespace bj::testing
