#pragma once
#include <string>

#include "runtime/colour.h"

namespace bj {

class MainForm;

// The "&Options" settings (reel speed, sound, display colour) and the two web
// pages of the "&Help" menu.
class Settings {
public:
    explicit Settings(MainForm& m) : m_(m) {}

    // Ticks the menus for the stored settings and colours the display line.
    void ApplyStoredSettings();

    void SetReelSpeed(int speed);
    void SetSound(const std::string& setting);
    void SetDisplayColour(int colour);  // 1..6
    void helpcontents_Click();
    void ronline_Click();

    // The lit colour of display colour 1..6.
    static Colour DisplayColour(int colour);

    // The web addresses are settings of the program: the help page lives under
    // the home page's host.
    static constexpr const char* kWebHost = "https://www.bramblejack.example";
    static std::string HelpAddress();
    static std::string HomeAddress();

private:
    MainForm& m_;
};

}  // namespace bj
