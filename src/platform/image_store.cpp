#include "platform/image_store.h"

#include <QFontDatabase>
#include <QImage>
#include <QStringList>

// The resources live in a library of their own; make sure they are registered
// however the program was linked. Q_INIT_RESOURCE must be used outside any
// namespace.
static void InitArtResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(art);
        return true;
    }();
    (void)done;
}

namespace bj {
namespace {

QString& BoldFamilyName() {
    static QString family;
    return family;
}

QPixmap Load(const QString& path, int w, int h, const std::string& name,
             std::vector<std::string>& problems) {
    QImage img(path);
    if (img.isNull() || img.width() != w || img.height() != h) problems.push_back(name);
    return QPixmap::fromImage(std::move(img));
}

}  // namespace

ImageStore::ImageStore() {
    InitArtResources();
    const auto& catalogue = ImageCatalogue();
    images_.reserve(catalogue.size());
    for (const auto& info : catalogue) {
        images_.push_back(
            Load(QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(info.name)),
                 info.width, info.height, info.name, problems_));
    }
    for (const auto& info : OwnPictureCatalogue()) {
        own_.emplace(info.name,
                     Load(QStringLiteral(":/own/%1.png").arg(QString::fromStdString(info.name)),
                          info.width, info.height, info.name, problems_));
    }
}

const QPixmap& ImageStore::Get(ImageId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= images_.size()) return null_;
    return images_[static_cast<std::size_t>(id)];
}

const QPixmap& ImageStore::Own(const std::string& name) const {
    const auto it = own_.find(name);
    return it == own_.end() ? null_ : it->second;
}

void ImageStore::RegisterFonts() {
    InitArtResources();
    static const bool done = [] {
        for (const char* file : {":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSans.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty() && BoldFamilyName().isEmpty())
                BoldFamilyName() = families.front();
        }
        return true;
    }();
    (void)done;
}

QString ImageStore::BoldFamily() {
    RegisterFonts();
    return BoldFamilyName().isEmpty() ? QStringLiteral("DejaVu Sans") : BoldFamilyName();
}

}  // namespace bj
