#pragma once
#include <cstdint>

namespace bj {

class MainForm;
class Timer;

// The cash shot: a cycle of amounts flashes past on the display line; the stop
// button takes the last one shown, rounded up to whole pounds.
class CashShot {
public:
    // Creates the cash shot's timer at load; Begin starts it, Stop ends it.
    void CreateTimers();
    void Begin();
    void Stop();
    bool Running() const;
    explicit CashShot(MainForm& m) : m_(m) {}

    static constexpr int kPositions = 30;

private:
    void cashshot_Timer();

    MainForm& m_;
    Timer* cashshot_ = nullptr;
    // Position 1..30 in the cycle; 0 before the first cash shot of the run. Each
    // cash shot goes on from where the last one stopped.
    std::int16_t cashShotPos_ = 0;
};

}  // namespace bj
