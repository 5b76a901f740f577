#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/control.h"
#include "runtime/host.h"
#include "runtime/scheduler.h"

namespace bj {

class Runtime;

struct MenuItem {
    std::string name;
    std::string caption;
    std::string shortcut;  // "F2", "Ctrl+S" or empty
    bool separator = false;
    bool checked = false;
    std::function<void()> onClick;
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuItem> items;
};

// Where a window opens the first time it is shown.
enum class Placement {
    Centred,      // centred on the screen
    OverOwner,    // exactly over its owner, which it stands in for while open
    BesideOwner,  // near its owner, clear of the owner's controls where the screen allows
};

// One control of a window's layout: where it goes, what it is, its design state
// and the member that holds it.
struct ControlDesign {
    Control** slot = nullptr;  // set to the new control (may be empty)
    std::string name;
    ControlKind kind = ControlKind::Picture;
    Rect rect;
    bool enabled = true;
    ImageId picture = kNoImage;  // shown at creation
    const char* text = nullptr;
    const char* own_picture = nullptr;
    int char_space = 0;  // 0: the display's default
};

// A window: controls with their design values, timers, menus and the form's own
// fields (members of the derived class). Loading creates the controls and timers
// anew from their design values; the fields live on from one visit to the next.
class Form {
public:
    Form(Runtime& runtime, std::string name, int client_width, int client_height);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& runtime() const { return runtime_; }
    // The outside world: random draws, clock, message boxes, files, sounds.
    Host& host() const;
    const std::string& name() const { return name_; }
    int clientWidth() const { return client_width_; }
    int clientHeight() const { return client_height_; }

    bool loaded() const { return loaded_; }
    bool shown() const { return shown_; }

    // Loads the form (no effect when loaded): builds controls and timers from
    // their design values, then runs the form's load handler.
    void Load();
    // Loads if needed and shows the window (not modal); an open window is only
    // brought forward.
    void Show();
    // Runs the unload handler, stops every timer and destroys the controls.
    void Unload();
    // The window became the program's active window.
    void Activate();
    // The player asked to close the window; the form decides.
    void RequestClose();

    const std::string& caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Background: a stored image, or a picture of the window's own.
    ImageId background() const { return background_; }
    void SetBackground(ImageId id);
    const std::string& ownPicture() const { return own_picture_; }
    // Whether the player may close the window with its close box.
    bool closable() const { return closable_; }
    // The window this one belongs to (null: none): it stays above its owner,
    // has no taskbar entry of its own and is minimised with it.
    Form* owner() const { return owner_; }
    Placement placement() const { return placement_; }
    // The buttons that Enter and Escape press (empty: none).
    const std::string& defaultButton() const { return default_button_; }
    const std::string& cancelButton() const { return cancel_button_; }
    bool keepOnTop() const { return keep_on_top_; }
    // Asks the host to keep the window above all others; what the host says.
    bool SetKeepOnTop(bool on);
    // Takes a shown window off the screen; it stays loaded.
    void Hide();

    // Key preview: the window hears each key before the control with the focus.
    bool keyPreview() const { return key_preview_; }
    void SetKeyPreview(bool on) { key_preview_ = on; }
    // A key went down (key codes: 13 Enter, 27 Escape, 'A'..'Z', '0'..'9').
    // True when the window used it, so the control does not see it.
    bool KeyDown(int key_code);
    // Puts the keyboard focus into a control.
    void SetFocus(Control& control);
    // The control last given the focus (empty: none).
    const std::string& focusName() const { return focus_name_; }

    // Creates a timer, switched off, with its role; a concern creates the
    // timers it handles while the window loads.
    Timer& AddTimer(const std::string& name, int interval, TimerRole role,
                    std::function<void()> handler);
    // True while any timer of the given role runs (except those in `except`).
    bool AnyRunning(TimerRole role, std::initializer_list<const Timer*> except = {}) const;

    Control& C(const std::string& name) const;
    bool HasControl(const std::string& name) const;
    Timer& T(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    std::vector<Menu>& menus() { return menus_; }
    MenuItem& Item(const std::string& name);
    void SetChecked(const std::string& item, bool checked);
    // Runs a menu item's handler (shortcut or click).
    void ChooseMenuItem(const std::string& item);

    // Called by controls when they change.
    void ControlChanged(Control& control);

protected:
    // Builds the controls and timers with their design values.
    virtual void CreateControls() = 0;
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnActivate() {}
    virtual bool OnKeyDown(int /*key_code*/) { return false; }
    // Return true to let the window close (it is then unloaded).
    virtual bool OnQueryUnload() { return true; }

    Control& AddControl(const std::string& name, ControlKind kind, Rect rect);
    // Creates the controls of a layout table, in its order.
    void AddControls(const std::vector<ControlDesign>& layout);
    // A timer of the window's own, switched on at once (side windows).
    Timer& AddTimer(const std::string& name, int interval, bool enabled,
                    std::function<void()> handler);

    std::string own_picture_;
    bool closable_ = true;
    Form* owner_ = nullptr;
    Placement placement_ = Placement::Centred;
    std::string default_button_;
    std::string cancel_button_;
    std::vector<Menu> menus_;

private:
    Runtime& runtime_;
    std::string name_;
    int client_width_;
    int client_height_;
    bool loaded_ = false;
    bool shown_ = false;
    bool enabled_ = true;
    bool keep_on_top_ = false;
    bool key_preview_ = false;
    std::string focus_name_;
    std::string caption_;
    ImageId background_ = kNoImage;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unordered_map<std::string, Control*> control_index_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace bj
