#include "platform/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <utility>

// Why SDL2_mixer and not QSoundEffect: the machine plays one sound at a time
// and a new one cuts the old one off, which is a single mixer channel here,
// while QSoundEffect mixes overlapping effects, sets up a stream on the GUI
// thread at each play and, with no audio server, reports playing for ever.
//
// Every WAV in the folder is decoded into memory when the player is made:
// measured with tools/sound_bench, decoding all of them adds 5-15 ms once at
// start-up, while a lazy first play blocked the caller for 0.5 ms (up to 3-4 ms)
// against 0.1 us for a play from memory, so preloading keeps disk reads out of
// the game. The files are made at the mixer's 44.1 kHz so decoding never resamples.

namespace bj {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512;  // about 12 ms at 44.1 kHz
constexpr int kChannel = 0;         // the only channel: each sound replaces the last

}  // namespace

struct SoundPlayer::Impl {
    std::filesystem::path folder;
    bool device = false;
    // nullptr marks a file that is missing or could not be read.
    std::unordered_map<std::string, Mix_Chunk*> chunks;

    Mix_Chunk* Load(const std::string& file) {
        auto [it, inserted] = chunks.try_emplace(file, nullptr);
        if (inserted) it->second = Mix_LoadWAV((folder / file).string().c_str());
        return it->second;
    }

    void LoadFolder() {
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().extension() == ".wav") Load(it->path().filename().string());
        }
    }
};

SoundPlayer::SoundPlayer(std::string sounds_folder) : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(sounds_folder);
    // SDL would otherwise take over SIGINT and SIGTERM, and the game could not
    // be ended from the shell.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    impl_->device = true;
    Mix_AllocateChannels(1);
    impl_->LoadFolder();
}

SoundPlayer::~SoundPlayer() {
    if (!impl_->device) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : impl_->chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::Play(const std::string& file) {
    if (!impl_->device) return;
    // A file that was not in the folder at start-up is tried once, then
    // remembered (as silent, if it still is not there).
    if (Mix_Chunk* chunk = impl_->Load(file)) Mix_PlayChannel(kChannel, chunk, 0);
}

bool SoundPlayer::hasDevice() const {
    return impl_->device;
}

}  // namespace bj
