/*
 * Reads and writes mono 16-bit PCM WAV files. WriteWav builds the whole file in a string with
 * PutLe and writes it in one go. ReadWav loads the whole file, then walks its RIFF chunks with
 * GetLe until it reaches the data chunk.
 */
#include "wav_io.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "loudness.h"

namespace bj::sound {
namespace {

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    // Little-endian, low byte first: 0x1234 as two bytes becomes 0x34 and then 0x12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

std::uint32_t GetLe(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        // The unsigned char cast stops bytes of 0x80 and above from sign-extending. The caller
        // must keep at + bytes within the string.
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    }
    return v;
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<double>& samples) {
    const auto frames = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t data_bytes = frames * 2u;
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data.
    PutLe(out, 36u + data_bytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16u, 4);         // fmt chunk size
    PutLe(out, 1u, 2);          // PCM
    PutLe(out, 1u, 2);          // mono
    PutLe(out, kRate, 4);       // sample rate
    PutLe(out, kRate * 2u, 4);  // byte rate
    PutLe(out, 2u, 2);          // block align
    PutLe(out, 16u, 2);         // bits per sample
    out += "data";
    PutLe(out, data_bytes, 4);
    for (double v : samples) {
        const double clamped = std::clamp(v, -1.0, 1.0);
        // Scaling by 32767 maps 1.0 to 32767 and -1.0 to -32767, so -32768 is never written.
        const auto sample = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        PutLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // False when opening or writing failed.
    return static_cast<bool>(file);
}

std::optional<std::vector<double>> ReadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    bool format_ok = false;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::uint32_t size = GetLe(in, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims to run past the end of the file rejects the whole file.
        if (body + size > in.size()) return std::nullopt;
        if (in.compare(at, 4, "fmt ") == 0 && size >= 16) {
            // The checks are format tag 1 (PCM), channel count 1 and 16 bits per sample at offset
            // 14. The sample rate is not checked.
            format_ok = GetLe(in, body, 2) == 1 && GetLe(in, body + 2, 2) == 1 &&
                        GetLe(in, body + 14, 2) == 16;
        } else if (in.compare(at, 4, "data") == 0) {
            // A data chunk that comes before a valid fmt chunk is rejected.
            if (!format_ok) return std::nullopt;
            std::vector<double> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const auto raw = static_cast<std::int16_t>(GetLe(in, body + 2 * i, 2));
                // Dividing by 32767 mirrors WriteWav, so written values read back the same. A
                // -32768 reads as slightly below -1.
                samples[i] = raw / 32767.0;
            }
            return samples;
        }
        // Chunks with an odd size are followed by one pad byte.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace bj::sound
