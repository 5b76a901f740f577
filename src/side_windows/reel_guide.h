#pragma once
#include <array>

#include "runtime/form.h"
#include "state/general.h"

namespace bj {

class Game;

// " Reel Guide": the reel strip once per reel, with a pair of arrows beside the
// stop each reel shows on its win line when the guide opens. Placements are
// designed in twips and drawn at 15 twips a pixel.
class ReelguideForm : public Form {
public:
    explicit ReelguideForm(Game& game);

    void SetReel1Arrows();
    void SetReel2Arrows();
    void SetReel3Arrows();

    static constexpr int kTwipsPerPixel = 15;
    static constexpr int Pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
    // The arrows' top edge (twips) for stops 1..16; index 0 is unused.
    static constexpr std::array<int, 17> kArrowTop = {0,    690,  1180, 1660, 2160, 2670,
                                                      3170, 3650, 4140, 4650, 5160, 5640,
                                                      6070, 6540, 7000, 7535, 200};

    Control* Picture1 = nullptr;
    Control* Picture2 = nullptr;
    Control* Picture3 = nullptr;
    Control* one = nullptr;
    Control* two = nullptr;
    Control* three = nullptr;
    Control* four = nullptr;
    Control* five = nullptr;
    Control* six = nullptr;

protected:
    void CreateControls() override;
    void OnLoad() override;

private:
    static void SetArrows(int stop, Control& left, Control& right);

    General& g_;
};

}  // namespace bj
