#pragma once
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"

class QMenuBar;
class QAction;
class QKeyEvent;
class QMoveEvent;

namespace bj {

class FrontEnd;
class FormCanvas;

// The window of one loaded form: the client area (a canvas that paints the
// background and the picture, text and label controls), child widgets for
// buttons, edit boxes and display lines, and the form's menu bar.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    // owner: the window of the form's owner (null: a window of its own).
    FormWindow(FrontEnd& front_end, Form& form, int serial, FormWindow* owner = nullptr);
    ~FormWindow() override;

    // Null once the form has been unloaded.
    Form* form() const { return form_; }
    int serial() const { return serial_; }
    // Whether the window has been the active window before.
    bool wasActive() const { return was_active_; }
    void SetWasActive() { was_active_ = true; }
    QWidget* canvas() const;
    QMenuBar* menuBar() const { return menu_bar_; }
    // The child widget showing a button, edit box or display line.
    QWidget* ChildOf(const Control& control) const;
    // The menu action of a form's menu item (null for a separator or no such item).
    QAction* ActionOf(const std::string& item_name) const;

    // The window this one belongs to (null: none).
    FormWindow* owner() const;
    // The shown window that stands over this one (null: none).
    FormWindow* Cover() const;
    // Shows the window; the first time, places it where the form asks.
    void ShowForm();
    // Lets go of the form before the engine discards its controls.
    void Detach();

    void FormChanged();
    void ControlChanged(Control& control);

    // The player pressed the mouse on the client area.
    void ClientPressed(QPoint pos);
    void PaintClient(QPainter& painter, const QRect& area) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Offers a key to a form with key preview; true when the form used it.
    bool PreviewKey(const QKeyEvent& event);
    void ApplyFlags();
    void Place();
    // The form's default or cancel button, pressed from the keyboard; false
    // when the form has none.
    bool PressButton(const std::string& name);
    // This window's owner chain and everything those windows own.
    std::vector<FormWindow*> Family();
    void BuildMenus();
    void RefreshMenus();
    void SyncChild(Control& control);
    // Makes the Qt widget for a child control (nullptr for kinds drawn on the canvas).
    QWidget* CreateChild(Control& control);
    // Copies the control's text, font and display settings onto its widget.
    void ApplyChildContent(const Control& control, QWidget* widget);
    QRect ClientRect(const Control& control) const;

    FrontEnd& front_end_;
    Form* form_;
    int serial_;
    FormCanvas* canvas_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    bool placed_ = false;
    bool was_active_ = false;
    std::unordered_map<const Control*, QWidget*> children_;
    // Where each painted control was drawn last, to repaint what it leaves.
    std::unordered_map<const Control*, QRect> drawn_;
    struct ActionRef {
        QAction* action;
        std::size_t menu;
        std::size_t item;
    };
    std::vector<ActionRef> actions_;
};

}  // namespace bj
