/*
 * Shared raster helpers for the picture generator: blank canvases, a dimming pass that turns a lit
 * drawing into its unlit look, a vertical box blur, lightness shading, fitted vector lettering,
 * fixed-size labels, a star outline, and lamp and bezel drawings. Each painting helper wraps its
 * work in save and restore, so the caller's painter state comes back unchanged. The lamp helpers
 * take their highlight and shadow tones from Shade. The lettering helpers read their typeface from
 * Family, so Family must hold the wanted family before any text is drawn.
 */
#include "draw.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

// Returns a reference to a function-local static that is created on the first call. Assigning
// through the reference changes the family used by every later DrawText and DrawLabel call.
QString& Family() {
    static QString family = QStringLiteral("DejaVu Sans");
    return family;
}

// Premultiplied ARGB is the format that Dim, DimRows and BlurVertical read and write as raw QRgb
// words, so canvases made here need no conversion before those passes.
QImage Canvas(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

namespace {

// Blends each channel towards a weighted grey and then scales the result by kLight. Example: pure
// red (255,0,0) gives grey 76.5, so red becomes (0.35*255 + 0.65*76.5)*0.42 ≈ 58 and green and
// blue become (0.65*76.5)*0.42 ≈ 20. Alpha is kept. No result can exceed the larger of its channel
// and grey, and neither exceeds alpha, so a valid premultiplied pixel stays valid.
QRgb DimPixel(QRgb px) {
    const double r = qRed(px), g = qGreen(px), b = qBlue(px);
    const double grey = 0.30 * r + 0.59 * g + 0.11 * b;
    constexpr double kColour = 0.35;  // how much of the colour survives
    constexpr double kLight = 0.42;   // how much of the light survives
    auto mix = [&](double c) {
        return std::clamp(static_cast<int>((kColour * c + (1 - kColour) * grey) * kLight), 0, 255);
    };
    return qRgba(mix(r), mix(g), mix(b), qAlpha(px));
}

}  // namespace

// The conversion lets DimRows treat every scanline as QRgb words. Writing through scanLine
// detaches the copy, so lit itself is left unchanged.
QImage Dim(const QImage& lit) {
    QImage img = lit.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    DimRows(img, 0, img.height());
    return img;
}

// The row range is clamped to the image, and a reversed range dims nothing. The image must already
// be 32 bits per pixel, because each row is reinterpreted as QRgb.
void DimRows(QImage& img, int y0, int y1) {
    y0 = std::max(0, y0);
    y1 = std::min(img.height(), y1);
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) line[x] = DimPixel(line[x]);
    }
}

// Each output pixel is the plain average of the 2*radius+1 pixels in its column, centred on it.
// Rows past an edge are clamped, so edge pixels count more than once; for example, radius 1 at y 0
// averages rows 0, 0 and 1. Averaging premultiplied channels blends colour by coverage, and
// integer division truncates. No running sum is kept, so the cost grows with width*height*radius.
QImage BlurVertical(const QImage& src, int radius) {
    QImage in = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(in.size(), in.format());
    const int w = in.width(), h = in.height();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            int sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int yy = std::clamp(y + k, 0, h - 1);
                const QRgb px = reinterpret_cast<const QRgb*>(in.constScanLine(yy))[x];
                sum[0] += qRed(px);
                sum[1] += qGreen(px);
                sum[2] += qBlue(px);
                sum[3] += qAlpha(px);
                ++n;
            }
            reinterpret_cast<QRgb*>(out.scanLine(y))[x] =
                qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
        }
    }
    return out;
}

// Works in HSL so that hue and saturation stay fixed while lightness is multiplied and clamped to
// 0..1. Example: f 1.35 on lightness 0.8 gives 1.0 (white), and any f leaves black black.
QColor Shade(const QColor& c, double f) {
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    const double nl = std::clamp(static_cast<double>(l) * f, 0.0, 1.0);
    return QColor::fromHslF(h, s, static_cast<float>(nl), a);
}

// Builds each line as a glyph outline at a 100 px reference size, centres it on x 0 and stacks the
// lines by cap height plus line_gap. A single transform then maps the whole path into box. The
// horizontal scale is the tightest of the width fit, the height fit and max_cap. The vertical
// scale may reach max_stretch times that, still limited by the box height and max_cap, so short
// text grows taller rather than wider.
void DrawText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style) {
    QFont font(Family());
    font.setPixelSize(100);
    font.setBold(style.bold);
    const QFontMetricsF fm(font);
    const double cap = fm.capHeight();
    const QStringList lines = text.split('\n');
    QPainterPath path;
    double y = 0;
    for (const QString& line : lines) {
        QPainterPath lp;
        // The baseline lies one cap height below y, so this line's capitals span from y to y+cap.
        lp.addText(0, y + cap, font, line);
        const QRectF lb = lp.boundingRect();
        // Each line is centred on x 0 by its own ink bounds, so lines of different widths share
        // one centre line.
        lp.translate(-lb.center().x(), 0);
        path.addPath(lp);
        y += cap * (1 + style.line_gap);
    }
    // Fit the cap-height block (not the glyph bounds) so lines sit evenly.
    QRectF bounds = path.boundingRect();
    const double block_top = 0;
    // After the last line, y carries one gap too many; removing it gives the height of the cap
    // block. Example: two lines with cap 70 and line_gap 0.32 give y 184.8 and block_h 162.4.
    const double block_h = y - cap * style.line_gap;
    // The fitted rectangle is the union of the cap block and the ink, so descenders or accents
    // that reach past the block still land inside box.
    const double top = std::min(bounds.top(), block_top);
    const double bottom = std::max(bounds.bottom(), block_h);
    bounds = QRectF(bounds.left(), top, bounds.width(), bottom - top);

    // The stroke is centred on the outline and spills half its width outward, so that much space
    // is kept free on every side.
    const double pad = style.outline_width / 2;
    const QRectF room = box.adjusted(pad, pad, -pad, -pad);
    const double sx = room.width() / bounds.width();
    double sy = room.height() / bounds.height();
    double s = std::min(sx, sy);
    // Caps the horizontal scale so that mapped capitals are never taller than max_cap pixels.
    s = std::min(s, style.max_cap / cap);
    const double scale_y = std::min({sy, s * style.max_stretch, style.max_cap / cap});
    const double scale_x = s;
    QTransform t;
    t.translate(room.center().x(), room.center().y());
    t.scale(scale_x, scale_y);
    // QTransform applies these steps in reverse of the order written: it moves the bounds centre
    // to the origin, scales, and then moves the centre onto the room's centre.
    t.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath mapped = t.map(path);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked before the fill, so the fill covers the outline's inner half and only
    // the outer half shows. An outline that is transparent or has zero width is skipped.
    if (style.outline_width > 0 && style.outline.alpha() > 0) {
        QPen pen(style.outline, style.outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(mapped, pen);
    }
    p.fillPath(mapped, style.fill);
    p.restore();
}

// The pixel size stays fixed. When the widest line overflows box, the font is condensed with
// setStretch to about the fitting percentage minus one, never below 50. Example: a 150 px line in
// a 120 px box gives stretch 79.
void DrawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
               int pixel_size, bool bold, Qt::Alignment align) {
    QFont font(Family());
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    QFontMetricsF fm(font);
    double widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    if (widest > box.width()) {
        const int stretch = std::max(50, static_cast<int>(100 * box.width() / widest) - 1);
        font.setStretch(stretch);
    }
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, static_cast<int>(align), text);
    p.restore();
}

// Places ten points 36 degrees apart, alternating between the outer and inner radius. The first
// point is at -90 degrees, straight up because y grows downward, so the even indices are the five
// tips. Example: i 1 lies at -54 degrees on the inner radius.
QPainterPath StarPath(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Paints layers from the outside in: a dark rim over all of r, a grey bevel running top to bottom
// inset 1.5 px, and the coloured face inset 3.5 px. The face has a radial glow, lighter at the
// centre and darker at the edge, and a darker one-pixel border. A white gloss fades out over the
// upper 45% of the face. The corner radius shrinks with each inset so the layers stay nested.
void LampFace(QPainter& p, const QRectF& r, const QColor& colour, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Dark mounting rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 18, 20));
    p.drawRoundedRect(r, radius, radius);
    // Bevel.
    const QRectF bevel = r.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient bg(bevel.topLeft(), bevel.bottomLeft());
    bg.setColorAt(0, QColor(235, 235, 240));
    bg.setColorAt(0.5, QColor(130, 130, 140));
    bg.setColorAt(1, QColor(60, 60, 66));
    p.setBrush(bg);
    p.drawRoundedRect(bevel, radius * 0.85, radius * 0.85);
    // Lit face with a glow towards the middle.
    const QRectF face = r.adjusted(3.5, 3.5, -3.5, -3.5);
    // The glow radius is 0.7 of the larger face side. Example: on a 100×40 face the glow reaches
    // 70 px, past the 50 px half-width.
    QRadialGradient glow(face.center(), std::max(face.width(), face.height()) * 0.7);
    glow.setColorAt(0, Shade(colour, 1.35));
    glow.setColorAt(0.6, colour);
    glow.setColorAt(1, Shade(colour, 0.7));
    p.setBrush(glow);
    p.setPen(QPen(Shade(colour, 0.45), 1));
    p.drawRoundedRect(face, radius * 0.7, radius * 0.7);
    // Gloss on the upper part.
    QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    const QRectF gloss_rect(face.left() + 2, face.top() + 1, face.width() - 4,
                            face.height() * 0.45);
    p.drawRoundedRect(gloss_rect, radius * 0.6, radius * 0.6);
    p.restore();
}

// Uses the same layering as LampFace, drawn as ellipses. The bevel gradient runs diagonally, and
// the glow centre is pushed up and left by 12% and 15% of the face size. The highlight is a flat
// translucent white ellipse over the upper part rather than a fading gradient.
void RoundLamp(QPainter& p, const QRectF& r, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 18, 20));
    p.drawEllipse(r);
    const QRectF bevel = r.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient bg(bevel.topLeft(), bevel.bottomRight());
    bg.setColorAt(0, QColor(240, 240, 245));
    bg.setColorAt(0.5, QColor(140, 140, 150));
    bg.setColorAt(1, QColor(50, 50, 56));
    p.setBrush(bg);
    p.drawEllipse(bevel);
    const QRectF face = r.adjusted(4, 4, -4, -4);
    QRadialGradient glow(face.center() - QPointF(face.width() * 0.12, face.height() * 0.15),
                         face.width() * 0.65);
    glow.setColorAt(0, Shade(colour, 1.45));
    glow.setColorAt(0.55, colour);
    glow.setColorAt(1, Shade(colour, 0.65));
    p.setBrush(glow);
    p.setPen(QPen(Shade(colour, 0.4), 1));
    p.drawEllipse(face);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QRectF(face.left() + face.width() * 0.22, face.top() + face.height() * 0.07,
                         face.width() * 0.56, face.height() * 0.3));
    p.restore();
}

// Fills only the ring between inner and inner grown by width, so anything already inside inner is
// left untouched. The outer corners are rounded by radius + width, while the hole keeps square
// corners. The vertical gradient's alternating light and dark stops give a metallic banding. A
// one-pixel dark line, inset half a pixel to sit on pixel centres when the edges are whole
// numbers, traces the outer edge.
void ChromeFrame(QPainter& p, const QRectF& inner, double width, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = inner.adjusted(-width, -width, width, width);
    QPainterPath ring;
    ring.addRoundedRect(outer, radius + width, radius + width);
    QPainterPath hole;
    hole.addRect(inner);
    ring = ring.subtracted(hole);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(0.35, QColor(170, 172, 180));
    g.setColorAt(0.5, QColor(235, 236, 240));
    g.setColorAt(0.75, QColor(120, 122, 130));
    g.setColorAt(1, QColor(200, 200, 206));
    p.fillPath(ring, g);
    p.setPen(QPen(QColor(30, 30, 34), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius + width, radius + width);
    p.restore();
}

}  // namespace art
