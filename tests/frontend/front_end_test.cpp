/*
 * Exercises the Qt front end that turns engine forms into windows: a quiet host and two small
 * forms feed a FrontEnd, and each test changes the form inside front->Run before reading the Qt
 * widgets. Checks cover window and menu layout, drawn pictures and lamp lenses, click routing,
 * closing, activation, key preview and the timer driver. The tests read widgets right after Run
 * returns, so each change made through Run is already shown by then.
 */
#include "platform/front_end.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "frontend/spin_until.h"
#include "platform/dot_matrix.h"
#include "platform/form_window.h"
#include "platform/image_store.h"
#include "runtime/form.h"

namespace bj {
namespace {

// Answers every host call with a fixed value and does nothing else, so no sound, dialog or outside
// program runs; Random always gives 1 and the clock always reads 0.
class QuietHost : public Host {
public:
    void PlaySound(SoundId) override {}
    MsgResult MessageBox(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
        return MsgResult::Ok;
    }
    void OpenUrl(const std::string&) override {}
    double SecondsSinceMidnight() override { return 0; }
    void Block(int) override {}
    int Random(int) override { return 1; }
    void Quit() override {}
    bool KeepOnTop(Form&, bool) override { return true; }
    std::optional<std::string> RegistryValue(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    bool StartProgram(const std::string&) override { return false; }
    std::string ProgramFolder() override { return "."; }
};

// A small window: a picture button, a disabled lamp, a picture over part of the
// button, a display line, a timer and a menu.
class TestForm : public Form {
public:
    explicit TestForm(Runtime& runtime) : Form(runtime, "Test", 300, 200) {
        SetCaption("Test Window");
        // Judging by the menu test, the fourth flag marks a separator and the fifth the starting
        // tick, so Sound starts checked; its handler flips the engine's tick, which the window
        // follows.
        menus_.push_back({"mnuGame",
                          "&Game",
                          {{"mnuNew", "&New", "F2", false, false, [this] { ++news; }},
                           {"sep", "-", "", true, false, nullptr},
                           {"mnuSound", "&Sound", "Ctrl+S", false, true,
                            [this] { SetChecked("mnuSound", !Item("mnuSound").checked); }}}});
    }
    void SetClosable(bool on) { closable_ = on; }

    int clicks = 0, lamp_clicks = 0, cover_clicks = 0, news = 0, ticks = 0, activations = 0;
    bool allow_close = true;
    std::function<void()> on_tick;

protected:
    // The add order sets the stacking: cover, added after go, overlaps go's right part from x 60
    // to 74, so a press at (65, 20) reaches cover alone.
    void CreateControls() override {
        Control& go = AddControl("go", ControlKind::PictureButton, {10, 10, 64, 54});
        go.Show(Img("startpiclight"));
        go.onClick = [this] { ++clicks; };
        Control& lamp = AddControl("lamp", ControlKind::Picture, {100, 10, 64, 54});
        lamp.Show(Img("stoppiclight"));
        lamp.SetEnabled(false);
        lamp.onClick = [this] { ++lamp_clicks; };
        Control& cover = AddControl("cover", ControlKind::Picture, {60, 10, 30, 30});
        cover.onClick = [this] { ++cover_clicks; };
        AddControl("line", ControlKind::Display, {0, 100, 300, 28});
        // The fore colour 0x800080 reads as 128, 0, 128, which is what the lens test's ink count
        // looks for: red 100 to 150, green under 30, blue over 100.
        Control& shot = AddControl("shot", ControlKind::TextBox, {10, 140, 121, 33});
        shot.SetLampLens(true);
        shot.SetFont("Arial Black", 12, true);
        shot.SetForeColour(0x800080);
        shot.SetText("1 Shot");
        // The tick timer starts disabled with a 1 ms interval, so the driver test can see it arm
        // only once it is enabled.
        AddTimer("tick", 1, false, [this] {
            ++ticks;
            if (on_tick) on_tick();
        });
    }
    bool OnQueryUnload() override { return allow_close; }
    void OnActivate() override { ++activations; }
};

// An edit box on a form that previews keys and takes Enter for itself.
class EntryForm : public Form {
public:
    explicit EntryForm(Runtime& runtime) : Form(runtime, "Entry", 200, 60) {}
    std::vector<int> keys;

protected:
    void CreateControls() override { AddControl("box", ControlKind::Edit, {10, 10, 180, 24}); }
    void OnLoad() override { SetKeyPreview(true); }
    void OnActivate() override { SetFocus(C("box")); }
    // Records each previewed key and consumes only 13, Enter, so the edit box still gets the
    // others.
    bool OnKeyDown(int key_code) override {
        keys.push_back(key_code);
        return key_code == 13;
    }
};

// Sends only a button press, no release; the tests count a click from the press alone.
void Press(QWidget* w, QPoint pos) {
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

class FrontEndTest : public ::testing::Test {
protected:
    // One image store for the whole test program, built on first use and shared by every test and
    // by the pixel checks.
    static const ImageStore& Images() {
        static const ImageStore store;
        return store;
    }
    void SetUp() override { front = std::make_unique<FrontEnd>(runtime, Images()); }
    // The form is destroyed while the front end that shows it still exists.
    void TearDown() override {
        form.reset();
        front.reset();
    }
    FormWindow* Load() {
        front->Run([this] { form->Show(); });
        return front->WindowOf(*form);
    }

    // runtime is built from host and form from runtime, so this declaration order must stay.
    QuietHost host;
    Runtime runtime{host};
    std::unique_ptr<FrontEnd> front;
    std::unique_ptr<TestForm> form = std::make_unique<TestForm>(runtime);
};

TEST_F(FrontEndTest, ShowingAFormOpensAWindowOfItsClientSizeAndUnloadingClosesIt) {
    FormWindow* w = Load();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Test Window");
    EXPECT_EQ(w->canvas()->size(), QSize(300, 200));
    ASSERT_NE(w->menuBar(), nullptr);
    // The window is the client size plus the menu bar's height, which sits above the 300 by 200
    // canvas.
    EXPECT_EQ(w->size(), QSize(300, 200 + w->menuBar()->sizeHint().height()));

    front->Run([this] { form->SetCaption("Renamed"); });
    EXPECT_EQ(w->windowTitle(), "Renamed");

    front->Run([this] { form->Unload(); });
    EXPECT_EQ(front->WindowOf(*form), nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->form(), nullptr);
}

TEST_F(FrontEndTest, PicturesAreDrawnFromTheStoreAndRepaintedWhenTheyChange) {
    FormWindow* w = Load();
    auto pixel = [&](QPoint p) { return w->canvas()->grab().toImage().pixel(p); };
    auto stored = [&](const char* name, QPoint p) {
        return Images().Get(Img(name)).toImage().pixel(p);
    };
    // go starts at (10, 10), so canvas point (30, 50) is pixel (20, 40) of its image; once hidden,
    // the canvas shows its window colour there.
    const QPoint inside(10 + 20, 10 + 40);
    EXPECT_EQ(pixel(inside), stored("startpiclight", {20, 40}));
    front->Run([this] { form->C("go").Show(Img("startpicdark")); });
    EXPECT_EQ(pixel(inside), stored("startpicdark", {20, 40}));
    front->Run([this] { form->C("go").SetVisible(false); });
    EXPECT_EQ(pixel(inside), w->canvas()->palette().color(QPalette::Window).rgb());
}

TEST_F(FrontEndTest, ALampLensGlowsInItsColourAndKeepsItsLetteringReadable) {
    FormWindow* w = Load();
    const QRect box(10, 140, 121, 33);
    auto lens = [&] { return w->canvas()->grab().toImage().copy(box); };
    // Lit: the lens is the box's colour; unlit (white): a pale grey lens.
    front->Run([this] { form->C("shot").SetBackColour(Rgb(255, 0, 0)); });
    const QImage lit = lens();
    const QColor edge = lit.pixelColor(8, 26);  // low on the lens, clear of the letters
    // Lit red, the lens is strongly red; unlit white, red and blue stay within 30 of each other
    // with red between 120 and 245, a grey neither dark nor pure white.
    EXPECT_GT(edge.red(), 150);
    EXPECT_LT(edge.green(), 60);
    front->Run([this] { form->C("shot").SetBackColour(Rgb(255, 255, 255)); });
    const QColor pale = lens().pixelColor(8, 26);
    EXPECT_LT(std::abs(pale.red() - pale.blue()), 30);
    EXPECT_GT(pale.red(), 120);
    EXPECT_LT(pale.red(), 245);
    // Purple letters on red carry a light edge: both are there, side by side.
    int ink = 0, halo = 0;
    // Scans inside a 4-pixel bezel, counting purple ink pixels and near-white halo pixels; more
    // than 40 of each means the letters and their light edge both show.
    for (int y = 4; y < lit.height() - 4; ++y) {  // inside the bezel
        for (int x = 4; x < lit.width() - 4; ++x) {
            const QColor c = lit.pixelColor(x, y);
            if (c.red() < 150 && c.red() > 100 && c.green() < 30 && c.blue() > 100) ++ink;
            if (c.red() > 230 && c.green() > 200 && c.blue() > 180) ++halo;
        }
    }
    EXPECT_GT(ink, 40);
    EXPECT_GT(halo, 40);
}

TEST_F(FrontEndTest, ClicksGoToTheTopmostEnabledPictureOfAnEnabledForm) {
    FormWindow* w = Load();
    QWidget* canvas = w->canvas();
    Press(canvas, {20, 20});  // the button
    EXPECT_EQ(form->clicks, 1);
    Press(canvas, {120, 20});  // the disabled lamp
    EXPECT_EQ(form->lamp_clicks, 0);
    Press(canvas, {65, 20});  // the button under the later picture
    EXPECT_EQ(form->cover_clicks, 1);
    EXPECT_EQ(form->clicks, 1);
    Press(canvas, {250, 180});  // nothing there
    EXPECT_EQ(form->clicks, 1);

    // Disabling the form disables the canvas and menu bar but not the window itself, so a press on
    // the button is then ignored.
    front->Run([this] { form->SetEnabled(false); });
    EXPECT_FALSE(w->canvas()->isEnabled());
    EXPECT_FALSE(w->menuBar()->isEnabled());
    // The window itself stays enabled: the windows it owns take input.
    EXPECT_TRUE(w->isEnabled());
    Press(canvas, {20, 20});
    EXPECT_EQ(form->clicks, 1);
}

TEST_F(FrontEndTest, TheCloseBoxAsksTheForm) {
    FormWindow* w = Load();
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    form->allow_close = false;
    // close returns false while OnQueryUnload refuses, and the form stays loaded.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(form->loaded());
    form->allow_close = true;
    w->close();
    EXPECT_FALSE(form->loaded());
    EXPECT_EQ(front->WindowOf(*form), nullptr);

    // A window without a close box refuses even when the form would agree.
    form->SetClosable(false);
    // Load shows the same form again, so a new window is made for it.
    w = Load();
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(form->loaded());
}

TEST_F(FrontEndTest, MenusCarryCaptionsShortcutsAndTicksFromTheForm) {
    FormWindow* w = Load();
    const QList<QAction*> menus = w->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "&Game");
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());

    QAction* fresh = w->ActionOf("mnuNew");
    QAction* sound = w->ActionOf("mnuSound");
    ASSERT_TRUE(fresh && sound);
    EXPECT_EQ(fresh->text(), "&New");
    EXPECT_EQ(fresh->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(sound->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(sound->isChecked());
    EXPECT_FALSE(fresh->isChecked());

    // Triggering runs the form's handler; an action's tick changes only when the engine's checked
    // flag does, so New stays unticked and Sound follows its handler's flip to false.
    fresh->trigger();
    EXPECT_EQ(form->news, 1);
    EXPECT_FALSE(fresh->isChecked()) << "the engine's tick, not Qt's toggle";
    sound->trigger();
    EXPECT_FALSE(form->Item("mnuSound").checked);
    EXPECT_FALSE(sound->isChecked());
    front->Run([this] { form->SetChecked("mnuSound", true); });
    EXPECT_TRUE(sound->isChecked());
}

TEST_F(FrontEndTest, DisplayLinesFollowTheirControl) {
    FormWindow* w = Load();
    // The Display control's child widget is a DotMatrixDisplay placed at the control's rectangle.
    auto* line = qobject_cast<DotMatrixDisplay*>(w->ChildOf(form->C("line")));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->geometry(), QRect(0, 100, 300, 28));
    front->Run([this] {
        Control& c = form->C("line");
        c.SetText("  CREDIT 100");
        c.SetLitColour(Rgb(0, 0, 255));
        c.SetCharSpace(3);
        c.SetScroll(true);
    });
    EXPECT_EQ(line->caption(), "  CREDIT 100");
    EXPECT_EQ(line->litColour(), QColor(0, 0, 255));
    EXPECT_EQ(line->charSpace(), 3);
    EXPECT_TRUE(line->scroll());
    front->Run([this] { form->C("line").SetVisible(false); });
    EXPECT_FALSE(line->isVisible());
}

TEST_F(FrontEndTest, ComingBackFromAnotherOfTheProgramsWindowsActivatesTheForm) {
    // Showing activates once (the engine does that); the window system's own
    // activation of a new window adds nothing.
    FormWindow* first = Load();
    ASSERT_TRUE(SpinUntil([&] { return first->isActiveWindow(); }));
    EXPECT_EQ(form->activations, 1);

    TestForm other(runtime);
    front->Run([&] { other.Show(); });
    FormWindow* second = front->WindowOf(other);
    ASSERT_TRUE(SpinUntil([&] { return second->isActiveWindow(); }));
    EXPECT_EQ(other.activations, 1);

    // Coming back to the first window after the second counts its second activation; the first
    // came from Show.
    first->activateWindow();
    ASSERT_TRUE(SpinUntil([&] { return first->isActiveWindow(); }));
    EXPECT_EQ(form->activations, 2);
    // other is unloaded before it goes out of scope.
    front->Run([&] { other.Unload(); });
}

TEST_F(FrontEndTest, AFormWithKeyPreviewHearsKeysOnceBeforeItsEditBox) {
    EntryForm entry(runtime);
    front->Run([&] { entry.Show(); });
    FormWindow* w = front->WindowOf(entry);
    ASSERT_NE(w, nullptr);
    auto* box = qobject_cast<QLineEdit*>(w->ChildOf(entry.C("box")));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return box->hasFocus(); }));

    auto type = [&](int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
    };
    type(Qt::Key_B, QStringLiteral("b"));
    // Escape: the form lets it pass, the box ignores it, and it is not offered
    // again on its way up to the window.
    type(Qt::Key_Escape, QStringLiteral("\x1b"));
    type(Qt::Key_Return, QStringLiteral("\r"));
    // Keys reach the form as codes 'B', 27 and 13 for B, Escape and Return; the box holds only b
    // because the form consumed Enter.
    EXPECT_EQ(entry.keys, (std::vector<int>{'B', 27, 13}));
    EXPECT_EQ(entry.C("box").text(), "b");

    // Without key preview the box has every key and the form hears none.
    entry.SetKeyPreview(false);
    // With preview off, Enter goes to the box only, so keys stays at three entries.
    type(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(entry.keys.size(), 3u);

    // Hide takes the window off screen but keeps the form loaded; only Unload ends it.
    front->Run([&] { entry.Hide(); });
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(entry.loaded());
    front->Run([&] { entry.Unload(); });
}

TEST_F(FrontEndTest, TheDriverRunsDueTicksAndArmsNothingWhenIdle) {
    Load();
    // The driver is armed only while the timer is enabled, and disarms when it is switched off.
    EXPECT_FALSE(front->driver().armed());
    front->Run([this] { form->T("tick").SetEnabled(true); });
    EXPECT_TRUE(front->driver().armed());
    EXPECT_TRUE(SpinUntil([this] { return form->ticks >= 1; }));

    front->Run([this] { form->T("tick").SetEnabled(false); });
    EXPECT_FALSE(front->driver().armed());
}

TEST_F(FrontEndTest, NoTickRunsInsideAHandler) {
    Load();
    front->Run([this] { form->T("tick").SetEnabled(true); });
    int ticks_before = -1, ticks_inside = -1;
    front->Run([&] {
        // As if a message box were up: the running timer falls due meanwhile.
        ticks_before = form->ticks;
        // Turns the event loop for over 30 ms inside the handler; the 1 ms tick falls due
        // meanwhile but must not run until the handler returns.
        const std::int64_t until = front->driver().Now() + 30;
        SpinUntil([&] { return front->driver().Now() > until; });
        ticks_inside = form->ticks;
    });
    EXPECT_EQ(ticks_inside, ticks_before);
    // Once Run returns, the due tick runs.
    EXPECT_TRUE(SpinUntil([&] { return form->ticks > ticks_inside; }));
}

}  // namespace
}  // namespace bj
