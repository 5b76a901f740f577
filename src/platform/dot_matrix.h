#pragma once
#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/colour.h"

namespace bj {

// A one-line dot-matrix text display: 5 x 7 dot characters on a black face.
// The width is divided into whole character cells (5 dots plus the character
// gap); text is drawn left-aligned from the left edge. A still text a little
// wider than the display is squeezed into narrower cells; a much longer one
// keeps its start and its last word with an ellipsis between.
// With scrolling on, the text runs along the display by itself (a marquee).
class DotMatrixDisplay : public QWidget {
    Q_OBJECT
public:
    // The dot pitch of the main display: 25 cells of 5 + 2 dots across 465 pixels.
    static constexpr double kNominalPitch = 465.0 / 175.0;
    static constexpr int kGlyphRows = 7;
    static constexpr int kGlyphColumns = 5;
    // A glyph: seven rows, the leftmost dot in bit 4.
    using Glyph = std::array<std::uint8_t, kGlyphRows>;

    explicit DotMatrixDisplay(QWidget* parent = nullptr);

    // UTF-8 text; reads back exactly as given.
    void setCaption(const std::string& text);
    const std::string& caption() const { return caption_; }

    void setLitColour(Colour c);
    QColor litColour() const { return lit_; }
    // Blank dots between characters (0 or more).
    void setCharSpace(int dots);
    int charSpace() const { return char_space_; }
    void setScroll(bool on);
    bool scroll() const { return scroll_; }

    // Character cells that fit across the widget.
    int columns() const;
    // Width of one dot column in pixels.
    double dotPitch() const;
    // Whether the dot at a display dot column (0 at the left edge) and row is lit
    // in what is shown now.
    bool dotLit(int column, int row) const;

    // The glyph drawn for one character (code point): ASCII, the pound sign and
    // the accented Latin letters; an open box for any other.
    static const Glyph& GlyphFor(char32_t ch);

    QSize sizeHint() const override { return {465, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Rebuild();
    void UpdateTimer();
    void Step();
    int DotColumns() const;
    int NaturalColumns() const;  // cells of the nominal pitch across the width
    int MaxColumns() const;      // the most cells a still text is squeezed into
    std::uint8_t ColumnBits(int column) const;

    std::string caption_;
    // Lit dots of the whole text, one entry per dot column (bit r: row r).
    std::vector<std::uint8_t> strip_;
    int char_count_ = 0;    // characters in the caption
    int face_columns_ = 0;  // dot columns the cached face was drawn for
    QColor lit_;
    QColor unlit_;
    int char_space_ = 1;
    bool scroll_ = false;
    int scroll_pos_ = 0;
    QTimer scroll_timer_;
    QPixmap face_;  // black face with every dot unlit, for the current size
};

}  // namespace bj
