#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>
#include <cstdlib>

#include "main_game/settings.h"
#include "platform/image_store.h"
#include "runtime/image_ids.h"

namespace bj {
namespace {

QString ReadPage() {
    QFile page(QString::fromStdString(Settings::HelpFile(BJ_PROGRAM_DIR)));
    if (!page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll());
}

// Mean difference per channel between a part of one picture and another picture.
double Distance(const QImage& big, QPoint at, const QImage& small) {
    const QImage a = big.convertToFormat(QImage::Format_RGB32);
    const QImage b = small.convertToFormat(QImage::Format_RGB32);
    long total = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(at.x() + x, at.y() + y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return static_cast<double>(total) / (3.0 * b.width() * b.height());
}

// The build puts the help page beside the program, where Online Help and Visit
// Website look for it; every picture it shows comes with it.
TEST(HelpPage, ShipsBesideTheProgramWithItsPictures) {
    const std::string folder = BJ_PROGRAM_DIR;
    for (const std::string& address :
         {Settings::HelpAddress(folder), Settings::HomeAddress(folder)}) {
        const QUrl url(QString::fromStdString(address));
        ASSERT_TRUE(url.isLocalFile()) << address;
        EXPECT_TRUE(url.path().endsWith("/help/bramble/help.htm")) << address;
        EXPECT_TRUE(QFileInfo(url.toLocalFile()).isFile()) << address;
    }

    const QString html = ReadPage();
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains("Bramblejack"));
    const QDir dir = QFileInfo(QString::fromStdString(Settings::HelpFile(folder))).dir();
    int pictures = 0;
    const QRegularExpression src(R"re(<img[^>]*\ssrc="([^"]+)")re");
    for (auto it = src.globalMatch(html); it.hasNext(); ++pictures) {
        const QString file = it.next().captured(1);
        EXPECT_TRUE(QFileInfo(dir.filePath(file)).isFile()) << file.toStdString();
    }
    EXPECT_GE(pictures, 3);
}

// The first figure is the machine window of a new game as the front end draws
// it: reels and lamps in place and START lit, not the bare cabinet artwork.
TEST(HelpPage, OpensWithTheMachineOfANewGame) {
    const QString html = ReadPage();
    const QRegularExpression first(R"re(<img[^>]*\ssrc="([^"]+)")re");
    const QString file = first.match(html).captured(1);
    ASSERT_EQ(file, "pictures/machine.png");
    const QImage figure(
        QFileInfo(QString::fromStdString(Settings::HelpFile(BJ_PROGRAM_DIR))).dir().filePath(file));
    ASSERT_FALSE(figure.isNull());
    // The machine window is 800 x 548 below its menu bar.
    ASSERT_EQ(figure.width(), 800);
    ASSERT_GT(figure.height(), 548);
    const int top = figure.height() - 548;

    ImageStore images;
    const QImage lit = images.Get(img::kStartLight).toImage();
    const QImage dark = images.Get(img::kStartDark).toImage();
    const QPoint start(712, 480 + top);
    EXPECT_LT(Distance(figure, start, lit), 4.0);
    EXPECT_GT(Distance(figure, start, dark), 20.0);

    // Reel 1's window holds its symbols, not the cabinet's empty frame.
    const QImage cabinet = images.Own("cabinet").toImage();
    const QRect reel1(130, 171, 111, 259);
    EXPECT_GT(Distance(figure, reel1.topLeft() + QPoint(0, top), cabinet.copy(reel1)), 20.0);
}

// The money a game starts with, the transfer rule and the word on the printed
// chart's mixed-BAR amount.
TEST(HelpPage, StatesTheMoneyAsTheGamePlaysIt) {
    const QString text = QTextDocumentFragment::fromHtml(ReadPage()).toPlainText().simplified();
    EXPECT_TRUE(
        text.contains(QString::fromUtf8("You start with \u00a310.00 in the credits (right of the "
                                        "display) and nothing in the bank")));
    EXPECT_TRUE(text.contains("The bank needs at least 90p"));
    EXPECT_TRUE(
        text.contains(QString::fromUtf8("The printed win chart shows \u00a31.20 for the mixed "
                                        "BARs, but the machine pays \u00a31.60.")));
}

}  // namespace
}  // namespace bj
