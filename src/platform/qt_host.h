#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "runtime/host.h"

class QMessageBox;
class QWidget;

namespace bj {

class SoundPlayer;

// The engine's window on the world, on Qt.
class QtHost : public Host {
public:
    // program_folder: where the program's data files live; empty means the folder
    // of the executable. Sounds are played from its "sounds" folder.
    explicit QtHost(QString program_folder = {});
    ~QtHost() override;

    // How KeepOnTop finds the window that shows a form (the front end's map).
    void SetWindowLookup(std::function<QWidget*(Form&)> lookup) { lookup_ = std::move(lookup); }

    void PlaySound(SoundId sound) override;
    MsgResult MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override;
    void OpenUrl(const std::string& url) override;
    double SecondsSinceMidnight() override;
    void Block(int ms) override;
    int Random(int n) override;
    void Quit() override;
    bool KeepOnTop(Form& form, bool on) override;
    // Looks the value up in "registry.ini" in the program folder: the key is the
    // INI section (written as in the registry, "HKEY_LOCAL_MACHINE\SOFTWARE\..."),
    // the value a name in it; backslashes in an INI value are written doubled.
    std::optional<std::string> RegistryValue(const std::string& key,
                                             const std::string& value) override;
    bool StartProgram(const std::string& path) override;
    std::string ProgramFolder() override;

    // Makes a message box wide enough to show its whole title.
    static void WidenForTitle(QMessageBox& box);

    // Sets or clears the stay-on-top hint of a window without moving it.
    static void SetStayOnTop(QWidget& window, bool on);

private:
    QString folder_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::mt19937 random_;
    std::deque<int> rigged_;
    std::function<QWidget*(Form&)> lookup_;
};

}  // namespace bj
