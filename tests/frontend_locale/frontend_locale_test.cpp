// The program as a German user starts it: LC_ALL names a decimal-comma locale
// and the Qt application object applies it to the C library. Caption,
// statistics and the saved game.dat must still use a point.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/engine/game.h"
#include "main_game/main_form.h"
#include "platform/form_window.h"
#include "platform/front_end.h"
#include "platform/image_store.h"
#include "platform/qt_host.h"
#include "side_windows/statistics.h"
#include "state/data_files.h"
#include "support/decimal_comma_locale.h"

namespace bj {
namespace {

namespace fs = std::filesystem;

// Runs the event loop until done() holds or a generous safety limit passes.
bool SpinUntil(const std::function<bool()>& done, int limit_ms = 10000) {
    // Polls done() every 5 ms and quits the loop when it holds, while a single-shot timer ends the
    // wait after limit_ms. A condition that already holds skips the loop entirely. The final call
    // returns false if the time limit ran out first.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limit_ms, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

// Opening in binary keeps the \r\n line ends exactly as written. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FrontEndInGerman : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the folder by process id keeps test processes running at the same time from
        // sharing one folder.
        folder = fs::temp_directory_path() / ("bj-locale-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing during teardown.
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

// This checks that main's environment settings and the QApplication together put the C library
// into the comma locale: snprintf prints 1.5 as "1,50".
TEST_F(FrontEndInGerman, TheLocaleTookHold) {
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", 1.5);
    EXPECT_STREQ(buf, "1,50");
}

TEST_F(FrontEndInGerman, CaptionStatisticsAndTheSavedGameKeepThePoint) {
    // The file uses \r\n line ends. The checks below show that its first line is read as moneyIn
    // (100) and its fourth as hopperFloat (124.95).
    std::ofstream(folder / "game.dat", std::ios::binary)
        << "100\r\n80\r\n1.6\r\n124.95\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n8\r\n15\r\n1\r\n"
           "\"off\"\r\n\r\n\"1\"\r\n";

    ImageStore::RegisterFonts();
    ImageStore images;
    QtHost host(QString::fromStdString(folder.string()));
    Game game(host);
    FrontEnd front_end(game.runtime(), images);
    host.SetWindowLookup([&front_end](Form& form) -> QWidget* { return front_end.WindowOf(form); });
    // The program is wired up the same way as in the window-family fixture, but built on the stack
    // inside the test.
    front_end.Run([&game] { game.Start(); });

    MainForm& main = game.main();
    ASSERT_TRUE(SpinUntil([&] { return main.shown(); }));
    FormWindow* window = front_end.WindowOf(main);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bramblejack v1.11"));
    EXPECT_EQ(game.g().moneyIn, 100.0f) << "the stored accounting is read";
    EXPECT_EQ(game.g().hopperFloat, 124.95f);

    // One paid game: a press on START.
    QWidget* canvas = window->canvas();
    const QPoint start(712 + 32, 480 + 27);
    QMouseEvent press(QEvent::MouseButtonPress, start, canvas->mapToGlobal(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    // Credits change as soon as the press is sent, but moneyIn reaches 100 + 0.25 = 100.25 only
    // later, so it is polled.
    EXPECT_EQ(game.g().credits, 9.75f);
    ASSERT_TRUE(SpinUntil([&] { return game.g().moneyIn == 100.25f; }));

    QAction* statistics = window->ActionOf("gstat");
    ASSERT_NE(statistics, nullptr);
    statistics->trigger();
    StatisticsForm& stats = game.statistics();
    // The statistics labels hold a single space until they are filled, so this waits for a change
    // from that.
    ASSERT_TRUE(SpinUntil([&] { return stats.moneyin->text() != " "; }));
    EXPECT_EQ(stats.moneyin->text(),
              " \xC2\xA3"
              "100.25");
    // The hopper float shown is 124.95 + 0.25 = 125.20, written with a point even though the
    // locale uses a comma.
    EXPECT_EQ(stats.Text2->text(),
              " \xC2\xA3"
              "125.20");
    EXPECT_EQ(stats.pcent->text().find(','), std::string::npos) << stats.pcent->text();
    EXPECT_NE(front_end.WindowOf(stats), nullptr);

    // Leave with nothing in the bank: the files are written and the program
    // ends through the application's event loop.
    front_end.Run([&game] {
        game.g().bank = 0;
        game.g().winAmount = 0;
    });
    window->ActionOf("exitgame")->trigger();
    // Because main turns off quit-on-last-window-closed, only the program's own exit ends exec
    // here.
    EXPECT_EQ(QApplication::exec(), 0);

    const std::string saved = ReadAll(folder / "game.dat");
    // "100.25\r\n" is exactly the first 8 characters of the file.
    EXPECT_EQ(saved.substr(0, 8), "100.25\r\n");
    EXPECT_EQ(saved.find(','), std::string::npos) << saved;
    General back;
    // A result of 0 from ParseGame means the whole file was read.
    EXPECT_EQ(data_files::ParseGame(saved, back), 0) << saved;
    EXPECT_EQ(back.moneyIn, 100.25f);
    EXPECT_EQ(back.hopperFloat, 125.2f);
    EXPECT_EQ(back.moneyOut, game.g().moneyOut);
    EXPECT_EQ(back.soundSetting, "off");
}

}  // namespace
}  // namespace bj

// The locale environment must be set before QApplication is built, because the application object
// applies it to the C library. Without a comma locale the run fails with the reason rather than
// running the tests.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string why;
    const std::string locale = bj::testing::DecimalCommaLocale(why);
    if (locale.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    // The user's desktop language, as the program finds it.
    ::setenv("LC_ALL", locale.c_str(), 1);
    ::setenv("LANG", locale.c_str(), 1);
    // The offscreen platform and dummy audio driver are used only when the caller has not chosen
    // others, so the tests run without a display or sound device.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // With this off, closing windows alone never ends QApplication::exec, which the exit test
    // relies on.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
