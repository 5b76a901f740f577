#include "reel_features/turbo_win.h"

#include "main_game/main_form.h"

namespace bj {

void TurboWin::CreateTimers() {
    turbowin_ = &m_.AddTimer("turbowin", 250, TimerRole::Sequence, [this] { turbowin_Timer(); });
}

void TurboWin::Begin() {
    turbowin_->SetEnabled(true);
}

bool TurboWin::Running() const {
    return turbowin_->enabled();
}

void TurboWin::End() {
    turbowin_->SetEnabled(false);
}

int TurboWin::TargetInterval(double w) {
    if (w < 3) return 250;
    if (w < 5) return 175;
    if (w < 7) return 150;
    if (w < 9) return 125;
    if (w < 15) return 100;
    return 50;
}

std::string TurboWin::SideText(int side, double w) {
    if (side == 1) return Currency(w - 1) + (w <= 10 ? "     " : "    ") + Currency(w);
    const char* pad = w <= 8 ? "      " : w <= 9 ? "     " : "    ";
    return "          " + Currency(w) + pad + Currency(w + 1);
}

void TurboWin::turbowin_Timer() {
    General& g = m_.g();
    Timer* timer = turbowin_;
    const double w = g.winAmount;
    const int target = TargetInterval(w);
    if (timer->interval() >= target) timer->SetInterval(target);

    if (m_.stopper->enabled()) {
        // Offer: one side a tick, alternating.
        turboInterval_ = static_cast<std::int16_t>(timer->interval());
        m_.displayline->SetText(SideText(m_.turboChoice == 2 ? 2 : 1, w));
        m_.turboChoice = static_cast<std::int16_t>(m_.turboChoice == 1 ? 2 : 1);
        turboText_ = m_.displayline->text();
        return;
    }

    // A pick was made: the chosen neighbour scrolls into the win's place. After
    // the toggle, 1 means the higher side was showing.
    timer->SetInterval(100);
    // The position is shared with the money belt; one the scroll cannot have
    // left starts it again.
    if (m_.scrollPos < 0 || m_.scrollPos > kScrollTicks) m_.scrollPos = 0;
    if (m_.turboChoice == 1) {
        const auto off = static_cast<std::size_t>(m_.scrollPos);
        m_.displayline->SetText(off < turboText_.size() ? turboText_.substr(off) : "");
    } else {
        turboText_ = " " + turboText_;
        m_.displayline->SetText(turboText_);
    }
    m_.scrollPos = static_cast<std::int16_t>(m_.scrollPos + 1);
    if (m_.scrollPos == kScrollTicks + 1) {
        if (m_.turboChoice == 1) {
            g.winAmount = Add(g.winAmount, 1);
        } else {
            g.winAmount = Sub(g.winAmount, 1);
            turboStrikes_ = static_cast<std::int16_t>(turboStrikes_ + 1);
        }
        if (turboStrikes_ != 3) m_.stopper->SetEnabled(true);
        m_.scrollPos = 1;
        m_.PlaySound(SoundId::kHiLo);
        // A pick made before the first offer has no offer interval to go back
        // to; the design interval stands in (an interval of 0 would never tick).
        timer->SetInterval(turboInterval_ > 0 ? turboInterval_ : kDesignInterval);
    }
    if (turboStrikes_ >= 3) {
        turboInterval_ = kDesignInterval;
        timer->SetInterval(kDesignInterval);
        turboStrikes_ = 0;
        timer->SetEnabled(false);
        m_.payout.BeginWinToBank();
    }
}

}  // namespace bj
