#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bj {

// Identifies one entry of the image store. Controls hold ids, never pixels: the
// front end maps an id to its decoded picture once, so showing an image is an
// integer assignment.
using ImageId = int;
constexpr ImageId kNoImage = -1;

struct ImageInfo {
    std::string name;
    int width;
    int height;
};

// The fixed catalogue of stored images, in a stable order.
const std::vector<ImageInfo>& ImageCatalogue();

// Looks an image up by name; kNoImage for a name that is not in the store.
ImageId FindImage(std::string_view name);

// Looks an image up by name; the name must exist (a missing name is a
// programming error and aborts).
ImageId Img(std::string_view name);

const std::string& ImageName(ImageId id);

// Pictures that belong to a window or control of their own (not swapped at run
// time, so not in the store). The front end draws them by these names.
namespace own_picture {
constexpr const char* kCabinet = "cabinet";        // Main, 800 x 548
constexpr const char* kLogo = "logo";              // Kestrel, 468 x 60
constexpr const char* kIcon = "icon";              // window icon, 64 x 64
constexpr const char* kTransfer = "transfer";      // Main.transfer, 38 x 33
constexpr const char* kStatsPanel = "statspanel";  // Statistics, 370 x 274
constexpr const char* kWinChart = "winchart";      // Wintable, 309 x 532
constexpr const char* kBoardStrip = "boardstrip";  // Feature.Picture1, 769 x 33
}  // namespace own_picture

struct OwnPictureInfo {
    std::string name;
    int width;
    int height;
};
const std::vector<OwnPictureInfo>& OwnPictureCatalogue();

}  // namespace bj
