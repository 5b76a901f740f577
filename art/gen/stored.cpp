// The stored images: everything the program swaps in and out at run time.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "draw.h"
#include "main_game/reel_strip.h"
#include "pictures.h"

namespace art {
namespace {

// Every reel picture is drawn at this fixed size, and the reel drawings in the table ignore the
// width and height they are asked for.
constexpr int kReelW = 110;
constexpr int kReelH = 256;
// The three cells of a reel picture: [0, kMidTop), [kMidTop, kMidBottom), [kMidBottom, 256).
constexpr int kMidTop = 85;
// The three cells are 85, 86 and 85 rows tall. The win line marks the middle cell, and MiddleLit
// leaves only that cell undimmed.
constexpr int kMidBottom = 171;

const QColor kReelCream(252, 247, 232);
const QColor kWinLine(210, 20, 30);
const QColor kInk(16, 12, 10);

// The three-letter picture name of a stop, from the engine's strip.
std::string ReelName(int stop) {
    // The letters become the table key for each stop, so two stops with the same letters would
    // share one entry, and the later stop's drawing would replace the earlier one.
    const auto letters = bj::strip::PictureLetters(stop);
    return {letters.begin(), letters.end()};
}

// Darkens the top and bottom of a reel face, as on a turning drum.
void CylinderShade(QPainter& p, int w, int h, int strength) {
    // Paints translucent brown over whatever is already drawn, so it must be called last. The top
    // and bottom get the full alpha, fading to clear between 28% and 72% of the height. The sides
    // get a third of that alpha over their outer 12%; for example, strength 120 gives alpha 120 at
    // the top and bottom and 40 at the sides.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(40, 30, 20, strength));
    g.setColorAt(0.28, QColor(40, 30, 20, 0));
    g.setColorAt(0.72, QColor(40, 30, 20, 0));
    g.setColorAt(1, QColor(40, 30, 20, strength));
    p.fillRect(QRect(0, 0, w, h), g);
    QLinearGradient side(0, 0, w, 0);
    side.setColorAt(0, QColor(40, 30, 20, strength / 3));
    side.setColorAt(0.12, QColor(40, 30, 20, 0));
    side.setColorAt(0.88, QColor(40, 30, 20, 0));
    side.setColorAt(1, QColor(40, 30, 20, strength / 3));
    p.fillRect(QRect(0, 0, w, h), side);
}

// The badge radius is 13% of the cell height, never under 4, and it sits 2 px in from the
// top-right corner. For an 85-row cell that gives r = 11.05, centred 13.05 px left of the right
// edge and 13.05 px below the top.
void StopCell(QPainter& p, int stop, const QRectF& cell, double inset_x, double inset_y) {
    const QRectF box = cell.adjusted(inset_x, inset_y, -inset_x, -inset_y);
    DrawSymbol(p, StopSymbol(stop), box);
    if (BadgeStop(stop)) {
        const double r = std::max(4.0, cell.height() * 0.13);
        DrawBadge(p, QPointF(cell.right() - r - 2, cell.top() + r + 2), r);
    }
}

// A badge big enough to read in a small cell: on a white ring, over the corner.
void SmallCellBadge(QPainter& p, const QRectF& cell) {
    // The radius is capped at 9 or 30% of the cell height, whichever is smaller; a 20-row cell
    // gives r = 6. A white disc 1.5 px larger is painted first so the badge shows a ring. The
    // save/restore hands the caller back its own pen and brush.
    const double r = std::min(9.0, cell.height() * 0.3);
    const QPointF centre(cell.right() - r - 1, cell.top() + r + 1);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(centre, r + 1.5, r + 1.5);
    p.restore();
    DrawBadge(p, centre, r);
}

// The band is opaque and covers the middle cell. Both 3 px red lines lie inside the band, the
// lower one ending at kMidBottom.
void WinLineBand(QPainter& p, int w) {
    p.fillRect(QRect(0, kMidTop, w, kMidBottom - kMidTop), QColor(250, 214, 206));
    p.fillRect(QRect(0, kMidTop, w, 3), kWinLine);
    p.fillRect(QRect(0, kMidBottom - 3, w, 3), kWinLine);
}

// The neighbours stop - 1 and stop + 1 may fall outside the strip (0 or kStops + 1); StopSymbol
// and BadgeStop pass them through WrapStop. The band is drawn first so the symbols sit on it, and
// the shading is drawn last so it covers everything.
QImage ReelPicture(int stop) {
    QImage img = Canvas(kReelW, kReelH, kReelCream);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    WinLineBand(p, kReelW);
    StopCell(p, stop - 1, QRectF(0, 0, kReelW, kMidTop), 10, 5);
    // The middle cell has a larger vertical inset (7 instead of 5) because it has to clear the two
    // 3 px win lines.
    StopCell(p, stop, QRectF(0, kMidTop, kReelW, kMidBottom - kMidTop), 10, 7);
    StopCell(p, stop + 1, QRectF(0, kMidBottom, kReelW, kReelH - kMidBottom), 10, 5);
    CylinderShade(p, kReelW, kReelH, 120);
    return img;
}

// The strip spinning past: a long run of cells, cut at a phase and blurred.
QImage ReelEffect(int frame) {
    // One cell is a third of the reel height, about 85.33 rows, so eight cells give a strip 682
    // rows tall.
    const double cell = kReelH / 3.0;
    const int cells = 8;
    QImage strip = Canvas(kReelW, static_cast<int>(cell * cells), kReelCream);
    {
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        // Frames 0 to 3 start the run at stops 1, 5, 9 and 13. Stop numbers past the end of the
        // strip go through WrapStop.
        const int first = 1 + frame * 4;
        for (int i = 0; i < cells; ++i)
            StopCell(p, first + i, QRectF(0, i * cell, kReelW, cell), 10, 5);
    }
    // The whole strip is blurred before the window is cut out, so the cut's top and bottom rows
    // are blurred together with the cells beyond them.
    strip = BlurVertical(strip, 22);
    // The window slides down as the frame grows: frame 0 starts at row 128 and frame 3 at row 197,
    // which ends at row 453, well inside the 682-row strip.
    const int top = static_cast<int>(cell * (1.5 + 0.27 * frame));
    QImage img = strip.copy(0, top, kReelW, kReelH);
    QPainter p(&img);
    // A faint translucent tint is used here, not WinLineBand's opaque fill, so the blurred symbols
    // still show through the win-line cell.
    p.fillRect(QRect(0, kMidTop, kReelW, kMidBottom - kMidTop), QColor(240, 60, 60, 30));
    p.fillRect(QRect(0, kMidTop, kReelW, 3), kWinLine);
    p.fillRect(QRect(0, kMidBottom - 3, kReelW, 3), kWinLine);
    CylinderShade(p, kReelW, kReelH, 120);
    return img;
}

// A square lamp button with a label.
QImage LampButton(int w, int h, const QColor& colour, const QString& label, const TextStyle& t,
                  double radius, double margin_x, double margin_y) {
    // The label box is the button inset by margin_x on the left and right and by margin_y on the
    // top and bottom.
    QImage img = Canvas(w, h);
    QPainter p(&img);
    LampFace(p, QRectF(0, 0, w, h), colour, radius);
    DrawText(p, QRectF(margin_x, margin_y, w - 2 * margin_x, h - 2 * margin_y), label, t);
    return img;
}

// Letters stacked one above the other, for tall buttons.
void VerticalLetters(QPainter& p, const QRectF& box, const QString& word, const TextStyle& t) {
    // Each letter gets an equal slice of the box and fills 90% of it, which leaves a gap between
    // letters. For example, STEP in a 100-row box gives 25-row slices with 22.5-row letters. An
    // empty word draws nothing because the loop never runs.
    const double step = box.height() / static_cast<double>(word.size());
    for (int i = 0; i < word.size(); ++i)
        DrawText(p, QRectF(box.left(), box.top() + i * step, box.width(), step * 0.9),
                 QString(word[i]), t);
}

// Draws four lamps showing 4, 3, 2 and 1 from top to bottom. A lamp is lit when its digit appears
// in lit, so "12" lights 1 and 2 and dims 3 and 4, and "0" lights none because no lamp shows 0.
QImage NudgePanel(const std::string& lit) {
    QImage img = Canvas(101, 180);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 160), 2));
    p.setBrush(QColor(18, 14, 22));
    // The panel's frame holds 177 rows, so that it shows whole in its window;
    // the rows below stay clear.
    p.drawRoundedRect(QRectF(1, 1, 99, 174), 8, 8);
    DrawText(p, QRectF(10, 6, 81, 16), QStringLiteral("NUDGES"),
             Letters(QColor(255, 210, 40), QColor(80, 20, 0), 1.2));
    // Lamps are 34 rows tall on a 36-row pitch, starting at row 27. The lowest lamp therefore
    // spans rows 135 to 169, inside the frame that ends at row 175.
    for (int i = 0; i < 4; ++i) {
        const int figure = 4 - i;
        QImage lamp = Canvas(83, 34);
        {
            QPainter lp(&lamp);
            LampFace(lp, QRectF(0, 0, 83, 34), QColor(255, 140, 10), 7);
            DrawText(lp, QRectF(20, 5, 43, 24), QString::number(figure),
                     Letters(kInk, Qt::transparent, 0));
        }
        // The lit lamp is drawn first on its own canvas; the unlit look is the same image passed
        // through Dim.
        const bool on = lit.find(static_cast<char>('0' + figure)) != std::string::npos;
        p.drawImage(9, 27 + i * 36, on ? lamp : Dim(lamp));
    }
    return img;
}

// Takes pos from 1 to 13 and reads table[pos - 1]. Any trail letter other than 'r' or 'g' selects
// the blue table.
QString TrailAward(char trail, int pos) {
    // A '\n' inside a label splits it into two lines for DrawText.
    static const std::array<const char*, 13> red = {
        "2 WIN\nSPINS", "CASH\nSHOT",    "£2",          "BAR\nSPINNER", "TURBO\nWIN",
        "CASH\nSHOT",   "2 CASH\nSHOTS", "SUPER\nBELT", "£5",           "4 WIN\nSPINS",
        "£10",          "WIN\nSTREAK",   "JACKPOT"};
    static const std::array<const char*, 13> green = {
        "PICK A\nWIN", "SUPER\nHOLD", "TURBO\nWIN", "2 CASH\nSHOTS", "1 WIN\nSPIN",
        "£3",          "TURBO\nWIN",  "CASH\nSHOT", "7 WIN\nSPINS",  "£10",
        "£15",         "WIN\nSTREAK", "JACKPOT"};
    static const std::array<const char*, 13> blue = {
        "TURBO\nWIN",   "REEL\nSKILL", "£2", "2 CASH\nSHOTS", "FAST\nCASH",   "HI/LO\nCASH",
        "2 WIN\nSPINS", "CASH\nSHOT",  "£5", "MONEY\nBELT",   "8 WIN\nSPINS", "SKILL\nCASH",
        "JACKPOT"};
    const auto& table = trail == 'r' ? red : trail == 'g' ? green : blue;
    return QString::fromUtf8(table[static_cast<std::size_t>(pos - 1)]);
}

QImage TrailLamp(char trail, int pos, int w, int h) {
    // Uses the same rule as TrailAward: 'r' is red, 'g' is green, and every other letter is blue.
    const QColor ground = trail == 'r'   ? QColor(220, 28, 34)
                          : trail == 'g' ? QColor(36, 170, 56)
                                         : QColor(36, 96, 226);
    QImage img = Canvas(w, h);
    QPainter p(&img);
    LampFace(p, QRectF(0, 0, w, h), ground, 4);
    const QString award = TrailAward(trail, pos);
    // The last position of each trail, the JACKPOT lamp, gets gold letters with a thicker outline
    // and a smaller inset.
    if (pos == 13) {
        DrawText(p, QRectF(6, 5, w - 12, h - 10), award,
                 Letters(QColor(255, 224, 60), QColor(40, 10, 0), 2));
    } else {
        TextStyle t = Letters(QColor(255, 255, 255), QColor(30, 10, 10, 220), 1.4);
        // Two-line awards get a lower max_cap (8) than one-line awards (15).
        t.max_cap = award.contains('\n') ? 8 : 15;
        t.max_stretch = 1.25;
        DrawText(p, QRectF(3, 3, w - 6, h - 6), award, t);
    }
    return img;
}

// Draws at a fixed 104 x 31 whatever size is requested. n indexes the eight entries, 0 to 7, and
// the labels repeat (STEP three times, ADD SHOTS twice).
QImage BonusLamp(int n) {
    struct Bonus {
        const char* label;
        QColor colour;
        QColor ink;
    };
    const std::array<Bonus, 8> bonuses = {
        Bonus{"BONUS", QColor(250, 130, 20), kInk},
        Bonus{"STEP", QColor(250, 210, 30), kInk},
        Bonus{"LOSE", QColor(210, 24, 30), QColor(255, 255, 255)},
        Bonus{"ADD SHOTS", QColor(40, 190, 220), kInk},
        Bonus{"STEP", QColor(250, 210, 30), kInk},
        Bonus{"ADD SHOTS", QColor(40, 190, 220), kInk},
        Bonus{"COLOUR MATCH", QColor(200, 60, 200), QColor(255, 255, 255)},
        Bonus{"STEP", QColor(250, 210, 30), kInk}};
    const Bonus& b = bonuses[static_cast<std::size_t>(n)];
    TextStyle t = Letters(b.ink);
    t.max_cap = 13;
    // Only the LOSE and COLOUR MATCH entries have white ink, and only those get a dark outline.
    if (b.ink == QColor(255, 255, 255)) {
        t.outline = QColor(30, 10, 10);
        t.outline_width = 1.4;
    }
    return LampButton(104, 31, b.colour, QString::fromUtf8(b.label), t, 5, 8, 7);
}

// at() throws std::out_of_range for a code that is not listed. The ten codes registered in
// Drawings are exactly these keys, and m25 is drawn by JackpotLamp instead.
QString MoneyText(const std::string& code) {
    static const std::map<std::string, const char*> amounts = {
        {"m1", "£1"}, {"m160", "£1.60"}, {"m2", "£2"}, {"m240", "£2.40"}, {"m3", "£3"},
        {"m4", "£4"}, {"m5", "£5"},      {"m7", "£7"}, {"m10", "£10"},    {"m15", "£15"}};
    return QString::fromUtf8(amounts.at(code));
}

// The round lamp is 54 px across and centred on the 63-px-wide backing (4.5 + 27 = 31.5).
QImage MoneyLamp(const std::string& code) {
    QImage img = Canvas(63, 55);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 18, 26));
    p.drawRoundedRect(QRectF(0, 0, 63, 55), 6, 6);
    RoundLamp(p, QRectF(4.5, 0.5, 54, 54), QColor(255, 196, 30));
    TextStyle t = Letters(QColor(150, 10, 20), QColor(255, 250, 220), 1.5);
    t.max_cap = 18;
    DrawText(p, QRectF(11, 15, 41, 25), MoneyText(code), t);
    return img;
}

// Draws at a fixed 127 x 119. The star and the red lamp share the centre x = 63.5, half the width,
// and the amount and word are painted over them.
QImage JackpotLamp() {
    QImage img = Canvas(127, 119);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 18, 26));
    p.drawRoundedRect(QRectF(0, 0, 127, 119), 10, 10);
    p.setPen(QPen(QColor(90, 40, 0), 1.5));
    p.setBrush(QColor(255, 200, 40));
    p.drawPath(StarPath(QPointF(63.5, 60), 60, 44));
    RoundLamp(p, QRectF(18.5, 15, 90, 90), QColor(226, 24, 30));
    DrawText(p, QRectF(32, 32, 63, 32), QString::fromUtf8("£25"),
             Letters(QColor(255, 228, 70), QColor(50, 0, 0), 2.5));
    DrawText(p, QRectF(30, 68, 67, 14), QStringLiteral("JACKPOT"),
             Letters(QColor(255, 255, 255), QColor(50, 0, 0), 1.5));
    return img;
}

// The gradient runs from the base to the point, shaded at factor 0.75 at the base and 1.3 at the
// point. The label sits in the wide part of the triangle: low for HI and high for LO.
QImage Triangle(bool up) {
    QImage img = Canvas(74, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF tri;
    if (up)
        tri << QPointF(37, 1) << QPointF(73, 24) << QPointF(1, 24);
    else
        tri << QPointF(1, 1) << QPointF(73, 1) << QPointF(37, 24);
    const QColor c = up ? QColor(60, 210, 70) : QColor(240, 60, 40);
    QLinearGradient g(0, up ? 24 : 1, 0, up ? 1 : 24);
    g.setColorAt(0, Shade(c, 0.75));
    g.setColorAt(1, Shade(c, 1.3));
    p.setPen(QPen(QColor(20, 16, 16), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(tri);
    TextStyle t = Letters(QColor(255, 255, 255), QColor(20, 10, 10), 1.6);
    DrawText(p, up ? QRectF(26, 10, 22, 13) : QRectF(26, 2.5, 22, 13), up ? "HI" : "LO", t);
    return img;
}

// Draws at a fixed 105 x 103 whatever size is requested.
QImage ShotsPanel() {
    QImage img = Canvas(105, 103);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    LampFace(p, QRectF(0, 0, 105, 103), QColor(214, 44, 176), 9);
    DrawText(p, QRectF(9, 7, 87, 22), QStringLiteral("CASH SHOTS"),
             Letters(QColor(255, 255, 255), QColor(40, 0, 30), 1.6));
    // The recessed window the shot count is shown in.
    const QRectF window(32, 35, 40, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 200, 230));
    // Three nested layers: a pale plate 3 px out, a dark plate 2 px out, then the black window.
    // Each layer is smaller than the one before, leaving a 1 px pale rim and a 2 px dark rim
    // around the window.
    p.drawRoundedRect(window.adjusted(-3, -3, 3, 3), 4, 4);
    p.setBrush(QColor(60, 10, 50));
    p.drawRoundedRect(window.adjusted(-2, -2, 2, 2), 3, 3);
    p.fillRect(window, QColor(8, 6, 8));
    // The TAKE panel.
    const QRectF take(20, 70, 65, 26);
    p.setBrush(QColor(255, 230, 70));
    p.setPen(QPen(QColor(40, 0, 30), 1.5));
    p.drawRoundedRect(take, 5, 5);
    DrawText(p, take.adjusted(10, 6, -10, -6), QStringLiteral("TAKE"), Letters(kInk));
    return img;
}

QImage NumberFace(int w, int h) {
    QImage img = Canvas(w, h, QColor(252, 250, 244));
    return img;
}

// Draws at a fixed 80 x 73, with the number on the off-white face and drum shading on top.
QImage NumberReel(int n) {
    QImage img = NumberFace(80, 73);
    QPainter p(&img);
    TextStyle t = Letters(kInk);
    t.max_stretch = 1.3;
    DrawText(p, QRectF(12, 12, 56, 49), QString::number(n), t);
    CylinderShade(p, 80, 73, 150);
    return img;
}

// Builds five 73-row cells, 365 rows in all. Cell i shows (frame * 3 + i) % 12 + 1, so frame 0
// shows 1 to 5 and frame 3 shows 10, 11, 12, 1, 2.
QImage NumberSpin(int frame) {
    const int cell = 73;
    const int cells = 5;
    QImage strip = NumberFace(80, cell * cells);
    {
        QPainter p(&strip);
        TextStyle t = Letters(kInk);
        t.max_stretch = 1.3;
        for (int i = 0; i < cells; ++i) {
            const int n = (frame * 3 + i) % 12 + 1;
            DrawText(p, QRectF(12, i * cell + 12, 56, 49), QString::number(n), t);
        }
    }
    strip = BlurVertical(strip, 16);
    // The window starts one cell down and moves 17 rows per frame. Frame 3 cuts rows 124 to 197,
    // inside the 365-row strip.
    QImage img = strip.copy(0, cell + frame * 17, 80, 73);
    QPainter p(&img);
    CylinderShade(p, 80, 73, 150);
    return img;
}

// Lozenges sit on a staggered grid. Rows are half a pitch (13 px) apart, and odd rows are shifted
// half a pitch sideways and tilted -45 degrees instead of 45. Both loops start at -1 and run a
// pitch past the far edges so that lozenges crossing the border still appear in part.
QImage TreadPlate(int w, int h) {
    QImage img = Canvas(w, h, QColor(200, 188, 218));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint brushed sheen across the sheet.
    QLinearGradient sheen(0, 0, w, h);
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(60, 40, 90, 40));
    p.fillRect(img.rect(), sheen);
    constexpr int kPitch = 26;
    for (int row = -1; row * kPitch / 2 < h + kPitch; ++row) {
        for (int col = -1; col * kPitch < w + kPitch; ++col) {
            // For row -1, row % 2 is -1, which is not 0, so the != 0 test and the == 0 test below
            // both treat it as odd, consistent with row 1.
            const double x = col * kPitch + (row % 2 != 0 ? kPitch / 2.0 : 0.0);
            const double y = row * kPitch / 2.0;
            const double angle = (row % 2 == 0) ? 45 : -45;
            p.save();
            p.translate(x, y);
            p.rotate(angle);
            // The lozenge is centred on the translated origin, so the rotation turns it about its
            // own centre. The shadow is offset by 1.2 px and drawn before the face.
            const QRectF lozenge(-9, -2.6, 18, 5.2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 70, 120, 120));  // shadow
            p.drawRoundedRect(lozenge.translated(1.2, 1.2), 2.6, 2.6);
            QLinearGradient g(lozenge.topLeft(), lozenge.bottomLeft());
            g.setColorAt(0, QColor(250, 246, 255));
            g.setColorAt(1, QColor(176, 162, 200));
            p.setBrush(g);
            p.drawRoundedRect(lozenge, 2.6, 2.6);
            p.restore();
        }
    }
    return img;
}

QImage SideButton(int w, int h, const QString& label) {
    TextStyle t = Letters(QColor(20, 20, 60));
    // The label's max_cap is tied to the button height: 42% of it, so a 40-row button gets 16.8.
    t.max_cap = h * 0.42;
    return LampButton(w, h, QColor(170, 200, 245), label, t, 7, 10, 7);
}

// Seven points form a shaft 36% of h thick and a head taking the last 45% of w. For w = 100 and h
// = 50, the shaft runs between y 16 and 34 and the head starts at x = 55. A left arrow mirrors
// every x to w - x.
QImage Arrow(bool right, int w, int h) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = 2;
    const double mid = h / 2.0;
    const double head = w * 0.45;
    QPolygonF a;
    a << QPointF(m, mid - h * 0.18) << QPointF(w - head, mid - h * 0.18) << QPointF(w - head, m)
      << QPointF(w - m, mid) << QPointF(w - head, h - m) << QPointF(w - head, mid + h * 0.18)
      << QPointF(m, mid + h * 0.18);
    if (!right) {
        for (QPointF& pt : a) pt.setX(w - pt.x());
    }
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 236, 120));
    g.setColorAt(1, QColor(235, 160, 10));
    p.setPen(QPen(QColor(40, 20, 0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(a);
    return img;
}

QImage MachineButton(const QColor& colour, const QColor& ink, const QColor& outline,
                     const QString& label, int w, int h) {
    // The outline width is 1.6 only when the outline colour has some alpha, so Qt::transparent
    // gives no outline.
    TextStyle t = Letters(ink, outline, outline.alpha() ? 1.6 : 0);
    t.max_cap = 13;
    return LampButton(w, h, colour, label, t, 7, 7, 10);
}

// A tall board button with a word stacked letter by letter in a box.
QImage TallButton(const QColor& colour, const QString& word, const TextStyle& t, int w, int h,
                  const QRectF& letters) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    LampFace(p, QRectF(0, 0, w, h), colour, 8);
    VerticalLetters(p, letters, word, t);
    return img;
}

// White ink gets a dark red outline; any other ink is drawn without one.
QImage BoardButton(const QColor& colour, const QColor& ink, const QString& label, int w, int h) {
    const bool white = ink == QColor(255, 255, 255);
    TextStyle t = Letters(ink, white ? QColor(40, 0, 0) : Qt::transparent, white ? 1.6 : 0);
    t.max_cap = 14;
    return LampButton(w, h, colour, label, t, 7, 12, 8);
}

// Reel pictures keep the win line lit in their half-dark look.
QImage MiddleLit(const QImage& lit) {
    // Keeps rows kMidTop to kMidBottom as drawn and dims everything above and below them, so it
    // suits only pictures that use the reel's 256-row cell layout.
    QImage img = lit.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    DimRows(img, 0, kMidTop);
    DimRows(img, kMidBottom, img.height());
    return img;
}

// The unlit look of a pale lamp: dimmed further, so that it reads as off beside
// the coloured lamps.
QImage DimPale(const QImage& lit) {
    // After Dim, each RGB channel is scaled by 7/10 in integer arithmetic (200 becomes 140) and
    // alpha is kept. The loop reads pixels as 32-bit QRgb, so it counts on Dim returning a 32-bit
    // format. Because the channels only shrink, a premultiplied pixel stays valid.
    QImage img = Dim(lit);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            line[x] = qRgba(qRed(px) * 7 / 10, qGreen(px) * 7 / 10, qBlue(px) * 7 / 10, qAlpha(px));
        }
    }
    return img;
}

using Drawing = std::function<QImage(int w, int h)>;

// Every stored picture by its exact name.
const std::map<std::string, Drawing>& Drawings() {
    // Built once on first use; C++ static local initialisation runs the lambda a single time. Each
    // entry takes a width and height, but many ignore them and draw at a fixed size.
    static const std::map<std::string, Drawing> table = [] {
        std::map<std::string, Drawing> t;
        // A lamp and its unlit look, the same drawing dimmed.
        auto lamp = [&t](const std::string& lit, const std::string& dark, const Drawing& draw) {
            t[lit] = draw;
            t[dark] = [draw](int w, int h) { return Dim(draw(w, h)); };
        };

        // Each stop gets three names: the plain picture, a _dark one with only the win-line cell
        // lit, and an _alldark one dimmed throughout.
        for (int stop = 1; stop <= kStops; ++stop) {
            const std::string name = ReelName(stop);
            t[name] = [stop](int, int) { return ReelPicture(stop); };
            t[name + "_dark"] = [stop](int, int) { return MiddleLit(ReelPicture(stop)); };
            t[name + "_alldark"] = [stop](int, int) { return Dim(ReelPicture(stop)); };
        }
        // The names effect1 to effect4 map to ReelEffect frames 0 to 3.
        for (int frame = 1; frame <= 4; ++frame)
            t["effect" + std::to_string(frame)] = [frame](int, int) {
                return ReelEffect(frame - 1);
            };

        lamp("startpiclight", "startpicdark", [](int w, int h) {
            return MachineButton(QColor(40, 200, 60), kInk, Qt::transparent, "START", w, h);
        });
        lamp("stoppiclight", "stoppicdark", [](int w, int h) {
            return MachineButton(QColor(226, 30, 36), QColor(255, 255, 255), QColor(40, 0, 0),
                                 "STOP", w, h);
        });
        lamp("holdpiclight", "holdpicdark", [](int w, int h) {
            return MachineButton(QColor(255, 180, 20), kInk, Qt::transparent, "HOLD", w, h);
        });
        const Drawing cancel = [](int w, int h) {
            return MachineButton(QColor(240, 244, 255), QColor(20, 60, 200), Qt::transparent,
                                 "CANCEL", w, h);
        };
        t["cancelpiclight"] = cancel;
        // The cancel button is pale, so its unlit look uses DimPale instead of the lamp helper's
        // plain Dim.
        t["cancelpicdark"] = [cancel](int w, int h) { return DimPale(cancel(w, h)); };
        lamp("nudgenowpiclight", "nudgenowpicdark", [](int w, int h) {
            TextStyle style = Letters(kInk);
            style.max_cap = 20;
            return LampButton(w, h, QColor(255, 150, 20), "NUDGE\nNOW", style, 10, 11, 12);
        });
        // Registers keys from nudge0 to nudge1234. The captured pointer refers to a string
        // literal, which lives for the whole program, so it is still valid whenever the drawing
        // runs.
        for (const char* lit : {"0", "1", "2", "3", "4", "12", "123", "1234"})
            t[std::string("nudge") + lit] = [lit](int, int) { return NudgePanel(lit); };

        // Registers 39 lamp pairs with names such as r1light and b13dark.
        for (char trail : {'r', 'g', 'b'}) {
            for (int pos = 1; pos <= 13; ++pos) {
                const std::string stem = std::string(1, trail) + std::to_string(pos);
                lamp(stem + "light", stem + "dark",
                     [trail, pos](int w, int h) { return TrailLamp(trail, pos, w, h); });
            }
        }
        struct Collect {
            const char* key;
            QColor colour;
        };
        for (const Collect& c :
             {Collect{"red", QColor(226, 30, 36)}, Collect{"green", QColor(36, 180, 56)},
              Collect{"blue", QColor(36, 96, 230)}}) {
            // The colour is copied out of the loop element because the braced list is a temporary
            // that ends with the loop, while the lambda is called later.
            const QColor colour = c.colour;
            lamp(std::string(c.key) + "light", std::string(c.key) + "dark", [colour](int w, int h) {
                TextStyle style = Letters(QColor(255, 255, 255), QColor(20, 10, 10), 1.5);
                style.max_stretch = 1.2;
                // The letters keep clear of the rim.
                return TallButton(colour, "COLLECT", style, w, h, QRectF(9, 9, w - 18, h - 17));
            });
        }
        // Registers b0l to b7l with their dark forms b0d to b7d, matching BonusLamp's eight
        // entries.
        for (int n = 0; n <= 7; ++n) {
            const std::string stem = "b" + std::to_string(n);
            lamp(stem + "l", stem + "d", [n](int, int) { return BonusLamp(n); });
        }
        for (const char* m : {"m1", "m160", "m2", "m240", "m3", "m4", "m5", "m7", "m10", "m15"}) {
            // The code is copied into a std::string so the lambda owns its own copy; MoneyText
            // looks it up when the drawing runs.
            const std::string code = m;
            lamp(code + "l", code + "d", [code](int, int) { return MoneyLamp(code); });
        }
        lamp("m25l", "m25d", [](int, int) { return JackpotLamp(); });
        lamp("hipiclight", "hipicdark", [](int, int) { return Triangle(true); });
        lamp("lopiclight", "lopicdark", [](int, int) { return Triangle(false); });
        lamp("fstoplight", "fstopdark", [](int w, int h) {
            return BoardButton(QColor(226, 30, 36), QColor(255, 255, 255), "STOP", w, h);
        });
        lamp("fcollectlight", "fcollectdark",
             [](int w, int h) { return BoardButton(QColor(40, 200, 60), kInk, "COLLECT", w, h); });
        lamp("shootlight", "shootdark",
             [](int w, int h) { return BoardButton(QColor(255, 150, 20), kInk, "SHOOT", w, h); });
        lamp("shotslight", "shotsdark", [](int, int) { return ShotsPanel(); });
        lamp("steplight", "stepdark", [](int w, int h) {
            return TallButton(QColor(250, 210, 30), "STEP", Letters(kInk), w, h,
                              QRectF(9, 8, w - 18, h - 14));
        });
        // Registers dice1pic to dice12pic, with the numbers at rest; spineffect1 to spineffect4
        // map to NumberSpin frames 0 to 3.
        for (int n = 1; n <= 12; ++n)
            t["dice" + std::to_string(n) + "pic"] = [n](int, int) { return NumberReel(n); };
        for (int frame = 1; frame <= 4; ++frame)
            t["spineffect" + std::to_string(frame)] = [frame](int, int) {
                return NumberSpin(frame - 1);
            };
        // The name back is the full-size tread plate, drawn at the requested size. backlight and
        // returnlight share one RETURN button drawing.
        t["back"] = TreadPlate;
        const Drawing back = [](int w, int h) { return SideButton(w, h, "RETURN"); };
        lamp("backlight", "backdark", back);
        lamp("returnlight", "returndark", back);
        lamp("resetlight", "resetdark", [](int w, int h) { return SideButton(w, h, "RESET"); });
        lamp("exitlight", "exitdark", [](int w, int h) { return SideButton(w, h, "EXIT"); });
        lamp("scorelight", "scoredark",
             [](int w, int h) { return SideButton(w, h, "ENTER SCORE"); });
        // The strip starts at stop kStops, and the higher stop numbers that follow are passed
        // through WrapStop.
        t["reel"] = [](int w, int h) { return ReelStrip(w, h, kStops); };
        t["arrow1"] = [](int w, int h) { return Arrow(true, w, h); };
        t["arrow2"] = [](int w, int h) { return Arrow(false, w, h); };
        return t;
    }();
    return table;
}

}  // namespace

// Splits h into kStops equal cells. A separator line is drawn under every cell, including the last
// one at y = h. Only the sides are shaded, with alpha 70 over the outer 20%, because this strip
// has no top or bottom shading.
QImage ReelStrip(int w, int h, int first_stop) {
    QImage img = Canvas(w, h, kReelCream);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double cell = h / static_cast<double>(kStops);
    for (int i = 0; i < kStops; ++i) {
        const QRectF box(0, i * cell, w, cell);
        DrawSymbol(p, StopSymbol(first_stop + i), box.adjusted(6, 2, -6, -2));
        // Strip cells can be small, so this uses SmallCellBadge's capped, ringed badge instead of
        // StopCell's badge.
        if (BadgeStop(first_stop + i)) SmallCellBadge(p, box);
        p.setPen(QPen(QColor(220, 210, 190), 1));
        p.drawLine(QPointF(3, (i + 1) * cell), QPointF(w - 3, (i + 1) * cell));
    }
    QLinearGradient side(0, 0, w, 0);
    side.setColorAt(0, QColor(40, 30, 20, 70));
    side.setColorAt(0.2, QColor(40, 30, 20, 0));
    side.setColorAt(0.8, QColor(40, 30, 20, 0));
    side.setColorAt(1, QColor(40, 30, 20, 70));
    p.fillRect(img.rect(), side);
    return img;
}

// The lookup needs the exact, case-sensitive name. An unknown name gives a null QImage, and the
// drawing runs only when the name is found.
QImage RenderStored(const std::string& name, int w, int h) {
    const auto& table = Drawings();
    const auto it = table.find(name);
    return it == table.end() ? QImage() : it->second(w, h);
}

}  // namespace art
