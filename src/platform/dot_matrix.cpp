/*
 * Draws a line of text as 5 x 7 dot characters on a black face, with an optional marquee scroll.
 * The caption is decoded from UTF-8, stripped of zero-width marks and, if it is still text too
 * long to fit, shortened with an ellipsis. Rebuild then turns each character's row-based glyph
 * into a strip of column bytes, one per dot column. paintEvent copies a cached pixmap of unlit
 * dots and draws the lit dots over it. Anything that changes the text, gap or width must call
 * Rebuild; the scroll timer only moves scroll_pos_ along that strip.
 */
#include "platform/dot_matrix.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

namespace bj {
namespace {

// The font, ASCII 32..126 in order, then the pound sign. '#' is a lit dot.
constexpr int kGlyphCount = 96;
// Index just past the 95 glyphs for codes 32..126 (indexes 0..94), so the table holds kGlyphCount
// = 96 entries.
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
    // Built once, on the first call, from kFont: each row string becomes one byte. Column c sets
    // bit 4 - c, so the row "#...#" gives 0x10 | 0x01 = 0x11.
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

// Parses seven row strings the same way as Glyphs(). Each string must have at least kGlyphColumns
// characters.
DotMatrixDisplay::Glyph FromRows(const std::array<const char*, 7>& rows) {
    DotMatrixDisplay::Glyph g{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < DotMatrixDisplay::kGlyphColumns; ++c)
            if (rows[r][c] == '#') g[r] = static_cast<std::uint8_t>(g[r] | 0x10 >> c);
    return g;
}

// A character the font has no glyph for: an open box, so that it shows.
const DotMatrixDisplay::Glyph kMissing =
    FromRows({"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"});

// The order of these enumerators indexes the row tables in MarkRow and MarkRows.
enum class Mark { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring };

// An accent as one row (over a capital) and as two rows (over a small letter).
std::uint8_t MarkRow(Mark m) {
    static const std::array<const char*, 6> rows = {".#...", "...#.", "..#..",
                                                    ".##.#", ".#.#.", "..#.."};
    // Builds a glyph from the one accent row and six blank rows, then keeps only its top row, so
    // the accent is parsed the same way as the font.
    return FromRows({rows[static_cast<std::size_t>(m)], ".....", ".....", ".....", ".....", ".....",
                     "....."})[0];
}
std::array<std::uint8_t, 2> MarkRows(Mark m) {
    static const std::array<std::array<const char*, 2>, 6> rows = {{{".#...", "..#.."},
                                                                    {"...#.", "..#.."},
                                                                    {"..#..", ".#.#."},
                                                                    {".##.#", "#..#."},
                                                                    {".#.#.", "....."},
                                                                    {"..#..", ".#.#."}}};
    const auto& r = rows[static_cast<std::size_t>(m)];
    // The same trick with two accent rows. The remaining five blank rows are thrown away.
    const auto g = FromRows({r[0], r[1], ".....", ".....", ".....", ".....", "....."});
    return {g[0], g[1]};
}

// A letter with an accent: a capital drops its second row to make room for the
// accent; a small letter takes it in its two empty top rows.
DotMatrixDisplay::Glyph Accented(char base, Mark m) {
    // base must be printable ASCII, because base - 32 indexes the font directly.
    const auto& plain = Glyphs()[static_cast<std::size_t>(base - 32)];
    DotMatrixDisplay::Glyph g = plain;
    if (base >= 'A' && base <= 'Z') {
        // Row 0 gets the accent and row 1 gets the capital's top row. Rows 2..6 keep the capital's
        // own rows, so only its row 1 is lost.
        g[0] = MarkRow(m);
        g[1] = plain[0];
    } else {
        // Rows 2..6 of the small letter are left as they are.
        const auto rows = MarkRows(m);
        g[0] = rows[0];
        g[1] = rows[1];
    }
    return g;
}

// The accented Latin-1 letters, and a few others the font draws its own way.
const std::map<char32_t, DotMatrixDisplay::Glyph>& Extras() {
    // Built once, on the first call. At(first, k) is first + k, so each loop fills a run of
    // consecutive code points, with the marks in the order of its array.
    static const std::map<char32_t, DotMatrixDisplay::Glyph> extras = [] {
        std::map<char32_t, DotMatrixDisplay::Glyph> e;
        auto At = [](char32_t first, std::size_t k) { return first + static_cast<char32_t>(k); };
        const std::array<Mark, 6> six = {Mark::Grave, Mark::Acute,     Mark::Circumflex,
                                         Mark::Tilde, Mark::Diaeresis, Mark::Ring};
        const std::array<Mark, 4> four = {Mark::Grave, Mark::Acute, Mark::Circumflex,
                                          Mark::Diaeresis};
        const std::array<Mark, 5> five = {Mark::Grave, Mark::Acute, Mark::Circumflex, Mark::Tilde,
                                          Mark::Diaeresis};
        // Fills 0xC0..0xC5 from 'A' and 0xE0..0xE5 from 'a', one code point for each of the six
        // marks.
        for (std::size_t k = 0; k < six.size(); ++k) {
            e[At(0xC0, k)] = Accented('A', six[k]);
            e[At(0xE0, k)] = Accented('a', six[k]);
        }
        // Fills runs of four code points starting at 0xC8/0xE8 (E), 0xCC/0xEC (I) and 0xD9/0xF9
        // (U). None of these runs includes a tilde or ring.
        for (std::size_t k = 0; k < four.size(); ++k) {
            e[At(0xC8, k)] = Accented('E', four[k]);
            e[At(0xE8, k)] = Accented('e', four[k]);
            e[At(0xCC, k)] = Accented('I', four[k]);
            e[At(0xEC, k)] = Accented('i', four[k]);
            e[At(0xD9, k)] = Accented('U', four[k]);
            e[At(0xF9, k)] = Accented('u', four[k]);
        }
        // Fills 0xD2..0xD6 and 0xF2..0xF6 from 'O' and 'o', using the five marks that leave out
        // the ring.
        for (std::size_t k = 0; k < five.size(); ++k) {
            e[At(0xD2, k)] = Accented('O', five[k]);
            e[At(0xF2, k)] = Accented('o', five[k]);
        }
        // Single code points built from a base letter and one mark.
        e[0xD1] = Accented('N', Mark::Tilde);
        e[0xF1] = Accented('n', Mark::Tilde);
        e[0xDD] = Accented('Y', Mark::Acute);
        e[0xFD] = Accented('y', Mark::Acute);
        e[0xFF] = Accented('y', Mark::Diaeresis);
        // These code points have their own shapes, drawn row by row rather than as a base letter
        // plus a mark.
        e[0xC7] = FromRows({".###.", "#...#", "#....", "#...#", ".###.", "..#..", ".##.."});
        e[0xE7] = FromRows({".....", ".###.", "#....", "#...#", ".###.", "..#..", ".##.."});
        e[0xDF] = FromRows({".##..", "#..#.", "#..#.", "#.##.", "#...#", "#...#", "#.##."});
        e[0xD8] = FromRows({".###.", "#..##", "#.#.#", "#.#.#", "#.#.#", "##..#", ".###."});
        e[0xF8] = FromRows({".....", ".....", ".###.", "#..##", "#.#.#", "##..#", ".###."});
        e[0xD7] = FromRows({".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."});
        e[0x2026] = FromRows({".....", ".....", ".....", ".....", ".....", ".....", "#.#.#"});
        return e;
    }();
    return extras;
}

// Marks that take no cell of their own (combining accents, joiners, variation
// selectors).
bool ZeroWidth(char32_t ch) {
    // Rebuild drops these code points before counting characters, so they take no cell and do not
    // count towards the length limit.
    return (ch >= 0x300 && ch <= 0x36F) || (ch >= 0x200B && ch <= 0x200F) || ch == 0x2060 ||
           (ch >= 0xFE00 && ch <= 0xFE0F);
}

// Decodes UTF-8; a lone byte that is not valid UTF-8 is taken as Latin-1 (so a
// pound sign arrives either way).
std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte sets how many continuation bytes follow: 3 for 0xF0 and up, 2 for 0xE0 and
        // up, 1 for 0xC0 and up. A byte below 0xC0 (ASCII or a stray continuation byte) has none.
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // Keeps the payload bits of the lead byte. For one-byte text the value is never used,
        // because ok is false and the raw byte is pushed instead.
        char32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : b & 0x1Fu;
        bool ok = extra > 0 && b < 0xF8;
        // Each continuation byte adds six bits. For example "\xC2\xA3" gives (0x02 << 6) | 0x23 =
        // 0xA3, the same code point as the lone Latin-1 byte 0xA3.
        for (int k = 1; ok && k <= extra; ++k) {
            // A sequence cut short by the end of the string falls back to the lead byte alone.
            if (i + static_cast<std::size_t>(k) >= text.size()) {
                ok = false;
                break;
            }
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            // A byte that is not 10xxxxxx fails the sequence. The loop condition stops at the next
            // step, and only the lead byte is consumed, so the following bytes are decoded again
            // on their own.
            if ((cont & 0xC0) != 0x80) ok = false;
            cp = cp << 6 | (cont & 0x3Fu);
        }
        if (ok) {
            out.push_back(cp);
            i += static_cast<std::size_t>(extra) + 1;
        } else {
            // The fallback pushes the byte's value as a code point, so any byte of 0x80 and above
            // becomes a Latin-1 character.
            out.push_back(b);
            ++i;
        }
    }
    return out;
}

}  // namespace

const DotMatrixDisplay::Glyph& DotMatrixDisplay::GlyphFor(char32_t ch) {
    const auto& g = Glyphs();
    // Printable ASCII indexes the table directly, at ch - 32.
    if (ch >= 32 && ch <= 126) return g[ch - 32];
    if (ch == 0xA3) return g[kPoundGlyph];
    // Other spaces stay blank.
    if (ch == 0xA0 || ch == 0x3000 || (ch >= 0x2000 && ch <= 0x200A)) return g[0];
    const auto& extras = Extras();
    // Any code point not matched above and not in Extras gets the open box.
    if (const auto it = extras.find(ch); it != extras.end()) return it->second;
    return kMissing;
}

DotMatrixDisplay::DotMatrixDisplay(QWidget* parent) : QWidget(parent) {
    // paintEvent always covers its rectangle with the opaque face pixmap, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setLitColour(Rgb(255, 40, 40));
    scroll_timer_.setInterval(30);
    // Step advances the marquee by one dot column every 30 ms. UpdateTimer decides when the timer
    // runs.
    connect(&scroll_timer_, &QTimer::timeout, this, [this] { Step(); });
}

void DotMatrixDisplay::setCaption(const std::string& text) {
    // An unchanged caption skips the decode and glyph rebuild, which setCaption would otherwise do
    // on every call.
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
    // The cached face is painted in unlit_, so it must be redrawn.
    face_ = QPixmap();
    update();
}

void DotMatrixDisplay::setCharSpace(int dots) {
    // A negative gap is treated as 0.
    dots = std::max(0, dots);
    if (dots == char_space_) return;
    char_space_ = dots;
    // The gap changes the cell width and so the number of dot columns, which means both the face
    // and the strip must be rebuilt.
    face_ = QPixmap();
    Rebuild();
}

void DotMatrixDisplay::setScroll(bool on) {
    if (on == scroll_) return;
    scroll_ = on;
    // Each change of mode starts the text at the left edge.
    scroll_pos_ = 0;
    Rebuild();
    UpdateTimer();
    update();
}

int DotMatrixDisplay::NaturalColumns() const {
    // At the default gap of 1, a cell is 6 dots of 465 / 175 px, about 15.9 px. At a gap of 2, it
    // is 7 dots, 18.6 px, which gives 25 cells across a 465 px widget.
    const double cell = kNominalPitch * (kGlyphColumns + char_space_);
    // Never fewer than one cell, even on a very narrow widget.
    return std::max(1, static_cast<int>(std::lround(width() / cell)));
}

int DotMatrixDisplay::MaxColumns() const {
    const int natural = NaturalColumns();
    // A quarter more than the natural count, rounded down. For example, 25 natural cells allow up
    // to 31.
    return natural + natural / 4;
}

// With 25 natural cells and a still caption, 10 characters still get 25 cells, 28 characters get
// 28 narrower cells, and 40 are cut to 31 by Rebuild and shown in 31 cells.
int DotMatrixDisplay::columns() const {
    // A still text a little longer than the display is shown whole, in narrower
    // cells, so that nothing at its end is lost; a much longer one is cut (see
    // Rebuild), never squeezed into an unreadable bar.
    return scroll_ ? NaturalColumns() : std::clamp(char_count_, NaturalColumns(), MaxColumns());
}

int DotMatrixDisplay::DotColumns() const {
    return columns() * (kGlyphColumns + char_space_);
}

double DotMatrixDisplay::dotPitch() const {
    // The pitch is stretched or shrunk so that the chosen number of dot columns fills the width
    // exactly.
    return width() / static_cast<double>(DotColumns());
}

void DotMatrixDisplay::Rebuild() {
    // Each character takes a cell: half the gap (at least one dot, so that the
    // text keeps clear of the left edge), five dot columns, the rest of the gap.
    const int lead = char_space_ == 0 ? 0 : std::max(1, char_space_ / 2);
    const int cell = kGlyphColumns + char_space_;
    std::vector<char32_t> chars;
    for (const char32_t ch : Decode(caption_))
        if (!ZeroWidth(ch)) chars.push_back(ch);
    // MaxColumns is at least 1, so room - tail - 1 below can never go below zero.
    const auto room = static_cast<std::size_t>(MaxColumns());
    if (!scroll_ && chars.size() > room) {
        // Too long to show whole: keep the start and the amount at the end (a
        // high-score row's, say), or else the last word, with an ellipsis
        // between them.
        auto trailing = [&chars](auto keep) {
            std::size_t n = 0;
            while (n < chars.size() && keep(chars[chars.size() - 1 - n])) ++n;
            return n;
        };
        // First, try to keep a trailing amount made of digits, '.', '-' and the pound sign.
        std::size_t tail = trailing([](char32_t ch) {
            return (ch >= U'0' && ch <= U'9') || ch == U'.' || ch == U'-' || ch == 0xA3;
        });
        // If there is no amount, keep the last word instead: everything after the last space.
        if (tail == 0) tail = trailing([](char32_t ch) { return ch != U' '; });
        // The tail is dropped when it is the whole text or longer than a third of the room. For a
        // room of 31, that means more than 10 characters.
        if (tail == chars.size() || tail > room / 3) tail = 0;
        // For example, a 40-character caption ending in "£12.50" with a room of 31 keeps its first
        // 24 characters, an ellipsis and those 6, 31 in all.
        std::vector<char32_t> shown(chars.begin(),
                                    chars.begin() + static_cast<std::ptrdiff_t>(room - tail - 1));
        shown.push_back(U'\u2026');
        shown.insert(shown.end(), chars.end() - static_cast<std::ptrdiff_t>(tail), chars.end());
        chars = std::move(shown);
    }
    // This count is taken after cutting, and it drives columns(), so a cut text fills exactly
    // MaxColumns cells.
    char_count_ = static_cast<int>(chars.size());
    strip_.assign(chars.size() * static_cast<std::size_t>(cell), 0);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Glyph& g = GlyphFor(chars[i]);
        for (int c = 0; c < kGlyphColumns; ++c) {
            std::uint8_t bits = 0;
            // Turns the glyph from rows into columns: bit r of a strip byte is row r, read from
            // bit 4 - c of row r.
            for (int r = 0; r < kGlyphRows; ++r)
                if (g[static_cast<std::size_t>(r)] & (0x10 >> c))
                    bits = static_cast<std::uint8_t>(bits | 1 << r);
            strip_[i * static_cast<std::size_t>(cell) + static_cast<std::size_t>(lead + c)] = bits;
        }
    }
    // After the strip gets shorter, a scroll position past the new period is moved back to the
    // start.
    if (scroll_pos_ >= static_cast<int>(strip_.size()) + DotColumns()) scroll_pos_ = 0;
    update();
}

std::uint8_t DotMatrixDisplay::ColumnBits(int column) const {
    int source = column;
    if (scroll_) {
        // The text, then a blank display width, round and round.
        const int period = static_cast<int>(strip_.size()) + DotColumns();
        // For example, a 70-column strip on a 175-column display repeats every 245 columns. Column
        // 0 shows strip column scroll_pos_ and then blank columns until the text comes round
        // again.
        source = (column + scroll_pos_) % period;
    }
    // Columns outside the strip, either past the end of a still text or in the blank part of the
    // scroll, show no lit dots.
    if (source < 0 || source >= static_cast<int>(strip_.size())) return 0;
    return strip_[static_cast<std::size_t>(source)];
}

bool DotMatrixDisplay::dotLit(int column, int row) const {
    // Out-of-range coordinates are never lit, so callers can probe freely.
    if (column < 0 || column >= DotColumns() || row < 0 || row >= kGlyphRows) return false;
    return (ColumnBits(column) >> row & 1) != 0;
}

void DotMatrixDisplay::Step() {
    const int period = static_cast<int>(strip_.size()) + DotColumns();
    // Wraps at the same period as ColumnBits, so the marquee loops without a jump.
    scroll_pos_ = (scroll_pos_ + 1) % period;
    update();
}

void DotMatrixDisplay::UpdateTimer() {
    // The timer runs only while scrolling is on and the widget is visible, so a hidden display
    // uses no ticks.
    if (scroll_ && isVisible())
        scroll_timer_.start();
    else
        scroll_timer_.stop();
}

void DotMatrixDisplay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing the widget restarts the marquee if scrolling is on.
    UpdateTimer();
}

void DotMatrixDisplay::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hiding the widget stops the marquee timer.
    UpdateTimer();
}

void DotMatrixDisplay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The face is cached for one size, so a resize must drop it.
    face_ = QPixmap();
    Rebuild();  // how much of a long text fits depends on the width
}

void DotMatrixDisplay::paintEvent(QPaintEvent* event) {
    const int columns_across = DotColumns();
    const double pitch_x = dotPitch();
    const double pitch_y = height() / static_cast<double>(kGlyphRows);
    // A dot is 88% of its column's width. Its height is 82% of the row height, but at most 1.35
    // times the dot width, so a tall widget does not stretch the dots into bars.
    const double dot_w = pitch_x * 0.88;
    const double dot_h = std::min(pitch_y * 0.82, dot_w * 1.35);
    auto dot_rect = [&](int column, int row) {
        return QRectF(column * pitch_x + (pitch_x - dot_w) / 2,
                      row * pitch_y + (pitch_y - dot_h) / 2, dot_w, dot_h);
    };
    const qreal dpr = devicePixelRatioF();
    // The face is redrawn only when it has been dropped, when the widget's size in device pixels
    // has changed, or when the number of dot columns has changed since it was last drawn.
    if (face_.isNull() || face_.size() != size() * dpr || face_columns_ != columns_across) {
        face_columns_ = columns_across;
        // The pixmap is sized in device pixels and tagged with the ratio, so it stays sharp on
        // high-density screens.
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
    // The source rectangle is scaled by the device ratio because it is given in the pixmap's own
    // device pixels, while event->rect() is in widget pixels.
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
    // Only lit dots are drawn here. Unlit ones are already in the face, so a repaint costs only
    // the lit dots.
    for (int c = 0; c < columns_across; ++c) {
        const std::uint8_t bits = ColumnBits(c);
        // A column with no lit dots is skipped.
        if (!bits) continue;
        for (int r = 0; r < kGlyphRows; ++r) {
            if (!(bits >> r & 1)) continue;
            const QRectF body = dot_rect(c, r);
            const QRectF cell(c * pitch_x, r * pitch_y, pitch_x, pitch_y);
            p.setBrush(glow);
            // The glow extends 0.3 px past the cell on every side, so the glows of neighbouring
            // lit dots overlap.
            p.drawRoundedRect(cell.adjusted(-0.3, -0.3, 0.3, 0.3), 1.0, 1.0);
            p.setBrush(lit_);
            p.drawRoundedRect(body, body.width() / 3, body.height() / 3);
            p.setBrush(core);
            // The core is half the body's width and height, centred on it.
            p.drawEllipse(body.center(), body.width() / 4, body.height() / 4);
        }
    }
}

}  // namespace bj
