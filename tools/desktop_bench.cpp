// desktop_bench: the program as a desktop feels it, measured side by side with
// a bare Qt Widgets window (800 x 548, one precise timer repainting it, 150 ms
// at rest as the lamp flasher, 40 ms for lateness) in the same run.
//
//   desktop_bench [--rounds N] [--idle S] [--play S] [--game PATH]
//
// Needs an X display (run it under Xvfb). PATH is the game (default: the
// bramblejack beside this program's folder). Each round starts the bare window
// and then the game and measures, for each:
//   - logo mapped: from fork/exec to the first top-level window mapped on the
//     X server (seen from this process, which watches the root window);
//   - RSS after start: VmRSS once the window has settled;
//   - idle wake-ups and CPU: context switches of every thread and CPU time
//     (schedstat) over S seconds of doing nothing after the start-up sound
//     has ended;
// then the lateness of timer wake-ups while playing: the bare window's 40 ms
// precise timer against its nominal times, and the game's engine ticks (the
// game itself, built in this program, pressing START whenever it can, with
// sound) against their due times. Medians over the rounds, with the range, and
// the ratio game / bare. Without a sound card, set SDL_AUDIODRIVER=dummy (the
// default here) so the mixer runs paced in real time.
//
// Child modes, started by the above: --bare-window, --bare-timer S,
// --play S SOUNDS_DIR.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/engine/game.h"
#include "feature_board/feature_form.h"
#include "main_game/main_form.h"
#include "platform/form_window.h"
#include "platform/front_end.h"
#include "platform/image_store.h"
#include "platform/qt_host.h"
#include "state/general.h"

// Last: Xlib defines macros (Status, Bool, None) that clash with Qt's names.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 800;
constexpr int kHeight = 548;

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

void PrintLateness(const std::vector<double>& late_us) {
    std::printf("LATENESS %.1f %.1f %.1f %zu\n", Percentile(late_us, 0.5),
                Percentile(late_us, 0.99), Percentile(late_us, 1.0), late_us.size());
    std::fflush(stdout);
}

// ---- child modes -------------------------------------------------------------

// A plain window that changes colour at each tick, as a lamp flashes.
class Flasher : public QWidget {
public:
    bool lit = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), lit ? Qt::yellow : Qt::darkYellow);
    }
};

// The reference: a plain window and one precise repeating timer that repaints it.
int BareWindow(int argc, char** argv, int interval_ms, double seconds) {
    QApplication app(argc, argv);
    Flasher window;
    window.setFixedSize(kWidth, kHeight);
    window.show();
    std::vector<double> late_us;
    std::int64_t expected = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const std::int64_t now = NowNs();
        const std::int64_t interval = static_cast<std::int64_t>(interval_ms) * 1'000'000;
        expected += interval;
        late_us.push_back(static_cast<double>(now - expected) / 1000.0);
        // Like the engine's timers, Qt's starts a new period after missing one.
        if (now - expected > interval) expected = now;
        window.lit = !window.lit;
        window.update();
    });
    expected = NowNs();
    timer.start(interval_ms);
    if (seconds > 0) {
        QTimer::singleShot(static_cast<int>(seconds * 1000), &app, [&] {
            PrintLateness(late_us);
            QCoreApplication::exit(0);
        });
    }
    return QApplication::exec();
}

// The game, as main() builds it, played by pressing START whenever it can.
int Play(int argc, char** argv, double seconds, const fs::path& sounds) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    // A folder of its own, so the game's data files are not the player's.
    const fs::path folder =
        fs::temp_directory_path() / ("bj-desktop-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::error_code ignored;
    fs::create_directory_symlink(fs::absolute(sounds), folder / "sounds", ignored);

    std::vector<double> late_us;
    {
        bj::ImageStore::RegisterFonts();
        bj::ImageStore images;
        bj::QtHost host(QString::fromStdString(folder.string()));
        bj::Game game(host);
        bj::FrontEnd front_end(game.runtime(), images);
        host.SetWindowLookup(
            [&front_end](bj::Form& form) -> QWidget* { return front_end.WindowOf(form); });
        front_end.Run([&game] { game.Start(); });

        bool playing = false;
        front_end.driver().SetLatenessProbe([&](std::int64_t ns) {
            if (playing) late_us.push_back(static_cast<double>(ns) / 1000.0);
        });
        bj::MainForm& m = game.main();
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [&] {
            if (game.runtime().busy()) return;
            playing = true;
            if (game.feature().loaded() && game.feature().collect->enabled()) {
                front_end.Run([&] { game.feature().cashShotsGame.collect_Click(); });
            } else if (m.stopper->enabled()) {
                front_end.Run([&] { m.stopper_Click(); });
            } else if (m.g().nudges > 0 && m.T("nudgetimer").enabled()) {
                front_end.Run([&] { m.holds.hold_Click(1); });
            } else if (m.start->enabled() && !m.spin.ReelsOrMetersBusy() &&
                       !game.feature().loaded()) {
                front_end.Run([&] {
                    m.g().credits = 1000;
                    m.spin.StartGame();
                });
            }
        });
        // After the logo has gone.
        QTimer::singleShot(2500, &app, [&] { player.start(300); });
        // exit(), not quit(): quit() asks the windows to close, and the game's
        // main window answers that with its exit sequence.
        QTimer::singleShot(static_cast<int>((2.5 + seconds) * 1000), &app,
                           [] { QCoreApplication::exit(0); });
        QApplication::exec();
        front_end.driver().SetLatenessProbe(nullptr);
    }
    fs::remove_all(folder, ignored);
    PrintLateness(late_us);
    return 0;
}

// ---- the measuring side ------------------------------------------------------

struct Threads {
    std::map<std::string, long> switches;  // by thread name
    long total_switches = 0;
    long cpu_ns = 0;
};

Threads ReadThreads(pid_t pid) {
    Threads t;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        std::ifstream status(task.path() / "status");
        long switches = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                switches += std::atol(line.substr(line.find(':') + 1).c_str());
        }
        long cpu = 0;
        std::ifstream(task.path() / "schedstat") >> cpu;
        t.switches[name] += switches;
        t.total_switches += switches;
        t.cpu_ns += cpu;
    }
    return t;
}

double RssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return static_cast<double>(std::atol(line.substr(6).c_str())) / 1024.0;
    }
    return 0;
}

struct Figures {
    double map_ms = -1, rss_mib = 0, wakeups = 0, cpu_percent = 0;
    std::map<std::string, double> wakeups_by_thread;
};

// Starts a program and measures its start, memory and rest.
Figures Measure(const std::vector<std::string>& args, double idle_seconds) {
    Figures f;
    // A loaded X server may turn a connection away for a moment: try again.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 20 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    if (!display) {
        std::fprintf(stderr, "desktop_bench: no X display\n");
        std::exit(1);
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::int64_t start = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    pollfd pfd{ConnectionNumber(display), POLLIN, 0};
    while (f.map_ms < 0 && NowNs() - start < 10'000'000'000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect && f.map_ms < 0)
                f.map_ms = static_cast<double>(NowNs() - start) / 1e6;
        }
        if (f.map_ms < 0) poll(&pfd, 1, 100);
    }
    XCloseDisplay(display);

    // The logo, the start-up sound and the audio device's sleep all over.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    f.rss_mib = RssMiB(pid);
    const Threads before = ReadThreads(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(idle_seconds));
    const Threads after = ReadThreads(pid);
    f.wakeups = static_cast<double>(after.total_switches - before.total_switches) / idle_seconds;
    f.cpu_percent = static_cast<double>(after.cpu_ns - before.cpu_ns) / (idle_seconds * 1e7);
    for (const auto& [name, count] : after.switches) {
        const auto it = before.switches.find(name);
        const long was = it == before.switches.end() ? 0 : it->second;
        f.wakeups_by_thread[name] = static_cast<double>(count - was) / idle_seconds;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return f;
}

double Lateness(const std::vector<std::string>& args) {
    std::string command;
    for (const auto& a : args) command += "'" + a + "' ";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return -1;
    double p50 = 0, p99 = -1, max = 0;
    std::size_t n = 0;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        if (std::strncmp(line, "LATENESS ", 9) == 0)
            std::sscanf(line + 9, "%lf %lf %lf %zu", &p50, &p99, &max, &n);
    }
    pclose(out);
    std::printf("  %-6s ticks %zu, lateness p50 %.0f us, p99 %.0f us, max %.0f us\n",
                args.size() > 2 && args[1] == "--play" ? "game" : "bare", n, p50, p99, max);
    return p99;
}

struct Row {
    std::vector<double> bare, game;
};

double Median(std::vector<double> v) {
    return Percentile(std::move(v), 0.5);
}

std::string Range(const std::vector<double>& v, const char* format) {
    char a[32], b[32];
    std::snprintf(a, sizeof a, format, *std::min_element(v.begin(), v.end()));
    std::snprintf(b, sizeof b, format, *std::max_element(v.begin(), v.end()));
    return std::string(a) + "-" + b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--bare-window") == 0)
        return BareWindow(argc, argv, 150, 0);
    if (argc >= 3 && std::strcmp(argv[1], "--bare-timer") == 0)
        return BareWindow(argc, argv, 40, std::atof(argv[2]));
    if (argc >= 4 && std::strcmp(argv[1], "--play") == 0)
        return Play(argc, argv, std::atof(argv[2]), argv[3]);

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int rounds = 3;
    double idle = 10, play = 20;
    const fs::path self = fs::canonical("/proc/self/exe");
    fs::path game = self.parent_path().parent_path() / "bramblejack";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--idle") == 0) idle = std::max(1.0, std::atof(argv[i + 1]));
        if (std::strcmp(argv[i], "--play") == 0) play = std::max(1.0, std::atof(argv[i + 1]));
        if (std::strcmp(argv[i], "--game") == 0) game = argv[i + 1];
    }
    if (!fs::exists(game)) {
        std::fprintf(stderr, "desktop_bench: no game at %s (use --game)\n", game.c_str());
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path sounds = game.parent_path() / "sounds";
    std::printf("game %s, %d rounds, %.0f s idle, %.0f s of play, SDL_AUDIODRIVER=%s\n",
                game.c_str(), rounds, idle, play, std::getenv("SDL_AUDIODRIVER"));

    Row late, wake, cpu, rss, map;
    for (int r = 0; r < rounds; ++r) {
        std::printf("round %d\n", r + 1);
        const Figures bare = Measure({self.string(), "--bare-window"}, idle);
        const Figures ours = Measure({game.string()}, idle);
        for (const auto* f : {&bare, &ours}) {
            std::printf("  %-6s mapped %.1f ms, RSS %.1f MiB, %.1f wake-ups/s (",
                        f == &bare ? "bare" : "game", f->map_ms, f->rss_mib, f->wakeups);
            for (const auto& [name, rate] : f->wakeups_by_thread)
                if (rate > 0) std::printf(" %s %.1f", name.c_str(), rate);
            std::printf(" ), CPU %.2f %%\n", f->cpu_percent);
        }
        map.bare.push_back(bare.map_ms);
        map.game.push_back(ours.map_ms);
        rss.bare.push_back(bare.rss_mib);
        rss.game.push_back(ours.rss_mib);
        wake.bare.push_back(bare.wakeups);
        wake.game.push_back(ours.wakeups);
        cpu.bare.push_back(bare.cpu_percent);
        cpu.game.push_back(ours.cpu_percent);
        late.bare.push_back(Lateness({self.string(), "--bare-timer", std::to_string(play)}) / 1000);
        late.game.push_back(
            Lateness({self.string(), "--play", std::to_string(play), sounds.string()}) / 1000);
    }

    std::printf("\n%-34s %16s %16s %7s  %s\n", "figure (median, range)", "game", "bare Qt", "ratio",
                "goal");
    auto row = [](const char* name, const Row& r, const char* format, const std::string& goal,
                  bool met) {
        const double g = Median(r.game), b = Median(r.bare);
        char gm[32], bm[32];
        std::snprintf(gm, sizeof gm, format, g);
        std::snprintf(bm, sizeof bm, format, b);
        std::printf("%-34s %6s (%s) %6s (%s) %6.2fx  %s: %s\n", name, gm,
                    Range(r.game, format).c_str(), bm, Range(r.bare, format).c_str(),
                    b > 0 ? g / b : 0.0, goal.c_str(), met ? "met" : "NOT met");
    };
    const double lg = Median(late.game), lb = Median(late.bare);
    row("tick lateness p99 playing, ms", late, "%.2f", "<= 1.2x bare or <= 1 ms",
        lg <= 1.2 * lb || lg <= 1.0);
    const double wg = Median(wake.game), wb = Median(wake.bare);
    row("idle wake-ups, per s", wake, "%.1f", "<= 15/s and <= bare", wg <= 15 && wg <= wb);
    const double cg = Median(cpu.game), cb = Median(cpu.bare);
    row("idle CPU, % of a core", cpu, "%.2f", "<= 0.5 % and <= 1.5x bare",
        cg <= 0.5 && cg <= 1.5 * cb);
    row("RSS after start, MiB", rss, "%.1f", "<= 45 MB (42.9 MiB)",
        Median(rss.game) * 1048576.0 <= 45e6);
    const double mg = Median(map.game), mb = Median(map.bare);
    row("first window mapped after exec, ms", map, "%.1f", "<= 60 ms or <= 3x bare",
        mg <= 60 || mg <= 3 * mb);
    return 0;
}
