// The program's own pictures: the cabinet face, the maker's logo, the icon and
// the painted panels of the smaller windows.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "draw.h"
#include "pictures.h"
#include "side_windows/stats_layout.h"

namespace art {
namespace {

const QColor kGold(255, 206, 40);
const QColor kInk(16, 12, 10);

// A dark recess a control is drawn into, with a chrome ring around it.
void Recess(QPainter& p, const QRectF& r, double ring, double radius = 3) {
    // The recess is filled after the frame, so the dark fill covers any anti-aliased spill of the
    // ring into r.
    ChromeFrame(p, r, ring, radius);
    p.fillRect(r, QColor(10, 8, 10));
}

// The gradient focus is offset up and to the left by 0.3 r and reaches 1.2 r. This gives a
// near-white highlight at the top left, the bulb colour 35% of the way out, and a half-lightness
// shade at the far edge.
void Bulb(QPainter& p, QPointF c, double r, const QColor& colour) {
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, QColor(255, 255, 240));
    g.setColorAt(0.35, colour);
    g.setColorAt(1, Shade(colour, 0.5));
    p.setPen(QPen(QColor(30, 20, 10), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Spreads n bulbs evenly from x0 to x1 inclusive, cycling red, yellow and blue. When n is 1 the
// single bulb sits at x0, avoiding a division by zero, and an n of zero or less draws nothing.
// Example: 6 bulbs over a 108 px span are 21.6 px apart.
void BulbRow(QPainter& p, double x0, double x1, double y, double r, int n) {
    const std::array<QColor, 3> colours = {QColor(255, 60, 50), QColor(255, 210, 40),
                                           QColor(80, 200, 255)};
    for (int i = 0; i < n; ++i) {
        const double x = n == 1 ? x0 : x0 + (x1 - x0) * i / (n - 1);
        Bulb(p, QPointF(x, y), r, colours[static_cast<std::size_t>(i % 3)]);
    }
}

QLinearGradient PanelGradient(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// The three bars side by side on one cell, for the mixed-bar line.
void MixedBars(QPainter& p, const QRectF& cell) {
    const std::array<QColor, 3> colours = {QColor(220, 30, 36), QColor(250, 200, 30),
                                           QColor(40, 170, 60)};
    const double w = (cell.width() - 6) / 3;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < colours.size(); ++k) {
        const QRectF bar(cell.left() + 2 + static_cast<double>(k) * (w + 1), cell.top() + 3, w,
                         cell.height() - 6);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(20, 18, 20));
        p.drawRoundedRect(bar, 1.5, 1.5);
        p.fillRect(bar.adjusted(1.5, bar.height() * 0.32, -1.5, -bar.height() * 0.32), colours[k]);
    }
    p.restore();
}

// The machine's pay table: each symbol on a cream cell, as on the reels, and
// what the machine pays for three of it.
void PayTable(QPainter& p, const QRectF& area) {
    p.setPen(Qt::NoPen);
    p.setBrush(PanelGradient(area, QColor(20, 10, 40), QColor(8, 4, 16)));
    p.drawRoundedRect(area, 6, 6);
    ChromeFrame(p, area, 3, 6);
    DrawText(p, QRectF(area.left() + 10, area.top() + 5, area.width() - 20, 15),
             QStringLiteral("REEL WINS"), Letters(kGold, QColor(80, 20, 0), 1));
    struct Row {
        Symbol s;
        const char* prize;
    };
    const std::array<Row, 11> rows = {
        Row{Symbol::Impulse, "£25"}, Row{Symbol::RBar, "£15"}, Row{Symbol::YBar, "£10"},
        Row{Symbol::GBar, "£7"},     Row{Symbol::Bell, "£5"},  Row{Symbol::Strawberry, "£4"},
        Row{Symbol::Pear, "£3"},     Row{Symbol::Melon, "£2"}, Row{Symbol::Grape, "£1.60"},
        Row{Symbol::GBar, "£1.60"},  Row{Symbol::Cherry, "£1"}};
    const double top = area.top() + 24;
    const double pitch = (area.height() - 28) / static_cast<double>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = top + static_cast<double>(i) * pitch;
        const QRectF cell(area.left() + 5, y + 1, 40, pitch - 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 247, 232));
        p.drawRoundedRect(cell, 3, 3);
        // The symbol stored for row 9 is not drawn; the three-bar cell replaces it.
        if (i == 9)
            MixedBars(p, cell);  // any mix of the three bars
        else
            DrawSymbol(p, rows[i].s, cell.adjusted(1, 0.5, -1, -0.5));
        // The prize label fills the space from 2 px right of the cell to 4 px inside the panel's
        // right edge. Its fixed 13 px size is condensed only if the text would overflow.
        DrawLabel(p, QRectF(cell.right() + 2, y, area.right() - cell.right() - 6, pitch),
                  QString::fromUtf8(rows[i].prize), kGold, 13, true,
                  Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Paints the cabinet face in back-to-front layers: the body gradient and sheen, the outer chrome,
// the header with its bulbs and title, the display row, the reel glass with three windows, the pay
// table, the nudge recesses and the button deck. Only some parts follow w and h, such as the
// header width, the right badge and the deck. The reel windows, recesses and buttons sit at fixed
// pixel positions, so they line up only at the size the catalogue asks for.
QImage Cabinet(int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    // Cabinet body: deep red, darker at the bottom.
    p.fillRect(all, PanelGradient(all, QColor(120, 14, 24), QColor(46, 4, 10)));
    // A faint vertical sheen.
    QLinearGradient sheen(0, 0, w, 0);
    // Darkens both side edges and lightens the middle a little, so the body looks rounded across
    // its width.
    sheen.setColorAt(0, QColor(0, 0, 0, 90));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 18));
    sheen.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(all, sheen);
    ChromeFrame(p, all.adjusted(6, 6, -6, -6), 5, 4);

    // Header: the game's name on black glass with chaser lights.
    const QRectF header(16, 10, w - 32, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(PanelGradient(header, QColor(30, 10, 40), QColor(6, 2, 10)));
    p.drawRoundedRect(header, 8, 8);
    BulbRow(p, header.left() + 12, header.left() + 120, header.center().y(), 4.5, 6);
    BulbRow(p, header.right() - 120, header.right() - 12, header.center().y(), 4.5, 6);
    // The title box leaves 150 px clear on each side, which keeps it off the two bulb rows that
    // span 12 to 120 px in from the header edges.
    DrawText(p, QRectF(150, 14, w - 300, 42), QStringLiteral("BRAMBLEJACK"),
             Letters(kGold, QColor(150, 0, 10), 3.5));

    // The display row: play and jackpot badges, the transfer button and the display.
    auto badge = [&p](const QRectF& r, const QString& text, const QColor& colour) {
        // The text is inset 10 px across and 7 px down inside the lamp so that it stays off the
        // rim and bevel layers.
        LampFace(p, r, colour, 10);
        DrawText(p, r.adjusted(10, 7, -10, -7), text,
                 Letters(QColor(255, 255, 255), QColor(40, 0, 0), 2));
    };
    badge(QRectF(18, 70, 138, 56), QStringLiteral("25p\nPLAY"), QColor(30, 110, 220));
    badge(QRectF(w - 156, 70, 138, 56), QString::fromUtf8("£25\nJACKPOT"), QColor(220, 30, 40));
    DrawLabel(p, QRectF(230, 70, 140, 24), QStringLiteral("BANK \u25B6 CREDIT"),
              QColor(255, 230, 150), 11, true, Qt::AlignRight | Qt::AlignVCenter);
    DrawLabel(p, QRectF(420, 70, 200, 24), QStringLiteral("25p A GO"), QColor(255, 230, 150), 11,
              true, Qt::AlignLeft | Qt::AlignVCenter);
    // The transfer button's lamp ends above the display's bezel (see Transfer).
    Recess(p, QRectF(376, 66, 38, 29), 2.5);
    Recess(p, QRectF(168, 99, 465, 28), 3.5);
    // Repaints the display recess with an even darker tone over the fill Recess gave it.
    p.fillRect(QRectF(168, 99, 465, 28), QColor(4, 4, 4));

    // Reel glass: three white windows with bezels and win-line markers.
    const QRectF glass(114, 152, 512, 296);
    p.setPen(Qt::NoPen);
    p.setBrush(PanelGradient(glass, QColor(24, 12, 30), QColor(6, 2, 8)));
    p.drawRoundedRect(glass, 10, 10);
    ChromeFrame(p, glass, 4, 10);
    const std::array<double, 3> reel_x = {130, 314, 499};
    // The win-line markers point at y 299, which is 128 px down the 259 px tall reel windows, near
    // their middle.
    const double win_y = 171 + 128;
    for (double x : reel_x) {
        const QRectF window(x, 171, 111, 259);
        ChromeFrame(p, window, 6, 4);
        p.fillRect(window, QColor(252, 247, 232));
        for (bool left : {true, false}) {
            // Each marker's tip sits 7 px outside the window edge, just past its 6 px chrome
            // frame, and its 10 px base lies further out. Left markers therefore point right and
            // right markers point left, both at the window.
            const double edge = left ? x - 7 : x + 111 + 7;
            const double dir = left ? 1 : -1;
            QPolygonF tri;
            tri << QPointF(edge, win_y) << QPointF(edge - dir * 10, win_y - 9)
                << QPointF(edge - dir * 10, win_y + 9);
            p.setPen(QPen(QColor(40, 0, 0), 1));
            p.setBrush(QColor(235, 30, 36));
            p.drawPolygon(tri);
        }
    }
    DrawLabel(p, QRectF(130, 154, 480, 14), QStringLiteral("HOLD  \u2022  NUDGE  \u2022  FEATURE"),
              QColor(255, 220, 120), 10);
    DrawLabel(p, QRectF(130, 433, 480, 14), QStringLiteral("WIN LINE \u25C0 \u25B6 WIN LINE"),
              QColor(255, 120, 120), 10);

    // Left: the pay table.
    PayTable(p, QRectF(12, 170, 96, 262));

    // Right: the nudge lamps.
    const QRectF nudges(680, 168, 102, 177);
    // The upper recess spans 168 to 345 and the lower one 352 to 432, leaving a 7 px strip of
    // cabinet between them.
    Recess(p, nudges, 4, 6);
    Recess(p, QRectF(680, 352, 102, 80), 4, 6);

    // The button deck.
    const QRectF deck(10, 456, w - 20, h - 464);
    p.setPen(Qt::NoPen);
    p.setBrush(PanelGradient(deck, QColor(34, 30, 38), QColor(10, 8, 12)));
    p.drawRoundedRect(deck, 8, 8);
    p.fillRect(QRectF(10, 456, w - 20, 3), QColor(220, 222, 228));
    struct Button {
        double x;
        const char* label;
    };
    // Each button gets a 65×55 recess at y 480 and a label in the 14 px strip above it. The label
    // box is 10 px wider on each side than the recess, so longer words fit before DrawLabel has to
    // condense them.
    const std::array<Button, 6> buttons = {Button{24, "CANCEL"}, Button{152, "HOLD"},
                                           Button{336, "HOLD"},  Button{520, "HOLD"},
                                           Button{624, "STOP"},  Button{712, "START"}};
    for (const Button& b : buttons) {
        Recess(p, QRectF(b.x, 480, 65, 55), 3.5, 5);
        DrawLabel(p, QRectF(b.x - 10, 462, 85, 14), QString::fromUtf8(b.label),
                  QColor(230, 230, 236), 10);
    }
    return img;
}

// Draws in a 100×100 design space scaled to box, so the shape and its 3-unit outline stretch with
// the box's aspect. With a 62×46 box, for example, the pen is about 1.9 px across and 1.4 px down.
// Uniting the body and head before drawing keeps the outline from crossing between them.
void Kestrel(QPainter& p, const QRectF& box, const QColor& colour) {
    // A falcon seen from below: long pointed wings swept back, fanned tail.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100, box.height() / 100);
    QPainterPath bird(QPointF(50, 22));
    bird.cubicTo(QPointF(58, 26), QPointF(60, 32), QPointF(60, 36));
    bird.cubicTo(QPointF(76, 30), QPointF(90, 34), QPointF(99, 52));
    bird.cubicTo(QPointF(86, 48), QPointF(72, 50), QPointF(59, 58));
    bird.lineTo(QPointF(66, 92));
    bird.lineTo(QPointF(50, 86));
    bird.lineTo(QPointF(34, 92));
    bird.lineTo(QPointF(41, 58));
    bird.cubicTo(QPointF(28, 50), QPointF(14, 48), QPointF(1, 52));
    bird.cubicTo(QPointF(10, 34), QPointF(24, 30), QPointF(40, 36));
    bird.cubicTo(QPointF(40, 32), QPointF(42, 26), QPointF(50, 22));
    bird.closeSubpath();
    QPainterPath head;
    head.addEllipse(QPointF(50, 20), 7, 8);
    p.setPen(QPen(QColor(20, 10, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(bird.united(head));
    p.restore();
}

// A horizontal blue gradient with an inset light border; the bird takes the left 62 px area and
// the name is fitted into the rest.
QImage Logo(int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(12, 24, 70));
    g.setColorAt(1, QColor(10, 90, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(all, 10, 10);
    p.setPen(QPen(QColor(230, 230, 240), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(all.adjusted(3, 3, -3, -3), 8, 8);
    Kestrel(p, QRectF(14, 8, 62, 46), QColor(240, 140, 40));
    DrawText(p, QRectF(88, 11, w - 104, 38), QStringLiteral("KESTRELVANE"),
             Letters(QColor(245, 245, 250), QColor(10, 20, 50), 3));
    return img;
}

QImage Icon(int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 230, 236), 2.5));
    p.setBrush(PanelGradient(QRectF(0, 0, w, h), QColor(150, 20, 30), QColor(60, 4, 10)));
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 12, 12);
    // The cherry is fitted 6 px inside the edges, within the 2.5 px border drawn just before it.
    DrawSymbol(p, Symbol::Cherry, QRectF(6, 6, w - 12, h - 12));
    return img;
}

// The transfer button: "£1" over an arrow into the credits. The lamp takes the
// top 29 rows; the rows below stay clear so the display's bezel shows whole.
QImage Transfer(int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The minimum is taken on ints, so an image shorter than 29 rows gets a lamp as tall as the
    // image.
    const double lamp_h = std::min(h, 29);
    LampFace(p, QRectF(0, 0, w, lamp_h), QColor(255, 196, 30), 5);
    TextStyle t = Letters(kInk);
    // Capping capitals at 8 px keeps the text small and leaves room below it for the arrow.
    t.max_cap = 8;
    DrawText(p, QRectF(9, 6, w - 18, 9), QString::fromUtf8("£1"), t);
    QPolygonF arrow;
    // Outlines a right-pointing arrow with a 4 px shaft from x 9 to 21 and a head reaching x 29,
    // centred on y 19.5.
    arrow << QPointF(9, 17.5) << QPointF(21, 17.5) << QPointF(21, 15) << QPointF(29, 19.5)
          << QPointF(21, 24) << QPointF(21, 21.5) << QPointF(9, 21.5);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(200, 20, 30));
    p.drawPolygon(arrow);
    return img;
}

QImage BoardStrip(int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(PanelGradient(all, QColor(40, 10, 60), QColor(10, 2, 20)));
    p.drawRoundedRect(all, 6, 6);
    ChromeFrame(p, all.adjusted(2, 2, -2, -2), 2, 4);
    // Two rows of ten bulbs span 172 px at each end. The title box starts 20 px past them and ends
    // 20 px before the right row.
    BulbRow(p, 18, 190, h / 2.0, 5, 10);
    BulbRow(p, w - 190, w - 18, h / 2.0, 5, 10);
    DrawText(p, QRectF(210, 6, w - 420, h - 12), QStringLiteral("BRAMBLEJACK FEATURE BOARD"),
             Letters(kGold, QColor(120, 0, 10), 2));
    return img;
}

// Takes every label and value-box position from stats_layout, so the painted panel agrees with
// that shared layout; only the title, the divider and the frame are placed here. Each label is
// drawn right-aligned in a rect that ends 6 px left of the layout rect's right edge.
QImage StatsPanel(int w, int h) {
    namespace sl = bj::stats_layout;
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(PanelGradient(all, QColor(30, 50, 110), QColor(10, 16, 44)));
    p.drawRoundedRect(all, 10, 10);
    ChromeFrame(p, all.adjusted(3, 3, -3, -3), 3, 8);
    DrawText(p, QRectF(90, 10, w - 180, 30), QStringLiteral("Statistics"),
             Letters(kGold, QColor(60, 20, 0), 2));
    p.fillRect(QRectF(30, 44, w - 60, 2), QColor(200, 200, 220, 160));
    for (int f = 0; f < sl::kFieldCount; ++f) {
        const sl::Rect l = sl::LabelRect(f);
        DrawLabel(p, QRectF(l.x - 8, l.y, l.w + 2, l.h),
                  QString::fromUtf8(sl::kLabels[static_cast<std::size_t>(f)]),
                  QColor(240, 240, 250), 12, true, Qt::AlignRight | Qt::AlignVCenter);
        const sl::Rect b = sl::kBoxes[static_cast<std::size_t>(f)];
        const QRectF box(b.x, b.y, b.w, b.h);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 160, 200));
        // A light ring 2 px out, a darker ring 1 px out and a near-black interior give each value
        // box a stepped bevel.
        p.drawRoundedRect(box.adjusted(-2, -2, 2, 2), 3, 3);
        p.setBrush(QColor(60, 60, 80));
        p.drawRoundedRect(box.adjusted(-1, -1, 1, 1), 2, 2);
        p.fillRect(box, QColor(8, 10, 18));
    }
    for (const sl::Rect& b : {sl::kReturnButton, sl::kResetButton}) {
        p.setPen(QPen(QColor(150, 160, 200), 1.5));
        p.setBrush(QColor(8, 10, 24));
        // The two buttons get only an outlined rounded frame 3 px larger than their layout rect on
        // every side; no text is painted on them.
        p.drawRoundedRect(QRectF(b.x - 3, b.y - 3, b.w + 6, b.h + 6), 8, 8);
    }
    return img;
}

QImage WinChart(int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    p.fillRect(all, PanelGradient(all, QColor(26, 8, 40), QColor(8, 2, 14)));
    ChromeFrame(p, all.adjusted(4, 4, -4, -4), 3, 4);
    DrawText(p, QRectF(40, 12, w - 80, 30), QStringLiteral("REEL WINS"),
             Letters(kGold, QColor(140, 0, 10), 2.5));
    struct Row {
        std::array<Symbol, 3> s;
        const char* prize;
    };
    using S = Symbol;
    const std::array<Row, 11> rows = {Row{{S::Impulse, S::Impulse, S::Impulse}, "£25.00"},
                                      Row{{S::RBar, S::RBar, S::RBar}, "£15.00"},
                                      Row{{S::YBar, S::YBar, S::YBar}, "£10.00"},
                                      Row{{S::GBar, S::GBar, S::GBar}, "£7.00"},
                                      Row{{S::Bell, S::Bell, S::Bell}, "£5.00"},
                                      Row{{S::Strawberry, S::Strawberry, S::Strawberry}, "£4.00"},
                                      Row{{S::Pear, S::Pear, S::Pear}, "£3.00"},
                                      Row{{S::Melon, S::Melon, S::Melon}, "£2.00"},
                                      Row{{S::Grape, S::Grape, S::Grape}, "£1.60"},
                                      Row{{S::RBar, S::YBar, S::GBar}, "£1.20"},
                                      Row{{S::Cherry, S::Cherry, S::Cherry}, "£1.00"}};
    const double top = 52;
    // Eleven rows run from y 52 down to 10 px above the bottom. Even-indexed rows get a faint
    // light band across the panel.
    const double pitch = (h - top - 10) / static_cast<double>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = top + static_cast<double>(i) * pitch;
        if (i % 2 == 0) p.fillRect(QRectF(9, y, w - 18, pitch), QColor(255, 255, 255, 16));
        for (std::size_t k = 0; k < 3; ++k) {
            // Three 44 px cream cells sit 48 px apart starting at x 16, so they end at x 156. The
            // prize text starts at x 170.
            const QRectF cell(16 + static_cast<double>(k) * 48, y + 3, 44, pitch - 6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(252, 247, 232));
            p.drawRoundedRect(cell, 4, 4);
            DrawSymbol(p, rows[i].s[k], cell.adjusted(3, 2, -3, -2));
            // Only the last row, the cherries, gets a blue 17×13 tag marked +3 in the bottom-right
            // corner of each cell.
            if (i == 10) {
                const QRectF tag(cell.right() - 17, cell.bottom() - 13, 17, 13);
                p.setPen(QPen(kInk, 1));
                p.setBrush(QColor(30, 90, 220));
                p.drawRoundedRect(tag, 3, 3);
                DrawLabel(p, tag, QStringLiteral("+3"), QColor(255, 255, 255), 10);
            }
        }
        TextStyle t = Letters(kGold, QColor(100, 0, 0), 1.5);
        // Limiting capitals to 20 px keeps every prize at the same letter height, whatever the
        // length of its text.
        t.max_cap = 20;
        DrawText(p, QRectF(170, y + 8, w - 186, pitch - 16), QString::fromUtf8(rows[i].prize), t);
    }
    return img;
}

}  // namespace

// Chooses the drawing by catalogue name and passes the size through. An unknown name returns a
// null QImage, which Save in main reports as having no drawing.
QImage RenderOwn(const std::string& name, int w, int h) {
    if (name == "cabinet") return Cabinet(w, h);
    if (name == "logo") return Logo(w, h);
    if (name == "icon") return Icon(w, h);
    if (name == "transfer") return Transfer(w, h);
    if (name == "boardstrip") return BoardStrip(w, h);
    if (name == "statspanel") return StatsPanel(w, h);
    if (name == "winchart") return WinChart(w, h);
    return {};
}

}  // namespace art
