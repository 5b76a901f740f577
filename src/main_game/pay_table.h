#pragma once
#include <string>

#include "state/money.h"

namespace bj {

class MainForm;

// Judges the win line against the pay table and THREE IN A ROW.
class PayTable {
public:
    explicit PayTable(MainForm& m) : m_(m) {}

    void CheckWin();

    // The pay-table amount of a line of three symbol names; 0 for no win.
    static Money LineWin(const std::string& s1, const std::string& s2, const std::string& s3);
    // Three bars of any colours.
    static bool IsBarLine(const std::string& s1, const std::string& s2, const std::string& s3);
    // Three badge stops, not all the same stop.
    static bool IsThreeInARow(int p1, int p2, int p3);

    static constexpr const char* kThreeInARow = "* THREE IN A ROW *";

private:
    MainForm& m_;
};

}  // namespace bj
