#pragma once
#include <optional>
#include <string>

#include "runtime/sound_catalogue.h"

namespace bj {

class Form;

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Question, Exclamation, Information, Critical };
enum class MsgResult { Ok, Yes, No };

// Everything the engine needs from the world outside it. The program uses the Qt
// implementation; tests use a scripted one.
class Host {
public:
    virtual ~Host() = default;

    // Starts a sound of the catalogue (its file in the program's "sounds" folder)
    // and returns at once. A new sound cuts off the one playing. A missing file
    // or a missing audio device is silent.
    virtual void PlaySound(SoundId sound) = 0;

    // A modal message box; the answer for Yes/No boxes, Ok otherwise.
    virtual MsgResult MessageBox(const std::string& text, const std::string& title,
                                 MsgButtons buttons, MsgIcon icon) = 0;

    // Asks the desktop to open a web address; the outcome is not reported.
    virtual void OpenUrl(const std::string& url) = 0;

    // The wall clock as seconds since local midnight, with a fraction.
    virtual double SecondsSinceMidnight() = 0;

    // Blocks the program for about ms milliseconds, handling no events.
    virtual void Block(int ms) = 0;

    // A whole number from 1 to n with equal chances (n >= 1).
    virtual int Random(int n) = 0;

    // Ends the program (after the current handler returns).
    virtual void Quit() = 0;

    // Keeps a window above all others (or lets it go back among them) without
    // moving or resizing it; false when the window system refused.
    virtual bool KeepOnTop(Form& form, bool on) = 0;

    // Reads a value from the system's registry of installed tools; nothing on a
    // machine without one.
    virtual std::optional<std::string> RegistryValue(const std::string& key,
                                                     const std::string& value) = 0;

    // Starts a program in a normal window; false when it could not be started.
    virtual bool StartProgram(const std::string& path) = 0;

    // The folder that holds the program and its data files.
    virtual std::string ProgramFolder() = 0;
};

}  // namespace bj
