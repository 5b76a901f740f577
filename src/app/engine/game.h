#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/host.h"
#include "runtime/runtime.h"
#include "state/general.h"

namespace bj {

class Form;
class KestrelForm;
class MainForm;
class FeatureForm;
class EnternameForm;
class HighscoreForm;
class StatisticsForm;
class ReelguideForm;
class WintableForm;
class AboutForm;

// Owns the shared state and every window of the program. The program starts in
// Start() (the logo window's load) and ends through Host::Quit.
class Game {
public:
    explicit Game(Host& host);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Runtime& runtime() { return runtime_; }
    Host& host() { return host_; }
    General& g() { return general_; }

    KestrelForm& kestrel() { return *kestrel_; }
    MainForm& main() { return *main_; }
    FeatureForm& feature() { return *feature_; }
    // The side windows.
    EnternameForm& entername() { return *entername_; }
    HighscoreForm& highscore() { return *highscore_; }
    StatisticsForm& statistics() { return *statistics_; }
    ReelguideForm& reelguide() { return *reelguide_; }
    WintableForm& wintable() { return *wintable_; }
    AboutForm& about() { return *about_; }
    // Every window of the program, for the front end.
    std::vector<Form*> forms();

    // Loads and shows the logo window; the rest follows from its timer.
    void Start();

    // Plays a sound from the sounds folder when the sound setting is "on".
    void PlaySound(SoundId sound);

private:
    Host& host_;
    Runtime runtime_;
    General general_;
    std::unique_ptr<KestrelForm> kestrel_;
    std::unique_ptr<MainForm> main_;
    std::unique_ptr<FeatureForm> feature_;
    std::unique_ptr<EnternameForm> entername_;
    std::unique_ptr<HighscoreForm> highscore_;
    std::unique_ptr<StatisticsForm> statistics_;
    std::unique_ptr<ReelguideForm> reelguide_;
    std::unique_ptr<WintableForm> wintable_;
    std::unique_ptr<AboutForm> about_;
};

}  // namespace bj
