#pragma once

namespace bj {

class FeatureForm;

// COLLECT: takes the current win (or an offered cash-shot pick) to the exit.
class CashShots {
public:
    explicit CashShots(FeatureForm& f) : f_(f) {}

    void collect_Click();

private:
    FeatureForm& f_;
};

}  // namespace bj
