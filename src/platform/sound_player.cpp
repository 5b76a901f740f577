#include "platform/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

// Why SDL2_mixer and not QSoundEffect: the machine plays one sound at a time
// and a new one cuts the old one off, which is a mixer channel here, while
// QSoundEffect mixes overlapping effects, sets up a stream on the GUI thread at
// each play and, with no audio server, reports playing for ever.
//
// The mixer runs in the files' own format (44.1 kHz, 16-bit, mono), so a sound
// is played straight from the file, mapped into memory: no decoded copy, no
// conversion buffers, and no second channel of the same samples; its pages
// are read in when it first plays (a file in another format is decoded and
// converted instead). Every WAV in the folder is opened when the player starts
// (on its own thread): a lazy first play would open it on the caller's thread.
//
// An open SDL device mixes a buffer every period even when silent, paused or
// not, which wakes the process about ninety times a second. The device is
// therefore closed a short while after the last sound ends and opened again by
// the next one. Opening takes a few milliseconds (tens with some audio
// servers), so it happens on the player's thread; Play() never waits for it.
//
// Two channels take turns: the new sound starts on one while the cut one fades
// out on the other over kFadeMs, a ramp applied sample by sample.

namespace bj {

namespace {

constexpr int kFrequency = 44100;
constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kChannels = 1;
constexpr int kBufferFrames = 512;  // about 12 ms at 44.1 kHz
constexpr int kFadeMs = 5;
constexpr int kFadeSamples = kFrequency * kFadeMs / 1000;
// A faded channel is halted once its ramp has surely been mixed.
constexpr int kExpireMs = kFadeMs + 30;

using Clock = std::chrono::steady_clock;

// A sound in the mixer's format: the file itself, mapped, when it is in that
// format already (so its samples cost memory only while they are played), else
// decoded and converted.
struct Sound {
    Mix_Chunk chunk{};
    Uint8* samples = nullptr;  // decoded: owned through SDL
    bool from_wav = false;     // decoded by SDL_LoadWAV (else SDL_malloc)
    void* map = nullptr;       // mapped: the whole file
    std::size_t map_length = 0;
    Clock::duration length{};

    ~Sound() {
        if (map) munmap(map, map_length);
        if (from_wav) {
            SDL_FreeWAV(samples);
        } else {
            SDL_free(samples);
        }
    }

    void SetSamples(Uint8* data, Uint32 bytes) {
        chunk.allocated = 0;
        chunk.abuf = data;
        chunk.alen = bytes;
        chunk.volume = MIX_MAX_VOLUME;
        length = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(bytes) / (2.0 * kFrequency)));
    }
};

std::uint32_t Le(const Uint8* p, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Maps a WAV file that holds plain PCM in the mixer's format; null otherwise.
std::unique_ptr<Sound> Map(const std::filesystem::path& path) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return nullptr;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* map = MAP_FAILED;
    std::size_t size = 0;
    if (fstat(fd, &info) == 0 && info.st_size >= 12) {
        size = static_cast<std::size_t>(info.st_size);
        // Private and writable: the mixer only reads, and a stray write would
        // stay in this process.
        map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    }
    close(fd);
    if (map == MAP_FAILED) return nullptr;
    auto sound = std::make_unique<Sound>();
    sound->map = map;
    sound->map_length = size;
    auto* bytes = static_cast<Uint8*>(map);
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return nullptr;
    bool format_ok = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::size_t chunk = Le(bytes + at + 4, 4);
        const std::size_t body = at + 8;
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && body + 16 <= size) {
            format_ok = Le(bytes + body, 2) == 1 &&
                        Le(bytes + body + 2, 2) == static_cast<std::uint32_t>(kChannels) &&
                        Le(bytes + body + 4, 4) == static_cast<std::uint32_t>(kFrequency) &&
                        Le(bytes + body + 14, 2) == 16;
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            if (!format_ok) return nullptr;
            const std::size_t available = std::min(chunk, size - body) & ~std::size_t{1};
            sound->SetSamples(bytes + body, static_cast<Uint32>(available));
            return sound;
        }
        at = body + chunk + (chunk & 1);
    }
    return nullptr;
}

std::unique_ptr<Sound> Decode(const std::filesystem::path& path) {
    if (auto mapped = Map(path)) return mapped;
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &data, &length)) return nullptr;
    auto sound = std::make_unique<Sound>();
    sound->samples = data;
    sound->from_wav = true;
    if (spec.format != kFormat || spec.channels != kChannels || spec.freq != kFrequency) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormat, kChannels,
                              kFrequency) < 0)
            return nullptr;
        cvt.len = static_cast<int>(length);
        cvt.buf = static_cast<Uint8*>(
            SDL_malloc(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult)));
        if (!cvt.buf) return nullptr;
        SDL_memcpy(cvt.buf, data, length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        SDL_FreeWAV(data);
        sound->samples = cvt.buf;
        sound->from_wav = false;
        length = static_cast<Uint32>(cvt.len_cvt);
    }
    sound->SetSamples(sound->samples, length);
    return sound;
}

// The fade of one channel: -1 while it plays on, else how many samples of the
// ramp have been mixed. Runs on SDL's audio thread.
void Fade(int, void* stream, int len, void* udata) {
    auto* pos = static_cast<std::atomic<int>*>(udata);
    int p = pos->load(std::memory_order_acquire);
    if (p < 0) return;
    auto* s = static_cast<std::int16_t*>(stream);
    const int n = len / 2;
    for (int i = 0; i < n; ++i) {
        s[i] = p >= kFadeSamples
                   ? std::int16_t{0}
                   : static_cast<std::int16_t>(s[i] * (kFadeSamples - p) / kFadeSamples);
        if (p < kFadeSamples) ++p;
    }
    int expected = pos->load(std::memory_order_relaxed);
    // A new sound may have reset the channel meanwhile: keep its state then.
    if (expected >= 0) pos->compare_exchange_strong(expected, p);
}

}  // namespace

struct SoundPlayer::Impl {
    std::filesystem::path folder;
    std::chrono::milliseconds idle_close{};

    mutable std::mutex m;
    mutable std::condition_variable cv;
    bool ready = false;       // the start-up attempt is over
    bool has_device = false;  // a device could be opened at start-up
    bool open = false;        // the device is open now (the mixer may be used)
    bool quit = false;
    std::optional<std::string> pending;  // waits for the device to open
    Clock::time_point quiet_from;        // when the last sound ends
    // nullptr marks a file that is missing or could not be read.
    std::unordered_map<std::string, std::unique_ptr<Sound>> sounds;
    int current = -1;  // the channel of the sound heard now
    std::string current_name;
    std::atomic<int> fade[2] = {-1, -1};
    std::thread worker;

    Sound* Find(const std::string& file) {
        auto [it, inserted] = sounds.try_emplace(file);
        if (inserted) it->second = Decode(folder / file);
        return it->second.get();
    }

    static bool OpenDevice() {
        if (Mix_OpenAudioDevice(kFrequency, kFormat, kChannels, kBufferFrames, nullptr, 0) != 0)
            return false;
        Mix_AllocateChannels(2);
        return true;
    }

    // With the lock held and the device open.
    void Start(const std::string& file) {
        Sound* sound = Find(file);
        if (!sound) return;
        const int next = current == 0 ? 1 : 0;
        if (current >= 0 && Mix_Playing(current)) {
            fade[current].store(0, std::memory_order_release);
            Mix_ExpireChannel(current, kExpireMs);
        }
        Mix_HaltChannel(next);
        fade[next].store(-1, std::memory_order_release);
        Mix_UnregisterEffect(next, Fade);
        Mix_RegisterEffect(next, Fade, nullptr, &fade[next]);
        if (Mix_PlayChannel(next, &sound->chunk, 0) < 0) return;
        current = next;
        current_name = file;
        quiet_from = std::max(quiet_from, Clock::now() + sound->length);
        cv.notify_all();
    }

    // Decodes every wave file in the sounds folder, keyed by file name.
    std::unordered_map<std::string, std::unique_ptr<Sound>> LoadFolder() const {
        std::unordered_map<std::string, std::unique_ptr<Sound>> loaded;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().extension() == ".wav")
                loaded.emplace(it->path().filename().string(), Decode(it->path()));
        }
        return loaded;
    }

    void Run() {
        // SDL would otherwise take over SIGINT and SIGTERM, and the game could
        // not be ended from the shell.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        const bool opened = audio && OpenDevice();
        auto loaded =
            opened ? LoadFolder() : std::unordered_map<std::string, std::unique_ptr<Sound>>{};
        std::unique_lock lock(m);
        sounds = std::move(loaded);
        ready = true;
        has_device = opened;
        open = opened;
        quiet_from = Clock::now();
        if (open && pending) Start(*std::exchange(pending, std::nullopt));
        pending.reset();
        cv.notify_all();

        while (!quit) {
            if (pending && !open) {
                lock.unlock();
                const bool ok = OpenDevice();
                lock.lock();
                open = ok;
                quiet_from = Clock::now();
                if (ok && pending) Start(*pending);
                pending.reset();
                continue;
            }
            if (open) {
                const Clock::time_point close_at = quiet_from + idle_close;
                if (Clock::now() < close_at) {
                    cv.wait_until(lock, close_at);
                    continue;
                }
                open = false;
                current = -1;
                current_name.clear();
                lock.unlock();
                Mix_CloseAudio();
                // The device's buffers and the start-up's decoding leave freed
                // heap behind; hand it back while the machine stands idle.
                malloc_trim(0);
                lock.lock();
                continue;
            }
            cv.wait(lock);
        }
        if (open) {
            open = false;
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        sounds.clear();
        if (audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

SoundPlayer::SoundPlayer(std::string sounds_folder, std::chrono::milliseconds idle_close)
    : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(sounds_folder);
    impl_->idle_close = idle_close;
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

SoundPlayer::~SoundPlayer() {
    {
        std::lock_guard lock(impl_->m);
        impl_->quit = true;
    }
    impl_->cv.notify_all();
    impl_->worker.join();
}

void SoundPlayer::Play(const std::string& file) {
    std::lock_guard lock(impl_->m);
    if (!impl_->ready) {
        // The player is still starting: the latest sound asked for plays once
        // it is ready.
        impl_->pending = file;
        return;
    }
    if (!impl_->has_device) return;
    // A file that was not in the folder at start-up is tried once, then
    // remembered (as silent, if it still is not there).
    if (!impl_->Find(file)) return;
    if (impl_->open) {
        impl_->Start(file);
    } else {
        impl_->pending = file;
        impl_->cv.notify_all();
    }
}

bool SoundPlayer::hasDevice() const {
    std::unique_lock lock(impl_->m);
    impl_->cv.wait(lock, [this] { return impl_->ready; });
    return impl_->has_device;
}

std::string SoundPlayer::Playing() const {
    std::lock_guard lock(impl_->m);
    if (!impl_->open || impl_->current < 0 || !Mix_Playing(impl_->current)) return {};
    return impl_->current_name;
}

bool SoundPlayer::awake() const {
    std::lock_guard lock(impl_->m);
    return impl_->open;
}

}  // namespace bj
