// The reel symbols. Each is drawn once, on a 100 x 100 grid, as bold flat
// shapes with a dark outline and a single highlight.
#include <QLinearGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <utility>

#include "draw.h"
#include "main_game/reel_strip.h"

namespace art {
namespace {

// These sizes are in the 100 x 100 grid units and are scaled together with the symbol by
// DrawSymbol.
const QColor kOutline(28, 12, 10);
constexpr double kOutlineWidth = 3.6;

// Leaves this pen and brush set on the painter, so any later raw draw call inherits them unless it
// sets its own, as Melon and Grape do.
void Fill(QPainter& p, const QPainterPath& path, const QColor& c) {
    p.setPen(QPen(kOutline, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(path);
}

// The ellipse has r's size, is centred on r and is turned by angle degrees about that centre. The
// save/restore keeps the rotation and brush from leaking into later shapes.
void Highlight(QPainter& p, const QRectF& r, double angle = -30) {
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawEllipse(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()));
    p.restore();
}

// Two quadratic curves run from base to tip and back, with control points pushed to either side of
// the midpoint along the perpendicular scaled by fat. For base (54,10), tip (88,14) and fat 0.28,
// d = (34,4) and n = (-1.12, 9.52), giving control points (69.88, 21.52) and (72.12, 2.48).
QPainterPath Leaf(QPointF base, QPointF tip, double fat) {
    const QPointF d = tip - base;
    const QPointF n(-d.y() * fat, d.x() * fat);
    const QPointF mid = base + d * 0.5;
    QPainterPath path(base);
    path.quadTo(mid + n, tip);
    path.quadTo(mid - n, base);
    return path;
}

void Cherry(QPainter& p) {
    // Stalks first, so the fruit sits over their ends.
    QPainterPath s1(QPointF(54, 10));
    s1.quadTo(QPointF(38, 30), QPointF(30, 60));
    QPainterPath s2(QPointF(54, 10));
    s2.quadTo(QPointF(64, 36), QPointF(70, 62));
    // Each stalk is drawn as a thick dark stroke with a thinner green stroke on top, which leaves
    // a dark edge on both sides.
    for (const auto* s : {&s1, &s2}) {
        p.strokePath(*s, QPen(kOutline, 8.5, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(*s, QPen(QColor(60, 150, 40), 4.5, Qt::SolidLine, Qt::RoundCap));
    }
    Fill(p, Leaf(QPointF(54, 10), QPointF(88, 14), 0.28), QColor(70, 170, 50));
    const QColor red(214, 18, 30);
    // Each cherry is built in an immediately called lambda so it is filled as its own outlined
    // path. The right cherry is drawn second and overlaps the left.
    Fill(
        p,
        [] {
            QPainterPath c;
            c.addEllipse(QPointF(29, 72), 21, 20);
            return c;
        }(),
        red);
    Fill(
        p,
        [] {
            QPainterPath c;
            c.addEllipse(QPointF(71, 74), 21, 20);
            return c;
        }(),
        red);
    Highlight(p, QRectF(16, 60, 12, 7));
    Highlight(p, QRectF(58, 62, 12, 7));
}

void Pear(QPainter& p) {
    QPainterPath stalk(QPointF(50, 18));
    stalk.quadTo(QPointF(50, 8), QPointF(56, 3));
    p.strokePath(stalk, QPen(kOutline, 7, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(stalk, QPen(QColor(120, 70, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    Fill(p, Leaf(QPointF(53, 9), QPointF(78, 6), 0.3), QColor(70, 170, 50));
    // The body starts and ends at the top point (50,14) through four cubic curves, so it closes
    // with no extra line.
    QPainterPath body(QPointF(50, 14));
    body.cubicTo(QPointF(62, 14), QPointF(62, 34), QPointF(68, 44));
    body.cubicTo(QPointF(88, 60), QPointF(88, 96), QPointF(50, 96));
    body.cubicTo(QPointF(12, 96), QPointF(12, 60), QPointF(32, 44));
    body.cubicTo(QPointF(38, 34), QPointF(38, 14), QPointF(50, 14));
    Fill(p, body, QColor(196, 214, 52));
    Highlight(p, QRectF(28, 58, 9, 20), 20);
}

void Strawberry(QPainter& p) {
    QPainterPath body(QPointF(50, 96));
    body.cubicTo(QPointF(30, 88), QPointF(10, 62), QPointF(13, 40));
    body.cubicTo(QPointF(15, 26), QPointF(34, 20), QPointF(50, 26));
    body.cubicTo(QPointF(66, 20), QPointF(85, 26), QPointF(87, 40));
    body.cubicTo(QPointF(90, 62), QPointF(70, 88), QPointF(50, 96));
    Fill(p, body, QColor(226, 28, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 90));
    // A staggered 6 x 7 grid of seeds, with odd rows shifted 5.25 units. A seed is kept only if a
    // 10 x 10 box around it lies wholly inside the body, so the seeds stop short of the outline.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const QPointF c(20 + col * 10.5 + (row % 2) * 5.25, 42 + row * 9);
            QPainterPath probe;
            probe.addEllipse(c, 5, 5);
            if (!body.contains(probe.boundingRect())) continue;
            p.drawEllipse(c, 1.6, 2.6);
        }
    }
    // Calyx: a flat star of leaves on the shoulder.
    QPainterPath calyx;
    // Ten points alternate between radius 26 and 7, starting straight up and stepping 36 degrees.
    // The vertical spread is squashed to 0.42 around y = 28; the first point lands at (50, 17.08).
    for (int i = 0; i < 10; ++i) {
        const double a = std::numbers::pi * (0.5 + i / 5.0);
        const double r = (i % 2 == 0) ? 26 : 7;
        const QPointF pt(50 + r * std::cos(a), 26 - r * 0.42 * std::sin(a) + 2);
        if (i == 0)
            calyx.moveTo(pt);
        else
            calyx.lineTo(pt);
    }
    calyx.closeSubpath();
    Fill(p, calyx, QColor(60, 165, 45));
    QPainterPath stem(QPointF(50, 22));
    stem.lineTo(QPointF(52, 8));
    p.strokePath(stem, QPen(kOutline, 7, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(stem, QPen(QColor(60, 165, 45), 3.5, Qt::SolidLine, Qt::RoundCap));
    Highlight(p, QRectF(24, 40, 8, 15), 25);
}

// The body is filled without an outline and the stripes are clipped to it. The outline is then
// stroked last so that the stripe ends do not cover it.
void Melon(QPainter& p) {
    const QRectF oval(6, 20, 88, 66);
    QPainterPath body;
    body.addEllipse(oval);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 190, 60));
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    // Draws seven stripes. The control point moves 26 units sideways per step, so the outer
    // stripes bow outwards and stripe 0 is straight.
    for (int i = -3; i <= 3; ++i) {
        QPainterPath stripe(QPointF(50 + i * 3, 16));
        stripe.quadTo(QPointF(50 + i * 26, 53), QPointF(50 + i * 3, 90));
        p.strokePath(stripe, QPen(QColor(24, 100, 30), 6.5, Qt::SolidLine, Qt::RoundCap));
    }
    p.restore();
    p.setPen(QPen(kOutline, kOutlineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    QPainterPath stalk(QPointF(50, 21));
    stalk.quadTo(QPointF(48, 12), QPointF(56, 10));
    p.strokePath(stalk, QPen(kOutline, 6, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(stalk, QPen(QColor(120, 80, 30), 3, Qt::SolidLine, Qt::RoundCap));
    Highlight(p, QRectF(22, 32, 18, 9), -25);
}

void Grape(QPainter& p) {
    QPainterPath stalk(QPointF(50, 30));
    stalk.quadTo(QPointF(50, 12), QPointF(44, 4));
    p.strokePath(stalk, QPen(kOutline, 7.5, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(stalk, QPen(QColor(120, 80, 30), 4, Qt::SolidLine, Qt::RoundCap));
    Fill(p, Leaf(QPointF(50, 16), QPointF(82, 10), 0.35), QColor(70, 170, 50));
    const QColor purple(118, 40, 150);
    struct Row {
        double y;
        std::array<double, 4> xs;
        int n;
    };
    // Rows of 4, 3, 2 and 1 grapes; the xs entries past n are padding and are never read.
    const std::array<Row, 4> rows = {Row{34, {20, 40, 60, 80}, 4}, Row{52, {30, 50, 70, 0}, 3},
                                     Row{70, {40, 60, 0, 0}, 2}, Row{87, {50, 0, 0, 0}, 1}};
    for (const Row& row : rows) {
        for (int i = 0; i < row.n; ++i) {
            QPainterPath g;
            g.addEllipse(QPointF(row.xs[static_cast<std::size_t>(i)], row.y), 11.5, 11.5);
            Fill(p, g, purple);
        }
    }
    // The highlights go in a second pass so that no grape drawn later covers an earlier grape's
    // highlight.
    for (const Row& row : rows) {
        for (int i = 0; i < row.n; ++i) {
            const double x = row.xs[static_cast<std::size_t>(i)];
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 170));
            p.drawEllipse(QRectF(x - 7, row.y - 7, 5, 4));
        }
    }
}

void Bell(QPainter& p) {
    QPainterPath knob;
    knob.addEllipse(QPointF(50, 11), 6.5, 6.5);
    const QColor gold(244, 196, 30);
    // The knob and clapper are drawn before the body, so the body and lip cover their inner parts.
    Fill(p, knob, gold);
    QPainterPath clapper;
    clapper.addEllipse(QPointF(50, 88), 8, 8);
    Fill(p, clapper, QColor(200, 140, 20));
    QPainterPath body(QPointF(50, 15));
    body.cubicTo(QPointF(30, 15), QPointF(25, 32), QPointF(25, 50));
    body.cubicTo(QPointF(25, 66), QPointF(18, 74), QPointF(8, 80));
    body.lineTo(QPointF(92, 80));
    body.cubicTo(QPointF(82, 74), QPointF(75, 66), QPointF(75, 50));
    body.cubicTo(QPointF(75, 32), QPointF(70, 15), QPointF(50, 15));
    Fill(p, body, gold);
    QPainterPath lip;
    lip.addRoundedRect(QRectF(6, 77, 88, 9), 4, 4);
    Fill(p, lip, QColor(222, 160, 20));
    Highlight(p, QRectF(33, 26, 8, 34), 12);
}

// All proportions follow r's height: corner radius 22%, inner rim inset 13%, rim pen 8% (at least
// 1.5), and text margins of 24% vertically and 38.4% horizontally. A 40-high plate gives radius
// 8.8, inset 5.2, pen 3.2 and margins of 9.6 and 15.36.
void BarPlate(QPainter& p, const QRectF& r, const QColor& plate, const QColor& letters,
              const QColor& rim) {
    QPainterPath path;
    path.addRoundedRect(r, r.height() * 0.22, r.height() * 0.22);
    Fill(p, path, plate);
    p.setPen(QPen(rim, std::max(1.5, r.height() * 0.08)));
    p.setBrush(Qt::NoBrush);
    const double in = r.height() * 0.13;
    p.drawRoundedRect(r.adjusted(in, in, -in, -in), r.height() * 0.14, r.height() * 0.14);
    TextStyle t;
    t.fill = letters;
    t.max_stretch = 1.3;
    const double m = r.height() * 0.24;
    DrawText(p, r.adjusted(m * 1.6, m, -m * 1.6, -m), QStringLiteral("BAR"), t);
}

void GBar(QPainter& p) {
    const QColor green(40, 210, 60);
    BarPlate(p, QRectF(4, 30, 92, 40), QColor(18, 18, 20), green, green);
}

// Two plates 32 high at y 14 and 54, leaving an 8-unit gap between them.
void YBar(QPainter& p) {
    const QColor yellow(250, 214, 24);
    for (double y : {14.0, 54.0})
        BarPlate(p, QRectF(6, y, 88, 32), yellow, QColor(20, 16, 10), QColor(160, 110, 0));
}

void RBar(QPainter& p) {
    const QColor red(222, 30, 36);
    // Three plates 27 high on a 31-unit pitch, filling rows 6 to 95.
    for (double y : {6.0, 37.0, 68.0})
        BarPlate(p, QRectF(8, y, 84, 27), red, QColor(255, 255, 255), QColor(255, 214, 60));
}

void Impulse(QPainter& p) {
    for (QPointF c : {QPointF(16, 16), QPointF(84, 16), QPointF(50, 88)})
        Fill(p, StarPath(c, 11, 4.5), QColor(250, 206, 40));
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0, 28, 100, 46), 9, 9);
    Fill(p, plate, QColor(206, 16, 24));
    p.setPen(QPen(QColor(250, 206, 40), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 32.5, 91, 37), 6, 6);
    TextStyle t;
    t.fill = QColor(255, 222, 60);
    t.outline = kOutline;
    t.outline_width = 2.2;
    t.max_stretch = 1.6;
    DrawText(p, QRectF(8, 37, 84, 28), QStringLiteral("JACKPOT"), t);
}

}  // namespace

// Maps the 100 x 100 grid into box by scaling with the shorter side and centring. Wide symbols may
// stretch x to 1.25 times that side, but no further than the box width. For a 90 x 75 box, sy =
// 0.75 and a wide sx = min(90, 93.75) / 100 = 0.9. The save/restore hands the caller back an
// unchanged painter.
void DrawSymbol(QPainter& p, Symbol s, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height());
    // The bars and the jackpot sign are wide: let them use the full width.
    const bool wide =
        s == Symbol::GBar || s == Symbol::YBar || s == Symbol::RBar || s == Symbol::Impulse;
    const double sx = wide ? std::min(box.width(), side * 1.25) / 100 : side / 100;
    const double sy = side / 100;
    p.translate(box.center().x() - 50 * sx, box.center().y() - 50 * sy);
    p.scale(sx, sy);
    // There is no default case, so a Symbol value not listed here draws nothing.
    switch (s) {
        case Symbol::Cherry:
            Cherry(p);
            break;
        case Symbol::Pear:
            Pear(p);
            break;
        case Symbol::Strawberry:
            Strawberry(p);
            break;
        case Symbol::Melon:
            Melon(p);
            break;
        case Symbol::Grape:
            Grape(p);
            break;
        case Symbol::Bell:
            Bell(p);
            break;
        case Symbol::GBar:
            GBar(p);
            break;
        case Symbol::YBar:
            YBar(p);
            break;
        case Symbol::RBar:
            RBar(p);
            break;
        case Symbol::Impulse:
            Impulse(p);
            break;
    }
    p.restore();
}

// Pen widths grow with the radius but never drop below 1 and 0.8, so the rims stay visible on
// small badges.
void DrawBadge(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 30, 90), std::max(1.0, radius * 0.16)));
    p.setBrush(QColor(30, 80, 200));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(120, 60, 0), std::max(0.8, radius * 0.08)));
    p.setBrush(QColor(255, 220, 50));
    p.drawPath(StarPath(centre, radius * 0.78, radius * 0.33));
    p.restore();
}

// The drawing side's stop count must equal the engine's, or the build fails.
static_assert(kStops == bj::strip::kStops);

// The stop is wrapped first, then the engine's symbol name at index stop - 1 is matched against
// the ten known names. A name with no drawing prints a message and aborts, so every symbol name on
// the strip needs an entry here.
Symbol StopSymbol(int stop) {
    const std::string_view name = bj::strip::kSymbols[static_cast<std::size_t>(WrapStop(stop) - 1)];
    static constexpr std::pair<std::string_view, Symbol> kByName[] = {
        {"cherry", Symbol::Cherry},  {"pear", Symbol::Pear},   {"strawberry", Symbol::Strawberry},
        {"melon", Symbol::Melon},    {"grape", Symbol::Grape}, {"bell", Symbol::Bell},
        {"gbar", Symbol::GBar},      {"ybar", Symbol::YBar},   {"rbar", Symbol::RBar},
        {"impulse", Symbol::Impulse}};
    for (const auto& [n, symbol] : kByName)
        if (n == name) return symbol;
    std::fprintf(stderr, "bj_artgen: no drawing for the symbol '%.*s'\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

bool BadgeStop(int stop) {
    // Wraps the stop before asking the engine, so neighbours such as 0 or kStops + 1 are accepted.
    return bj::strip::IsBadgeStop(WrapStop(stop));
}

int WrapStop(int stop) {
    // Every stop number used for drawing passes through here, which is how ReelPicture and
    // ReelStrip can use numbers beyond the strip's ends.
    return bj::strip::Wrap(stop);
}

}  // namespace art
