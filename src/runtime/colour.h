#pragma once
#include <cstdint>

namespace bj {

// Colours are kept the way the display and window system take them: 0x00BBGGRR.
using Colour = std::uint32_t;

// The system's window background colour (a system colour index, not an RGB value).
constexpr Colour kWindowColour = 0x80000005u;

constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}
constexpr int RedOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

}  // namespace bj
