/*
 * Runs three message animations on the display line, each on its own timer, all stepping the
 * form's shared messageStep. DONT HOLD ANY and LET 'EM SPIN take their frames from tables built
 * once and go through TypingTick, while I LIKE IT has its own frames. StopTyping halts both typing
 * timers part-way and restores their 10 interval without resetting messageStep.
 */
#include "main_game/display_texts.h"

#include "main_game/main_form.h"

namespace bj {

void DisplayTexts::CreateTimers() {
    dontholdany_ =
        &m_.AddTimer("dontholdany", 10, TimerRole::Ambient, [this] { dontholdany_Timer(); });
    letemspin_ = &m_.AddTimer("letemspin", 10, TimerRole::Ambient, [this] { letemspin_Timer(); });
    ilikeit_ = &m_.AddTimer("ilikeit", 40, TimerRole::Ambient, [this] { ilikeit_Timer(); });
}

void DisplayTexts::ShowDontHoldAny() {
    dontholdany_->SetEnabled(true);
}

void DisplayTexts::ShowLetEmSpin() {
    letemspin_->SetEnabled(true);
}

void DisplayTexts::StopTyping() {
    dontholdany_->SetEnabled(false);
    letemspin_->SetEnabled(false);
    // TypingTick may have slowed either timer to 100, and without this reset the next run would
    // start slow.
    dontholdany_->SetInterval(10);
    letemspin_->SetInterval(10);
}

void DisplayTexts::ShowILikeIt() {
    ilikeit_->SetEnabled(true);
}
namespace {

const std::string kIndent = "       ";

// A letter typed with the turning bar behind it: the text, then \ - / -.
void Typed(std::vector<std::string>& out, const std::string& text, bool plain_first = true) {
    if (plain_first) out.push_back(kIndent + text);
    // Example: Typed(s, "D") adds the indented D, D\, D-, D/ and D-; with plain_first false the
    // plain D is left out.
    for (const char* bar : {"\\", "-", "/", "-"}) out.push_back(kIndent + text + bar);
}

const std::string kILikeIt = "    *** I LIKE IT ***";

}  // namespace

// The steps add up to 54, so its caller starts the blinks at step 55.
const std::vector<std::string>& DisplayTexts::DontHoldAnyTyping() {
    static const std::vector<std::string> steps = [] {
        std::vector<std::string> s;
        Typed(s, "", false);
        Typed(s, "D");
        Typed(s, "DO");
        s.push_back(kIndent + "DON");
        s.push_back(kIndent + "DON ");
        Typed(s, "DON", false);
        s.push_back(kIndent + "DONT");
        Typed(s, "DONT ", false);
        Typed(s, "DONT H");
        Typed(s, "DONT HO", false);
        Typed(s, "DONT HOL");
        Typed(s, "DONT HOLD ", false);
        Typed(s, "DONT HOLD A");
        Typed(s, "DONT HOLD AN");
        s.push_back(kIndent + "DONT HOLD ANY");
        return s;
    }();
    return steps;
}

// 51 steps; step 52 leaves the finished text showing before the blinks begin at 53.
const std::vector<std::string>& DisplayTexts::LetEmSpinTyping() {
    static const std::vector<std::string> steps = [] {
        std::vector<std::string> s;
        Typed(s, "", false);
        Typed(s, "L");
        Typed(s, "LE");
        s.push_back(kIndent + "LET");
        Typed(s, "LET ");
        Typed(s, "LET '");
        Typed(s, "LET 'E");
        Typed(s, "LET 'EM ");
        Typed(s, "LET 'EM S");
        Typed(s, "LET 'EM SP");
        Typed(s, "LET 'EM SPI");
        s.push_back(kIndent + "LET 'EM SPIN");
        return s;
    }();
    return steps;
}

// One tick of a typing animation: the typed text of the step, the switch to
// the slow interval, the blinks and the meter line. Each animation stops as soon
// as the shared counter is at or beyond its end value, so two animations running
// together can never leave one running for ever.
void DisplayTexts::TypingTick(const Typing& t) {
    const int step = m_.messageStep;
    if (step >= 1 && step <= static_cast<int>(t.typed.size()))
        m_.displayline->SetText(t.typed[static_cast<std::size_t>(step - 1)]);
    if (step == static_cast<int>(t.typed.size())) t.timer->SetInterval(100);
    if (step >= t.blink_first && step <= t.blink_first + 15)
        m_.displayline->SetText(step % 2 ? "" : t.typed.back());
    if (step == t.end - 1) m_.meters.ShowMeters();
    m_.messageStep = static_cast<std::int16_t>(m_.messageStep + 1);
    // Reset to 1, so the next typing run starts on its first frame. I LIKE IT resets the counter
    // to 0, so a typing run after it spends one tick showing nothing.
    if (m_.messageStep >= t.end) {
        t.timer->SetEnabled(false);
        t.timer->SetInterval(10);
        m_.messageStep = 1;
    }
}

void DisplayTexts::dontholdany_Timer() {
    TypingTick({dontholdany_, DontHoldAnyTyping(), 55, 73});
}

void DisplayTexts::letemspin_Timer() {
    TypingTick({letemspin_, LetEmSpinTyping(), 53, 71});
}

void DisplayTexts::ilikeit_Timer() {
    static const char* const kGrowing[8] = {
        "            K",     "           IKE",     "          LIKE ",     "        I LIKE I",
        "        I LIKE IT", "        I LIKE IT ", "      * I LIKE IT *", "     ** I LIKE IT **"};
    const int step = m_.messageStep;
    // Steps 1..8 grow the words, 9..22 alternate the +++ and xxx frames, 23..28 hold the plain
    // text and 29..50 blink it; step 51 stops.
    if (step >= 1 && step <= 8) m_.displayline->SetText(kGrowing[step - 1]);
    if (step >= 9 && step <= 22)
        m_.displayline->SetText(step % 2 ? "    +++ I LIKE IT +++" : "    xxx I LIKE IT xxx");
    if (step == 23 || step == 24) m_.displayline->SetText(kILikeIt);
    if (step >= 29 && step <= 50) m_.displayline->SetText(step % 2 ? "" : kILikeIt);
    m_.messageStep = static_cast<std::int16_t>(m_.messageStep + 1);
    if (m_.messageStep >= 51) {
        ilikeit_->SetEnabled(false);
        ilikeit_->SetInterval(40);
        m_.messageStep = 0;
    }
}

}  // namespace bj
