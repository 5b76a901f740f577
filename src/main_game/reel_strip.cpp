/*
 * Turns the header's reel strip into per-stop lookups. A table built on first use holds each
 * stop's symbol name, picture name and three image ids, and every lookup checks that the stop is
 * 1..16 before indexing at stop - 1.
 */
#include "main_game/reel_strip.h"

namespace bj::strip {
namespace {

struct Stops {
    std::array<std::string, kStops> symbols;
    std::array<std::string, kStops> names;
    std::array<std::array<ImageId, 3>, kStops> ids;
};

const Stops& AllStops() {
    static const Stops p = [] {
        Stops r;
        for (int stop = 1; stop <= kStops; ++stop) {
            const auto i = static_cast<std::size_t>(stop - 1);
            const auto letters = PictureLetters(stop);
            const std::string name(letters.begin(), letters.end());
            r.symbols[i] = std::string(kSymbols[i]);
            r.names[i] = name;
            // The ids are indexed by Look (Plain, Dark, AllDark); stop 1 gets the images "icp",
            // "icp_dark" and "icp_alldark".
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
    return AllStops().symbols[static_cast<std::size_t>(stop - 1)];
}

const std::string& PictureName(int stop) {
    static const std::string none;
    if (stop < 1 || stop > kStops) return none;
    return AllStops().names[static_cast<std::size_t>(stop - 1)];
}

ImageId PictureAt(int stop, Look look) {
    if (stop < 1 || stop > kStops) return kNoImage;
    return AllStops().ids[static_cast<std::size_t>(stop - 1)][static_cast<std::size_t>(look)];
}

// "melon" gives 5, the first of stops 5, 8 and 13; a name that is not on the strip gives 0.
int FirstStopOf(const std::string& symbol) {
    for (int stop = 1; stop <= kStops; ++stop)
        if (kSymbols[static_cast<std::size_t>(stop - 1)] == symbol) return stop;
    return 0;
}

}  // namespace bj::strip
