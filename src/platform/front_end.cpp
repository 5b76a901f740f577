#include "platform/front_end.h"

#include <QTimer>

#include "platform/form_window.h"
#include "runtime/form.h"

namespace bj {

FrontEnd::FrontEnd(Runtime& runtime, const ImageStore& images)
    : runtime_(runtime), images_(images), driver_(runtime) {
    runtime_.SetObserver(this);
}

FrontEnd::~FrontEnd() {
    if (runtime_.observer() == this) runtime_.SetObserver(nullptr);
    // A window takes the windows it owns with it: each is deleted once.
    while (!windows_.empty()) {
        FormWindow* w = windows_.begin()->second;
        windows_.erase(windows_.begin());
        delete w;
    }
}

void FrontEnd::Run(const std::function<void()>& handler) {
    driver_.Sync();
    runtime_.Dispatch(handler);
    driver_.Arm();
}

FormWindow* FrontEnd::WindowOf(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

void FrontEnd::FormLoaded(Form& form) {
    if (FormWindow* old = WindowOf(form)) {
        old->Detach();
        old->deleteLater();
    }
    FormWindow* owner = form.owner() ? WindowOf(*form.owner()) : nullptr;
    auto* w = new FormWindow(*this, form, next_serial_++, owner);
    windows_[&form] = w;
    // An owned window goes with its owner.
    connect(w, &QObject::destroyed, this, [this, w] {
        for (auto it = windows_.begin(); it != windows_.end(); ++it)
            if (it->second == w) {
                windows_.erase(it);
                break;
            }
    });
}

void FrontEnd::FormShown(Form& form) {
    if (FormWindow* w = WindowOf(form)) w->ShowForm();
}

void FrontEnd::FormHidden(Form& form) {
    if (FormWindow* w = WindowOf(form)) w->hide();
}

void FrontEnd::FormUnloaded(Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    // The unload may come from one of the window's own events: it goes once the
    // event is over, and lets go of the controls now.
    w->Detach();
    w->deleteLater();
}

void FrontEnd::FormChanged(Form& form) {
    if (FormWindow* w = WindowOf(form)) w->FormChanged();
}

void FrontEnd::ControlChanged(Control& control) {
    if (FormWindow* w = WindowOf(control.form())) w->ControlChanged(control);
}

void FrontEnd::FocusRequested(Control& control) {
    if (FormWindow* w = WindowOf(control.form()))
        if (QWidget* child = w->ChildOf(control)) child->setFocus(Qt::OtherFocusReason);
}

void FrontEnd::WindowActivated(FormWindow& window) {
    // A window that takes no input passes the activation on to the window that
    // stands in for it (the feature board over the machine window).
    if (window.form() && !window.form()->enabled()) {
        if (FormWindow* cover = window.Cover()) {
            QTimer::singleShot(0, cover, [cover] {
                if (cover->isVisible() && !cover->isMinimized()) {
                    cover->raise();
                    cover->activateWindow();
                }
            });
        }
        return;
    }
    const int previous = last_active_;
    last_active_ = window.serial();
    // Showing a window activates its form already (the engine does that); after
    // that only a return from another of the program's windows counts.
    const bool first_time = !window.wasActive();
    window.SetWasActive();
    if (first_time || previous == 0 || previous == window.serial()) return;
    pending_activation_ = &window;
    RunPendingActivation();
}

void FrontEnd::RunPendingActivation() {
    FormWindow* w = pending_activation_;
    if (!w) return;
    if (runtime_.busy()) {
        // Not inside another handler (a message box is up): look again shortly.
        QTimer::singleShot(SchedulerDriver::kBusyRetryMs, this, [this] { RunPendingActivation(); });
        return;
    }
    pending_activation_ = nullptr;
    if (Form* form = w->form()) Run([form] { form->Activate(); });
}

}  // namespace bj
