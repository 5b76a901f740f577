#pragma once
// 16-bit mono PCM WAV files at the generator's sample rate.
#include <optional>
#include <string>
#include <vector>

namespace bj::sound {

// Writes samples in [-1, 1] (clamped beyond). False when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<double>& samples);

// Reads a file WriteWav wrote (any 16-bit mono PCM WAV); nothing when it is not one.
std::optional<std::vector<double>> ReadWav(const std::string& path);

}  // namespace bj::sound
