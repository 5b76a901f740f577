#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "main_game/settings.h"

namespace bj {
namespace {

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

    QFile page(QString::fromStdString(Settings::HelpFile(folder)));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains("Bramblejack"));
    const QDir dir = QFileInfo(page).dir();
    int pictures = 0;
    const QRegularExpression src(R"re(<img[^>]*\ssrc="([^"]+)")re");
    for (auto it = src.globalMatch(html); it.hasNext(); ++pictures) {
        const QString file = it.next().captured(1);
        EXPECT_TRUE(QFileInfo(dir.filePath(file)).isFile()) << file.toStdString();
    }
    EXPECT_GE(pictures, 3);
}

}  // namespace
}  // namespace bj
