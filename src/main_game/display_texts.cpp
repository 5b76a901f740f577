#include "main_game/display_texts.h"

#include "main_game/main_form.h"

namespace bj {
namespace {

const std::string kIndent = "       ";

// A letter typed with the turning bar behind it: the text, then \ - / -.
void Typed(std::vector<std::string>& out, const std::string& text, bool plain_first = true) {
    if (plain_first) out.push_back(kIndent + text);
    for (const char* bar : {"\\", "-", "/", "-"}) out.push_back(kIndent + text + bar);
}

const std::string kDontHoldAny = kIndent + "DONT HOLD ANY";
const std::string kLetEmSpin = kIndent + "LET 'EM SPIN";
const std::string kILikeIt = "    *** I LIKE IT ***";

}  // namespace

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
        s.push_back(kDontHoldAny);
        return s;
    }();
    return steps;
}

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
        s.push_back(kLetEmSpin);
        return s;
    }();
    return steps;
}

// Each animation stops as soon as the shared counter is at or beyond its end
// value, so two animations running together can never leave one running.
void DisplayTexts::dontholdany_Timer() {
    const int step = m_.messageStep;
    const auto& typing = DontHoldAnyTyping();
    if (step >= 1 && step <= static_cast<int>(typing.size()))
        m_.displayline->SetText(typing[static_cast<std::size_t>(step - 1)]);
    if (step == 54) m_.dontholdany->SetInterval(100);
    if (step >= 55 && step <= 70) m_.displayline->SetText(step % 2 ? "" : kDontHoldAny);
    if (step == 72) m_.meters.ShowMeters();
    m_.messageStep = static_cast<std::int16_t>(m_.messageStep + 1);
    if (m_.messageStep >= 73) {
        m_.dontholdany->SetEnabled(false);
        m_.dontholdany->SetInterval(10);
        m_.messageStep = 1;
    }
}

void DisplayTexts::letemspin_Timer() {
    const int step = m_.messageStep;
    const auto& typing = LetEmSpinTyping();
    if (step >= 1 && step <= static_cast<int>(typing.size()))
        m_.displayline->SetText(typing[static_cast<std::size_t>(step - 1)]);
    if (step == 51) m_.letemspin->SetInterval(100);
    if (step >= 53 && step <= 68) m_.displayline->SetText(step % 2 ? "" : kLetEmSpin);
    if (step == 70) m_.meters.ShowMeters();
    m_.messageStep = static_cast<std::int16_t>(m_.messageStep + 1);
    if (m_.messageStep >= 71) {
        m_.letemspin->SetEnabled(false);
        m_.letemspin->SetInterval(10);
        m_.messageStep = 1;
    }
}

void DisplayTexts::ilikeit_Timer() {
    static const char* const kGrowing[8] = {
        "            K",     "           IKE",     "          LIKE ",     "        I LIKE I",
        "        I LIKE IT", "        I LIKE IT ", "      * I LIKE IT *", "     ** I LIKE IT **"};
    const int step = m_.messageStep;
    if (step >= 1 && step <= 8) m_.displayline->SetText(kGrowing[step - 1]);
    if (step >= 9 && step <= 22)
        m_.displayline->SetText(step % 2 ? "    +++ I LIKE IT +++" : "    xxx I LIKE IT xxx");
    if (step == 23 || step == 24) m_.displayline->SetText(kILikeIt);
    if (step >= 29 && step <= 50) m_.displayline->SetText(step % 2 ? "" : kILikeIt);
    m_.messageStep = static_cast<std::int16_t>(m_.messageStep + 1);
    if (m_.messageStep >= 51) {
        m_.ilikeit->SetEnabled(false);
        m_.ilikeit->SetInterval(40);
        m_.messageStep = 0;
    }
}

}  // namespace bj
