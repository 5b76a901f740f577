#pragma once
#include <QPixmap>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/images.h"

namespace bj {

// Every picture of the program, decoded once from the compiled-in resources.
// Looking a picture up hands back a reference to the decoded pixmap: nothing is
// decoded, copied or allocated after construction. Construct it only once a
// QGuiApplication exists.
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

    // Names of catalogue entries whose picture could not be loaded or has the
    // wrong size (empty when the resources are complete).
    const std::vector<std::string>& problems() const { return problems_; }

    // Makes the bundled fonts available to the application (once; later calls
    // do nothing).
    static void RegisterFonts();
    // The family of the bundled bold face, for lettering drawn by the program.
    static QString BoldFamily();

  private:
    std::vector<QPixmap> images_;
    std::unordered_map<std::string, QPixmap> own_;
    std::vector<std::string> problems_;
    QPixmap null_;
};

}  // namespace bj
