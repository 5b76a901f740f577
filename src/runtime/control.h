#pragma once
#include <functional>
#include <string>

#include "runtime/colour.h"
#include "runtime/images.h"

namespace bj {

class Form;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Picture,        // picture box or lamp (may take clicks)
    PictureButton,  // picture box used as a button
    Display,        // one-line dot-matrix display
    TextBox,        // read-only text box with a background colour
    Label,          // plain text
    Button,         // ordinary push button with a caption
    Edit,           // a text box the player types into
};

// One control of a form: plain data with the design values of its window table.
// Setters tell the form what changed so the front end can repaint just that.
class Control {
public:
    Control(Form& form, std::string name, ControlKind kind, Rect rect);

    Form& form() const { return form_; }
    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }

    const Rect& rect() const { return rect_; }
    void SetRect(Rect r);
    void SetTop(int top);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool visible() const { return visible_; }
    void SetVisible(bool on);

    // The stored image the control was last given (kNoImage: none).
    ImageId image() const { return image_; }
    // Gives the control a stored image; it shows that very image.
    void Show(ImageId id);
    // True only when the control was last given that very stored image.
    bool Shows(ImageId id) const { return id != kNoImage && image_ == id; }

    // A design-time picture of the control's own (not a stored image).
    const std::string& ownPicture() const { return own_picture_; }
    void SetOwnPicture(std::string name);

    // Caption of a display line, text of a text box, label or button.
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    Colour backColour() const { return back_colour_; }
    void SetBackColour(Colour c);
    Colour foreColour() const { return fore_colour_; }
    void SetForeColour(Colour c);

    // Display lines: lit-dot colour, scroll switch, character spacing.
    Colour litColour() const { return lit_colour_; }
    void SetLitColour(Colour c);
    bool scroll() const { return scroll_; }
    void SetScroll(bool on);
    int charSpace() const { return char_space_; }
    void SetCharSpace(int gap) { char_space_ = gap; }

    // Text boxes and labels.
    const std::string& font() const { return font_; }
    int fontPoints() const { return font_points_; }
    bool centred() const { return centred_; }
    void SetFont(std::string family, int points, bool centred);
    // A text box drawn as a lamp lens in its back colour (the board's lamps),
    // rather than as a sunken box.
    bool lampLens() const { return lamp_lens_; }
    void SetLampLens(bool on) { lamp_lens_ = on; }

    std::function<void()> onClick;

    // Bumped on every visible change; the front end compares it.
    unsigned long version() const { return version_; }

private:
    void Changed();

    Form& form_;
    std::string name_;
    ControlKind kind_;
    Rect rect_;
    bool enabled_ = true;
    bool visible_ = true;
    ImageId image_ = kNoImage;
    std::string own_picture_;
    std::string text_;
    Colour back_colour_ = kWindowColour;
    Colour fore_colour_ = 0;
    Colour lit_colour_ = Rgb(255, 40, 40);
    bool scroll_ = false;
    int char_space_ = 1;
    std::string font_;
    int font_points_ = 10;
    bool centred_ = false;
    bool lamp_lens_ = false;
    unsigned long version_ = 0;
};

}  // namespace bj
