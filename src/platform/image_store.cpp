/*
 * Builds one entry per catalogue picture and per own picture from resource paths, and decodes an
 * entry into its pixmap only on its first lookup, keeping it after that. Get looks up by position
 * in a vector filled once, Own by name in a map filled once, and both hand back the shared null
 * pixmap when nothing matches. problems checks every entry's header against its catalogued size on
 * the first call and caches the list. Fonts are registered once per process, and the first family
 * found becomes the bold family.
 */
#include "platform/image_store.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QStringList>

// The resources live in a library of their own; make sure they are registered
// however the program was linked. Q_INIT_RESOURCE must be used outside any
// namespace.
static void InitArtResources() {
    // The static's initializer runs only once, so the constructor and RegisterFonts can both call
    // this without registering the resources twice.
    static const bool done = [] {
        Q_INIT_RESOURCE(art);
        return true;
    }();
    (void)done;
}

namespace bj {
namespace {

// Empty until RegisterFonts finds a family; a function-local static, so it is shared by every
// store.
QString& BoldFamilyName() {
    static QString family;
    return family;
}

// Reads only the header: a missing file fails canRead, and a wrong size fails the comparison.
bool Readable(const QString& path, int w, int h) {
    QImageReader reader(path);
    return reader.canRead() && reader.size() == QSize(w, h);
}

}  // namespace

ImageStore::ImageStore() {
    InitArtResources();
    const auto& catalogue = ImageCatalogue();
    images_.reserve(catalogue.size());
    for (const auto& info : catalogue) {
        Entry e;
        // Entries are pushed in catalogue order, so the entry at index i answers id i in Get and
        // problems.
        e.path = QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(info.name));
        e.width = info.width;
        e.height = info.height;
        images_.push_back(std::move(e));
    }
    for (const auto& info : OwnPictureCatalogue()) {
        Entry e;
        e.path = QStringLiteral(":/own/%1.png").arg(QString::fromStdString(info.name));
        e.width = info.width;
        e.height = info.height;
        own_.emplace(info.name, std::move(e));
    }
}

const QPixmap& ImageStore::Decode(Entry& entry) const {
    // Marked loaded before decoding, so a picture that fails to decode stays a null pixmap, is not
    // tried again, and still counts in decoded_.
    if (!entry.loaded) {
        entry.loaded = true;
        entry.pixmap = QPixmap::fromImage(QImage(entry.path));
        ++decoded_;
    }
    return entry.pixmap;
}

const QPixmap& ImageStore::Get(ImageId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= images_.size()) return null_;
    return Decode(images_[static_cast<std::size_t>(id)]);
}

const QPixmap& ImageStore::Own(const std::string& name) const {
    const auto it = own_.find(name);
    return it == own_.end() ? null_ : Decode(it->second);
}

const std::vector<std::string>& ImageStore::problems() const {
    if (!checked_) {
        checked_ = true;
        const auto& catalogue = ImageCatalogue();
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            if (!Readable(images_[i].path, images_[i].width, images_[i].height))
                problems_.push_back(catalogue[i].name);
        }
        for (const auto& info : OwnPictureCatalogue()) {
            const Entry& e = own_.at(info.name);
            if (!Readable(e.path, e.width, e.height)) problems_.push_back(info.name);
        }
    }
    return problems_;
}

void ImageStore::RegisterFonts() {
    InitArtResources();
    static const bool done = [] {
        for (const char* file : {":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSans.ttf"}) {
            const QString path = QString::fromLatin1(file);
            // An uncompressed resource is handed over where it lies in the
            // program's image; a compressed one has to be unpacked first.
            const QResource resource(path);
            // fromRawData points at the resource bytes without copying them; a failed add gives an
            // id with no families.
            const int id =
                resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                    ? QFontDatabase::addApplicationFontFromData(
                          QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                  static_cast<qsizetype>(resource.size())))
                    : QFontDatabase::addApplicationFont(path);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            // Only the first file that yields a family sets the name, so the bold face, listed
            // first, wins.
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
