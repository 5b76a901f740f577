// contact_sheet [out.png]
// Lays every stored image and own picture out on one sheet, each labelled with
// its name and size, so the art can be reviewed at a glance.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/image_store.h"
#include "runtime/images.h"

namespace {

// Holds a label name and a pointer to a pixmap that is owned by the image store, which stays alive
// until main ends.
struct Item {
    std::string name;
    const QPixmap* pixmap;
};

// All three sizes are in pixels: the sheet's fixed width, the spacing around every cell, and the
// band kept for the two-line label under each image.
constexpr int kSheetWidth = 1600;
constexpr int kGap = 10;
constexpr int kLabelHeight = 28;

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used only when the caller has not chosen one, so the tool runs
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contact-sheet.png");

    bj::ImageStore::RegisterFonts();
    const bj::ImageStore store;
    // Problems are reported but the sheet is still drawn; they only change the exit status at the
    // end.
    for (const std::string& bad : store.problems())
        std::fprintf(stderr, "contact_sheet: missing or wrong size: %s\n", bad.c_str());

    std::vector<Item> items;
    const auto& catalogue = bj::ImageCatalogue();
    // The i-th catalogue entry is fetched from the store as ImageId i.
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        items.push_back({catalogue[i].name, &store.Get(static_cast<bj::ImageId>(i))});
    for (const auto& own : bj::OwnPictureCatalogue())
        items.push_back({"own/" + own.name, &store.Own(own.name)});

    QFont font(bj::ImageStore::BoldFamily());
    font.setPixelSize(11);
    const QFontMetrics fm(font);

    // Flow layout: left to right, wrapping at the sheet width.
    struct Placed {
        const Item* item;
        QRect cell;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, row_h = 0;
    for (const Item& item : items) {
        // A missing pixmap takes a 60 × 40 placeholder cell.
        const QSize size = item.pixmap->isNull() ? QSize(60, 40) : item.pixmap->size();
        const int label_w = fm.horizontalAdvance(QString::fromStdString(item.name)) + 4;
        // A cell is as wide as its image or its label, with the label's share capped at 140. For
        // example, a 32-px image with a 200-px label gets a 140-px cell, and the label wraps
        // inside it.
        const int w = std::max(size.width(), std::min(label_w, 140));
        const int h = size.height() + kLabelHeight;
        // A new row starts when the cell would pass the right margin, unless the cell is first in
        // its row, so a cell wider than the sheet still gets a row of its own.
        if (x + w > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += row_h + kGap;
            row_h = 0;
        }
        placed.push_back({&item, QRect(x, y, w, h)});
        x += w + kGap;
        row_h = std::max(row_h, h);
    }
    // The sheet's height is the last row's top plus its tallest cell plus one gap.
    QImage sheet(kSheetWidth, y + row_h + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 104));
    QPainter p(&sheet);
    p.setFont(font);
    for (const Placed& pl : placed) {
        const QPixmap& px = *pl.item->pixmap;
        if (px.isNull()) {
            p.fillRect(QRect(pl.cell.topLeft(), QSize(60, 40)), Qt::magenta);
        } else {
            p.drawPixmap(pl.cell.topLeft(), px);
        }
        const int img_h = px.isNull() ? 40 : px.height();
        // The label starts 1 px below the image, or below the 40-px placeholder when the image is
        // missing.
        const QRect label(pl.cell.left(), pl.cell.top() + img_h + 1, pl.cell.width(), kLabelHeight);
        p.setPen(QColor(255, 255, 255));
        const QString size = px.isNull() ? QStringLiteral("MISSING")
                                         : QStringLiteral("%1x%2").arg(px.width()).arg(px.height());
        p.drawText(label, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromStdString(pl.item->name) + QLatin1Char('\n') + size);
    }
    p.end();
    if (!sheet.save(out, "PNG")) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %zu pictures\n", qPrintable(out), items.size());
    // The exit status is 1 whenever the store reported problems, even though the sheet was
    // written.
    return store.problems().empty() ? 0 : 1;
}
