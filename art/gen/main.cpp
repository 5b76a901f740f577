// bj_artgen OUT_DIR FONT...
// Draws every picture of the program into OUT_DIR (pictures/, own/), copies the
// fonts into OUT_DIR/fonts and writes OUT_DIR/art.qrc listing all of them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <string>

#include "draw.h"
#include "pictures.h"
#include "runtime/images.h"

namespace {

// Rejects a null image and any size that differs from the catalogue entry before writing anything,
// so a wrong picture is reported on stderr and never saved.
bool Save(const QImage& img, const std::string& name, int w, int h, const QString& path) {
    if (img.isNull()) {
        std::fprintf(stderr, "bj_artgen: no drawing for '%s'\n", name.c_str());
        return false;
    }
    if (img.width() != w || img.height() != h) {
        std::fprintf(stderr, "bj_artgen: '%s' drawn %dx%d, wanted %dx%d\n", name.c_str(),
                     img.width(), img.height(), w, h);
        return false;
    }
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "bj_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Selects the offscreen platform before QGuiApplication is constructed, which is when the
    // variable is read, so the tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bj_artgen OUT_DIR [FONT...]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* sub : {"pictures", "own", "fonts"}) out.mkpath(QString::fromLatin1(sub));

    QStringList entries;
    for (int i = 2; i < argc; ++i) {
        const QString src = QString::fromLocal8Bit(argv[i]);
        const QString file = QFileInfo(src).fileName();
        const QString dst = out.filePath(QStringLiteral("fonts/") + file);
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(dst);
        if (!QFile::copy(src, dst)) {
            std::fprintf(stderr, "bj_artgen: cannot copy font %s\n", qPrintable(src));
            return 1;
        }
        const int id = QFontDatabase::addApplicationFont(dst);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // When several font files are given, the last one that yields a family sets the family. A
        // file that fails to load gives no families and leaves the family as it was, but it is
        // still listed in the resource file.
        if (!families.isEmpty()) art::Family() = families.front();
        entries << QStringLiteral("fonts/") + file;
    }

    // The failures are collected rather than returned at once, so every picture is still attempted
    // and every error is printed before the run fails.
    bool ok = true;
    for (const auto& info : bj::ImageCatalogue()) {
        const QString rel =
            QStringLiteral("pictures/%1.png").arg(QString::fromStdString(info.name));
        ok &= Save(art::RenderStored(info.name, info.width, info.height), info.name, info.width,
                   info.height, out.filePath(rel));
        entries << rel;
    }
    for (const auto& info : bj::OwnPictureCatalogue()) {
        const QString rel = QStringLiteral("own/%1.png").arg(QString::fromStdString(info.name));
        ok &= Save(art::RenderOwn(info.name, info.width, info.height), info.name, info.width,
                   info.height, out.filePath(rel));
        entries << rel;
    }
    // The resource file is written only when every picture saved.
    if (!ok) return 1;

    // QSaveFile writes to a temporary file and replaces art.qrc only on commit, so a failure
    // partway through leaves any earlier art.qrc intact. The listed paths are relative to OUT_DIR,
    // where the file sits.
    QSaveFile qrc(out.filePath(QStringLiteral("art.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
    QString text = QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n");
    for (const QString& e : entries) text += QStringLiteral("    <file>%1</file>\n").arg(e);
    text += QStringLiteral("  </qresource>\n</RCC>\n");
    qrc.write(text.toUtf8());
    return qrc.commit() ? 0 : 1;
}
