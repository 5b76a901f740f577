/*
 * Draws the reel guide: a picture of the reel strip for each of the three reels, with a pair of
 * arrows around it. OnLoad moves each pair to the stop its reel holds in the shared state.
 * Positions are given in twips and turned into pixels through P.
 */
#include "side_windows/reel_guide.h"

#include "app/engine/game.h"
#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "side_windows/keep_on_top.h"

namespace bj {
namespace {

// Rounds to the nearest pixel: 6720 twips give (6720 + 7) / 15 = 448.
constexpr int P(int twips) {
    return ReelguideForm::Pixels(twips);
}

}  // namespace

ReelguideForm::ReelguideForm(Game& game)
    : Form(game.runtime(), "Reelguide", P(6720), P(8400)), g_(game.g()) {
    owner_ = &game.main();
    placement_ = Placement::BesideOwner;
}

void ReelguideForm::CreateControls() {
    auto box = [this](const char* name, int left, int top, int width, int height) {
        return &AddControl(name, ControlKind::Picture, {P(left), P(top), P(width), P(height)});
    };
    Picture1 = box("Picture1", 840, 200, 975, 7935);
    Picture2 = box("Picture2", 2880, 200, 975, 7935);
    Picture3 = box("Picture3", 4920, 200, 975, 7935);
    // Every arrow starts at top 200 until SetArrows moves it; one and two flank Picture1, three
    // and four Picture2, five and six Picture3.
    one = box("one", 360, 200, 495, 495);
    two = box("two", 1800, 200, 495, 495);
    three = box("three", 2400, 200, 495, 495);
    four = box("four", 3840, 200, 495, 495);
    five = box("five", 4440, 200, 495, 495);
    six = box("six", 5880, 200, 495, 495);
}

void ReelguideForm::OnLoad() {
    SetCaption(" Reel Guide");
    SetBackground(img::kBack);
    SetTopMostWindow(*this, true);
    for (Control* c : {one, three, five}) c->Show(img::kArrow1);
    for (Control* c : {two, four, six}) c->Show(img::kArrow2);
    for (Control* c : {Picture1, Picture2, Picture3}) c->Show(img::kGuideReel);
    SetReel1Arrows();
    SetReel2Arrows();
    SetReel3Arrows();
}

void ReelguideForm::SetArrows(int stop, Control& left, Control& right) {
    // A stop outside 1..16 leaves the arrows where they are. Stop 2, the default of reel 1, gives
    // 1180 twips, which is 79 pixels.
    if (stop < 1 || stop > 16) return;
    const int top = P(kArrowTop[static_cast<std::size_t>(stop)]);
    left.SetTop(top);
    right.SetTop(top);
}

void ReelguideForm::SetReel1Arrows() {
    SetArrows(g_.reelPos1, *one, *two);
}

void ReelguideForm::SetReel2Arrows() {
    SetArrows(g_.reelPos2, *three, *four);
}

void ReelguideForm::SetReel3Arrows() {
    SetArrows(g_.reelPos3, *five, *six);
}

}  // namespace bj
