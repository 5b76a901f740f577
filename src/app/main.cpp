/*
 * Sets up the Qt application, then creates the image store, the host, the game and the front end.
 * It links the host to the front end's windows and starts the game through the front end before
 * entering Qt's event loop.
 */
#include <QApplication>
#include <QWidget>

#include "app/engine/game.h"
#include "platform/form_window.h"
#include "platform/front_end.h"
#include "platform/image_store.h"
#include "platform/qt_host.h"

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
    // The lambda holds front_end by reference. This is sound because both live in main until exec
    // returns.
    host.SetWindowLookup(
        [&front_end](bj::Form& form) -> QWidget* { return front_end.WindowOf(form); });
    front_end.Run([&game] { game.Start(); });
    return QApplication::exec();
}
