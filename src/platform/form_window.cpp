/*
 * Shows one loaded form as a Qt window. A FormCanvas client area paints the background and the
 * picture, text box and label controls, while buttons, edit boxes and display lines become child
 * widgets tracked in children_. The form's menus become a menu bar whose actions are tracked in
 * actions_ by menu and item index. The engine reports changes through FormChanged and
 * ControlChanged, which resync widgets or repaint the old and new rectangles kept in drawn_.
 * Clicks, keys, menu picks and close requests go back to the engine through FrontEnd::Run, and
 * each callback checks form_ again because Detach can clear it first.
 */
#include "platform/form_window.h"

#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/dot_matrix.h"
#include "platform/front_end.h"
#include "platform/image_store.h"
#include "platform/placement.h"

namespace bj {

// The client area of a form window.
class FormCanvas : public QWidget {
public:
    explicit FormCanvas(FormWindow& window) : QWidget(&window), window_(window) {
        // The palette background is filled before each paintEvent, so areas with no background
        // picture are cleared rather than left with stale pixels.
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        // All painting is delegated to the window; the dirty rectangle is passed on so controls
        // outside it can be skipped.
        window_.PaintClient(p, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Only the left button counts, and the position is in canvas coordinates, the same space
        // ClientRect uses.
        if (event->button() == Qt::LeftButton) window_.ClientPressed(event->position().toPoint());
    }
    // A quick second click is another press, not something else.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

private:
    // The canvas is a child of the window, so the window outlives this reference.
    FormWindow& window_;
};

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    // The second argument of 0 means the atom is created if it does not yet exist; a failed
    // request gives a null reply.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // xcb replies are malloc'd and must be released with free; free on a null reply does nothing.
    std::free(reply);
    return atom;
}

// Asks an X11 window manager to leave a window out of the taskbar and pager.
// Set before the window is mapped; Qt keeps such states when it maps it.
void SkipTaskbar(QWidget& window) {
    // On any other Qt platform the window manager hints are left alone.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[2] = {Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // If any of the three atoms could not be interned, no hint is sent at all.
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE) return;
    // Append mode adds both atoms to whatever state list the window already has instead of
    // replacing it: format 32, two items.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(c);
}

bool IsSystemColour(Colour c) {
    // The top bit marks a palette colour; for these only the low byte is used to choose the role.
    return (c & 0x80000000u) != 0;
}

QColor ToQColor(Colour c, const QPalette& palette) {
    // A plain colour is rebuilt from its three channels; any system code without a case falls back
    // to the window colour.
    if (!IsSystemColour(c)) return QColor(RedOf(c), GreenOf(c), BlueOf(c));
    switch (c & 0xFFu) {
        case 5:
            return palette.color(QPalette::Base);  // window background
        case 8:
            return palette.color(QPalette::Text);  // window text
        case 0x0F:
            return palette.color(QPalette::Button);  // button face
        case 0x12:
            return palette.color(QPalette::ButtonText);  // button text
        default:
            return palette.color(QPalette::Window);
    }
}

QFont FontFor(const Control& c, const QFont& base) {
    QFont f = base;
    // This one family is swapped for the image store's bold family, or DejaVu Sans when that is
    // empty, always at Black weight.
    if (c.font() == "Arial Black") {
        const QString bold = ImageStore::BoldFamily();
        f.setFamily(bold.isEmpty() ? QStringLiteral("DejaVu Sans") : bold);
        f.setWeight(QFont::Black);
    } else if (!c.font().empty()) {
        f.setFamily(QString::fromStdString(c.font()));
    }
    // Design sizes are points on a 96 dpi screen.
    if (c.fontPoints() > 0) f.setPixelSize(std::max(1, c.fontPoints() * 4 / 3));
    return f;
}

bool IsChildKind(ControlKind k) {
    // These three kinds get real Qt widgets; every other kind is painted on the canvas and
    // hit-tested by ClientPressed.
    return k == ControlKind::Button || k == ControlKind::Edit || k == ControlKind::Display;
}

bool IsPictureKind(ControlKind k) {
    // Only these kinds run onClick from a press on the canvas.
    return k == ControlKind::Picture || k == ControlKind::PictureButton;
}

// The engine's code for a key; 0 for a key the windows do not use.
int KeyCodeOf(const QKeyEvent& e) {
    const int k = e.key();
    // Return and the keypad Enter both map to the same code.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
    if (k == Qt::Key_Escape) return 27;
    // For space, digits and letters the Qt key value is passed through unchanged; Qt reports
    // letters as one key whatever the shift state.
    if (k == Qt::Key_Space || (k >= Qt::Key_0 && k <= Qt::Key_9) ||
        (k >= Qt::Key_A && k <= Qt::Key_Z))
        return k;
    return 0;
}

const QPixmap* PictureOf(const ImageStore& images, const Control& c) {
    // The numbered image comes first; a null pixmap there falls through to the form's own picture,
    // and then to null.
    if (c.image() != kNoImage) {
        const QPixmap& p = images.Get(c.image());
        if (!p.isNull()) return &p;
    }
    if (!c.ownPicture().empty()) {
        const QPixmap& p = images.Own(c.ownPicture());
        if (!p.isNull()) return &p;
    }
    return nullptr;
}

// A board lamp: a dark rim, a chrome bezel and a lens in the given colour, lit
// from behind. A white lens reads as an unlit lamp (frosted glass), a coloured
// one glows.
void PaintLampLens(QPainter& p, const QRect& area, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(area);
    // The corner radius is capped at 5 px and at a quarter of the shorter side: a 16 by 12 area
    // gets min(5, 3) = 3.
    const double radius = std::min(5.0, std::min(r.width(), r.height()) / 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 20, 28));
    p.drawRoundedRect(r, radius, radius);
    // Three layers inset step by step: the rim fills the area, the bevel sits 1 px in and the lens
    // 2.5 px in.
    const QRectF bevel = r.adjusted(1, 1, -1, -1);
    QLinearGradient chrome(bevel.topLeft(), bevel.bottomLeft());
    chrome.setColorAt(0, QColor(240, 240, 245));
    chrome.setColorAt(0.5, QColor(150, 150, 160));
    chrome.setColorAt(1, QColor(70, 70, 78));
    p.setBrush(chrome);
    p.drawRoundedRect(bevel, radius * 0.8, radius * 0.8);

    const QRectF lens = r.adjusted(2.5, 2.5, -2.5, -2.5);
    // Every channel must be above 225 to count as pale: (255, 255, 255) is frosted, (255, 255,
    // 200) glows.
    const bool pale = colour.red() > 225 && colour.green() > 225 && colour.blue() > 225;
    QRadialGradient glow(lens.center(), std::max(lens.width(), lens.height()) * 0.62);
    if (pale) {
        glow.setColorAt(0, QColor(236, 234, 240));
        glow.setColorAt(0.7, QColor(206, 204, 214));
        glow.setColorAt(1, QColor(160, 158, 172));
    } else {
        glow.setColorAt(0, colour.lighter(140));
        glow.setColorAt(0.55, colour);
        glow.setColorAt(1, colour.darker(145));
    }
    p.setBrush(glow);
    p.setPen(QPen(pale ? QColor(120, 118, 130) : colour.darker(220), 1));
    p.drawRoundedRect(lens, radius * 0.6, radius * 0.6);
    // The gloss fades from the lens top to its vertical centre and is drawn only over the top 42%
    // of the lens, 2 px in from each side.
    QLinearGradient gloss(lens.topLeft(), QPointF(lens.left(), lens.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, pale ? 150 : 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(
        QRectF(lens.left() + 2, lens.top() + 1, lens.width() - 4, lens.height() * 0.42),
        radius * 0.5, radius * 0.5);
    // save and restore stop the antialiasing, pen and brush from leaking into the next control's
    // painting.
    p.restore();
}

// The text of a lamp lens in its own colour, with a thin light edge so that it
// reads on any lens colour.
void LensText(QPainter& p, const QRect& area, const Control& c, const QColor& ink,
              const QFont& font) {
    const QString text = QString::fromStdString(c.text()).trimmed();
    // Whitespace-only text draws nothing, so no stroke is left on the lens.
    if (text.isEmpty()) return;
    const QFontMetricsF fm(font);
    const QRectF room = QRectF(area).adjusted(4, 2, -4, -2);
    const double width = fm.horizontalAdvance(text);
    const double x = c.centred() ? room.center().x() - width / 2 : room.left();
    // Putting the baseline (ascent - descent) / 2 below the centre centres the glyphs' body:
    // ascent 12 and descent 3 put it 4.5 px below.
    const double y = room.center().y() + (fm.ascent() - fm.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(x, y), font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip stays 2 px inside the area so the halo cannot spill over the rim and bevel.
    p.setClipRect(area.adjusted(2, 2, -2, -2));
    // The 3.2 px stroke goes first and the fill over it, so about 1.6 px of light edge shows
    // around each glyph.
    p.strokePath(path,
                 QPen(QColor(255, 250, 236, 230), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, ink);
    p.restore();
}

// A text box: a lamp lens, or a filled box in a sunken frame.
void PaintTextBox(QPainter& p, const QRect& r, const Control& c, const QPalette& pal,
                  const QFont& base) {
    if (c.lampLens()) {
        PaintLampLens(p, r, ToQColor(c.backColour(), pal));
        LensText(p, r, c, ToQColor(c.foreColour(), pal), FontFor(c, base));
        return;
    }
    // A plain text box fills its back colour even when that is a system colour, unlike a label.
    p.fillRect(r, ToQColor(c.backColour(), pal));
    // A sunken one-pixel frame.
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(ToQColor(c.foreColour(), pal));
    p.setFont(FontFor(c, base));
    const Qt::Alignment align = (c.centred() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    // Text is inset 3 px by 1 px and drawn on one line without wrapping.
    p.drawText(r.adjusted(3, 1, -3, -1), static_cast<int>(align), QString::fromStdString(c.text()));
}

// A label: word-wrapped text from the top, on its back colour unless that is a system one.
void PaintLabel(QPainter& p, const QRect& r, const Control& c, const QPalette& pal,
                const QFont& base) {
    // A system back colour leaves the area unfilled, so the form background shows through the
    // label.
    if (!IsSystemColour(c.backColour())) p.fillRect(r, ToQColor(c.backColour(), pal));
    p.setPen(ToQColor(c.foreColour(), pal));
    p.setFont(FontFor(c, base));
    const Qt::Alignment align = (c.centred() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    p.drawText(r, static_cast<int>(align) | Qt::TextWordWrap, QString::fromStdString(c.text()));
}

}  // namespace

FormWindow::FormWindow(FrontEnd& front_end, Form& form, int serial, FormWindow* owner)
    : QWidget(owner), front_end_(front_end), form_(&form), serial_(serial) {
    // The fixed-size constraint makes the window's size follow the canvas's fixed size plus the
    // menu bar; the layout adds no margin or spacing.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    canvas_ = new FormCanvas(*this);
    canvas_->setFixedSize(form.clientWidth(), form.clientHeight());
    layout->addWidget(canvas_);
    if (!form.menus().empty()) {
        menu_bar_ = new QMenuBar(this);
        // setMenuBar puts the bar above the canvas outside the layout's items; with no menus
        // menu_bar_ stays null and RefreshMenus does nothing.
        layout->setMenuBar(menu_bar_);
        BuildMenus();
    }
    setWindowTitle(QString::fromStdString(form.caption()));
    const QPixmap& icon = front_end_.images().Own(own_picture::kIcon);
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    // Flags are set here, before any showing, since setWindowFlags hides a widget that is already
    // visible.
    ApplyFlags();
    // Widget kinds get their widget now; painted kinds only record their rectangle so
    // ControlChanged can later repaint where they were.
    for (const auto& c : form.controls()) {
        if (IsChildKind(c->kind()))
            SyncChild(*c);
        else
            drawn_[c.get()] = ClientRect(*c);
    }
    // FormChanged applies the caption, the enabled state and the menu contents, and requests a
    // first full repaint.
    FormChanged();
    // The default button has the focus until the form gives it elsewhere.
    if (!form.defaultButton().empty() && form.HasControl(form.defaultButton()))
        if (QWidget* b = ChildOf(form.C(form.defaultButton()))) b->setFocus(Qt::OtherFocusReason);
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::canvas() const {
    return canvas_;
}

void FormWindow::ApplyFlags() {
    // Every form has a fixed size: a title bar and a minimise button, never a
    // maximise button. An owned window is a dialog of its owner (it stays above
    // it and has no taskbar entry of its own); a close button only where the
    // form can be closed.
    Qt::WindowFlags flags = (parentWidget() ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint |
                            Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint;
    // The close button and system menu appear only for a closable form; closeEvent applies the
    // same test.
    if (form_->closable()) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (form_->keepOnTop()) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
}

FormWindow* FormWindow::owner() const {
    // Null when there is no parent or the parent is not a FormWindow.
    return qobject_cast<FormWindow*>(parentWidget());
}

FormWindow* FormWindow::Cover() const {
    // Owned windows are Qt children of their owner; the first shown child placed over its owner is
    // returned, so child order decides between several.
    for (QObject* child : children())
        if (auto* w = qobject_cast<FormWindow*>(child))
            if (w->form() && w->form()->placement() == Placement::OverOwner && w->isVisible())
                return w;
    return nullptr;
}

std::vector<FormWindow*> FormWindow::Family() {
    FormWindow* top = this;
    while (FormWindow* up = top->owner()) top = up;
    std::vector<FormWindow*> all{top};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (QObject* child : all[i]->children())
            if (auto* w = qobject_cast<FormWindow*>(child)) all.push_back(w);
    return all;
}

void FormWindow::Place() {
    FormWindow* own = owner();
    // An owner that is hidden or minimised does not count, and the window is then centred on the
    // primary screen.
    const bool beside_owner = own && own->isVisible() && !own->isMinimized();
    QScreen* screen = beside_owner ? own->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Before the first showing the frame is not known: take the owner's.
    QMargins frame_margins;
    if (own) {
        const QRect outer = own->frameGeometry(), inner = own->geometry();
        frame_margins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                 outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    // For example a 300 by 200 window with owner margins of 4, 28, 4, 4 is laid out as 308 by 232.
    const QSize frame = size().grownBy(frame_margins);
    const Placement placement = form_ ? form_->placement() : Placement::Centred;
    if (beside_owner && placement == Placement::OverOwner) {
        // pos() of a top-level widget is its frame's top-left, so the window sits exactly on its
        // owner.
        move(own->pos());
        return;
    }
    // The scene gives the screen, the owner's frame, the areas that must stay uncovered and the
    // other shown windows, and PlaceBeside returns the top-left to use.
    if (beside_owner && placement == Placement::BesideOwner && own->form()) {
        PlacementScene scene;
        scene.screen = area;
        scene.owner = own->frameGeometry();
        // The owner's menus, and every control that shows the game or takes a click.
        if (QMenuBar* bar = own->menuBar())
            for (QAction* a : bar->actions()) {
                const QRect r = bar->actionGeometry(a);
                // Menu titles with an empty geometry add nothing to the scene.
                if (!r.isEmpty())
                    scene.keepClear.emplace_back(bar->mapToGlobal(r.topLeft()), r.size());
            }
        for (const auto& c : own->form()->controls()) {
            if (!c->visible()) continue;
            // Painted controls with no click handler may be covered; widget kinds and clickable
            // ones may not.
            if (!IsChildKind(c->kind()) && !c->onClick) continue;
            const QRect r = own->ClientRect(*c);
            scene.keepClear.emplace_back(own->canvas()->mapToGlobal(r.topLeft()), r.size());
        }
        for (FormWindow* w : Family())
            if (w != this && w != own && w->isVisible() && !w->isMinimized())
                scene.others.push_back(w->frameGeometry());
        move(PlaceBeside(scene, frame));
        return;
    }
    // Any other placement, or one whose owner cannot be used, centres the frame in the screen's
    // available area.
    QRect r(QPoint(0, 0), frame);
    r.moveCenter(area.center());
    move(r.topLeft());
}

void FormWindow::ShowForm() {
    // Sizing and placement happen only at the first showing; later calls keep wherever the window
    // has been moved since.
    if (!placed_) {
        placed_ = true;
        // adjustSize first lets the layout settle on the canvas plus the menu bar before that size
        // is fixed.
        adjustSize();
        // Fixed in size: window managers then offer no resizing or maximising.
        setFixedSize(size());
        Place();
    }
    // An owned window is part of its owner's taskbar entry.
    if (owner() && !isVisible()) SkipTaskbar(*this);
    show();
    raise();
    activateWindow();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window that stands over this one goes where it goes.
    if (FormWindow* cover = Cover())
        if (cover->pos() != pos()) cover->move(pos());
}

bool FormWindow::PressButton(const std::string& name) {
    // An empty name, an unknown control or a disabled form gives false with nothing pressed.
    if (!form_ || !form_->enabled() || name.empty() || !form_->HasControl(name)) return false;
    auto* b = qobject_cast<QPushButton*>(ChildOf(form_->C(name)));
    if (!b || !b->isVisible() || !b->isEnabled()) return false;
    // click() emits clicked, so the button's handler queues onClick exactly as a mouse click
    // would.
    b->click();
    return true;
}

void FormWindow::Detach() {
    // form_ is cleared first so any queued callback sees null; the maps are emptied because their
    // keys point at controls about to be discarded.
    form_ = nullptr;
    children_.clear();
    drawn_.clear();
    actions_.clear();
    // The widgets themselves stay as hidden children of the canvas.
    hide();
}

QRect FormWindow::ClientRect(const Control& c) const {
    const Rect& r = c.rect();
    // Control rectangles are taken as canvas pixels, with no scaling.
    return QRect(r.left, r.top, r.width, r.height);
}

QWidget* FormWindow::ChildOf(const Control& control) const {
    auto it = children_.find(&control);
    return it == children_.end() ? nullptr : it->second;
}

void FormWindow::SyncChild(Control& c) {
    QWidget* w = ChildOf(c);
    if (!w) {
        w = CreateChild(c);
        if (!w) return;
        // Buttons and edits are filtered so their key presses reach PreviewKey first; display
        // lines are not filtered.
        if (c.kind() != ControlKind::Display) w->installEventFilter(this);
        // A kind with no widget is never recorded, so each later sync returns at the step before.
        children_[&c] = w;
    }
    // Geometry, enabled state and content are applied before visibility, so a widget being shown
    // already has its final state.
    w->setGeometry(ClientRect(c));
    w->setEnabled(c.enabled());
    ApplyChildContent(c, w);
    w->setVisible(c.visible());
}

QWidget* FormWindow::CreateChild(Control& c) {
    // The lambdas capture the control's address; they test ChildOf against it, which fails once
    // Detach has emptied the map.
    Control* control = &c;
    switch (c.kind()) {
        case ControlKind::Button: {
            auto* b = new QPushButton(canvas_);
            // Enter presses the button with the focus, as in a dialog.
            b->setAutoDefault(true);
            b->setDefault(c.name() == form_->defaultButton());
            connect(b, &QPushButton::clicked, this, [this, control] {
                if (!form_) return;
                front_end_.Run([this, control] {
                    // Checked again inside Run, as the form may have been detached or the control
                    // disabled before the callback runs.
                    if (!form_ || !ChildOf(*control) || !control->enabled()) return;
                    // onClick is copied first, so the call is unaffected if the handler reassigns
                    // it.
                    if (auto click = control->onClick) click();
                });
            });
            return b;
        }
        case ControlKind::Edit: {
            auto* e = new QLineEdit(canvas_);
            // textEdited fires only for the user's edits, not for setText, so text pushed in by
            // ApplyChildContent is not echoed back into the control.
            connect(e, &QLineEdit::textEdited, this, [this, control](const QString& text) {
                if (form_ && ChildOf(*control)) control->SetText(text.toStdString());
            });
            return e;
        }
        case ControlKind::Display:
            return new DotMatrixDisplay(canvas_);
        default:
            return nullptr;
    }
}

void FormWindow::ApplyChildContent(const Control& c, QWidget* w) {
    const QString text = QString::fromStdString(c.text());
    switch (c.kind()) {
        case ControlKind::Button: {
            auto* b = static_cast<QPushButton*>(w);
            b->setText(text);
            // A font is applied only when the control names one; otherwise the button keeps the
            // window's font.
            if (!c.font().empty()) b->setFont(FontFor(c, font()));
            break;
        }
        case ControlKind::Edit: {
            auto* e = static_cast<QLineEdit*>(w);
            // Setting the same text again would move the cursor, so it is skipped while the user
            // types.
            if (e->text() != text) e->setText(text);
            if (!c.font().empty()) e->setFont(FontFor(c, font()));
            break;
        }
        case ControlKind::Display: {
            auto* d = static_cast<DotMatrixDisplay*>(w);
            d->setCharSpace(c.charSpace());
            d->setLitColour(c.litColour());
            d->setScroll(c.scroll());
            d->setCaption(c.text());
            break;
        }
        default:
            break;
    }
}

void FormWindow::ControlChanged(Control& c) {
    if (!form_) return;
    // Widget kinds only need resyncing; the rest of this function handles painted kinds.
    if (IsChildKind(c.kind())) {
        SyncChild(c);
        return;
    }
    const QRect now = ClientRect(c);
    auto it = drawn_.find(&c);
    // A moved or resized control repaints its old rectangle as well: moving from (10, 10, 50, 20)
    // to (100, 10, 50, 20) updates both.
    if (it != drawn_.end() && it->second != now) canvas_->update(it->second);
    canvas_->update(now);
    // The current rectangle is recorded so the next change knows what to clear.
    drawn_[&c] = now;
}

void FormWindow::FormChanged() {
    if (!form_) return;
    setWindowTitle(QString::fromStdString(form_->caption()));
    // The client area and menus take no input while the form is disabled; the
    // window itself stays enabled, so that the windows it owns stay usable.
    canvas_->setEnabled(form_->enabled());
    if (menu_bar_) menu_bar_->setEnabled(form_->enabled());
    // RefreshMenus rebuilds the whole bar when the number of menus or items has changed.
    RefreshMenus();
    canvas_->update();
}

void FormWindow::PaintClient(QPainter& p, const QRect& area) const {
    if (!form_) return;
    const ImageStore& images = front_end_.images();
    // The background is drawn unscaled at the origin; a numbered image takes precedence over the
    // form's own picture.
    if (form_->background() != kNoImage) {
        const QPixmap& bg = images.Get(form_->background());
        if (!bg.isNull()) p.drawPixmap(0, 0, bg);
    } else if (!form_->ownPicture().empty()) {
        const QPixmap& bg = images.Own(form_->ownPicture());
        if (!bg.isNull()) p.drawPixmap(0, 0, bg);
    }
    const QPalette& pal = canvas_->palette();
    // Controls are painted in list order, so later ones cover earlier ones; ClientPressed searches
    // in reverse to match.
    for (const auto& owned : form_->controls()) {
        const Control& c = *owned;
        if (!c.visible() || IsChildKind(c.kind())) continue;
        const QRect r = ClientRect(c);
        // Controls outside the dirty area are skipped.
        if (!r.intersects(area)) continue;
        switch (c.kind()) {
            case ControlKind::Picture:
            case ControlKind::PictureButton:
                if (const QPixmap* pic = PictureOf(images, c)) {
                    // Unscaled from the top-left, cut at the control's edges.
                    const qreal dpr = pic->devicePixelRatio();
                    // The source rectangle is in device pixels: a 40 by 30 control showing a
                    // pixmap at ratio 2 takes 80 by 60 source pixels.
                    p.drawPixmap(r.topLeft(), *pic,
                                 QRectF(0, 0, r.width() * dpr, r.height() * dpr));
                }
                break;
            case ControlKind::TextBox:
                PaintTextBox(p, r, c, pal, canvas_->font());
                break;
            case ControlKind::Label:
                PaintLabel(p, r, c, pal, canvas_->font());
                break;
            default:
                break;
        }
    }
}

void FormWindow::ClientPressed(QPoint pos) {
    if (!form_ || !form_->enabled()) return;
    front_end_.Run([this, pos] {
        // A tick that ran first may have unloaded or disabled the form.
        if (!form_ || !form_->enabled()) return;
        const auto& controls = form_->controls();
        // Searching from the end finds the control painted last, which is the one on top.
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            const Control& c = **it;
            if (!c.visible() || IsChildKind(c.kind())) continue;
            if (!ClientRect(c).contains(pos)) continue;
            // The topmost control under the mouse takes the click.
            if (IsPictureKind(c.kind()) && c.enabled() && c.onClick) {
                auto click = c.onClick;
                click();
            }
            // The first hit ends the search even when it has no handler or is disabled, so a press
            // never falls through to controls beneath.
            return;
        }
    });
}

bool FormWindow::PreviewKey(const QKeyEvent& event) {
    if (!form_ || !form_->keyPreview()) return false;
    const int code = KeyCodeOf(event);
    if (code == 0) return false;
    bool used = false;
    // The form pointer is copied so the callback does not read form_ again.
    Form* form = form_;
    front_end_.Run([form, code, &used] { used = form->KeyDown(code); });
    // The result is what the callback set before Run returned; it stays false if the callback did
    // not run.
    return used;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into a button or edit box reach the form first.
    if (event->type() == QEvent::KeyPress && PreviewKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // A key from a child the filter has offered already is not offered twice.
    QWidget* focus = QApplication::focusWidget();
    bool from_child = false;
    // Keys a child leaves unhandled travel up to this window, and the filter has already offered
    // them to the form.
    for (const auto& [control, child] : children_) from_child = from_child || child == focus;
    if (!from_child && PreviewKey(*event)) return;
    // Enter and Escape count only without modifiers; when the named button cannot be pressed the
    // key goes on to QWidget.
    if (form_ && event->modifiers() == Qt::NoModifier) {
        const int k = event->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && PressButton(form_->defaultButton()))
            return;
        if (k == Qt::Key_Escape && PressButton(form_->cancelButton())) return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides; the engine unloads it when it agrees.
    event->ignore();
    // A form that is not closable or is disabled ignores the request entirely.
    if (!form_ || !form_->closable() || !form_->enabled()) return;
    Form* form = form_;
    front_end_.Run([form] { form->RequestClose(); });
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_)
        front_end_.WindowActivated(*this);
    if (event->type() == QEvent::WindowStateChange) {
        // The program's windows are minimised and restored together (most window
        // managers do this for owned windows already; this covers the others).
        static bool busy = false;
        if (busy) return;
        busy = true;
        const bool minimised = isMinimized();
        const bool was_minimised =
            static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
        if (minimised != was_minimised)
            for (FormWindow* w : Family()) {
                // Hidden windows and those already in the target state are skipped.
                if (w == this || !w->isVisible() || w->isMinimized() == minimised) continue;
                if (minimised)
                    w->showMinimized();
                else
                    w->showNormal();
            }
        busy = false;
    }
}

void FormWindow::BuildMenus() {
    // Menus built before go once the running event is over.
    for (QAction* old : menu_bar_->actions())
        if (QMenu* menu = old->menu()) menu->deleteLater();
    menu_bar_->clear();
    actions_.clear();
    auto& menus = form_->menus();
    for (std::size_t m = 0; m < menus.size(); ++m) {
        QMenu* menu = menu_bar_->addMenu(QString::fromStdString(menus[m].caption));
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            const MenuItem& item = menus[m].items[i];
            // Separators get no entry in actions_; RefreshMenus counts items with the same test.
            if (item.separator || item.caption == "-") {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromStdString(item.caption));
            actions_.push_back({action, m, i});
            // Indices are captured rather than pointers, and checked against the current menus,
            // because the menus may have changed before the pick runs.
            connect(action, &QAction::triggered, this, [this, m, i] {
                if (!form_ || !form_->enabled()) return;
                front_end_.Run([this, m, i] {
                    if (!form_) return;
                    auto& all = form_->menus();
                    if (m >= all.size() || i >= all[m].items.size()) return;
                    if (auto click = all[m].items[i].onClick) click();
                });
                // The engine owns the ticks; undo Qt's own toggling.
                RefreshMenus();
            });
        }
    }
    RefreshMenus();
}

void FormWindow::RefreshMenus() {
    if (!form_ || !menu_bar_) return;
    auto& menus = form_->menus();
    // A menu added or taken away since: build the bar again.
    std::size_t items = 0;
    for (const auto& m : menus)
        for (const auto& i : m.items) items += i.separator || i.caption == "-" ? 0 : 1;
    if (items != actions_.size() ||
        static_cast<std::size_t>(menu_bar_->actions().size()) != menus.size()) {
        BuildMenus();
        return;
    }
    for (const ActionRef& ref : actions_) {
        const MenuItem& item = menus[ref.menu].items[ref.item];
        ref.action->setText(QString::fromStdString(item.caption));
        // An item is checkable only while checked, so an unticked item shows as a plain action.
        ref.action->setCheckable(item.checked);
        ref.action->setChecked(item.checked);
        // The shortcut text is parsed in portable form; an empty string gives no shortcut.
        ref.action->setShortcut(
            QKeySequence(QString::fromStdString(item.shortcut), QKeySequence::PortableText));
    }
    // Top-level captions are updated by index; the count check above ensures the bar holds one
    // action per menu.
    for (std::size_t m = 0; m < menus.size(); ++m)
        menu_bar_->actions()[static_cast<qsizetype>(m)]->setText(
            QString::fromStdString(menus[m].caption));
}

QAction* FormWindow::ActionOf(const std::string& item_name) const {
    if (!form_) return nullptr;
    // The first item with that name wins; separators are never found, as they have no entry in
    // actions_.
    for (const ActionRef& ref : actions_)
        if (form_->menus()[ref.menu].items[ref.item].name == item_name) return ref.action;
    return nullptr;
}

}  // namespace bj
