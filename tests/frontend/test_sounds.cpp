/*
 * Checks the shipped sound files and SoundPlayer. A RIFF walker written here parses each catalogue
 * WAV and holds it to limits on format, length and peak, and to starting and ending near silence.
 * The player tests run SDL on its dummy driver in a scratch folder for each test. Some tests write
 * their own WAVs, and one captures the mixer's output through a post-mix hook. Because the mixer
 * runs in real time on SDL's audio thread, the tests poll with WaitFor instead of checking at
 * once.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound_player.h"
#include "runtime/sound_catalogue.h"

namespace bj {
// Names the sound in the test's output.
void PrintTo(const SoundInfo& info, std::ostream* out) {
    *out << SoundFile(info.id);
}
}  // namespace bj

namespace {

namespace fs = std::filesystem;

const fs::path kSoundsDir = BJ_SOUNDS_DIR;

// Reads size bytes at offset at as a little-endian number, taking the highest byte first and
// shifting left. For example, the bytes 0x10 0x00 give 16.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

// The samples are always read as 16-bit values, whatever the bits field says.
struct Wav {
    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Walks the RIFF chunk list; reports what is wrong through gtest.
void ParseWav(const fs::path& path, Wav& wav) {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 12u);
    ASSERT_EQ(bytes.substr(0, 4), "RIFF");
    ASSERT_EQ(bytes.substr(8, 4), "WAVE");
    // The RIFF size field counts everything after the first 8 bytes of the file.
    ASSERT_EQ(Le(bytes, 4, 4), bytes.size() - 8) << "RIFF size does not match the file";
    bool have_fmt = false, have_data = false;
    // Each chunk has a 4-byte id, a 4-byte size and then its payload, padded to an even length.
    // The loop stops once fewer than 8 bytes remain for another chunk header.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        ASSERT_LE(at + 8 + size, bytes.size()) << "chunk " << id << " runs past the end";
        if (id == "fmt ") {
            ASSERT_GE(size, 16u);
            // The fields sit at fixed offsets in the fmt chunk's payload: format at 0, channels at
            // 2, sample rate at 4, byte rate at 8 and bits per sample at 14.
            wav.format = Le(bytes, at + 8, 2);
            wav.channels = Le(bytes, at + 10, 2);
            wav.rate = Le(bytes, at + 12, 4);
            wav.bits = Le(bytes, at + 22, 2);
            // The byte rate must equal rate × channels × bits / 8. For example, 44100 Hz mono at
            // 16 bits gives 88200.
            EXPECT_EQ(Le(bytes, at + 16, 4), wav.rate * wav.channels * wav.bits / 8) << "byte rate";
            have_fmt = true;
        } else if (id == "data") {
            ASSERT_TRUE(have_fmt) << "data before fmt";
            ASSERT_EQ(size % 2, 0u);
            for (std::size_t i = 0; i < size; i += 2) {
                // Casting the 16-bit value to int16_t turns it into the signed sample.
                wav.samples.push_back(static_cast<std::int16_t>(Le(bytes, at + 8 + i, 2)));
            }
            have_data = true;
        }
        at += 8 + size + (size & 1);
    }
    ASSERT_TRUE(have_fmt);
    ASSERT_TRUE(have_data);
}

// Every file the game asks for by name: the whole catalogue.
class SoundFile : public ::testing::TestWithParam<bj::SoundInfo> {};

// A duration between 0.05 and 2.5 seconds, counted as samples divided by the rate (valid because
// the file is mono), and a peak between 3000 and 31000 out of 32767.
TEST_P(SoundFile, IsShortCleanMonoPcm) {
    Wav wav;
    ASSERT_NO_FATAL_FAILURE(ParseWav(kSoundsDir / bj::SoundFile(GetParam().id), wav));
    EXPECT_EQ(wav.format, 1u) << "PCM";
    EXPECT_EQ(wav.channels, 1u);
    EXPECT_EQ(wav.bits, 16u);
    ASSERT_GE(wav.rate, 8000u);
    const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 2.5);

    int peak = 0;
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << "too quiet to hear";
    EXPECT_LT(peak, 31000) << "at or near clipping";
    // Starting and ending at silence: no click when a sound starts or is cut.
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_LT(std::abs(wav.samples.front()), 100);
    EXPECT_LT(std::abs(wav.samples.back()), 100);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, ::testing::ValuesIn(bj::kSoundCatalogue),
                         [](const ::testing::TestParamInfo<bj::SoundInfo>& param_info) {
                             // Test names may hold only letters, digits and underscores, so any
                             // other characters of the stem are dropped.
                             std::string name;
                             for (const char* c = param_info.param.stem; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// The player tests run on SDL's dummy driver: a real mixer, paced in real time,
// with no sound card.
class SoundPlayerTest : public ::testing::Test {
protected:
    // Saves the current audio driver setting and forces the dummy driver. It also makes an empty
    // scratch folder named after the test, clearing anything left from an earlier run.
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) saved_driver_ = driver;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        scratch_ = fs::temp_directory_path() /
                   ("bj_sound_test_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override {
        fs::remove_all(scratch_);
        // If no driver setting was saved, or the saved one was empty, the variable is unset rather
        // than set to an empty value.
        if (saved_driver_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", saved_driver_.c_str(), 1);
        }
    }
    fs::path scratch_;
    std::string saved_driver_;
};

// Polls the player (the dummy driver mixes in real time) for up to two seconds.
template <typename Condition>
bool WaitFor(Condition condition) {
    // Checks the condition every 2 ms and returns true as soon as it holds, or false once two
    // seconds have passed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A mono 16-bit 44.1 kHz WAV of the given samples.
void WriteWav(const fs::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    put(36 + bytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(44100, 4);
    put(88200, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(bytes, 4);
    for (std::int16_t v : samples) put(static_cast<std::uint16_t>(v), 2);
}

TEST_F(SoundPlayerTest, EachSoundCutsOffThePreviousOne) {
    bj::SoundPlayer player(kSoundsDir.string());
    ASSERT_TRUE(player.hasDevice());
    player.Play("jackpot.wav");
    // Playing() reports the new request at once, before the mixer has caught up.
    EXPECT_EQ(player.Playing(), "jackpot.wav");

    player.Play("reelstop.wav");
    EXPECT_EQ(player.Playing(), "reelstop.wav") << "the new sound replaced the old one";
    EXPECT_TRUE(WaitFor([] { return Mix_Playing(-1) == 1; }))
        << "the cut sound stops within moments: only one sound at a time";

    // A missing file is silent and leaves the current sound alone.
    player.Play("no-such-sound.wav");
    // An empty name is treated like a missing file.
    player.Play("");
    EXPECT_EQ(player.Playing(), "reelstop.wav");
}

// The output of the mixer, as it leaves for the device.
std::mutex g_mixed_lock;
// Filled by Capture on the audio thread and read by the test. Both sides go through g_mixed_lock.
std::vector<std::int16_t> g_mixed;

// len counts bytes, and the stream is read as 16-bit samples, so len / 2 samples are appended.
void Capture(void*, Uint8* stream, int len) {
    std::lock_guard lock(g_mixed_lock);
    const auto* s = reinterpret_cast<const std::int16_t*>(stream);
    g_mixed.insert(g_mixed.end(), s, s + len / 2);
}

TEST_F(SoundPlayerTest, ACutSoundFadesOutInsteadOfClicking) {
    // One second of a 440 Hz tone at amplitude 20000, followed by a half-second silent file.
    std::vector<std::int16_t> tone(44100);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<std::int16_t>(
            20000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / 44100.0));
    WriteWav(scratch_ / "tone.wav", tone);
    WriteWav(scratch_ / "hush.wav", std::vector<std::int16_t>(22050, 0));
    bj::SoundPlayer player(scratch_.string());
    ASSERT_TRUE(player.hasDevice());
    Mix_SetPostMix(Capture, nullptr);
    player.Play("tone.wav");
    // Waits for more than 4000 mixed samples, so the tone is well under way before it is cut.
    ASSERT_TRUE(WaitFor([] {
        std::lock_guard lock(g_mixed_lock);
        return g_mixed.size() > 4000;
    }));
    player.Play("hush.wav");
    // Gives the fade and the silence 100 ms to pass through the mixer before the hook is removed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Mix_SetPostMix(nullptr, nullptr);

    std::lock_guard lock(g_mixed_lock);
    std::size_t last = g_mixed.size();
    while (last > 0 && g_mixed[last - 1] == 0) --last;
    ASSERT_GT(last, 44u);
    ASSERT_LT(last, g_mixed.size()) << "the tone never stopped";
    int peak = 0, tail = 0;
    for (std::size_t i = 0; i < last; ++i) {
        const int v = std::abs(static_cast<int>(g_mixed[i]));
        peak = std::max(peak, v);
        // tail is the largest absolute value among the last 44 samples before the silence.
        if (i + 44 >= last) tail = std::max(tail, v);
    }
    EXPECT_GT(peak, 19000) << "the tone played at full level first";
    EXPECT_LT(tail, 8000) << "its last millisecond is faded, not cut at full level";
}

TEST_F(SoundPlayerTest, TheDeviceSleepsInSilenceAndWakesForTheNextSound) {
    // The second argument is the idle time. The test expects awake() to turn false within two
    // seconds of the ping ending, and true again once the next sound plays.
    bj::SoundPlayer player(kSoundsDir.string(), std::chrono::milliseconds(50));
    // Asked for while the player is still starting: played once it is ready.
    player.Play("ping.wav");
    ASSERT_TRUE(player.hasDevice());
    EXPECT_TRUE(WaitFor([&] { return player.Playing() == "ping.wav"; }));

    EXPECT_TRUE(WaitFor([&] { return !player.awake(); })) << "closed after the silence";
    player.Play("hold.wav");
    EXPECT_TRUE(WaitFor([&] { return player.Playing() == "hold.wav"; }));
    EXPECT_TRUE(player.awake());
}

TEST_F(SoundPlayerTest, MissingFolderAndBadFilesAreSilent) {
    {
        // A missing folder still opens the device. The request then plays nothing.
        bj::SoundPlayer player((scratch_ / "absent").string());
        EXPECT_TRUE(player.hasDevice());
        player.Play("reelstop.wav");
        EXPECT_EQ(player.Playing(), "");
    }
    // The file begins with "RIFF" but is not a valid WAV, so the player must refuse it quietly.
    std::ofstream(scratch_ / "broken.wav") << "RIFF this is not a sound";
    bj::SoundPlayer player(scratch_.string());
    ASSERT_TRUE(player.hasDevice());
    player.Play("broken.wav");
    EXPECT_EQ(player.Playing(), "");

    // A file that turns up after start-up still plays.
    fs::copy_file(kSoundsDir / "ping.wav", scratch_ / "ping.wav");
    // The player looks the file up when Play is called, so a file added later is found.
    player.Play("ping.wav");
    EXPECT_TRUE(WaitFor([&] { return player.Playing() == "ping.wav"; }));
}

TEST_F(SoundPlayerTest, NoDeviceMeansSilenceNotFailure) {
    // An unknown driver name makes opening the device fail. Later Play calls must simply return,
    // and TearDown restores the driver setting afterwards.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    bj::SoundPlayer player(kSoundsDir.string());
    EXPECT_FALSE(player.hasDevice());
    player.Play("win.wav");
    player.Play("no-such-sound.wav");
}

}  // namespace
