/*
 * Loads and saves the two data files held in the shared General state. Reading passes ReadPrefix,
 * then SplitLines, then ParseGame or ParseScores, which take each value from a fixed line index;
 * each reader fills its field either way, falling back to a default, and the parsers count those
 * fallbacks. Writing builds the exact bytes in GameText or ScoreText and passes them to
 * WriteWhole. Each builder's line order must match the indexes its parser reads.
 */
#include "state/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace bj::data_files {
namespace {

// A LF ends a line and one CR before it is dropped, so CR LF and bare LF read alike. A final line
// without LF is kept only when non-empty, and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : text) {
        if (ch == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Reads line i as a number; false when missing or not a number.
bool LineNumber(const std::vector<std::string>& lines, std::size_t i, double& out) {
    return i < lines.size() && ParseNumber(lines[i], out);
}

// Goes through ParseMoney, so a text beyond the 32-bit float range, such as 1e39, takes the
// fallback instead of becoming infinite.
bool ReadFloat(const std::vector<std::string>& lines, std::size_t i, float& out, float fallback) {
    double v;
    if (i < lines.size() && ParseMoney(lines[i], v)) {
        out = static_cast<float>(v);
        return true;
    }
    out = fallback;
    return false;
}

bool ReadInt16(const std::vector<std::string>& lines, std::size_t i, std::int16_t& out,
               std::int16_t fallback) {
    double v;
    if (LineNumber(lines, i, v)) {
        double r = std::nearbyint(v);  // halves to even, as a stored integer reads
        // A value outside int16 after rounding, such as 40000, takes the fallback rather than
        // wrapping.
        if (r >= -32768 && r <= 32767) {
            out = static_cast<std::int16_t>(r);
            return true;
        }
    }
    out = fallback;
    return false;
}

// A text is the part between the first and the last double quote of its line, so
// a text holding a double quote reads back whole. An unquoted line reads as it
// stands.
bool ReadText(const std::vector<std::string>& lines, std::size_t i, std::string& out,
              const std::string& fallback) {
    // Only a missing line takes the fallback; a present blank line reads as empty text and counts
    // as good.
    if (i >= lines.size()) {
        out = fallback;
        return false;
    }
    const std::string& line = lines[i];
    std::string::size_type first = line.find('"');
    std::string::size_type last = line.rfind('"');
    // last > first needs two quotes. A line with a single quote goes through the unquoted branch
    // and keeps that quote, with only spaces trimmed.
    if (first != std::string::npos && last > first) {
        out = line.substr(first + 1, last - first - 1);
    } else {
        std::string::size_type b = line.find_first_not_of(' ');
        std::string::size_type e = line.find_last_not_of(' ');
        out = b == std::string::npos ? std::string() : line.substr(b, e - b + 1);
    }
    return true;
}

// Each text becomes one whole line with its CR LF, so a text holding a line break would shift
// every later line when read back.
std::string Quoted(const std::string& s) {
    return "\"" + s + "\"\r\n";
}

// The first kMaxFileBytes of a regular file; empty when the file is missing, is
// not a regular file (a folder, a pipe, a device) or cannot be read. Opening
// never waits for a writer, and nothing past the limit is read. When the file
// is longer, a line cut by the limit is dropped so no value is read half.
std::string ReadPrefix(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    std::string text;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // One byte past the limit is asked for so a longer file can be told from one of exactly
        // kMaxFileBytes: 65536 bytes are kept whole, while 65537 are cut.
        text.resize(kMaxFileBytes + 1);
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            // An interrupted read is retried; end of file or any other error stops with what was
            // read so far.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
        if (got > kMaxFileBytes) {
            // Keeps everything through the last LF inside the limit; with no LF there, the text
            // becomes empty.
            const std::string::size_type end = text.rfind('\n', kMaxFileBytes - 1);
            text.resize(end == std::string::npos ? 0 : end + 1);
        }
    }
    ::close(fd);
    return text;
}

bool WriteWhole(const std::string& folder, const char* name, const std::string& bytes,
                std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target = fs::path(folder) / name;
    // The temporary sits in the same folder, so the rename replaces the target in one step.
    const fs::path temp = fs::path(folder) / (std::string(name) + ".tmp");
    // A leftover of that name goes first: a pipe would make the open wait, a
    // link would be written through.
    std::error_code stale;
    // symlink_status looks at a link itself, so a link is removed rather than followed. A folder
    // of that name is left in place, and the create below then fails.
    if (!fs::is_directory(fs::symlink_status(temp, stale))) fs::remove(temp, stale);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "Cannot create " + temp.string() + ": " + std::strerror(errno);
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "Cannot write " + temp.string() + ": " + std::strerror(errno);
            out.close();
            std::error_code ignore;
            fs::remove(temp, ignore);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        error = "Cannot replace " + target.string() + ": " + ec.message();
        std::error_code ignore;
        fs::remove(temp, ignore);
        return false;
    }
    return true;
}

// The stored form of a blank name: fifteen spaces.
const std::string kEmptyName(15, ' ');

}  // namespace

std::string NumberText(float value) {
    std::string s = PlainDecimal(value);
    // 0.25 gives .25 and -0.2 gives -.2, while 0 and 10.5 stay as they are.
    if (s.rfind("0.", 0) == 0) return s.substr(1);
    if (s.rfind("-0.", 0) == 0) return "-" + s.substr(2);
    return s;
}

void SetGameDefaults(General& g) {
    // These values serve both a fresh start and each line ParseGame cannot read. The stops 2, 7
    // and 11 lie in the 1..16 range the reel guide draws.
    g.moneyIn = 100;
    g.moneyOut = 80;
    g.lastWin = 0;
    g.hopperFloat = 125;
    g.cashBox = 0;
    g.reserveFund = 0;
    g.winFund = 0;
    g.retainedShare = 0;
    g.spareValue = 0;
    g.reelPos1 = 2;
    g.reelPos2 = 7;
    g.reelPos3 = 11;
    g.reelSpeed = 1;
    g.soundSetting = "on";
    g.displayColour = "1";
}

void SetScoreDefaults(General& g) {
    for (int i = 0; i < 10; ++i) {
        g.hiScore[static_cast<std::size_t>(i)] = "0";
        g.hiName[static_cast<std::size_t>(i)] = kEmptyName;
    }
}

int ParseGame(const std::string& text, General& g) {
    // The fallbacks come from a fresh General given the game defaults, so each unreadable line
    // takes exactly what SetGameDefaults sets.
    General d;
    SetGameDefaults(d);
    const auto lines = SplitLines(text);
    int bad = 0;
    bad += !ReadFloat(lines, 0, g.moneyIn, d.moneyIn);
    bad += !ReadFloat(lines, 1, g.moneyOut, d.moneyOut);
    bad += !ReadFloat(lines, 2, g.lastWin, d.lastWin);
    bad += !ReadFloat(lines, 3, g.hopperFloat, d.hopperFloat);
    bad += !ReadFloat(lines, 4, g.cashBox, d.cashBox);
    bad += !ReadFloat(lines, 5, g.reserveFund, d.reserveFund);
    bad += !ReadFloat(lines, 6, g.winFund, d.winFund);
    bad += !ReadFloat(lines, 7, g.retainedShare, d.retainedShare);
    bad += !ReadFloat(lines, 8, g.spareValue, d.spareValue);
    bad += !ReadInt16(lines, 9, g.reelPos1, d.reelPos1);
    bad += !ReadInt16(lines, 10, g.reelPos2, d.reelPos2);
    bad += !ReadInt16(lines, 11, g.reelPos3, d.reelPos3);
    bad += !ReadInt16(lines, 12, g.reelSpeed, d.reelSpeed);
    // Index 14 is never read; GameText writes it as an empty line, which puts the display colour
    // at index 15.
    bad += !ReadText(lines, 13, g.soundSetting, d.soundSetting);
    // Line 15 is read and thrown away.
    bad += !ReadText(lines, 15, g.displayColour, d.displayColour);
    return bad;
}

int ParseScores(const std::string& text, General& g) {
    const auto lines = SplitLines(text);
    int bad = 0;
    for (std::size_t i = 0; i < 10; ++i) bad += !ReadText(lines, i, g.hiScore[i], "0");
    for (std::size_t i = 0; i < 10; ++i) bad += !ReadText(lines, 10 + i, g.hiName[i], kEmptyName);
    return bad;
}

int ReadGame(const std::string& folder, General& g) {
    // A missing or non-regular file gives empty text, so every value takes its default and the
    // count is the full 16, or 20 for scores.
    return ParseGame(ReadPrefix((std::filesystem::path(folder) / kGameFile).string()), g);
}

int ReadScores(const std::string& folder, General& g) {
    return ParseScores(ReadPrefix((std::filesystem::path(folder) / kScoreFile).string()), g);
}

std::string GameText(const General& g) {
    std::string s;
    for (float v : {g.moneyIn, g.moneyOut, g.lastWin, g.hopperFloat, g.cashBox, g.reserveFund,
                    g.winFund, g.retainedShare, g.spareValue})
        s += NumberText(v) + "\r\n";
    for (std::int16_t v : {g.reelPos1, g.reelPos2, g.reelPos3, g.reelSpeed}) {
        char buf[8];
        // Eight characters hold any int16; the longest is -32768.
        s.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
        s += "\r\n";
    }
    s += Quoted(g.soundSetting);
    s += "\r\n";
    s += Quoted(g.displayColour);
    return s;
}

std::string ScoreText(const General& g) {
    std::string s;
    for (const auto& v : g.hiScore) s += Quoted(v);
    for (const auto& v : g.hiName) s += Quoted(v);
    return s;
}

bool WriteGame(const std::string& folder, const General& g, std::string& error) {
    return WriteWhole(folder, kGameFile, GameText(g), error);
}

bool WriteScores(const std::string& folder, const General& g, std::string& error) {
    return WriteWhole(folder, kScoreFile, ScoreText(g), error);
}

}  // namespace bj::data_files
