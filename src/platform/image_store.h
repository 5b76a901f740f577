#pragma once
#include <QPixmap>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/images.h"

namespace bj {

// Every picture of the program, kept compressed in the compiled-in resources
// and decoded the first time it is looked up, then kept: later lookups hand
// back a reference to that same pixmap, so nothing is decoded, copied or
// allocated again. A start-up therefore decodes only what its first windows
// show. Use it on the GUI thread, once a QGuiApplication exists.
class ImageStore {
public:
    ImageStore();
    ImageStore(const ImageStore&) = delete;
    ImageStore& operator=(const ImageStore&) = delete;

    // The stored image of an id; a null pixmap for kNoImage or an id outside
    // the catalogue.
    const QPixmap& Get(ImageId id) const;

    // One of the program's own pictures (see own_picture); a null pixmap for an
    // unknown name.
    const QPixmap& Own(const std::string& name) const;

    // Names of catalogue entries whose picture is missing, unreadable or of the
    // wrong size (empty when the resources are complete). Reads every
    // picture's header, without keeping a decoded copy.
    const std::vector<std::string>& problems() const;

    // How many pictures have been decoded so far.
    int decoded() const { return decoded_; }

    // Makes the bundled fonts available to the application (once; later calls
    // do nothing). The fonts are used in place from the resources, not copied.
    static void RegisterFonts();
    // The family of the bundled bold face, for lettering drawn by the program.
    static QString BoldFamily();

private:
    struct Entry {
        QString path;
        int width = 0;
        int height = 0;
        bool loaded = false;
        QPixmap pixmap;
    };
    const QPixmap& Decode(Entry& entry) const;

    // Sized once at construction: references into them stay valid.
    mutable std::vector<Entry> images_;
    mutable std::unordered_map<std::string, Entry> own_;
    mutable std::vector<std::string> problems_;
    mutable bool checked_ = false;
    mutable int decoded_ = 0;
    QPixmap null_;
};

}  // namespace bj
