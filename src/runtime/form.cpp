/*
 * Manages a window's life and its controls, timers and menus, and tells the runtime's observer of
 * each change when there is one. Load builds the controls and timers afresh through CreateControls
 * and then runs OnLoad. Show loads first and activates only when the window was hidden. Unload
 * runs OnUnload and then hands the controls and timers to the runtime to discard. The name lookups
 * C, T and Item print to stderr and abort when the name is missing. Controls are found through a
 * name index; timers and menu items are found by linear search.
 */
#include "runtime/form.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/runtime.h"

namespace bj {

Form::Form(Runtime& runtime, std::string name, int client_width, int client_height)
    : runtime_(runtime),
      name_(std::move(name)),
      client_width_(client_width),
      client_height_(client_height) {}

Form::~Form() = default;

Host& Form::host() const {
    return runtime_.host();
}

void Form::Load() {
    if (loaded_) return;
    // Whatever an earlier load left behind is reset to the defaults before CreateControls builds
    // the window again.
    controls_.clear();
    control_index_.clear();
    timers_.clear();
    background_ = kNoImage;
    enabled_ = true;
    key_preview_ = false;
    focus_name_.clear();
    CreateControls();
    // loaded_ is set before OnLoad, so the handler sees the window as loaded and may unload it
    // again; Show checks for that.
    loaded_ = true;
    if (auto* o = runtime_.observer()) o->FormLoaded(*this);
    OnLoad();
}

void Form::Show() {
    Load();
    if (!loaded_) return;  // the load handler unloaded the window again
    const bool was_shown = shown_;
    shown_ = true;
    if (auto* o = runtime_.observer()) o->FormShown(*this);
    // Showing a window activates it.
    if (!was_shown) Activate();
}

void Form::Unload() {
    if (!loaded_) return;
    // OnUnload runs while the controls and timers still exist.
    OnUnload();
    loaded_ = false;
    shown_ = false;
    keep_on_top_ = false;
    if (auto* o = runtime_.observer()) o->FormUnloaded(*this);
    control_index_.clear();
    // The controls and timers go to the runtime instead of being destroyed here; the clears after
    // it leave both vectors empty whatever state the move leaves them in.
    runtime_.Discard(std::move(controls_), std::move(timers_));
    controls_.clear();
    timers_.clear();
}

void Form::Activate() {
    if (loaded_) OnActivate();
}

void Form::RequestClose() {
    if (!loaded_) return;
    // When OnQueryUnload returns false, the close is cancelled and the window stays loaded.
    if (OnQueryUnload()) Unload();
}

void Form::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    if (auto* o = runtime_.observer()) o->FormChanged(*this);
}

void Form::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (auto* o = runtime_.observer()) o->FormChanged(*this);
}

void Form::SetBackground(ImageId id) {
    background_ = id;
    if (auto* o = runtime_.observer()) o->FormChanged(*this);
}

bool Form::SetKeepOnTop(bool on) {
    keep_on_top_ = on;
    // The flag is stored even when the host reports failure; the host's answer is returned.
    return runtime_.host().KeepOnTop(*this, on);
}

void Form::Hide() {
    if (!shown_) return;
    shown_ = false;
    if (auto* o = runtime_.observer()) o->FormHidden(*this);
}

bool Form::KeyDown(int key_code) {
    // Keys reach OnKeyDown only while the window is loaded and enabled and has key preview on;
    // false means the key was not handled.
    if (!loaded_ || !key_preview_ || !enabled_) return false;
    return OnKeyDown(key_code);
}

void Form::SetFocus(Control& control) {
    focus_name_ = control.name();
    if (auto* o = runtime_.observer()) o->FocusRequested(control);
}

Control& Form::C(const std::string& name) const {
    auto it = control_index_.find(name);
    if (it == control_index_.end()) {
        std::fprintf(stderr, "%s has no control '%s' (loaded: %d)\n", name_.c_str(), name.c_str(),
                     loaded_ ? 1 : 0);
        std::abort();
    }
    return *it->second;
}

bool Form::HasControl(const std::string& name) const {
    return control_index_.count(name) != 0;
}

Timer& Form::T(const std::string& name) const {
    for (const auto& t : timers_)
        if (t->name() == name) return *t;
    std::fprintf(stderr, "%s has no timer '%s'\n", name_.c_str(), name.c_str());
    std::abort();
}

MenuItem& Form::Item(const std::string& name) {
    for (auto& m : menus_)
        for (auto& i : m.items)
            if (i.name == name) return i;
    std::fprintf(stderr, "%s has no menu item '%s'\n", name_.c_str(), name.c_str());
    std::abort();
}

void Form::SetChecked(const std::string& item, bool checked) {
    MenuItem& i = Item(item);
    if (i.checked == checked) return;
    i.checked = checked;
    if (auto* o = runtime_.observer()) o->FormChanged(*this);
}

void Form::ChooseMenuItem(const std::string& item) {
    MenuItem& i = Item(item);
    if (i.onClick) i.onClick();
}

void Form::ControlChanged(Control& control) {
    if (auto* o = runtime_.observer()) o->ControlChanged(control);
}

Control& Form::AddControl(const std::string& name, ControlKind kind, Rect rect) {
    controls_.push_back(std::make_unique<Control>(*this, name, kind, rect));
    Control& c = *controls_.back();
    // With a duplicate name, the index points to the newest control; the older one stays in
    // controls_ but C can no longer reach it.
    control_index_[name] = &c;
    return c;
}

Timer& Form::AddTimer(const std::string& name, int interval, bool enabled,
                      std::function<void()> handler) {
    timers_.push_back(
        std::make_unique<Timer>(runtime_.scheduler(), name, interval, enabled, std::move(handler)));
    return *timers_.back();
}

void Form::AddControls(const std::vector<ControlDesign>& layout) {
    for (const ControlDesign& d : layout) {
        Control& c = AddControl(d.name, d.kind, d.rect);
        // A layout entry with a slot gets a pointer to its new control, so the form can keep
        // direct pointers to its controls.
        if (d.slot) *d.slot = &c;
        if (d.own_picture) c.SetOwnPicture(d.own_picture);
        if (!d.enabled) c.SetEnabled(false);
        if (d.picture != kNoImage) c.Show(d.picture);
        if (d.text) c.SetText(d.text);
        if (d.char_space) c.SetCharSpace(d.char_space);
    }
}

Timer& Form::AddTimer(const std::string& name, int interval, TimerRole role,
                      std::function<void()> handler) {
    // Timers with a role always start disabled; their features switch them on with Begin.
    Timer& t = AddTimer(name, interval, false, std::move(handler));
    t.SetRole(role);
    return t;
}

bool Form::AnyRunning(TimerRole role, std::initializer_list<const Timer*> except) const {
    for (const auto& t : timers_) {
        if (!t->enabled() || t->role() != role) continue;
        bool excepted = false;
        // Timers in the except list are matched by address. The first enabled timer of the role
        // that is not in the list returns true.
        for (const Timer* e : except) excepted = excepted || e == t.get();
        if (!excepted) return true;
    }
    return false;
}

}  // namespace bj
