#pragma once
#include <chrono>
#include <memory>
#include <string>

namespace bj {

// Plays the program's WAV files: without waiting, one at a time (a new sound
// cuts off the one playing, which fades out over a few milliseconds rather than
// clicking). A missing file or no audio device is silent.
//
// The audio device sleeps when nothing plays: it is closed after a short
// silence and opened again, on a thread of the player's own, by the next sound.
class SoundPlayer {
public:
    // How long the device stays open after the last sound has ended.
    static constexpr std::chrono::milliseconds kDefaultIdleClose{2000};

    explicit SoundPlayer(std::string sounds_folder,
                         std::chrono::milliseconds idle_close = kDefaultIdleClose);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // file: a name in the sounds folder, such as "reelstop.wav".
    void Play(const std::string& file);

    // False when no audio device could be opened (everything is then silent).
    // Waits for the player's start-up (opening the device, reading the files).
    bool hasDevice() const;

    // The sound heard now (not counting one fading out); empty in silence.
    std::string Playing() const;
    // True while the audio device is open.
    bool awake() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bj
