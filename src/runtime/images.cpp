/*
 * Defines the fixed store of swappable pictures and the name lookups into it. BuildCatalogue
 * appends the machine, board and window pictures in that order, and an ImageId is simply the
 * position of an entry in the resulting vector, so that order must stay stable. Index() maps each
 * name to its position once. FindImage reports kNoImage for an unknown name while Img aborts on
 * it, and ImageName maps an id back to its name. Pictures owned by a single window or control are
 * kept apart in OwnPictureCatalogue.
 */
#include "runtime/images.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "main_game/reel_strip.h"

namespace bj {
namespace {

// The machine window: reels, buttons, nudge lamps.
void AddMachinePictures(std::vector<ImageInfo>& c) {
    auto add = [&c](std::string n, int w, int h) { c.push_back({std::move(n), w, h}); };
    // The reel windows of stops 1..16, named from the strip, in three looks.
    for (const char* look : {"", "_dark", "_alldark"}) {
        for (int stop = 1; stop <= strip::kStops; ++stop) {
            const auto letters = strip::PictureLetters(stop);
            add(std::string(letters.begin(), letters.end()) + look, 110, 256);
        }
    }
    for (int i = 1; i <= 4; ++i) add("effect" + std::to_string(i), 110, 256);
    for (const char* b : {"start", "stop", "hold", "cancel"}) {
        add(std::string(b) + "piclight", 64, 54);
        add(std::string(b) + "picdark", 64, 54);
    }
    add("nudgenowpiclight", 101, 78);
    add("nudgenowpicdark", 101, 78);
    for (const char* n :
         {"nudge0", "nudge1", "nudge2", "nudge3", "nudge4", "nudge12", "nudge123", "nudge1234"})
        add(n, 101, 180);
}

// The feature board: trails, ladder, bonus lamps, number reels.
void AddBoardPictures(std::vector<ImageInfo>& c) {
    auto add = [&c](std::string n, int w, int h) { c.push_back({std::move(n), w, h}); };
    for (const char* t : {"r", "g", "b"}) {
        for (int i = 1; i <= 13; ++i) {
            // Lamp 13 of each trail is 95 wide and the others 47. Each lamp's light and dark
            // entries sit next to each other, unlike the bonus lamps below, which are grouped by
            // look.
            int w = i == 13 ? 95 : 47;
            add(std::string(t) + std::to_string(i) + "light", w, 31);
            add(std::string(t) + std::to_string(i) + "dark", w, 31);
        }
    }
    for (const char* c2 : {"red", "green", "blue"}) {
        add(std::string(c2) + "light", 34, 95);
        add(std::string(c2) + "dark", 34, 95);
    }
    for (int i = 0; i <= 7; ++i) add("b" + std::to_string(i) + "l", 104, 31);
    for (int i = 0; i <= 7; ++i) add("b" + std::to_string(i) + "d", 104, 31);
    // The top rung m25 is left out of this loop because it is larger; it is added at 127 x 119
    // straight after.
    for (const char* m : {"m1", "m160", "m2", "m240", "m3", "m4", "m5", "m7", "m10", "m15"}) {
        add(std::string(m) + "l", 63, 55);
        add(std::string(m) + "d", 63, 55);
    }
    add("m25l", 127, 119);
    add("m25d", 127, 119);
    add("hipiclight", 74, 25);
    add("hipicdark", 74, 25);
    add("lopiclight", 74, 25);
    add("lopicdark", 74, 25);
    for (const char* b : {"fstop", "fcollect", "shoot"}) {
        add(std::string(b) + "light", 105, 33);
        add(std::string(b) + "dark", 105, 33);
    }
    add("shotslight", 105, 103);
    add("shotsdark", 105, 103);
    add("steplight", 40, 73);
    add("stepdark", 40, 73);
    for (int i = 1; i <= 12; ++i) add("dice" + std::to_string(i) + "pic", 80, 73);
    for (int i = 1; i <= 4; ++i) add("spineffect" + std::to_string(i), 80, 73);
}

// The board background and the side windows.
void AddWindowPictures(std::vector<ImageInfo>& c) {
    auto add = [&c](std::string n, int w, int h) { c.push_back({std::move(n), w, h}); };
    add("back", 800, 567);
    for (const char* b : {"back", "reset", "return"}) {
        add(std::string(b) + "light", 97, 35);
        add(std::string(b) + "dark", 97, 35);
    }
    add("exitlight", 98, 33);
    add("exitdark", 98, 33);
    add("scorelight", 168, 40);
    add("scoredark", 168, 40);
    add("reel", 63, 522);
    add("arrow1", 32, 28);
    add("arrow2", 33, 29);
}

std::vector<ImageInfo> BuildCatalogue() {
    std::vector<ImageInfo> c;
    AddMachinePictures(c);
    AddBoardPictures(c);
    AddWindowPictures(c);
    return c;
}

const std::unordered_map<std::string_view, ImageId>& Index() {
    // Keys are views into names held by the static catalogue, which is never changed and lasts
    // until exit, so the views stay valid. On a duplicate name, emplace keeps the earlier id.
    static const std::unordered_map<std::string_view, ImageId> index = [] {
        std::unordered_map<std::string_view, ImageId> m;
        const auto& c = ImageCatalogue();
        for (std::size_t i = 0; i < c.size(); ++i) m.emplace(c[i].name, static_cast<ImageId>(i));
        return m;
    }();
    return index;
}

}  // namespace

const std::vector<ImageInfo>& ImageCatalogue() {
    static const std::vector<ImageInfo> catalogue = BuildCatalogue();
    return catalogue;
}

ImageId FindImage(std::string_view name) {
    const auto& idx = Index();
    auto it = idx.find(name);
    return it == idx.end() ? kNoImage : it->second;
}

ImageId Img(std::string_view name) {
    ImageId id = FindImage(name);
    if (id == kNoImage) {
        // %.* prints the view by its length, because a string_view need not end in a null
        // character.
        std::fprintf(stderr, "unknown stored image '%.*s'\n", static_cast<int>(name.size()),
                     name.data());
        std::abort();
    }
    return id;
}

const std::string& ImageName(ImageId id) {
    static const std::string none;
    const auto& c = ImageCatalogue();
    // Negative ids, kNoImage among them, and ids past the end get the empty static string.
    if (id < 0 || static_cast<std::size_t>(id) >= c.size()) return none;
    return c[static_cast<std::size_t>(id)].name;
}

const std::vector<OwnPictureInfo>& OwnPictureCatalogue() {
    // Listed only here with their width and height; swapping code looks pictures up through
    // ImageCatalogue instead.
    static const std::vector<OwnPictureInfo> pictures = {
        {own_picture::kCabinet, 800, 548},    {own_picture::kLogo, 468, 60},
        {own_picture::kIcon, 64, 64},         {own_picture::kTransfer, 38, 33},
        {own_picture::kStatsPanel, 370, 274}, {own_picture::kWinChart, 309, 532},
        {own_picture::kBoardStrip, 769, 33},
    };
    return pictures;
}

}  // namespace bj
