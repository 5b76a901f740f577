#pragma once
#include <cstdint>

namespace bj {

class FeatureForm;

// Fast cash, skill cash and hi/lo cash, and the board's STOP button, which
// serves them and the other games that wait for STOP.
class CashGames {
public:
    explicit CashGames(FeatureForm& f) : f_(f) {}

    void stopfeature_Click();

    void StartFastCash();
    void fastcash_Timer();
    void StartSkillCash();
    void skillcash_Timer();
    void StartHiLoCash();
    void hilocash_Timer();

    std::int16_t fastCashStep = 0;
    std::int16_t fastCashStride = 0;
    std::int16_t skillTick = 0;

    static constexpr int kFastCashSteps = 89;

private:
    void FastCashStop();
    void SkillCashStop();

    FeatureForm& f_;
};

}  // namespace bj
