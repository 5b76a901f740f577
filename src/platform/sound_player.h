#pragma once
#include <memory>
#include <string>

namespace bj {

// Plays the program's WAV files: without waiting, one at a time (a new sound
// cuts off the one playing). A missing file or no audio device is silent.
class SoundPlayer {
  public:
    explicit SoundPlayer(std::string sounds_folder);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // file: a name in the sounds folder, such as "reelstop.wav".
    void Play(const std::string& file);

    // False when no audio device could be opened (everything is then silent).
    bool hasDevice() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bj
