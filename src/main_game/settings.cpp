/*
 * Keeps the Options menu ticks, General's stored settings and the display line's colour in step,
 * and builds the help and home addresses that the Help menu opens through the host. Each setter
 * stores its value first, then ticks only its own item and unticks the others in its group.
 */
#include "main_game/settings.h"

#include <string_view>

#include "main_game/main_form.h"

namespace bj {
namespace {

const char* const kSpeedItems[] = {"freelspin", "sreelspin", "rreelspin"};
const char* const kColourItems[] = {"reddisp",  "purpledisp", "pinkdisp",
                                    "bluedisp", "yellowdisp", "greendisp"};

}  // namespace

Colour Settings::DisplayColour(int colour) {
    switch (colour) {
        case 1:
            return Rgb(255, 0, 0);
        case 2:
            return Rgb(255, 128, 255);
        case 3:
            return Rgb(255, 128, 128);
        case 4:
            return Rgb(0, 255, 255);
        case 5:
            return Rgb(255, 255, 0);
        // Any number outside 1..5, 6 included, gets this last colour.
        default:
            return Rgb(128, 255, 128);
    }
}

std::string Settings::HelpFile(const std::string& program_folder) {
    std::string path = program_folder;
    // A folder "/x" gives "/x/help/bramble/help.htm"; an empty folder gives
    // "/help/bramble/help.htm".
    if (path.empty() || path.back() != '/') path += '/';
    return path + kHelpPage;
}

std::string Settings::FileAddress(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string url = "file://";
    if (path.empty() || path.front() != '/') url += '/';
    for (const char c : path) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') ||
                           std::string_view("/-._~").find(c) != std::string_view::npos;
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += kHex[b >> 4];
            url += kHex[b & 0x0F];
        }
    }
    return url;
}

std::string Settings::HelpAddress(const std::string& program_folder) {
    return FileAddress(HelpFile(program_folder));
}

std::string Settings::HomeAddress(const std::string& program_folder) {
    const std::string home = kHomePage;
    // An empty kHomePage falls back to the local help page's address.
    return home.empty() ? HelpAddress(program_folder) : home;
}

void Settings::ApplyStoredSettings() {
    General& g = m_.g();
    m_.SetChecked(g.soundSetting == "on" ? "soundon" : "soundoff", true);
    // A stored speed outside 1..3, or a colour other than "1" to "6", ticks nothing and leaves the
    // display colour unchanged.
    if (g.reelSpeed >= 1 && g.reelSpeed <= 3) m_.SetChecked(kSpeedItems[g.reelSpeed - 1], true);
    for (int c = 1; c <= 6; ++c) {
        if (g.displayColour == std::to_string(c)) {
            m_.SetChecked(kColourItems[c - 1], true);
            m_.displayline->SetLitColour(DisplayColour(c));
        }
    }
}

void Settings::SetReelSpeed(int speed) {
    m_.g().reelSpeed = static_cast<std::int16_t>(speed);
    for (int s = 1; s <= 3; ++s) m_.SetChecked(kSpeedItems[s - 1], s == speed);
}

void Settings::SetSound(const std::string& setting) {
    m_.g().soundSetting = setting;
    m_.SetChecked("soundon", setting == "on");
    m_.SetChecked("soundoff", setting == "off");
}

void Settings::SetDisplayColour(int colour) {
    m_.g().displayColour = std::to_string(colour);
    // Colour c ticks kColourItems[c - 1]; a number outside 1..6 unticks all six but still colours
    // the line through DisplayColour's default.
    for (int c = 1; c <= 6; ++c) m_.SetChecked(kColourItems[c - 1], c == colour);
    m_.displayline->SetLitColour(DisplayColour(colour));
}

void Settings::helpcontents_Click() {
    m_.host().OpenUrl(HelpAddress(m_.host().ProgramFolder()));
}
void Settings::ronline_Click() {
    m_.host().OpenUrl(HomeAddress(m_.host().ProgramFolder()));
}

}  // namespace bj
