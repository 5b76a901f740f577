#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sound_player.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSoundsDir = BJ_SOUNDS_DIR;

// Every file the game asks for by name.
const char* const kSoundFiles[] = {
    "sparkle.wav",  "start.wav",     "like-it.wav",   "reelstop.wav", "hold.wav",
    "badhold.wav",  "okeydoke.wav",  "cancel.wav",    "wand.wav",     "addnudge.wav",
    "nudgenow.wav", "ping.wav",      "none.wav",      "win.wav",      "win2bank.wav",
    "winner.wav",   "jackpot.wav",   "hilo.wav",      "select.wav",   "fastcash.wav",
    "repeat.wav",   "pick.wav",      "bonus.wav",     "bonuswin.wav", "reelspin.wav",
    "gameover.wav", "gameover1.wav", "gameover2.wav", "collect.wav",  "dong.wav",
    "lucky.wav",    "lucky2.wav",    "clap.wav",
};

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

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
    ASSERT_EQ(Le(bytes, 4, 4), bytes.size() - 8) << "RIFF size does not match the file";
    bool have_fmt = false, have_data = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        ASSERT_LE(at + 8 + size, bytes.size()) << "chunk " << id << " runs past the end";
        if (id == "fmt ") {
            ASSERT_GE(size, 16u);
            wav.format = Le(bytes, at + 8, 2);
            wav.channels = Le(bytes, at + 10, 2);
            wav.rate = Le(bytes, at + 12, 4);
            wav.bits = Le(bytes, at + 22, 2);
            EXPECT_EQ(Le(bytes, at + 16, 4), wav.rate * wav.channels * wav.bits / 8) << "byte rate";
            have_fmt = true;
        } else if (id == "data") {
            ASSERT_TRUE(have_fmt) << "data before fmt";
            ASSERT_EQ(size % 2, 0u);
            for (std::size_t i = 0; i < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Le(bytes, at + 8 + i, 2)));
            }
            have_data = true;
        }
        at += 8 + size + (size & 1);
    }
    ASSERT_TRUE(have_fmt);
    ASSERT_TRUE(have_data);
}

class SoundFile : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundFile, IsShortCleanMonoPcm) {
    Wav wav;
    ASSERT_NO_FATAL_FAILURE(ParseWav(kSoundsDir / GetParam(), wav));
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

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, ::testing::ValuesIn(kSoundFiles),
                         [](const ::testing::TestParamInfo<const char*>& param_info) {
                             std::string name;
                             for (const char* c = param_info.param; *c && *c != '.'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// The player tests run on SDL's dummy driver: a real mixer, paced in real time,
// with no sound card.
class SoundPlayerTest : public ::testing::Test {
  protected:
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
        if (saved_driver_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", saved_driver_.c_str(), 1);
        }
    }
    fs::path scratch_;
    std::string saved_driver_;
};

TEST_F(SoundPlayerTest, EachSoundCutsOffThePreviousOne) {
    bj::SoundPlayer player(kSoundsDir.string());
    ASSERT_TRUE(player.hasDevice());
    player.Play("jackpot.wav");
    ASSERT_EQ(Mix_Playing(-1), 1);
    Mix_Chunk* first = Mix_GetChunk(0);
    ASSERT_NE(first, nullptr);

    player.Play("reelstop.wav");
    EXPECT_EQ(Mix_Playing(-1), 1) << "only one sound at a time";
    EXPECT_NE(Mix_GetChunk(0), first) << "the new sound replaced the old one";

    // A missing file is silent and leaves the current sound alone.
    Mix_Chunk* second = Mix_GetChunk(0);
    player.Play("no-such-sound.wav");
    player.Play("");
    EXPECT_EQ(Mix_GetChunk(0), second);
}

TEST_F(SoundPlayerTest, MissingFolderAndBadFilesAreSilent) {
    {
        bj::SoundPlayer player((scratch_ / "absent").string());
        EXPECT_TRUE(player.hasDevice());
        player.Play("reelstop.wav");
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    std::ofstream(scratch_ / "broken.wav") << "RIFF this is not a sound";
    bj::SoundPlayer player(scratch_.string());
    player.Play("broken.wav");
    EXPECT_EQ(Mix_Playing(-1), 0);

    // A file that turns up after start-up still plays.
    fs::copy_file(kSoundsDir / "ping.wav", scratch_ / "ping.wav");
    player.Play("ping.wav");
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SoundPlayerTest, NoDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    bj::SoundPlayer player(kSoundsDir.string());
    EXPECT_FALSE(player.hasDevice());
    player.Play("win.wav");
    player.Play("no-such-sound.wav");
}

}  // namespace
