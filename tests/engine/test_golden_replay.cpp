// Golden replays: recorded sessions (a seed and an input script in virtual time)
// played headless through the whole program. Every display text, every sound,
// every message box and window, and a digest of the shared state are written as
// a timeline and compared with the committed file in tests/golden. A change that
// moves a timeline or a payout anywhere shows up as a diff of that file.
//
// After a change that is meant to move them, rewrite the golden files with
//   cmake --build build --target update-golden
// (or BJ_UPDATE_GOLDEN=1 build/tests/bj_engine_tests --gtest_filter='*Golden*')
// and review the diff before committing it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game_fixture.h"
#include "plain_player.h"
#include "state/money.h"

namespace bj::testing {
namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits: small, portable and stable from one build to the next.
class Fnv {
public:
    void Add(const std::string& s) {
        for (unsigned char c : s) {
            h_ ^= c;
            h_ *= 1099511628211ull;
        }
        h_ ^= 0xffu;
        h_ *= 1099511628211ull;
    }
    std::string Hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
        return buf;
    }

private:
    unsigned long long h_ = 14695981039346656037ull;
};

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Num(float v) {
    return PlainDecimal(v);
}

// The exact bits of a 32-bit value, so that a drift below a penny still shows.
std::string Bits(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    return std::to_string(u);
}

// Every field of the shared state, in one canonical line.
std::string StateText(const General& g) {
    std::ostringstream s;
    s << "bank=" << Num(g.bank) << " credits=" << Num(g.credits) << " win=" << Num(g.winAmount)
      << " in=" << Num(g.moneyIn) << " out=" << Num(g.moneyOut) << " reels=" << g.reelPos1 << ","
      << g.reelPos2 << "," << g.reelPos3 << " nudges=" << g.nudges
      << " award=" << Quote(g.awardKind);
    return s.str();
}

std::string StateHash(const General& g) {
    Fnv f;
    for (float v : {g.bank, g.credits, g.winAmount, g.lastWin, g.moneyIn, g.moneyOut,
                    g.payoutPercent, g.hopperFloat, g.cashBox, g.reserveFund, g.winFund,
                    g.retainedShare, g.spareValue, g.version, g.newScore})
        f.Add(Bits(v));
    for (int v :
         {g.reelPos1, g.reelPos2, g.reelPos3, g.nudges, g.winSpinCount, g.reelSpeed, g.exiting})
        f.Add(std::to_string(v));
    for (const std::string* s : {&g.reelSymbol1, &g.reelSymbol2, &g.reelSymbol3, &g.awardKind,
                                 &g.soundSetting, &g.displayColour})
        f.Add(*s);
    for (int i = 0; i < 10; ++i) {
        f.Add(g.hiScore[i]);
        f.Add(g.hiName[i]);
    }
    return f.Hex();
}

// Hears everything the front end would hear, and the host's sounds and boxes.
class Recorder : public FormObserver {
public:
    explicit Recorder(const Scheduler*& clock) : clock_(clock) {}

    void Line(const std::string& what) {
        std::string line = std::to_string(clock_ ? clock_->now() : 0) + " " + what;
        hash_.Add(line);
        ++events_;
        if (detailed) out << line << "\n";
    }
    // A line written whatever the detail, and kept out of the running hash.
    void Note(const std::string& what) { out << what << "\n"; }
    std::string TakeHash() {
        std::string h = hash_.Hex();
        hash_ = Fnv();
        return h;
    }
    int events() const { return events_; }

    void FormShown(Form& f) override { Line("show " + f.name()); }
    void FormHidden(Form& f) override { Line("hide " + f.name()); }
    void FormUnloaded(Form& f) override {
        Line("unload " + f.name());
        for (auto it = texts_.begin(); it != texts_.end();)
            it = it->first.rfind(f.name() + ".", 0) == 0 ? texts_.erase(it) : std::next(it);
    }
    void ControlChanged(Control& c) override {
        if (c.kind() != ControlKind::Display && c.kind() != ControlKind::TextBox &&
            c.kind() != ControlKind::Label)
            return;
        const std::string key = c.form().name() + "." + c.name();
        auto it = texts_.find(key);
        if (it != texts_.end() && it->second == c.text()) return;
        if (it == texts_.end() && c.text().empty()) return;
        texts_[key] = c.text();
        Line("text " + key + " " + Quote(c.text()));
    }

    std::ostringstream out;
    bool detailed = true;

private:
    const Scheduler*& clock_;
    std::map<std::string, std::string> texts_;
    Fnv hash_;
    int events_ = 0;
};

// The scripted host with a timeline: sounds and boxes are written as they come.
class RecordingHost : public FakeHost {
public:
    void PlaySound(SoundId sound) override {
        FakeHost::PlaySound(sound);
        if (recorder) recorder->Line("sound " + SoundFile(sound));
    }
    MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override {
        MsgResult r = FakeHost::MessageBox(text, title, buttons, icon);
        if (recorder)
            recorder->Line("box " + Quote(title) + " " + Quote(text) + " -> " +
                           (r == MsgResult::Yes  ? "yes"
                            : r == MsgResult::No ? "no"
                                                 : "ok"));
        return r;
    }
    void Quit() override {
        FakeHost::Quit();
        if (recorder) recorder->Line("quit");
    }
    Recorder* recorder = nullptr;
};

// The fields of an evening's game line ("12750 game 12 stops 15,5,5 win 0.00
// bank 0.00 credits 7.00 #e976d47a") by name; empty for any other line.
std::map<std::string, std::string> GameFields(const std::string& line) {
    std::istringstream in(line);
    std::string time, word, n;
    if (!(in >> time >> word >> n) || word != "game") return {};
    std::map<std::string, std::string> f{{"time", time}, {"game", n}};
    for (std::string key; in >> key;) {
        if (key[0] == '#') {
            f["heard"] = key;
        } else if (key == "refilled") {
            f[key] = "yes";
        } else if (key == "never") {
            f["end"] = "never came back to START";
            break;
        } else {
            in >> f[key];
        }
    }
    return f;
}

// What moved between a recorded game line and the replayed one, for a player:
// "game 57: stops 4,12,10 -> 4,12,11, bank 2.00 -> 0.00". Empty when the two
// lines are not the same game's.
std::string GameMoved(const std::string& golden, const std::string& now) {
    auto was = GameFields(golden), is = GameFields(now);
    if (was.empty() || is.empty() || was["game"] != is["game"]) return "";
    std::string what;
    auto add = [&](const std::string& text) { what += (what.empty() ? "" : ", ") + text; };
    for (const char* key : {"end", "stops", "win", "bank", "credits", "refilled"})
        if (was[key] != is[key])
            add(std::string(key) + " " + (was[key].empty() ? "-" : was[key]) + " -> " +
                (is[key].empty() ? "-" : is[key]));
    if (was["time"] != is["time"]) add("ended at " + was["time"] + " ms -> " + is["time"] + " ms");
    if (what.empty())
        what =
            "the same stops, win and meters, but what it showed and sounded or the exact"
            " state it left differs (" +
            was["heard"] + " -> " + is["heard"] + ")";
    return "game " + was["game"] + " is the first game that moved: " + what;
}

fs::path GoldenDir() {
    return fs::path(BJ_GOLDEN_DIR);
}

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(GoldenDir()))
        if (e.path().extension() == ".script") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Golden : public ::testing::TestWithParam<std::string> {
protected:
    RecordingHost host;
    const Scheduler* clock = nullptr;
    Recorder rec{clock};
    std::unique_ptr<Game> game;
    std::string last_press_;

    MainForm& main() { return game->main(); }
    FeatureForm& board() { return game->feature(); }
    General& g() { return game->g(); }
    std::int64_t now() const { return clock->now(); }

    void Run(std::int64_t ms) { game->runtime().scheduler().Advance(ms); }
    void RunTo(std::int64_t t) {
        if (t > now()) Run(t - now());
    }
    void Click(Control& c, bool log = true) {
        const std::string what = c.form().name() + "." + c.name();
        if (!c.enabled() || !c.visible() || !c.onClick || !c.form().loaded()) {
            if (log) rec.Line("click " + what + " (not taking clicks)");
            return;
        }
        if (log) rec.Line("click " + what);
        game->runtime().Dispatch(c.onClick);
    }
    Form* FormNamed(const std::string& name) {
        for (Form* f : game->forms())
            if (f->name() == name) return f;
        return nullptr;
    }
    void State(const std::string& why) {
        rec.Line("state " + StateText(g()) + " #" + StateHash(g()) + " (" + why + ")");
    }

    // The window's timers of every role but the ambient one that run: its
    // sequences, turning reels and waiting offers. Empty when none runs.
    static std::string Running(const Form& f) {
        std::string names;
        for (const auto& t : f.timers())
            if (t->enabled() && t->role() != TimerRole::Ambient)
                names += (names.empty() ? "" : ", ") + t->name();
        return names;
    }

    bool Idle() {
        MainForm& m = main();
        return !board().loaded() && m.enabled() && m.start->enabled() &&
               !m.spin.ReelsOrMetersBusy() && !m.payout.TransferRunning();
    }
    // The plain player, one look every quarter second.
    void PressSomething(int turn) {
        testing::PressSomething(main(), board(), turn, [this](Control* c) {
            if (!c || !c->enabled() || !c->visible() || !c->onClick) return false;
            Click(*c);
            return true;
        });
    }
    // Plays until the machine waits for START again; false after `max_ms`.
    bool PlayToIdle(std::int64_t max_ms) {
        for (int turn = 0; turn < max_ms / 250; ++turn) {
            Run(250);
            if (Idle()) return true;
            PressSomething(turn);
        }
        return false;
    }

    // An evening: `games` games from START to START, one line for each game
    // with what a player sees at its end (the reels' stops, the money it paid
    // out, the bank and the credits) and a short hash of everything heard
    // during it and of the exact state it left, so that a replay that moves
    // names the first game that did.
    void Evening(int games) {
        rec.detailed = false;
        for (int n = 1; n <= games; ++n) {
            const double out_before = g().moneyOut;
            const bool refill = g().credits < 1;
            if (refill) {
                g().credits = 10;
                rec.Line("refill");
            }
            Click(*main().start);
            if (!PlayToIdle(900000)) {
                // Written into the timeline too, so the diff shows where.
                rec.Note(std::to_string(now()) + " game " + std::to_string(n) +
                         " never came back to START");
                ADD_FAILURE() << "game " << n << " never came back to START";
                break;
            }
            State("game " + std::to_string(n));
            std::ostringstream line;
            line << now() << " game " << n << " stops " << g().reelPos1 << "," << g().reelPos2
                 << "," << g().reelPos3 << " win " << Fixed(g().moneyOut - out_before) << " bank "
                 << Fixed(g().bank) << " credits " << Fixed(g().credits)
                 << (refill ? " refilled" : "") << " #" << rec.TakeHash().substr(0, 8);
            rec.Note(line.str());
        }
        rec.detailed = true;
    }

    // Runs one action line of a script.
    void Act(const std::string& verb, std::istringstream& args, const std::string& line) {
        if (verb == "click") {
            std::string form, control;
            args >> form >> control;
            Form* f = FormNamed(form);
            ASSERT_TRUE(f) << line;
            if (!f->loaded() || !f->HasControl(control)) {
                rec.Line("click " + form + "." + control + " (window not open)");
                return;
            }
            Click(f->C(control));
        } else if (verb == "menu") {
            std::string item;
            args >> item;
            rec.Line("menu " + item);
            game->runtime().Dispatch([&] { main().ChooseMenuItem(item); });
        } else if (verb == "type") {
            std::string form, control, text;
            args >> form >> control;
            std::getline(args >> std::ws, text);
            Form* f = FormNamed(form);
            ASSERT_TRUE(f && f->loaded() && f->HasControl(control)) << line;
            rec.Line("type " + form + "." + control + " " + Quote(text));
            f->C(control).SetText(text);
        } else if (verb == "key") {
            std::string form;
            int code = 0;
            args >> form >> code;
            Form* f = FormNamed(form);
            ASSERT_TRUE(f) << line;
            rec.Line("key " + form + " " + std::to_string(code));
            game->runtime().Dispatch([&] { f->KeyDown(code); });
        } else if (verb == "answer") {
            std::string a;
            args >> a;
            host.answers.push_back(a == "yes"  ? MsgResult::Yes
                                   : a == "no" ? MsgResult::No
                                               : MsgResult::Ok);
        } else if (verb == "draws") {
            // Queued draws for the next random numbers, as "6,3,6,9".
            std::string list;
            args >> list;
            std::replace(list.begin(), list.end(), ',', ' ');
            std::istringstream in(list);
            for (int v; in >> v;) host.draws.push_back(v);
            rec.Line("draws " + list);
        } else if (verb == "credits") {
            double amount = 0;
            args >> amount;
            g().credits = static_cast<Money>(amount);
            rec.Line("credits set " + Fixed(amount));
        } else if (verb == "board") {
            // Opens the board as after a win of the given amount. A win comes
            // only from a game that has ended, so a script that opens the board
            // while the board is open or a sequence still owns the reels, the
            // meters or the board (the super hold ends at START) records what
            // no player can see.
            double amount = 0;
            args >> amount;
            if (board().loaded()) FAIL() << line << ": the board is already open";
            if (const std::string running = Running(main()); !running.empty())
                FAIL() << line << ": " << running << " still running (play on until"
                       << " START is back)";
            g().winAmount = static_cast<Money>(amount);
            rec.Line("win set " + Fixed(amount));
            main().entry.Begin();
        } else if (verb == "trail") {
            // Puts a trail's shot on a position and lights its prize button.
            std::string colour;
            int pos = 0;
            args >> colour >> pos;
            ASSERT_TRUE(board().loaded()) << line;
            FeatureForm& b = board();
            Control* button = colour == "red"     ? b.redbutton
                              : colour == "green" ? b.greenbutton
                                                  : b.bluebutton;
            std::int16_t& trail = colour == "red"     ? b.redTrailPos
                                  : colour == "green" ? b.greenTrailPos
                                                      : b.blueTrailPos;
            trail = static_cast<std::int16_t>(pos);
            button->SetEnabled(true);
            rec.Line("trail " + colour + " " + std::to_string(pos));
        } else if (verb == "play") {
            // The plain player until START is back (at most the given seconds).
            int seconds = 0;
            args >> seconds;
            rec.Line("play");
            if (!PlayToIdle(std::int64_t{seconds} * 1000)) rec.Line("still playing");
        } else if (verb == "evening") {
            int games = 0;
            args >> games;
            Evening(games);
        } else if (verb == "state") {
            State("asked");
        } else {
            FAIL() << "unknown action: " << line;
        }
    }

    // Plays a script; returns the timeline.
    std::string Play(const fs::path& script) {
        std::ifstream in(script);
        EXPECT_TRUE(in) << script;
        std::string line;
        bool started = false;
        auto start = [&] {
            if (started) return;
            started = true;
            game = std::make_unique<Game>(host);
            clock = &game->runtime().scheduler();
            host.AttachClock(clock);
            host.recorder = &rec;
            game->runtime().SetObserver(&rec);
            game->Start();
            Run(KestrelForm::kTicks * 50);
            // Sound on, whatever the default is.
            g().soundSetting = "on";
            State("started");
        };
        while (std::getline(in, line)) {
            auto hash = line.find('#');
            std::string body = line.substr(0, hash);
            std::istringstream args(body);
            std::string when;
            if (!(args >> when)) continue;
            if (when == "seed") {
                unsigned seed = 0;
                args >> seed;
                host.rng.seed(seed);
                rec.Note("seed " + std::to_string(seed));
                continue;
            }
            start();
            if (when[0] == '@') {
                RunTo(std::stoll(when.substr(1)));
            } else if (when[0] == '+') {
                Run(std::stoll(when.substr(1)));
            } else {
                ADD_FAILURE() << "a line starts with @time, +delay or seed: " << line;
                continue;
            }
            std::string verb;
            args >> verb;
            Act(verb, args, line);
            if (::testing::Test::HasFatalFailure()) break;
            if (verb != "state" && verb != "evening") State("after " + verb);
            if (host.quits > 0) break;
        }
        start();
        State("end");
        // The data files the session left behind.
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(host.folder())) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& p : files) {
            std::ifstream f(p, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(f)), {});
            Fnv h;
            h.Add(bytes);
            rec.Note("file " + p.filename().string() + " " + std::to_string(bytes.size()) +
                     " bytes #" + h.Hex());
        }
        game->runtime().SetObserver(nullptr);
        host.recorder = nullptr;
        return rec.out.str();
    }
};

TEST_P(Golden, ReplayMatchesTheRecordedTimeline) {
    const std::string name = GetParam();
    const std::string actual = Play(GoldenDir() / (name + ".script"));
    ASSERT_FALSE(HasFatalFailure());
    const fs::path golden = GoldenDir() / (name + ".golden");
    const char* update = std::getenv("BJ_UPDATE_GOLDEN");
    if (update && *update && std::strcmp(update, "0") != 0) {
        std::ofstream(golden, std::ios::binary) << actual;
        std::printf("rewrote %s\n", golden.filename().string().c_str());
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << golden.filename()
                    << "; write it with BJ_UPDATE_GOLDEN=1 (see this test's header)";
    const std::string expected((std::istreambuf_iterator<char>(in)), {});
    if (expected == actual) return;
    // Keep the new timeline beside the test for a diff, and point at the first
    // line that moved.
    const fs::path dir = fs::current_path() / "golden-actual";
    fs::create_directories(dir);
    std::ofstream(dir / (name + ".golden"), std::ios::binary) << actual;
    std::istringstream e(expected), a(actual);
    std::string le, la;
    int n = 0;
    while (true) {
        ++n;
        bool more_e = static_cast<bool>(std::getline(e, le));
        bool more_a = static_cast<bool>(std::getline(a, la));
        if (!more_e && !more_a) break;
        if (!more_e) le = "(end)";
        if (!more_a) la = "(end)";
        if (le != la) break;
    }
    const std::string moved = GameMoved(le, la);
    ADD_FAILURE() << name << ": "
                  << (moved.empty() ? "the replay moved from line " + std::to_string(n) : moved)
                  << "\n  golden: " << le << "\n  now:    " << la
                  << "\nwhole timeline: " << (dir / (name + ".golden"))
                  << "\n(diff it with the golden file; if the change is meant, rewrite them"
                  << " with: cmake --build <build> --target update-golden)";
}

INSTANTIATE_TEST_SUITE_P(Sessions, Golden, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace bj::testing
