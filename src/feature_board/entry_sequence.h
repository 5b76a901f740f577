#pragma once

namespace bj {

class MainForm;
class Timer;

// The five-second announcement on the machine window after a winning line,
// ending in the feature board.
class EntrySequence {
public:
    explicit EntrySequence(MainForm& m) : m_(m) {}

    // Creates feature_start at load.
    void CreateTimers();
    // Starts the announcement (a winning line); End cuts it off (the board
    // has opened).
    void Begin();
    void End();
    bool Running() const;

    static constexpr int kHandOverTick = 50;

private:
    void feature_start_Timer();
    void ChaseLamps(int tick);

    MainForm& m_;
    Timer* feature_start_ = nullptr;
};

}  // namespace bj
