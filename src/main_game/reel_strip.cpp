#include "main_game/reel_strip.h"

#include <array>

namespace bj::strip {
namespace {

const std::array<std::string, kStops>& Symbols() {
    static const std::array<std::string, kStops> s = {
        "cherry", "pear",       "gbar",   "strawberry", "melon", "rbar", "bell",  "melon",
        "ybar",   "strawberry", "cherry", "gbar",       "melon", "pear", "grape", "impulse"};
    return s;
}

struct Pictures {
    std::array<std::string, kStops> names;
    std::array<std::array<ImageId, 3>, kStops> ids;
};

const Pictures& AllPictures() {
    static const Pictures p = [] {
        Pictures r;
        for (int stop = 1; stop <= kStops; ++stop) {
            int above = stop == 1 ? kStops : stop - 1;
            int below = stop == kStops ? 1 : stop + 1;
            std::string name;
            name += Letter(SymbolAt(above));
            name += Letter(SymbolAt(stop));
            name += Letter(SymbolAt(below));
            auto i = static_cast<std::size_t>(stop - 1);
            r.names[i] = name;
            r.ids[i] = {Img(name), Img(name + "_dark"), Img(name + "_alldark")};
        }
        return r;
    }();
    return p;
}

}  // namespace

const std::string& SymbolAt(int stop) {
    static const std::string none;
    if (stop < 1 || stop > kStops) return none;
    return Symbols()[static_cast<std::size_t>(stop - 1)];
}

char Letter(const std::string& symbol) {
    if (symbol == "cherry") return 'c';
    if (symbol == "pear") return 'p';
    if (symbol == "strawberry") return 's';
    if (symbol == "melon") return 'm';
    if (symbol == "grape") return 'g';
    if (symbol == "impulse") return 'i';
    return 'b';
}

const std::string& PictureName(int stop) {
    static const std::string none;
    if (stop < 1 || stop > kStops) return none;
    return AllPictures().names[static_cast<std::size_t>(stop - 1)];
}

ImageId PictureAt(int stop, Look look) {
    if (stop < 1 || stop > kStops) return kNoImage;
    return AllPictures().ids[static_cast<std::size_t>(stop - 1)][static_cast<std::size_t>(look)];
}

int FirstStopOf(const std::string& symbol) {
    for (int stop = 1; stop <= kStops; ++stop)
        if (SymbolAt(stop) == symbol) return stop;
    return 0;
}

bool IsBadgeStop(int stop) {
    return stop == 3 || stop == 8 || stop == 15;
}

}  // namespace bj::strip
