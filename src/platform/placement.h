#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace bj {

// Where a window opens beside the window it belongs to, in screen coordinates.
struct PlacementScene {
    QRect screen;                  // the screen's usable area
    QRect owner;                   // the owner's frame
    std::vector<QRect> keepClear;  // the owner's controls: never covered when avoidable
    std::vector<QRect> others;     // the program's other windows on screen
};

// The top-left of a frame of the given size inside the screen area: first clear
// of the owner's controls, then of the other windows, then of the owner as a
// whole, and then as close to the owner as possible (right of it before left,
// below before above).
QPoint PlaceBeside(const PlacementScene& scene, QSize frame);

}  // namespace bj
