/*
 * Keeps one control's state. Each setter stores its value and calls Changed, which bumps the
 * version and tells the owning form; the form passes the change on to the runtime's observer. Most
 * setters return early when the value is unchanged, so nothing is reported. SetRect, SetOwnPicture
 * and SetFont always report.
 */
#include "runtime/control.h"

#include "runtime/form.h"

namespace bj {

Control::Control(Form& form, std::string name, ControlKind kind, Rect rect)
    : form_(form), name_(std::move(name)), kind_(kind), rect_(rect) {}

void Control::Changed() {
    // The version is bumped before the form is told, so an observer that reads version() sees the
    // new count.
    ++version_;
    form_.ControlChanged(*this);
}

void Control::SetRect(Rect r) {
    rect_ = r;
    Changed();
}

void Control::SetTop(int top) {
    if (rect_.top == top) return;
    rect_.top = top;
    Changed();
}

void Control::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Changed();
}

void Control::SetVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    Changed();
}

void Control::Show(ImageId id) {
    if (image_ == id) return;
    image_ = id;
    Changed();
}

void Control::SetOwnPicture(std::string name) {
    own_picture_ = std::move(name);
    Changed();
}

void Control::SetText(std::string text) {
    // The text is compared before it is moved from, so an unchanged caption bumps no version.
    if (text_ == text) return;
    text_ = std::move(text);
    Changed();
}

void Control::SetBackColour(Colour c) {
    if (back_colour_ == c) return;
    back_colour_ = c;
    Changed();
}

void Control::SetForeColour(Colour c) {
    if (fore_colour_ == c) return;
    fore_colour_ = c;
    Changed();
}

void Control::SetLitColour(Colour c) {
    if (lit_colour_ == c) return;
    lit_colour_ = c;
    Changed();
}

void Control::SetScroll(bool on) {
    if (scroll_ == on) return;
    scroll_ = on;
    Changed();
}

void Control::SetFont(std::string family, int points, bool centred) {
    font_ = std::move(family);
    font_points_ = points;
    centred_ = centred;
    Changed();
}

}  // namespace bj
