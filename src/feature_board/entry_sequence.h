#pragma once

namespace bj {

class MainForm;

// The five-second announcement on the machine window after a winning line,
// ending in the feature board.
class EntrySequence {
public:
    explicit EntrySequence(MainForm& m) : m_(m) {}

    void feature_start_Timer();

    static constexpr int kHandOverTick = 50;

private:
    void ChaseLamps(int tick);

    MainForm& m_;
};

}  // namespace bj
