#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/scheduler_driver.h"
#include "runtime/runtime.h"

class QWidget;

namespace bj {

class FormWindow;
class ImageStore;

// Shows the engine's forms: one window per loaded form, repainted as the engine
// reports changes, with the player's input passed back as dispatched handlers.
// Also drives the engine's timers.
class FrontEnd : public QObject, public FormObserver {
    Q_OBJECT
public:
    // Becomes the runtime's observer at once (before the game starts).
    FrontEnd(Runtime& runtime, const ImageStore& images);
    ~FrontEnd() override;

    Runtime& runtime() const { return runtime_; }
    const ImageStore& images() const { return images_; }
    SchedulerDriver& driver() { return driver_; }

    // Runs one input event: due ticks first, then the handler, then the timer is
    // armed for whatever the handler switched on.
    void Run(const std::function<void()>& handler);

    // The window showing a form; null when the form is not loaded.
    FormWindow* WindowOf(const Form& form) const;

    // Called by a window when it becomes the active window.
    void WindowActivated(FormWindow& window);

    void FormLoaded(Form& form) override;
    void FormShown(Form& form) override;
    void FormHidden(Form& form) override;
    void FormUnloaded(Form& form) override;
    void FormChanged(Form& form) override;
    void ControlChanged(Control& control) override;
    void FocusRequested(Control& control) override;

private:
    void RunPendingActivation();

    Runtime& runtime_;
    const ImageStore& images_;
    SchedulerDriver driver_;
    std::unordered_map<const Form*, FormWindow*> windows_;
    // The serial number of the form window active last (0: none yet).
    int last_active_ = 0;
    int next_serial_ = 1;
    QPointer<FormWindow> pending_activation_;
};

}  // namespace bj
