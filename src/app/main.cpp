#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include "app/engine/game.h"
#include "platform/form_window.h"
#include "platform/front_end.h"
#include "platform/image_store.h"
#include "platform/qt_host.h"

namespace {

// Testing aid: with BJ_SCREENSHOT_DIR set, every visible window is saved there
// as a picture once a second (window-<n>-<title>.png, overwritten each time).
void StartScreenshots(QApplication& app) {
    const QString dir = qEnvironmentVariable("BJ_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    auto* timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, [dir] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            QString title = w->windowTitle();
            title.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
            w->grab().save(
                QDir(dir).filePath(QStringLiteral("window-%1-%2.png").arg(n++).arg(title)));
        }
    });
    timer->start(1000);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The game ends through its own Quit, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    bj::ImageStore::RegisterFonts();
    bj::ImageStore images;
    bj::QtHost host;
    bj::Game game(host);
    bj::FrontEnd front_end(game.runtime(), images);
    host.SetWindowLookup(
        [&front_end](bj::Form& form) -> QWidget* { return front_end.WindowOf(form); });
    StartScreenshots(app);
    front_end.Run([&game] { game.Start(); });
    return QApplication::exec();
}
