#pragma once
// Drawing helpers shared by every picture of the generator.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace art {

// The bundled font family (DejaVu Sans); set by main once the fonts are loaded.
QString& Family();

// A new image of the given size, filled with a colour (transparent by default).
QImage Canvas(int w, int h, const QColor& fill = Qt::transparent);

// The unlit look of a lamp: the same drawing, darkened and mostly desaturated.
QImage Dim(const QImage& lit);
// Dims only the rows [y0, y1) of an image in place.
void DimRows(QImage& img, int y0, int y1);

// Vertical motion blur (box blur of the given radius along y).
QImage BlurVertical(const QImage& src, int radius);

struct TextStyle {
    QColor fill = Qt::black;
    QColor outline = Qt::transparent;
    double outline_width = 0.0;  // in pixels
    double max_cap = 1e9;        // the tallest a capital letter may be, in pixels
    double max_stretch = 1.5;    // how much taller than natural letters may get
    bool bold = true;
    double line_gap = 0.32;  // gap between lines, as a fraction of the cap height
};

// Bold lettering in a fill colour, with an optional outline.
inline TextStyle Letters(const QColor& fill, const QColor& outline = Qt::transparent,
                         double ow = 0) {
    TextStyle t;
    t.fill = fill;
    t.outline = outline;
    t.outline_width = ow;
    return t;
}

// Lettering (lines split on '\n') scaled to fit a box and centred in it.
void DrawText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style);

// Small lettering drawn with a hinted font of a fixed pixel size (for labels
// that must stay crisp); squeezed horizontally if it would not fit.
void DrawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
               int pixel_size, bool bold = true, Qt::Alignment align = Qt::AlignCenter);

// A five-pointed star.
QPainterPath StarPath(QPointF centre, double outer, double inner);

// A lamp face: dark rim, coloured lit face with a soft glow and a glossy top.
void LampFace(QPainter& p, const QRectF& r, const QColor& colour, double radius);
// A round lamp.
void RoundLamp(QPainter& p, const QRectF& r, const QColor& colour);
// A bright chrome bezel ring around a rectangle (drawn outside it by `width`).
void ChromeFrame(QPainter& p, const QRectF& inner, double width, double radius);

// Returns c with its lightness scaled (f > 1 lighter, f < 1 darker).
QColor Shade(const QColor& c, double f);

// ---- Reel symbols ----
enum class Symbol { Cherry, Pear, Strawberry, Melon, Grape, Bell, GBar, YBar, RBar, Impulse };

// Draws a symbol fitted into a box (kept square-ish and centred).
void DrawSymbol(QPainter& p, Symbol s, const QRectF& box);
// The small star badge carried by some stops.
void DrawBadge(QPainter& p, QPointF centre, double radius);

// The reel strip: 16 stops, numbered 1..16.
constexpr int kStops = 16;
Symbol StopSymbol(int stop);
bool BadgeStop(int stop);
// Wraps any integer onto 1..16.
int WrapStop(int stop);

}  // namespace art
