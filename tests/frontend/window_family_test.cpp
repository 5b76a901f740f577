// The program's windows as one family: the logo's close box, the board over the
// machine window, side windows owned by it, flags, keys and message box widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/engine/game.h"
#include "app/engine/kestrel_form.h"
#include "feature_board/feature_form.h"
#include "frontend/spin_until.h"
#include "main_game/main_form.h"
#include "platform/form_window.h"
#include "platform/front_end.h"
#include "platform/image_store.h"
#include "platform/placement.h"
#include "platform/qt_host.h"
#include "side_windows/about_box.h"
#include "side_windows/high_scores.h"
#include "side_windows/reel_guide.h"
#include "side_windows/statistics.h"
#include "side_windows/win_chart.h"

namespace bj {
namespace {

// The real program put together as main() does, in a folder of its own.
class WindowFamily : public ::testing::Test {
protected:
    // One ImageStore serves every test in the fixture: the function-local static is built on the
    // first call and kept until the process ends, so the pictures load once rather than once per
    // test.
    static const ImageStore& Images() {
        static const ImageStore store;
        return store;
    }
    // The pieces are built in dependency order: the host on the temporary folder, the game on the
    // host, and the front end on the game's runtime. The window lookup is installed before Start,
    // so any lookup made while the game starts already reaches the front end.
    void SetUp() override {
        // If the temporary folder could not be made, the test stops here before anything is built
        // on it.
        ASSERT_TRUE(dir.isValid());
        host = std::make_unique<QtHost>(dir.path());
        game = std::make_unique<Game>(*host);
        front = std::make_unique<FrontEnd>(game->runtime(), Images());
        host->SetWindowLookup([this](Form& f) -> QWidget* { return front->WindowOf(f); });
        front->Run([this] { game->Start(); });
    }
    // Tears down in reverse order of construction: the front end, which was built on the game's
    // runtime, goes first, then the game, then the host the game was built on.
    void TearDown() override {
        front.reset();
        game.reset();
        host.reset();
    }
    // Gives the window the front end shows for a form, or null when that form has none, as after
    // the logo is closed.
    FormWindow* W(Form& form) const { return front->WindowOf(form); }
    // Past the logo by its close box.
    FormWindow* Machine() {
        // Closes the logo only if it still has a window, so a call after the logo is gone just
        // returns the machine window.
        if (FormWindow* logo = W(game->kestrel())) logo->close();
        return W(game->main());
    }
    void OpenBoard() {
        front->Run([this] { game->feature().Show(); });
    }
    // Counts a window as unmaximisable only when it has no maximise button hint and its size is
    // fixed, with the minimum size equal to the maximum.
    static bool NoMaximise(const QWidget& w) {
        return !w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint) &&
               w.minimumSize() == w.maximumSize();
    }

    // Serves as the program's own folder for this test; QTemporaryDir removes it when the fixture
    // is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<QtHost> host;
    std::unique_ptr<Game> game;
    std::unique_ptr<FrontEnd> front;
};

// The logo is the first window shown and carries a close box. Closing it through that box should
// lead straight to a usable machine window.
TEST_F(WindowFamily, ClosingTheLogoEarlyShowsTheMachineWindowAndLeavesNoLogo) {
    FormWindow* logo = W(game->kestrel());
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_TRUE(logo->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(logo->close()) << "the engine unloads it itself";
    // Although close() reports the close as refused, the front end no longer holds a window for
    // the logo.
    EXPECT_EQ(W(game->kestrel()), nullptr);
    FormWindow* machine = W(game->main());
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->isVisible());
    // Having no parent widget makes the machine window a top-level window of its own.
    EXPECT_EQ(machine->parentWidget(), nullptr);
    EXPECT_TRUE(NoMaximise(*machine));
    EXPECT_TRUE(machine->canvas()->isEnabled());
    EXPECT_TRUE(game->main().shown());
}

TEST_F(WindowFamily, TheBoardIsADialogOfTheMachineWindowExactlyOverIt) {
    FormWindow* machine = Machine();
    ASSERT_NE(machine, nullptr);
    // The machine is moved off its first place before the board opens, so an equal position
    // afterwards shows the board was placed over the machine and did not just land on the same
    // default spot.
    machine->move(machine->pos() + QPoint(37, 21));
    OpenBoard();
    FormWindow* board = W(game->feature());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->isVisible());
    EXPECT_EQ(board->owner(), machine);
    EXPECT_EQ(board->windowType(), Qt::Dialog);
    ASSERT_NE(board->windowHandle(), nullptr);
    // Setting the transient parent on the native window handle makes the window system treat the
    // board as belonging to the machine window.
    EXPECT_EQ(board->windowHandle()->transientParent(), machine->windowHandle());
    EXPECT_EQ(board->pos(), machine->pos());
    EXPECT_EQ(machine->Cover(), board);
    // No close box where closing is refused, no maximise on a fixed size.
    EXPECT_FALSE(board->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The minimise button stays even though the close box is removed.
    EXPECT_TRUE(board->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(NoMaximise(*board));

    // The machine takes no input, but the board it owns does.
    EXPECT_FALSE(machine->canvas()->isEnabled());
    // The menu bar is disabled as well as the canvas, so menu choices are blocked too.
    EXPECT_FALSE(machine->menuBar()->isEnabled());
    EXPECT_TRUE(board->isEnabled());
    EXPECT_TRUE(board->canvas()->isEnabled());

    // Moving the machine takes the board along.
    machine->move(machine->pos() + QPoint(-50, 12));
    // The move reaches the board through queued events, so this polls until the two positions
    // match or the time limit passes.
    EXPECT_TRUE(SpinUntil([&] { return board->pos() == machine->pos(); }));

    // Activating the machine hands the activation to the board.
    ASSERT_TRUE(SpinUntil([&] { return board->isActiveWindow(); }));
    machine->activateWindow();
    EXPECT_TRUE(SpinUntil([&] { return board->isActiveWindow(); }));

    // Minimising either takes both; restoring either brings both back.
    board->showMinimized();
    EXPECT_TRUE(machine->isMinimized());
    machine->showNormal();
    EXPECT_FALSE(board->isMinimized());
    machine->showMinimized();
    EXPECT_TRUE(board->isMinimized());
    board->showNormal();
    EXPECT_FALSE(machine->isMinimized());

    // The board's unload gives the machine its input back.
    front->Run([this] { game->feature().Unload(); });
    EXPECT_TRUE(machine->canvas()->isEnabled());
    EXPECT_EQ(machine->Cover(), nullptr);
}

TEST_F(WindowFamily, SideWindowsAreOwnedKeepTheirStayOnTopAndHaveNoMaximise) {
    FormWindow* machine = Machine();
    ASSERT_NE(machine, nullptr);
    // Each case pairs the menu item that opens a side window with its form and with whether that
    // window must stay on top. Statistics, reel guide and win table stay on top; high scores and
    // about do not.
    struct Case {
        const char* item;
        Form* form;
        bool on_top;
    } cases[] = {{"gstat", &game->statistics(), true},
                 {"rguidemenu", &game->reelguide(), true},
                 {"wstructuremenu", &game->wintable(), true},
                 {"Hscores", &game->highscore(), false},
                 {"helpabout", &game->about(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The window is opened through the main form's menu choice, the same way a user opens it.
        front->Run([&] { game->main().ChooseMenuItem(c.item); });
        FormWindow* w = W(*c.form);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->owner(), machine);
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), machine->windowHandle());
        EXPECT_EQ(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.on_top);
        EXPECT_TRUE(NoMaximise(*w));
    }
    // Minimised with the machine window, and back with it.
    machine->showMinimized();
    for (const Case& c : cases) EXPECT_TRUE(W(*c.form)->isMinimized()) << c.item;
    machine->showNormal();
    for (const Case& c : cases) EXPECT_FALSE(W(*c.form)->isMinimized()) << c.item;
}

TEST_F(WindowFamily, TheTableAfterAnExitStandsAlone) {
    Machine();
    // With the exit flag set, the high-score table opens as a plain top-level Qt::Window with no
    // parent, and the machine window is no longer shown.
    game->g().exiting = 1;
    front->Run([this] { game->highscore().Show(); });
    FormWindow* table = W(game->highscore());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->parentWidget(), nullptr);
    EXPECT_EQ(table->windowType(), Qt::Window);
    EXPECT_FALSE(W(game->main())->isVisible());
}

TEST_F(WindowFamily, TheAboutBoxAnswersEnterAndEscapeWithOkFocused) {
    Machine();
    // Every key closes the box, so each pass reopens it through the menu.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        front->Run([this] { game->main().ChooseMenuItem("helpabout"); });
        FormWindow* about = W(game->about());
        ASSERT_NE(about, nullptr);
        // qobject_cast gives null when the widget is not a QPushButton, and the ASSERT catches
        // that.
        auto* ok = qobject_cast<QPushButton*>(about->ChildOf(game->about().C("cmdOK")));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        // Focus arrives only after events are processed, so this polls for it.
        ASSERT_TRUE(SpinUntil([&] { return ok->hasFocus(); }));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key press synchronously, so the box must already be unloaded on
        // the next line.
        QApplication::sendEvent(ok, &press);
        EXPECT_FALSE(game->about().loaded());
        EXPECT_EQ(W(game->about()), nullptr);
    }
    // Enter on the other button presses that one, not OK.
    front->Run([this] { game->main().ChooseMenuItem("helpabout"); });
    FormWindow* about = W(game->about());
    auto* info = qobject_cast<QPushButton*>(about->ChildOf(game->about().C("cmdSysInfo")));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isDefault());
    // Escape from anywhere in the box closes it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Here the key goes to the box window itself and not to one of its buttons.
    QApplication::sendEvent(about, &escape);
    EXPECT_FALSE(game->about().loaded());
}

TEST(MessageBoxWidth, TheWholeTitleFitsAboveAShortText) {
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Begin New Game"));
    box.setText(QStringLiteral("Are you sure?"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // The box is widened before it is shown, so the width checked below is the width it first
    // appears with.
    QtHost::WidenForTitle(box);
    box.show();
    // Processing events lets the shown box finish its layout before its width is read.
    QApplication::processEvents();
    QFont bold = box.font();
    bold.setBold(true);
    // The title is measured in a bold copy of the box's font, plus a 120-pixel margin. For
    // example, a title 100 px wide needs a box at least 220 px wide.
    EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 120);
    box.hide();
}

// The machine window as a main window on a 1920 x 1080 screen (frame included),
// its display, reels and buttons, and what a side window of 380 x 300 does.
TEST(PlaceBeside, ChoosesClearSpaceNearTheOwner) {
    // The machine spans x 560 to 1362 and y 240 to 840. With room on the right, the 380-wide
    // window goes at the owner's right edge and top, (1362, 240). When that space is taken it goes
    // to the left, at 560 − 380 = 180. When the owner is moved 558 px to x 1118, its right edge is
    // at 1920, so the window goes left of it at 1118 − 380 = 738.
    const QRect screen(0, 0, 1920, 1050);
    const QRect machine(560, 240, 802, 600);
    const std::vector<QRect> controls{
        {728, 370, 465, 28}, {690, 440, 481, 259}, {584, 750, 754, 55}};
    const QSize frame(380, 300);
    struct Case {
        const char* what;
        QRect screen;
        QRect owner;
        std::vector<QRect> others;
        QPoint expected;
    } cases[] = {
        {"room on the right", screen, machine, {}, {1362, 240}},
        {"the right taken", screen, machine, {{1362, 240, 380, 600}}, {180, 240}},
        {"owner against the right edge", screen, machine.translated(558, 0), {}, {738, 240}},
    };
    // The controls are shifted by the offset between this case's owner and the base machine, so
    // they keep their place inside the owner. In the third case that offset is (558, 0).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QRect> keep;
        for (const QRect& r : controls)
            keep.push_back(r.translated(c.owner.topLeft() - machine.topLeft()));
        EXPECT_EQ(PlaceBeside({c.screen, c.owner, keep, c.others}, frame), c.expected);
    }
    // A screen too small to keep clear of the machine: the controls stay clear.
    const QRect small(0, 0, 1024, 700);
    const QRect owner(111, 50, 802, 600);
    std::vector<QRect> keep;
    for (const QRect& r : controls)
        keep.push_back(r.translated(owner.topLeft() - machine.topLeft()));
    // The returned top-left point is combined with the requested size to give the rectangle that
    // was actually placed.
    const QRect placed(PlaceBeside({small, owner, keep, {}}, QSize(200, 150)), QSize(200, 150));
    EXPECT_TRUE(small.contains(placed));
    for (const QRect& r : keep) EXPECT_FALSE(placed.intersects(r));
}

}  // namespace
}  // namespace bj
