#pragma once
// A locale whose decimal separator is a comma, for running the program as a
// German desktop would. Machines without one compiled get one made with
// localedef (from the "locales" package) into a folder under the temp
// directory, and LOCPATH names that folder for this process and its children.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bj::testing {

// Whether setlocale takes `name` and its decimal separator is a comma; the C
// locale is left as it was.
inline bool HasDecimalComma(const std::string& name) {
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    const bool ok = std::setlocale(LC_NUMERIC, name.c_str()) != nullptr &&
                    std::string(std::localeconv()->decimal_point) == ",";
    std::setlocale(LC_NUMERIC, old.c_str());
    return ok;
}

// The name of a decimal-comma locale, made when the system has none; empty,
// with the reason in `why`, only when none can be had.
inline std::string DecimalCommaLocale(std::string& why) {
    const std::string name = "de_DE.UTF-8";
    if (HasDecimalComma(name)) return name;

    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("bramblejack-locale-" + std::to_string(::getuid()));
    auto use = [&](const fs::path& dir) {
        ::setenv("LOCPATH", dir.c_str(), 1);
        return HasDecimalComma(name);
    };
    if (fs::exists(root / name) && use(root)) return name;

    // Several test processes may get here at once: each makes its own copy and
    // the first to rename it into place wins.
    const fs::path work = root.string() + ".tmp-" + std::to_string(::getpid());
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::create_directories(work, ec);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (work / name).string() + "' >/dev/null 2>&1";
    // localedef may end with status 1 over warnings yet write the locale: the
    // proof is whether it loads.
    const int status = std::system(command.c_str());
    if (!fs::exists(work / name)) {
        why = "no decimal-comma locale is installed and \"" + command + "\" failed (status " +
              std::to_string(status) + "); install the locales package (scripts/setup.sh does)";
        fs::remove_all(work, ec);
        return {};
    }
    if (fs::exists(root) && !use(root)) fs::remove_all(root, ec);  // a broken leftover
    fs::rename(work, root, ec);
    if (ec) fs::remove_all(work, ec);
    if (use(root)) return name;
    why = "a de_DE locale was made in " + root.string() + " but setlocale does not take it";
    return {};
}

}  // namespace bj::testing
