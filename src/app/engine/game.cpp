#include "app/engine/game.h"

#include "app/engine/kestrel_form.h"
#include "feature_board/feature_form.h"
#include "main_game/main_form.h"

namespace bj {

Game::Game(Host& host)
    : host_(host),
      runtime_(host),
      kestrel_(std::make_unique<KestrelForm>(*this)),
      main_(std::make_unique<MainForm>(*this)),
      feature_(std::make_unique<FeatureForm>(*this)) {}

Game::~Game() {
    // Windows go before the runtime that holds their timers.
    feature_.reset();
    main_.reset();
    kestrel_.reset();
}

std::vector<Form*> Game::forms() {
    return {kestrel_.get(), main_.get(), feature_.get()};
}

void Game::Start() {
    runtime_.Dispatch([this] { kestrel_->Show(); });
}

void Game::PlaySound(const std::string& file) {
    if (general_.soundSetting == "on") host_.PlaySound(file);
}

}  // namespace bj
