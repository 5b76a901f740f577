#pragma once
// Where the controls of the Statistics window sit on its painted panel
// ("statspanel", 370 x 274). The panel picture is drawn from these same
// numbers, so a text box placed at a box rectangle fits its dark frame.
#include <array>

namespace bj::stats_layout {

struct Rect {
    int x;
    int y;
    int w;
    int h;
};

constexpr int kWidth = 370;
constexpr int kHeight = 274;

// The eight figures, in reading order: the left column top to bottom, then
// the right column top to bottom.
enum Field {
    kMoneyIn,
    kMoneyOut,
    kLastWin,
    kCashbox,
    kPercentage,
    kTarget,
    kDifference,
    kHopperFloat,
    kFieldCount
};

constexpr std::array<const char*, kFieldCount> kLabels = {"Money In",   "Money Out",   "Last Win",
                                                          "Cashbox",    "Percentage",  "Target",
                                                          "Difference", "Hopper Float"};

constexpr int kRowTop = 54;
constexpr int kRowPitch = 42;
constexpr int kRowHeight = 26;
constexpr int kLeftLabelX = 10;
constexpr int kRightLabelX = 190;
constexpr int kLabelWidth = 86;
constexpr int kBoxWidth = 80;
constexpr int kLabelGap = 2;

constexpr Rect LabelRect(int field) {
    const int col = field / 4;
    const int row = field % 4;
    return {col == 0 ? kLeftLabelX : kRightLabelX, kRowTop + row * kRowPitch, kLabelWidth,
            kRowHeight};
}

// The dark box a field's text box sits in.
constexpr Rect BoxRect(int field) {
    const Rect label = LabelRect(field);
    return {label.x + label.w + kLabelGap, label.y, kBoxWidth, kRowHeight};
}

constexpr std::array<Rect, kFieldCount> kBoxes = {BoxRect(0), BoxRect(1), BoxRect(2), BoxRect(3),
                                                  BoxRect(4), BoxRect(5), BoxRect(6), BoxRect(7)};

// The two 97 x 35 buttons along the bottom.
constexpr Rect kReturnButton = {70, 224, 97, 35};
constexpr Rect kResetButton = {203, 224, 97, 35};

}  // namespace bj::stats_layout
