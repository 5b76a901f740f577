/*
 * Creates and destroys the program's windows around one shared runtime and state. Members are
 * built in declaration order, so host_, runtime_ and general_ exist before any form receives
 * *this. The destructor releases the forms in reverse order of creation while runtime_ is still
 * alive.
 */
#include "app/engine/game.h"

#include "app/engine/kestrel_form.h"
#include "feature_board/feature_form.h"
#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "side_windows/about_box.h"
#include "side_windows/high_scores.h"
#include "side_windows/name_entry.h"
#include "side_windows/reel_guide.h"
#include "side_windows/statistics.h"
#include "side_windows/win_chart.h"

namespace bj {

Game::Game(Host& host)
    : host_(host),
      runtime_(host),
      kestrel_(std::make_unique<KestrelForm>(*this)),
      main_(std::make_unique<MainForm>(*this)),
      feature_(std::make_unique<FeatureForm>(*this)),
      entername_(std::make_unique<EnternameForm>(*this)),
      highscore_(std::make_unique<HighscoreForm>(*this)),
      statistics_(std::make_unique<StatisticsForm>(*this)),
      reelguide_(std::make_unique<ReelguideForm>(*this)),
      wintable_(std::make_unique<WintableForm>(*this)),
      about_(std::make_unique<AboutForm>(*this)) {
    // A named picture the store lacks stops the program here, not on the
    // rare path that shows it.
    img::CheckAll();
}

Game::~Game() {
    // Windows go before the runtime that holds their timers.
    about_.reset();
    wintable_.reset();
    reelguide_.reset();
    statistics_.reset();
    highscore_.reset();
    entername_.reset();
    feature_.reset();
    main_.reset();
    kestrel_.reset();
}

std::vector<Form*> Game::forms() {
    // A fixed order, with the logo window first.
    return {kestrel_.get(),   main_.get(),      feature_.get(),
            entername_.get(), highscore_.get(), statistics_.get(),
            reelguide_.get(), wintable_.get(),  about_.get()};
}

void Game::Start() {
    // Showing the logo is handed to the runtime's Dispatch instead of being done directly.
    runtime_.Dispatch([this] { kestrel_->Show(); });
}

void Game::PlaySound(SoundId sound) {
    // Only the exact string "on" plays sounds; any other value, including an empty one, stays
    // silent. The logo window calls the host directly to get around this check.
    if (general_.soundSetting == "on") host_.PlaySound(sound);
}

}  // namespace bj
