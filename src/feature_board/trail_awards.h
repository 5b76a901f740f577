#pragma once

namespace bj {

class FeatureForm;

// The prize buttons beside the three trails and the trail lamps that take
// clicks.
class TrailAwards {
public:
    explicit TrailAwards(FeatureForm& f) : f_(f) {}

    void redbutton_Click() { PrizeClick('r'); }
    void greenbutton_Click() { PrizeClick('g'); }
    void bluebutton_Click() { PrizeClick('b'); }

    // Wires the clicks of red12, green1, green2, green13, blue2, blue5, blue6,
    // blue10 and blue12 (called when the board's controls are created).
    void WireLampClicks();

private:
    void PrizeClick(char trail);
    void Award(char trail, int pos);

    FeatureForm& f_;
};

}  // namespace bj
