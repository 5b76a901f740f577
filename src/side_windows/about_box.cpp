/*
 * Builds the About window and, on System Info, looks for the system information tool through the
 * host's registry reads. StartSysInfo first asks GetKeyValue for the tool's full path under the
 * MSINFO key. Only when that value cannot be read does it try the folder value under the location
 * key and add MSINFO32.EXE to it. A path that is read but cannot be started, or any exception,
 * ends in the unavailable message.
 */
#include "side_windows/about_box.h"

#include <filesystem>
#include <system_error>

#include "app/engine/game.h"
#include "main_game/main_form.h"

namespace bj {
namespace {

constexpr std::size_t kBufferSize = 1024;

}  // namespace

// The OK button is both the default and the cancel button, so either one closes the box through
// cmdOK_Click.
AboutForm::AboutForm(Game& game) : Form(game.runtime(), "About", 420, 214) {
    owner_ = &game.main();
    placement_ = Placement::BesideOwner;
    default_button_ = "cmdOK";
    cancel_button_ = "cmdOK";
}

void AboutForm::CreateControls() {
    picIcon = &AddControl("picIcon", ControlKind::Picture, {18, 18, 64, 64});
    picIcon->SetOwnPicture(own_picture::kIcon);
    lblTitle = &AddControl("lblTitle", ControlKind::Label, {100, 16, 300, 30});
    lblTitle->SetFont("Arial Black", 16, false);
    lblVersion = &AddControl("lblVersion", ControlKind::Label, {100, 50, 300, 20});
    lblDescription = &AddControl("lblDescription", ControlKind::Label, {100, 78, 300, 48});
    lblDescription->SetText(
        "Bramblejack is a highly realistic simulation of a popular UK Fruit Machine.");
    cmdOK = &AddControl("cmdOK", ControlKind::Button, {290, 136, 112, 28});
    cmdOK->SetText("OK");
    cmdSysInfo = &AddControl("cmdSysInfo", ControlKind::Button, {290, 172, 112, 28});
    cmdSysInfo->SetText("&System Info...");
    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdSysInfo->onClick = [this] { cmdSysInfo_Click(); };
}

void AboutForm::OnLoad() {
    SetCaption(std::string("About ") + kProgramTitle);
    lblVersion->SetText("Version " + std::to_string(kMajor) + "." + std::to_string(kMinor) + "." +
                        std::to_string(kRevision));
    lblTitle->SetText(kProgramTitle);
}

void AboutForm::cmdOK_Click() {
    Unload();
}

void AboutForm::cmdSysInfo_Click() {
    StartSysInfo();
}

bool AboutForm::GetKeyValue(Host& host, std::uint32_t key_root, const std::string& key_name,
                            const std::string& sub_key_ref, std::string& key_val) {
    // Only the local-machine root is handled: the host reads values by a text key, built here from
    // that root's name.
    if (key_root != kHkeyLocalMachine) {
        key_val.clear();
        return false;
    }
    const std::optional<std::string> value =
        host.RegistryValue("HKEY_LOCAL_MACHINE\\" + key_name, sub_key_ref);
    // A value over kBufferSize characters is refused whole, not cut short.
    if (!value || value->size() > kBufferSize) {
        key_val.clear();
        return false;
    }
    std::string kept = *value;
    // Only one closing zero is dropped: a 9-character value ending in a zero comes back as its
    // first 8.
    if (!kept.empty() && kept.back() == '\0') kept.pop_back();
    key_val = kept;
    return true;
}

bool AboutForm::StartTool(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path program(path);
    // The error_code overload keeps a failed file check from throwing: it gives false, as a
    // relative or empty path does.
    if (path.empty() || !program.is_absolute() || !fs::is_regular_file(program, ec)) return false;
    return host().StartProgram(program.string());
}

void AboutForm::StartSysInfo() {
    Host& host = Form::host();
    try {
        std::string value;
        if (GetKeyValue(host, kHkeyLocalMachine, kSysInfoKey, "PATH", value)) {
            if (StartTool(value)) return;
        } else if (GetKeyValue(host, kHkeyLocalMachine, kSysInfoLocationKey, "MSINFO", value)) {
            const std::filesystem::path tool = std::filesystem::path(value) / "MSINFO32.EXE";
            std::error_code ec;
            // exists is checked with an error code, so an unreadable folder falls through to the
            // message rather than to the catch.
            if (std::filesystem::exists(tool, ec) && StartTool(tool.string())) return;
        }
    } catch (...) {
        // Any failure ends in the message below.
    }
    host.MessageBox(kUnavailable, kProgramTitle, MsgButtons::Ok, MsgIcon::None);
}

}  // namespace bj
