/*
 * Checks ImageStore against the image catalogue. Every catalogue and own picture must load at its
 * listed size, and lookups must hand back one stored pixmap each time, or a null one. Decoding
 * happens on first use and only once. Unlit looks must be darker than their lit partners, and a
 * reel's dark look keeps only its middle band lit. Reel drawings must all differ, and the bundled
 * fonts must register. The helpers pair lit and unlit names by suffix rules and measure mean
 * brightness over bands of rows.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "platform/image_store.h"
#include "runtime/images.h"

namespace {

// The store decodes everything once; share one between the tests.
const bj::ImageStore& Store() {
    // A function-local static is built on the first call and shared by every later test in the
    // process.
    static const bj::ImageStore store;
    return store;
}

// Checking the sizes first keeps s.size() - tail.size() from wrapping around when tail is the
// longer string.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Mean brightness (0..255) of the rows [y0, y1) of a picture.
double MeanBrightness(const QPixmap& px, int y0 = 0, int y1 = -1) {
    // After the conversion to RGB32, each pixel's brightness is the plain mean of its red, green
    // and blue values.
    const QImage img = px.toImage().convertToFormat(QImage::Format_RGB32);
    if (y1 < 0) y1 = img.height();
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            sum += (qRed(c) + qGreen(c) + qBlue(c)) / 3.0;
        }
    return sum / (img.width() * (y1 - y0));
}

// Copies full-width rows [y0, y1) in ARGB32 format, so that QImage equality compares two pictures
// pixel for pixel.
QImage Rows(const QPixmap& px, int y0, int y1) {
    return px.toImage().convertToFormat(QImage::Format_ARGB32).copy(0, y0, px.width(), y1 - y0);
}

// Every lit/unlit pair of the catalogue, found by the naming rules.
std::vector<std::pair<std::string, std::string>> LitDarkPairs() {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& info : bj::ImageCatalogue()) {
        const std::string& n = info.name;
        std::string lit;
        // The order of these checks matters. Every "_alldark" and "_dark" name also ends in
        // "dark", so the longer suffixes are tested first. For example, "xdark" pairs with
        // "xlight", and a short name like "b1d" pairs with "b1l".
        if (EndsWith(n, "_alldark"))
            lit = n.substr(0, n.size() - 8);
        else if (EndsWith(n, "_dark"))
            continue;  // only part of it is dimmed; checked on its own below
        else if (EndsWith(n, "dark"))
            lit = n.substr(0, n.size() - 4) + "light";
        else if ((n[0] == 'b' || n[0] == 'm') && n.size() <= 5 && EndsWith(n, "d"))
            lit = n.substr(0, n.size() - 1) + "l";
        else
            continue;
        pairs.emplace_back(lit, n);
    }
    return pairs;
}

// Each of these sixteen reel stops has a plain look, a "_dark" look and an "_alldark" look in the
// catalogue.
const char* const kReelNames[] = {"icp", "cpb", "pbs", "bsm", "smb", "mbb", "bbm", "bmb",
                                  "mbs", "bsc", "scb", "cbm", "bmp", "mpg", "pgi", "gic"};

}  // namespace

TEST(ImageStore, EveryCatalogueImageIsPresentAtItsSize) {
    const auto& store = Store();
    EXPECT_TRUE(store.problems().empty()) << "first problem: " << store.problems().front();
    const auto& catalogue = bj::ImageCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // An ImageId is the catalogue index, so index i converts to it directly.
        const QPixmap& px = store.Get(static_cast<bj::ImageId>(i));
        ASSERT_FALSE(px.isNull()) << catalogue[i].name;
        EXPECT_EQ(px.width(), catalogue[i].width) << catalogue[i].name;
        EXPECT_EQ(px.height(), catalogue[i].height) << catalogue[i].name;
    }
    for (const auto& own : bj::OwnPictureCatalogue()) {
        const QPixmap& px = store.Own(own.name);
        ASSERT_FALSE(px.isNull()) << own.name;
        EXPECT_EQ(px.size(), QSize(own.width, own.height)) << own.name;
    }
}

TEST(ImageStore, LookupsHandBackTheStoredPixmapOrANullOne) {
    const auto& store = Store();
    const bj::ImageId id = bj::Img("cancelpiclight");
    EXPECT_EQ(&store.Get(id), &store.Get(id));  // a reference to the decoded pixmap, not a copy
    EXPECT_EQ(&store.Own("cabinet"), &store.Own("cabinet"));
    // Lookups with kNoImage, an id one past the end of the catalogue, or an unknown own name all
    // give a null pixmap.
    EXPECT_TRUE(store.Get(bj::kNoImage).isNull());
    EXPECT_TRUE(store.Get(static_cast<bj::ImageId>(bj::ImageCatalogue().size())).isNull());
    EXPECT_TRUE(store.Own("no-such-picture").isNull());
}

TEST(ImageStore, PicturesAreDecodedOnFirstUseAndOnlyOnce) {
    // This test uses a fresh store rather than Store(), because the shared store has already
    // decoded pictures and its counter would not start at zero.
    const bj::ImageStore store;
    EXPECT_EQ(store.decoded(), 0);
    EXPECT_TRUE(store.problems().empty());
    EXPECT_EQ(store.decoded(), 0) << "checking the resources keeps no decoded picture";
    const QPixmap& logo = store.Own(bj::own_picture::kLogo);
    EXPECT_FALSE(logo.isNull());
    // Asking for the logo a second time gives the same object and does not raise decoded().
    EXPECT_EQ(&store.Own(bj::own_picture::kLogo), &logo);
    EXPECT_EQ(store.decoded(), 1);
    const QPixmap& reel = store.Get(bj::Img("icp"));
    EXPECT_EQ(reel.size(), QSize(110, 256));
    EXPECT_EQ(&store.Get(bj::Img("icp")), &reel);
    EXPECT_EQ(store.decoded(), 2);
}

TEST(ImageStore, UnlitLooksAreClearlyDarkerThanLitOnes) {
    const auto pairs = LitDarkPairs();
    // 16 reels, 39 trail lamps, 8 bonus and 11 money lamps and 20 buttons.
    EXPECT_EQ(pairs.size(), 94u);
    const auto& store = Store();
    for (const auto& [lit, dark] : pairs) {
        const bj::ImageId lit_id = bj::FindImage(lit);
        ASSERT_NE(lit_id, bj::kNoImage) << "no lit partner for " << dark;
        const double lit_b = MeanBrightness(store.Get(lit_id));
        const double dark_b = MeanBrightness(store.Get(bj::Img(dark)));
        // Each unlit look must stay under 70% of its partner's mean brightness: a lit mean of 150
        // allows an unlit mean of at most 105.
        EXPECT_LT(dark_b, lit_b * 0.7) << lit << " vs " << dark;
    }
}

TEST(ImageStore, ReelDarkLookKeepsOnlyTheWinLineLit) {
    const auto& store = Store();
    // Reel pictures are 256 rows high, so third is 85 and the middle band is rows [85, 170).
    const int third = 256 / 3;
    for (const char* name : kReelNames) {
        const std::string n = name;
        const QPixmap& plain = store.Get(bj::Img(n));
        const QPixmap& dark = store.Get(bj::Img(n + "_dark"));
        const QPixmap& alldark = store.Get(bj::Img(n + "_alldark"));
        // The dark look must match the plain one exactly in the middle band and be dimmed above it
        // and from row 172 down. Rows 170 and 171 are not checked. The all-dark look dims the
        // middle band as well.
        EXPECT_EQ(Rows(plain, third, 2 * third), Rows(dark, third, 2 * third)) << n;
        EXPECT_LT(MeanBrightness(dark, 0, third), MeanBrightness(plain, 0, third) * 0.7) << n;
        EXPECT_LT(MeanBrightness(dark, 2 * third + 2, 256),
                  MeanBrightness(plain, 2 * third + 2, 256) * 0.7)
            << n;
        EXPECT_LT(MeanBrightness(alldark, third, 2 * third),
                  MeanBrightness(plain, third, 2 * third) * 0.7)
            << n;
    }
}

TEST(ImageStore, ReelPicturesOfDifferentStopsDiffer) {
    // Names repeat letters (b is any bar or the bell), so make sure stops with
    // the same letters still got their own drawing.
    const auto& store = Store();
    // Compares every pair of the sixteen reel names, 120 comparisons in all.
    for (std::size_t a = 0; a < std::size(kReelNames); ++a)
        for (std::size_t b = a + 1; b < std::size(kReelNames); ++b)
            EXPECT_NE(store.Get(bj::Img(kReelNames[a])).toImage(),
                      store.Get(bj::Img(kReelNames[b])).toImage())
                << kReelNames[a] << " " << kReelNames[b];
}

TEST(ImageStore, BundledFontsAreRegistered) {
    // Fonts are registered before BoldFamily is asked for. The family must then be known to the
    // font database and be scalable in its Bold style.
    bj::ImageStore::RegisterFonts();
    const QString family = bj::ImageStore::BoldFamily();
    EXPECT_FALSE(family.isEmpty());
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(family, QStringLiteral("Bold")));
}
