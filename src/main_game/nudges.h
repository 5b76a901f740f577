#pragma once

namespace bj {

class MainForm;

// Nudges and the nudge lamps.
class Nudges {
  public:
    explicit Nudges(MainForm& m) : m_(m) {}

    void AwardNudges();
    void ClearNudgeLamps();

  private:
    MainForm& m_;
};

}  // namespace bj
