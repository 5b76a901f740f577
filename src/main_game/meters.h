#pragma once
#include <string>

#include "state/money.h"

namespace bj {

class MainForm;

// The meter line: the bank at the left of the display line, the credits at the
// right, and during a pay-out the win between them.
class Meters {
public:
    explicit Meters(MainForm& m) : m_(m) {}

    void ShowMeters();
    void ShowMetersWithWin();

    static std::string MeterLine(Money bank, Money credits);
    static std::string MeterLineWithWin(Money bank, Money win, Money credits);

private:
    MainForm& m_;
};

}  // namespace bj
