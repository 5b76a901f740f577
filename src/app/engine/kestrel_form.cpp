#include "app/engine/kestrel_form.h"

#include "app/engine/game.h"
#include "main_game/main_form.h"

namespace bj {

KestrelForm::KestrelForm(Game& game) : Form(game.runtime(), "Kestrel", 467, 61), game_(game) {
    own_picture_ = own_picture::kLogo;
}

void KestrelForm::CreateControls() {
    timer1_ = &AddTimer("Timer1", 50, true, [this] { Timer1_Timer(); });
}

void KestrelForm::OnLoad() {
    SetCaption("Kestrelvane");
    ticks = 0;
    game_.g().version = 1.11f;
    // The image store is part of the program and ready before any window loads.
    game_.main().Load();
    // The start-up sound plays whatever the sound setting says.
    host().PlaySound(SoundId::kSparkle);
}

void KestrelForm::Timer1_Timer() {
    ticks = static_cast<std::int16_t>(ticks + 1);
    if (ticks == kTicks) Finish();
}

void KestrelForm::Finish() {
    timer1_->SetEnabled(false);
    Unload();
    game_.main().Show();
}

bool KestrelForm::OnQueryUnload() {
    Finish();
    return false;
}

}  // namespace bj
