#include "platform/dot_matrix.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <set>

namespace bj {
namespace {

// The dot columns 0..n-1 of a row as a string of '#' and '.'.
std::string Row(const DotMatrixDisplay& d, int row, int from, int n) {
    std::string s;
    for (int c = from; c < from + n; ++c) s += d.dotLit(c, row) ? '#' : '.';
    return s;
}

TEST(DotMatrixDisplay, TwentyFiveCellsFillTheMainDisplayEdgeToEdge) {
    DotMatrixDisplay d;
    d.resize(465, 28);
    d.setCharSpace(2);
    EXPECT_EQ(d.columns(), 25);
    EXPECT_DOUBLE_EQ(d.dotPitch() * 25 * 7, 465.0);

    // 25 characters: the first sits one dot from the left edge, the last one dot
    // from the right edge.
    d.setCaption(std::string(25, 'H'));
    EXPECT_EQ(Row(d, 0, 0, 7), ".#...#.");
    EXPECT_EQ(Row(d, 0, 24 * 7, 7), ".#...#.");
    EXPECT_FALSE(d.dotLit(25 * 7 + 1, 0));

    // A longer still text is shown whole in narrower cells (the NO of a
    // 27-character line is not lost); it goes back when the text fits again.
    d.setCaption(std::string(25, 'H') + "NO");
    EXPECT_EQ(d.columns(), 27);
    EXPECT_EQ(Row(d, 0, 26 * 7, 7), "..###..");  // the top row of the O
    d.setCaption(std::string(25, 'H'));
    EXPECT_EQ(d.columns(), 25);

    // Drawn: the centre of the last lit dot is in the lit colour, the gap after it
    // at the right edge is not.
    d.setLitColour(Rgb(0, 255, 0));
    const QImage img = d.grab().toImage();
    const double pitch = d.dotPitch();
    const int y = static_cast<int>(28.0 / 7 / 2);
    EXPECT_GT(img.pixelColor(static_cast<int>((173 + 0.5) * pitch), y).green(), 200);
    EXPECT_LT(img.pixelColor(464, y).green(), 100);
}

TEST(DotMatrixDisplay, CaptionReadsBackExactlyAndLeadingSpacesTakeFullCells) {
    DotMatrixDisplay d;
    d.resize(465, 28);
    d.setCharSpace(2);
    d.setCaption("  I");
    EXPECT_EQ(d.caption(), "  I");
    EXPECT_EQ(Row(d, 0, 0, 14), "..............");
    EXPECT_EQ(Row(d, 0, 14, 7), "..###..");

    // A wider gap gives fewer, wider cells.
    d.setCharSpace(3);
    EXPECT_EQ(d.columns(), 22);
    EXPECT_EQ(Row(d, 0, 16, 8), "..###...");
}

TEST(DotMatrixDisplay, EveryCharacterHasAGlyphOfItsOwn) {
    std::set<DotMatrixDisplay::Glyph> seen;
    seen.insert(DotMatrixDisplay::GlyphFor(U' '));
    for (char32_t ch = 33; ch <= 126; ++ch)
        EXPECT_TRUE(seen.insert(DotMatrixDisplay::GlyphFor(ch)).second)
            << "glyph of '" << static_cast<char>(ch) << "' is blank or a copy";
    EXPECT_TRUE(seen.insert(DotMatrixDisplay::GlyphFor(0xA3)).second) << "pound sign";

    // The pound sign arrives as UTF-8 or as a single Latin-1 byte.
    DotMatrixDisplay utf8, latin1;
    for (DotMatrixDisplay* d : {&utf8, &latin1}) {
        d->resize(465, 28);
        d->setCharSpace(2);
    }
    utf8.setCaption(
        "\xC2\xA3"
        "5");
    latin1.setCaption(
        "\xA3"
        "5");
    EXPECT_EQ(utf8.caption(),
              "\xC2\xA3"
              "5");
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(Row(utf8, row, 0, 14), Row(latin1, row, 0, 14));
        EXPECT_NE(Row(utf8, row, 7, 7), ".......") << "'5' in the second cell, row " << row;
    }
}

TEST(DotMatrixDisplay, LettersOutsideTheFontStillShow) {
    using G = DotMatrixDisplay::Glyph;
    const G blank = DotMatrixDisplay::GlyphFor(U' ');
    const G box = DotMatrixDisplay::GlyphFor(U'\U0001F600');  // an emoji
    EXPECT_NE(box, blank);
    // Accented letters have glyphs of their own, unlike their plain letters and
    // unlike the box.
    std::set<G> seen = {blank, box};
    for (char32_t ch : {U'é', U'ë', U'è', U'É', U'à', U'ñ', U'ö', U'Ü', U'ç', U'ß', U'å', U'ï'}) {
        EXPECT_TRUE(seen.insert(DotMatrixDisplay::GlyphFor(ch)).second)
            << "code point " << static_cast<unsigned>(ch);
    }
    EXPECT_NE(DotMatrixDisplay::GlyphFor(U'é'), DotMatrixDisplay::GlyphFor(U'e'));

    // A typed name with an emoji and a stray byte: every cell shows something, and
    // the text reads back as it was set.
    DotMatrixDisplay d;
    d.resize(423, 30);
    const std::string name = "Zo\xC3\xAB \xF0\x9F\x98\x80 \xFF";
    d.setCaption(name);
    EXPECT_EQ(d.caption(), name);
    for (int cell : {0, 1, 2, 4, 6}) {
        bool lit = false;
        for (int row = 0; row < 7; ++row)
            lit = lit || Row(d, row, cell * 6, 6).find('#') != std::string::npos;
        EXPECT_TRUE(lit) << "cell " << cell;
    }
}

TEST(DotMatrixDisplay, AMuchLongerTextIsCutAndKeepsItsAmount) {
    DotMatrixDisplay d;
    d.resize(423, 30);  // a high-score row: 27 cells
    ASSERT_EQ(d.columns(), 27);
    // A little too long: squeezed, whole.
    d.setCaption("1.  " + std::string(20, 'N') + " 12.40");
    EXPECT_EQ(d.columns(), 30);
    // Far too long: cut, the amount still at the end, never a solid bar.
    // (a name that long pushes the amount right up against it).
    d.setCaption("1.  " + std::string(200, 'W') + "12.40");
    const int cells = d.columns();
    EXPECT_LE(cells, 33);
    const int cell = 6;
    DotMatrixDisplay zero;
    zero.resize(6 * cell, 30);
    zero.setCaption("0");
    EXPECT_EQ(Row(d, 0, (cells - 1) * cell, cell), Row(zero, 0, 0, cell)) << "last cell is the 0";
    int lit = 0;
    for (int c = 0; c < d.columns() * cell; ++c) lit += d.dotLit(c, 3) ? 1 : 0;
    EXPECT_LT(lit, d.columns() * cell * 3 / 4);
    EXPECT_EQ(d.caption(), "1.  " + std::string(200, 'W') + "12.40");
    // Without an amount, the last word stays.
    d.setCaption(std::string(200, 'W') + " END");
    EXPECT_EQ(Row(d, 0, (d.columns() - 1) * cell, cell), ".###..") << "the D";
}

TEST(DotMatrixDisplay, ScrollingMovesTheTextByItselfAndStopsWhenSwitchedOff) {
    DotMatrixDisplay d;
    d.resize(465, 28);
    d.setCharSpace(2);
    d.setCaption("I");
    const std::string still = Row(d, 0, 0, 7);
    d.setScroll(true);
    d.show();

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (Row(d, 0, 0, 7) != still) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_NE(Row(d, 0, 0, 7), still);

    d.setScroll(false);
    EXPECT_EQ(Row(d, 0, 0, 7), still);
}

}  // namespace
}  // namespace bj
