#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "state/general.h"

namespace bj {

// "game.dat" and "hscore.dat": one value a line, CR LF, texts in double quotes,
// numbers with up to seven significant digits.
//
// Reading never fails: a missing or damaged value takes its default, a value of
// the right type is kept as read even when out of range. Writing goes through a
// temporary file that replaces the old one, so a failed save leaves the old
// file whole.
namespace data_files {

constexpr const char* kGameFile = "game.dat";
constexpr const char* kScoreFile = "hscore.dat";

// Reading takes at most this much of a file: far more than the 16 or 20 lines of
// either file hold, however long a typed name.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Defaults for values that cannot be read.
void SetGameDefaults(General& g);
void SetScoreDefaults(General& g);

// Read the file in `folder` into g; returns the number of values that took
// their default (0 for a whole, good file). Only a regular file is read, and only
// its first kMaxFileBytes; anything else (a folder, a pipe, a device) reads as a
// missing file, at once.
int ReadGame(const std::string& folder, General& g);
int ReadScores(const std::string& folder, General& g);

// The exact bytes of each file.
std::string GameText(const General& g);
std::string ScoreText(const General& g);

// Parse text as each file; the count of values that took their default.
int ParseGame(const std::string& text, General& g);
int ParseScores(const std::string& text, General& g);

// Write each file; false (with a reason in `error`) when it could not be saved.
bool WriteGame(const std::string& folder, const General& g, std::string& error);
bool WriteScores(const std::string& folder, const General& g, std::string& error);

// The number form of the files: up to seven significant digits, no leading
// zero below 1 (.25, -.2).
std::string NumberText(float value);

}  // namespace data_files
}  // namespace bj
