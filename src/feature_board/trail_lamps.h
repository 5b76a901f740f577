/*
 * Named wrappers that light or darken a whole trail or the bonus column, each calling one of two
 * private routines with a fixed trail code and lit flag on the form it holds by reference.
 */
#pragma once

namespace bj {

class FeatureForm;

// Whole-trail lamp routines and the bonus lamp column.
class TrailLamps {
public:
    explicit TrailLamps(FeatureForm& f) : f_(f) {}

    void DarkenRedTrail() { SetTrail('r', false); }
    void LightRedTrail() { SetTrail('r', true); }
    void DarkenGreenTrail() { SetTrail('g', false); }
    void LightGreenTrail() { SetTrail('g', true); }
    void DarkenBlueTrail() { SetTrail('b', false); }
    void LightBlueTrail() { SetTrail('b', true); }
    void LightBonusLamps() { SetBonusLamps(true); }
    void DimBonusLamps() { SetBonusLamps(false); }

private:
    void SetTrail(char trail, bool lit);
    void SetBonusLamps(bool lit);

    FeatureForm& f_;
};

}  // namespace bj
