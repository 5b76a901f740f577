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

    // The help page ships with the program, under its folder; it is opened as
    // a local file, so it needs no network.
    static constexpr const char* kHelpPage = "help/bramble/help.htm";
    // The home page; empty opens the help page shipped with the program.
    static constexpr const char* kHomePage = "";
    // The help page's file in a program folder, and its address.
    static std::string HelpFile(const std::string& program_folder);
    static std::string HelpAddress(const std::string& program_folder);
    static std::string HomeAddress(const std::string& program_folder);
    // A file:// address for an absolute path, with unsafe bytes escaped.
    static std::string FileAddress(const std::string& path);

private:
    MainForm& m_;
};

}  // namespace bj
