#include "platform/dot_matrix.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace bj {
namespace {

// The font, ASCII 32..126 in order, then the pound sign. '#' is a lit dot.
constexpr int kGlyphCount = 96;
constexpr int kPoundGlyph = 95;
// clang-format off
constexpr const char* kFont[kGlyphCount][7] = {
    {".....", ".....", ".....", ".....", ".....", ".....", "....."},  // space
    {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."},  // !
    {".#.#.", ".#.#.", ".#.#.", ".....", ".....", ".....", "....."},  // "
    {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."},  // #
    {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."},  // $
    {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"},  // %
    {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"},  // &
    {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."},  // '
    {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."},  // (
    {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."},  // )
    {".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."},  // *
    {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."},  // +
    {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."},  // ,
    {".....", ".....", ".....", "#####", ".....", ".....", "....."},  // -
    {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."},  // .
    {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."},  // /
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},  // 0
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},  // 2
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},  // 4
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},  // 9
    {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."},  // :
    {".....", ".##..", ".##..", ".....", ".##..", "..#..", ".#..."},  // ;
    {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."},  // <
    {".....", ".....", "#####", ".....", "#####", ".....", "....."},  // =
    {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."},  // >
    {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."},  // ?
    {".###.", "#...#", "....#", ".##.#", "#.#.#", "#.#.#", ".###."},  // @
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
    {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."},  // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},  // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},  // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},  // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"},  // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},  // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},  // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
    {".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."},  // [
    {".....", "#....", ".#...", "..#..", "...#.", "....#", "....."},  // backslash
    {".###.", "...#.", "...#.", "...#.", "...#.", "...#.", ".###."},  // ]
    {"..#..", ".#.#.", "#...#", ".....", ".....", ".....", "....."},  // ^
    {".....", ".....", ".....", ".....", ".....", ".....", "#####"},  // _
    {".#...", "..#..", "...#.", ".....", ".....", ".....", "....."},  // `
    {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"},  // a
    {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."},  // b
    {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."},  // c
    {"....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"},  // d
    {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."},  // e
    {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."},  // f
    {".....", ".####", "#...#", "#...#", ".####", "....#", ".###."},  // g
    {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"},  // h
    {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."},  // i
    {"...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."},  // j
    {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."},  // k
    {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // l
    {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"},  // m
    {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"},  // n
    {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."},  // o
    {".....", ".....", "####.", "#...#", "####.", "#....", "#...."},  // p
    {".....", ".....", ".##.#", "#..##", ".####", "....#", "....#"},  // q
    {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."},  // r
    {".....", ".....", ".###.", "#....", ".###.", "....#", "####."},  // s
    {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."},  // t
    {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"},  // u
    {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // v
    {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."},  // w
    {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"},  // x
    {".....", ".....", "#...#", "#...#", ".####", "....#", ".###."},  // y
    {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"},  // z
    {"...#.", "..#..", "..#..", ".#...", "..#..", "..#..", "...#."},  // {
    {"..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // |
    {".#...", "..#..", "..#..", "...#.", "..#..", "..#..", ".#..."},  // }
    {".....", ".....", ".#...", "#.#.#", "...#.", ".....", "....."},  // ~
    {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", "#####"},  // pound sign
};
// clang-format on

const std::array<DotMatrixDisplay::Glyph, kGlyphCount>& Glyphs() {
    static const auto glyphs = [] {
        std::array<DotMatrixDisplay::Glyph, kGlyphCount> g{};
        for (int i = 0; i < kGlyphCount; ++i) {
            for (int r = 0; r < DotMatrixDisplay::kGlyphRows; ++r) {
                std::uint8_t bits = 0;
                for (int c = 0; c < DotMatrixDisplay::kGlyphColumns; ++c)
                    if (kFont[i][r][c] == '#') bits = static_cast<std::uint8_t>(bits | 0x10 >> c);
                g[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)] = bits;
            }
        }
        return g;
    }();
    return glyphs;
}

// Decodes UTF-8; a lone byte that is not valid UTF-8 is taken as Latin-1 (so a
// pound sign arrives either way).
std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : b & 0x1Fu;
        bool ok = extra > 0 && b < 0xF8;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= text.size()) {
                ok = false;
                break;
            }
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) ok = false;
            cp = cp << 6 | (cont & 0x3Fu);
        }
        if (ok) {
            out.push_back(cp);
            i += static_cast<std::size_t>(extra) + 1;
        } else {
            out.push_back(b);
            ++i;
        }
    }
    return out;
}

}  // namespace

const DotMatrixDisplay::Glyph& DotMatrixDisplay::GlyphFor(char32_t ch) {
    const auto& g = Glyphs();
    if (ch >= 32 && ch <= 126) return g[ch - 32];
    if (ch == 0xA3) return g[kPoundGlyph];
    return g[0];
}

DotMatrixDisplay::DotMatrixDisplay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setLitColour(Rgb(255, 40, 40));
    scroll_timer_.setInterval(30);
    connect(&scroll_timer_, &QTimer::timeout, this, [this] { Step(); });
}

void DotMatrixDisplay::setCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    Rebuild();
}

void DotMatrixDisplay::setLitColour(Colour c) {
    const QColor lit(RedOf(c), GreenOf(c), BlueOf(c));
    if (lit == lit_) return;
    lit_ = lit;
    // An unlit dot: the lit colour at a seventh of its strength over a dark grey.
    unlit_ = QColor(18 + lit.red() / 7, 18 + lit.green() / 7, 18 + lit.blue() / 7);
    face_ = QPixmap();
    update();
}

void DotMatrixDisplay::setCharSpace(int dots) {
    dots = std::max(0, dots);
    if (dots == char_space_) return;
    char_space_ = dots;
    face_ = QPixmap();
    Rebuild();
}

void DotMatrixDisplay::setScroll(bool on) {
    if (on == scroll_) return;
    scroll_ = on;
    scroll_pos_ = 0;
    UpdateTimer();
    update();
}

int DotMatrixDisplay::columns() const {
    const double cell = kNominalPitch * (kGlyphColumns + char_space_);
    const int natural = std::max(1, static_cast<int>(std::lround(width() / cell)));
    // A still text longer than the display is shown whole, in narrower cells,
    // so that nothing at its end is lost.
    return scroll_ ? natural : std::max(natural, char_count_);
}

int DotMatrixDisplay::DotColumns() const {
    return columns() * (kGlyphColumns + char_space_);
}

double DotMatrixDisplay::dotPitch() const {
    return width() / static_cast<double>(DotColumns());
}

void DotMatrixDisplay::Rebuild() {
    // Each character takes a cell: half the gap, five dot columns, the rest of the gap.
    const int lead = char_space_ / 2;
    const int cell = kGlyphColumns + char_space_;
    const std::vector<char32_t> chars = Decode(caption_);
    char_count_ = static_cast<int>(chars.size());
    strip_.assign(chars.size() * static_cast<std::size_t>(cell), 0);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Glyph& g = GlyphFor(chars[i]);
        for (int c = 0; c < kGlyphColumns; ++c) {
            std::uint8_t bits = 0;
            for (int r = 0; r < kGlyphRows; ++r)
                if (g[static_cast<std::size_t>(r)] & (0x10 >> c))
                    bits = static_cast<std::uint8_t>(bits | 1 << r);
            strip_[i * static_cast<std::size_t>(cell) + static_cast<std::size_t>(lead + c)] = bits;
        }
    }
    if (scroll_pos_ >= static_cast<int>(strip_.size()) + DotColumns()) scroll_pos_ = 0;
    update();
}

std::uint8_t DotMatrixDisplay::ColumnBits(int column) const {
    int source = column;
    if (scroll_) {
        // The text, then a blank display width, round and round.
        const int period = static_cast<int>(strip_.size()) + DotColumns();
        source = (column + scroll_pos_) % period;
    }
    if (source < 0 || source >= static_cast<int>(strip_.size())) return 0;
    return strip_[static_cast<std::size_t>(source)];
}

bool DotMatrixDisplay::dotLit(int column, int row) const {
    if (column < 0 || column >= DotColumns() || row < 0 || row >= kGlyphRows) return false;
    return (ColumnBits(column) >> row & 1) != 0;
}

void DotMatrixDisplay::Step() {
    const int period = static_cast<int>(strip_.size()) + DotColumns();
    scroll_pos_ = (scroll_pos_ + 1) % period;
    update();
}

void DotMatrixDisplay::UpdateTimer() {
    if (scroll_ && isVisible())
        scroll_timer_.start();
    else
        scroll_timer_.stop();
}

void DotMatrixDisplay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateTimer();
}

void DotMatrixDisplay::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    UpdateTimer();
}

void DotMatrixDisplay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    face_ = QPixmap();
}

void DotMatrixDisplay::paintEvent(QPaintEvent* event) {
    const int columns_across = DotColumns();
    const double pitch_x = dotPitch();
    const double pitch_y = height() / static_cast<double>(kGlyphRows);
    const double dot_w = pitch_x * 0.88;
    const double dot_h = std::min(pitch_y * 0.82, dot_w * 1.35);
    auto dot_rect = [&](int column, int row) {
        return QRectF(column * pitch_x + (pitch_x - dot_w) / 2,
                      row * pitch_y + (pitch_y - dot_h) / 2, dot_w, dot_h);
    };
    const qreal dpr = devicePixelRatioF();
    if (face_.isNull() || face_.size() != size() * dpr || face_columns_ != columns_across) {
        face_columns_ = columns_across;
        face_ = QPixmap(size() * dpr);
        face_.setDevicePixelRatio(dpr);
        face_.fill(Qt::black);
        QPainter f(&face_);
        f.setRenderHint(QPainter::Antialiasing);
        f.setPen(Qt::NoPen);
        f.setBrush(unlit_);
        for (int c = 0; c < columns_across; ++c)
            for (int r = 0; r < kGlyphRows; ++r) f.drawEllipse(dot_rect(c, r));
    }
    QPainter p(this);
    p.drawPixmap(
        event->rect(), face_,
        QRectF(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A lit dot: a soft glow over its whole cell, a full body in the lit colour
    // and a lighter core, so that small dots still read as light.
    QColor glow = lit_;
    glow.setAlpha(90);
    const QColor core = lit_.lighter(135);
    for (int c = 0; c < columns_across; ++c) {
        const std::uint8_t bits = ColumnBits(c);
        if (!bits) continue;
        for (int r = 0; r < kGlyphRows; ++r) {
            if (!(bits >> r & 1)) continue;
            const QRectF body = dot_rect(c, r);
            const QRectF cell(c * pitch_x, r * pitch_y, pitch_x, pitch_y);
            p.setBrush(glow);
            p.drawRoundedRect(cell.adjusted(-0.3, -0.3, 0.3, 0.3), 1.0, 1.0);
            p.setBrush(lit_);
            p.drawRoundedRect(body, body.width() / 3, body.height() / 3);
            p.setBrush(core);
            p.drawEllipse(body.center(), body.width() / 4, body.height() / 4);
        }
    }
}

}  // namespace bj
