#pragma once
#include <array>
#include <string>
#include <string_view>

#include "runtime/images.h"

// The reel strip, written once: the symbol on each stop, the letter that
// stands for each symbol in the reel picture names, and the badged stops. The
// image catalogue and the picture generator both read it from here.
namespace bj::strip {

constexpr int kStops = 16;

// The symbols of stops 1..16.
inline constexpr std::array<std::string_view, kStops> kSymbols = {
    "cherry", "pear",       "gbar",   "strawberry", "melon", "rbar", "bell",  "melon",
    "ybar",   "strawberry", "cherry", "gbar",       "melon", "pear", "grape", "impulse"};

// Stops 3, 8 and 15 carry the badge.
constexpr bool IsBadgeStop(int stop) {
    return stop == 3 || stop == 8 || stop == 15;
}

// The picture letter of a symbol: c p s m g i, and b for the bars and the bell.
constexpr char Letter(std::string_view symbol) {
    if (symbol == "cherry") return 'c';
    if (symbol == "pear") return 'p';
    if (symbol == "strawberry") return 's';
    if (symbol == "melon") return 'm';
    if (symbol == "grape") return 'g';
    if (symbol == "impulse") return 'i';
    return 'b';
}

// Wraps any integer onto the stops 1..16.
constexpr int Wrap(int stop) {
    return ((stop - 1) % kStops + kStops) % kStops + 1;
}

// The letters that name the reel window of a stop: the symbols above, on and
// below the line ("icp" for stop 1).
constexpr std::array<char, 3> PictureLetters(int stop) {
    const auto at = [](int s) { return Letter(kSymbols[static_cast<std::size_t>(Wrap(s) - 1)]); };
    return {at(stop - 1), at(stop), at(stop + 1)};
}

// The symbol name at a stop (1..16); empty outside the strip.
const std::string& SymbolAt(int stop);

// The reel-window picture of a stop in its look; kNoImage outside the strip.
enum class Look { Plain, Dark, AllDark };
ImageId PictureAt(int stop, Look look);

// The letters that name the picture of a stop ("icp" for stop 1); empty
// outside the strip.
const std::string& PictureName(int stop);

// The first stop that carries a symbol (the spin-in landing stop); 0 for none.
int FirstStopOf(const std::string& symbol);

}  // namespace bj::strip
