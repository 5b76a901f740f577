/*
 * Places a frame by scoring candidate top-left corners: x and y edges taken from the owner and the
 * other windows, plus a 16-pixel grid, combined in every pairing and clamped into the screen. Each
 * candidate's cost is a tuple compared in order, so any less covering of keepClear wins whatever
 * the later terms are.
 */
#include "platform/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

namespace bj {
namespace {

std::int64_t Area(const QRect& r) {
    // The product is widened to 64 bits before multiplying, and an empty intersection, whose width
    // may be zero or negative, counts as 0.
    return r.isEmpty() ? 0 : std::int64_t{r.width()} * r.height();
}

std::int64_t Covered(const QRect& r, const std::vector<QRect>& rects) {
    std::int64_t sum = 0;
    // Overlapping rectangles in the list each count, so shared area is counted more than once.
    for (const QRect& o : rects) sum += Area(r.intersected(o));
    return sum;
}

// The squared gap between two rectangles (0 when they touch or overlap).
std::int64_t Gap(const QRect& a, const QRect& b) {
    // QRect's right() is left() + width() - 1, hence the extra -1: a frame starting at x 100
    // beside one whose right() is 99 gives a gap of 0, and at x 110, 10.
    const std::int64_t dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const std::int64_t dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx * dx + dy * dy;
}

}  // namespace

QPoint PlaceBeside(const PlacementScene& scene, QSize frame) {
    const QRect& area = scene.screen;
    // A frame wider than the area gives max_x = left(), so it is pinned to the left edge.
    const int max_x = std::max(area.left(), area.right() + 1 - frame.width());
    const int max_y = std::max(area.top(), area.bottom() + 1 - frame.height());
    auto clamp_x = [&](int x) { return std::clamp(x, area.left(), max_x); };
    auto clamp_y = [&](int y) { return std::clamp(y, area.top(), max_y); };

    // Edges worth trying first (flush against the owner and the other windows),
    // then a coarse grid over the whole screen.
    std::vector<int> xs{scene.owner.right() + 1, scene.owner.left() - frame.width(),
                        scene.owner.left(), scene.owner.right() + 1 - frame.width()};
    std::vector<int> ys{scene.owner.top(), scene.owner.bottom() + 1,
                        scene.owner.top() - frame.height(),
                        scene.owner.bottom() + 1 - frame.height()};
    for (const QRect& o : scene.others) {
        xs.push_back(o.right() + 1);
        xs.push_back(o.left() - frame.width());
        xs.push_back(o.left());
        ys.push_back(o.bottom() + 1);
        ys.push_back(o.top() - frame.height());
        ys.push_back(o.top());
    }
    constexpr int kStep = 16;
    // The grid stops short of max_x and max_x is added itself, so the far edge is always tried.
    for (int x = area.left(); x < max_x; x += kStep) xs.push_back(x);
    xs.push_back(max_x);
    for (int y = area.top(); y < max_y; y += kStep) ys.push_back(y);
    ys.push_back(max_y);

    using Cost = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
    Cost best{std::numeric_limits<std::int64_t>::max(), 0, 0, 0};
    QPoint best_at = area.topLeft();
    for (int y : ys) {
        for (int x : xs) {
            const QRect r(QPoint(clamp_x(x), clamp_y(y)), frame);
            const Cost cost{Covered(r, scene.keepClear), Covered(r, scene.others),
                            Area(r.intersected(scene.owner)), Gap(r, scene.owner)};
            // Only a strictly lower cost replaces the best, so on a tie the earlier candidate
            // stays: the owner's right edge before its left, and its top before its bottom.
            if (cost < best) {
                best = cost;
                best_at = r.topLeft();
            }
        }
    }
    return best_at;
}

}  // namespace bj
