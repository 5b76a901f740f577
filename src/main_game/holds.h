#pragma once

namespace bj {

class MainForm;

// Hold offers and the hold lamps.
class Holds {
  public:
    explicit Holds(MainForm& m) : m_(m) {}

    void OfferHolds();
    void ResetHolds();
    void DimCancelAndHolds();

  private:
    MainForm& m_;
};

}  // namespace bj
