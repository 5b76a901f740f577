// window_shots OUT_DIR
// Plays the game for a few seconds and saves a picture of every window as a
// player sees it: the machine idle and mid-game, the feature board at entry and
// with a full shot ladder while a running light passes, and every side window.
// Data files go to a scratch folder, so a real game is not touched.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/engine/game.h"
#include "app/engine/kestrel_form.h"
#include "feature_board/feature_form.h"
#include "main_game/main_form.h"
#include "platform/form_window.h"
#include "platform/front_end.h"
#include "platform/image_store.h"
#include "platform/qt_host.h"
#include "side_windows/about_box.h"
#include "side_windows/high_scores.h"
#include "side_windows/name_entry.h"
#include "side_windows/reel_guide.h"
#include "side_windows/statistics.h"
#include "side_windows/win_chart.h"
#include "state/general.h"

namespace {

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_shots OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    QTemporaryDir scratch;
    bj::ImageStore::RegisterFonts();
    bj::ImageStore images;
    bj::QtHost host(scratch.path());
    bj::Game game(host);
    bj::FrontEnd front_end(game.runtime(), images);
    host.SetWindowLookup(
        [&front_end](bj::Form& form) -> QWidget* { return front_end.WindowOf(form); });
    bool ok = true;
    // Side windows light their buttons a little after they open.
    auto shot = [&](bj::Form& form, const char* name, int settle = 700) {
        Wait(settle);
        bj::FormWindow* w = front_end.WindowOf(form);
        if (!w || !w->grab().save(out.filePath(QString::fromLatin1(name) + ".png"))) {
            std::fprintf(stderr, "window_shots: no picture of %s\n", name);
            ok = false;
        }
    };
    auto open = [&](bj::Form& form) {
        front_end.Run([&form] {
            form.Load();
            form.Show();
        });
    };

    front_end.Run([&game] { game.Start(); });
    shot(game.kestrel(), "logo", 300);
    Wait(2000);
    bj::MainForm& m = game.main();
    shot(m, "main_idle");

    front_end.Run([&m] {
        if (m.start->onClick) m.start->onClick();
    });
    shot(m, "main_spinning", 120);
    Wait(4000);
    shot(m, "main_after_spin");

    // A win of £5 opens the board through the entry sequence.
    front_end.Run([&game, &m] {
        game.g().winAmount = 5.0f;
        m.entry.Begin();
    });
    Wait(5600);
    shot(m, "main_entry");
    Wait(1500);
    bj::FeatureForm& f = game.feature();
    shot(f, "board_entry");

    // A full shot ladder, the running light half way along the track.
    front_end.Run([&f] {
        for (int k = 1; k <= 12; ++k)
            f.shot[k]->SetBackColour(k % 3 == 1   ? bj::FeatureForm::kRed
                                     : k % 3 == 2 ? bj::FeatureForm::kBlue
                                                  : bj::FeatureForm::kGreen);
        f.track[7]->SetBackColour(bj::FeatureForm::kBlue);
        f.track[8]->SetBackColour(bj::FeatureForm::kRed);
        f.track[9]->SetBackColour(bj::FeatureForm::kGreen);
    });
    shot(f, "board_full_ladder");

    open(game.statistics());
    shot(game.statistics(), "statistics");
    // Names as a damaged or hand-edited table may hold them: accents, an emoji,
    // far too long.
    game.g().hiName[0] = "Zo\xC3\xAB \xF0\x9F\x98\x80 and her friends from the pub quiz";
    game.g().hiScore[0] = "24.6";
    game.g().hiName[1] = "Jos\xC3\xA9 Mu\xC3\xB1oz   ";
    game.g().hiScore[1] = "12.4";
    open(game.highscore());
    shot(game.highscore(), "highscores");
    open(game.reelguide());
    shot(game.reelguide(), "reel_guide");
    open(game.wintable());
    shot(game.wintable(), "win_chart");
    open(game.about());
    shot(game.about(), "about");
    open(game.entername());
    shot(game.entername(), "name_entry");
    return ok ? 0 : 1;
}
