#pragma once

namespace bj::sound {

// One second-order filter section (direct form I) from its coefficients,
// normalised so that a0 is 1. The synthesiser designs its filters on top of it;
// the loudness measure runs its weighting stages through it.
class BiquadSection {
public:
    BiquadSection(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

    double Step(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace bj::sound
