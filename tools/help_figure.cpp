// help_figure OUT.png
// Draws the machine window of a new game as the player first sees it (reels on
// the line, the lamps in their places, START lit, the meters at 0.00 and 10.00)
// for the help page. The real front end draws it offscreen; the game runs in
// virtual time on a silent host whose draws are fixed, so every build makes the
// same picture. Nothing is read from or written to a real game's folder.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "app/engine/game.h"
#include "app/engine/kestrel_form.h"
#include "main_game/main_form.h"
#include "platform/form_window.h"
#include "platform/front_end.h"
#include "platform/image_store.h"
#include "runtime/host.h"
#include "runtime/image_ids.h"
#include "state/general.h"

namespace {

// No sound, no boxes, no clock; every draw is the highest value, so a new game
// offers no holds and the hold lamps stand still.
class FigureHost : public bj::Host {
public:
    explicit FigureHost(std::string folder) : folder_(std::move(folder)) {}
    void PlaySound(bj::SoundId) override {}
    bj::MsgResult MessageBox(const std::string&, const std::string&, bj::MsgButtons,
                             bj::MsgIcon) override {
        return bj::MsgResult::Ok;
    }
    void OpenUrl(const std::string&) override {}
    double SecondsSinceMidnight() override { return 12 * 3600.0; }
    void Block(int) override {}
    int Random(int n) override { return n; }
    void Quit() override {}
    bool KeepOnTop(bj::Form&, bool) override { return true; }
    std::optional<std::string> RegistryValue(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    bool StartProgram(const std::string&) override { return false; }
    std::string ProgramFolder() override { return folder_; }

private:
    std::string folder_;
};

int Fail(const char* why) {
    std::fprintf(stderr, "help_figure: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 2) {
        std::fprintf(stderr, "usage: help_figure OUT.png\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir scratch;
    if (!scratch.isValid()) return Fail("no scratch folder");
    bj::ImageStore::RegisterFonts();
    bj::ImageStore images;
    FigureHost host(scratch.path().toStdString());
    bj::Game game(host);
    bj::FrontEnd front_end(game.runtime(), images);
    game.runtime().Dispatch([&game] { game.Start(); });

    // The logo stands for 35 ticks of 50 ms, then the machine window shows; the
    // lamp flasher lights START on its phase 1 and darkens it on phase 4.
    bj::MainForm& m = game.main();
    bj::Scheduler& clock = game.runtime().scheduler();
    const std::string meters = " 0.00" + std::string(15, ' ') + "10.00";
    bool ready = false;
    for (int ms = 0; ms < 10000 && !ready; ms += 10) {
        clock.Advance(10);
        ready = m.shown() && !game.kestrel().loaded() && m.start->Shows(bj::img::kStartLight) &&
                m.displayline->text() == meters;
    }
    if (!ready) return Fail("the machine window never showed a new game with START lit");
    QCoreApplication::processEvents();

    bj::FormWindow* window = front_end.WindowOf(m);
    if (!window) return Fail("the machine window has no window");
    const QImage picture = window->grab().toImage();
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (picture.isNull() || !picture.save(out, "PNG")) return Fail("the picture was not saved");
    return 0;
}
