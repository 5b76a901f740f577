/*
 * Flashes the feature board's controls while it waits for the player, and opens or closes the
 * player's choices. One 50 ms timer steps flashPhase_ through a ten-phase cycle, alternating
 * LitHalf and DarkHalf and retiming itself as it goes; CreateTimers makes it already running, and
 * Start and Stop only toggle it. LitHalf lights only enabled controls, so EnableBoardButtons and
 * DisableBoardButtons decide what the flash shows.
 */
#include "feature_board/board_flasher.h"

#include "feature_board/feature_form.h"
#include "runtime/image_ids.h"

namespace bj {
namespace {

// Lit and dark image pairs for each control, built once on the first call to Images().
struct BoardImages {
    ImageId red_l = img::kRedLight, red_d = img::kRedDark;
    ImageId green_l = img::kGreenLight, green_d = img::kGreenDark;
    ImageId blue_l = img::kBlueLight, blue_d = img::kBlueDark;
    ImageId shoot_l = img::kShootLight, shoot_d = img::kShootDark;
    ImageId shots_l = img::kShotsLight, shots_d = img::kShotsDark;
    ImageId stop_l = img::kFStopLight, stop_d = img::kFStopDark;
    ImageId step_l = img::kStepLight, step_d = img::kStepDark;
    ImageId hi_l = img::kHiLight, hi_d = img::kHiDark;
    ImageId lo_l = img::kLoLight, lo_d = img::kLoDark;
    ImageId collect_l = img::kFCollectLight, collect_d = img::kFCollectDark;
};

const BoardImages& Images() {
    static const BoardImages images;
    return images;
}

// A disabled control keeps its current image, which after DarkHalf is its dark one.
void LightIfEnabled(Control* c, ImageId lit) {
    if (c->enabled()) c->Show(lit);
}

}  // namespace

void BoardFlasher::CreateTimers() {
    hitimer_ = &f_.AddTimer("hitimer", 50, TimerRole::Ambient, [this] { hitimer_Timer(); });
    hitimer_->SetEnabled(true);
}

void BoardFlasher::Start() {
    hitimer_->SetEnabled(true);
}

void BoardFlasher::Stop() {
    hitimer_->SetEnabled(false);
}

bool BoardFlasher::Running() const {
    return hitimer_->enabled();
}

// The lo buttons go dark here and light in DarkHalf, so hi and lo alternate. The shot box lights
// only while a shot remains.
void BoardFlasher::LitHalf() {
    const BoardImages& im = Images();
    LightIfEnabled(f_.redbutton, im.red_l);
    LightIfEnabled(f_.bluebutton, im.blue_l);
    LightIfEnabled(f_.greenbutton, im.green_l);
    LightIfEnabled(f_.shoot, im.shoot_l);
    if (f_.cashShots >= 1) LightIfEnabled(f_.shotbox, im.shots_l);
    LightIfEnabled(f_.stopfeature, im.stop_l);
    LightIfEnabled(f_.stepbutton, im.step_l);
    for (int i = 1; i <= 3; ++i) LightIfEnabled(f_.hi[i], im.hi_l);
    LightIfEnabled(f_.collect, im.collect_l);
    for (int i = 1; i <= 3; ++i) f_.lo[i]->Show(im.lo_d);
}

void BoardFlasher::DarkHalf() {
    const BoardImages& im = Images();
    for (int i = 1; i <= 3; ++i) LightIfEnabled(f_.lo[i], im.lo_l);
    for (int i = 1; i <= 3; ++i) f_.hi[i]->Show(im.hi_d);
    f_.shoot->Show(im.shoot_d);
    f_.shotbox->Show(im.shots_d);
    f_.stopfeature->Show(im.stop_d);
    f_.stepbutton->Show(im.step_d);
    f_.collect->Show(im.collect_d);
    f_.redbutton->Show(im.red_d);
    f_.bluebutton->Show(im.blue_d);
    f_.greenbutton->Show(im.green_d);
}

// The interval set in a phase times the wait before the next one, so phases 1 to 4 run 200 ms
// apart and phases 5 to 10 run 100 ms apart. A fresh phase 0 matches no case and only advances to
// 1.
void BoardFlasher::hitimer_Timer() {
    switch (flashPhase_) {
        case 1:
        case 3:
            hitimer_->SetInterval(200);
            LitHalf();
            break;
        case 5:
        case 7:
        case 9:
            hitimer_->SetInterval(100);
            LitHalf();
            break;
        case 2:
        case 4:
        case 6:
        case 8:
        case 10:
            DarkHalf();
            break;
        default:
            break;
    }
    // Hi/lo cash writes its own display line, so these prompts stay off while it runs.
    if (f_.g().awardKind != "hilocash") {
        if (flashPhase_ == 1) f_.displayline->SetText("      USE A " + f_.colourName + " SHOT");
        if (flashPhase_ == 5) f_.displayline->SetText("      OR HI/LO GAMBLE");
    }
    flashPhase_ = static_cast<std::int16_t>(flashPhase_ + 1);
    if (flashPhase_ > 10 || flashPhase_ < 1) flashPhase_ = 1;
}

// Only enables, never disables. A die on 12 gets no hi button and a die on 1 no lo button, so
// dice1Value 12 enables lo[1] alone.
void BoardFlasher::EnableBoardButtons() {
    if (f_.dice1Value != 12) f_.hi[1]->SetEnabled(true);
    if (f_.dice2Value != 12) f_.hi[2]->SetEnabled(true);
    if (f_.dice3Value != 12) f_.hi[3]->SetEnabled(true);
    if (f_.dice1Value != 1) f_.lo[1]->SetEnabled(true);
    if (f_.dice2Value != 1) f_.lo[2]->SetEnabled(true);
    if (f_.dice3Value != 1) f_.lo[3]->SetEnabled(true);
    // A prize is claimable from trail positions 1 to 15, except that colour's two listed spots.
    auto claimable = [](int pos, int cash1, int cash2) {
        return pos >= 1 && pos <= 15 && pos != cash1 && pos != cash2;
    };
    if (claimable(f_.redTrailPos, 2, 7)) f_.redbutton->SetEnabled(true);
    if (claimable(f_.greenTrailPos, 4, 8)) f_.greenbutton->SetEnabled(true);
    if (claimable(f_.blueTrailPos, 4, 8)) f_.bluebutton->SetEnabled(true);
    // SHOOT alone is set both ways here: it closes while the ladder level is below 1.
    f_.shoot->SetEnabled(f_.ladderLevel >= 1);
    if (f_.cashShots > 0) f_.shotbox->SetEnabled(true);
    f_.collect->SetEnabled(true);
}

// The hi/lo buttons keep their current image, and the colour prize buttons and STOP are left as
// they are.
void BoardFlasher::DisableBoardButtons() {
    for (int i = 1; i <= 3; ++i) {
        f_.hi[i]->SetEnabled(false);
        f_.lo[i]->SetEnabled(false);
    }
    const BoardImages& im = Images();
    f_.shoot->SetEnabled(false);
    f_.shoot->Show(im.shoot_d);
    f_.shotbox->SetEnabled(false);
    f_.shotbox->Show(im.shots_d);
    f_.collect->SetEnabled(false);
    f_.collect->Show(im.collect_d);
}

}  // namespace bj
