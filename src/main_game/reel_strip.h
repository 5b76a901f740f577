#pragma once
#include <string>

#include "runtime/images.h"

namespace bj::strip {

constexpr int kStops = 16;

// The symbol name at a stop (1..16); empty outside the strip.
const std::string& SymbolAt(int stop);

// The reel-window picture of a stop in its look; kNoImage outside the strip.
enum class Look { Plain, Dark, AllDark };
ImageId PictureAt(int stop, Look look);

// The letters that name the picture of a stop ("icp" for stop 1).
const std::string& PictureName(int stop);

// The first stop that carries a symbol (the spin-in landing stop); 0 for none.
int FirstStopOf(const std::string& symbol);

// Stops 3, 8 and 15 carry the badge.
bool IsBadgeStop(int stop);

// The picture letter of a symbol: c p s m g i, and b for the bars and the bell.
char Letter(const std::string& symbol);

}  // namespace bj::strip
