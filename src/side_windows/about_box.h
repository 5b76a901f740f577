#pragma once
#include <cstdint>
#include <string>

#include "runtime/form.h"

namespace bj {

class Game;
class Host;

// "About Bramblejack": title, version and description, OK, and a button that
// starts the system's own information tool when the registry names one.
class AboutForm : public Form {
public:
    explicit AboutForm(Game& game);

    static constexpr const char* kProgramTitle = "Bramblejack";
    // The program's file version.
    static constexpr int kMajor = 1;
    static constexpr int kMinor = 0;
    static constexpr int kRevision = 0;
    static constexpr const char* kUnavailable = "System Information Is Unavailable At This Time";

    // Registry roots, as the registry numbers them.
    static constexpr std::uint32_t kHkeyLocalMachine = 0x80000002u;
    static constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    static constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Finds and starts the system information tool, or says it cannot.
    void StartSysInfo();

    // Reads one registry value into key_val: true when found. A text kept with
    // its closing zero comes back without it; a value that is missing, too
    // long for the 1024-character buffer or under an unknown root gives "" and
    // false.
    static bool GetKeyValue(Host& host, std::uint32_t key_root, const std::string& key_name,
                            const std::string& sub_key_ref, std::string& key_val);

    Control* picIcon = nullptr;
    Control* lblTitle = nullptr;
    Control* lblVersion = nullptr;
    Control* lblDescription = nullptr;
    Control* cmdOK = nullptr;
    Control* cmdSysInfo = nullptr;

protected:
    void CreateControls() override;
    void OnLoad() override;

private:
    // Starts the tool at a path read from the registry: only an absolute path
    // of an existing file, started directly (no shell, no arguments).
    bool StartTool(const std::string& path);
};

}  // namespace bj
