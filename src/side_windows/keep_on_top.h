#pragma once
#include <cstdint>

namespace bj {

class Form;

// Keeps a side window above every other window on the desktop (topmost yes) or
// lets it go back among them (topmost no). With yes the result is the window
// system's answer (non-zero when done); with no it is always 0. Nothing that
// goes wrong inside gets out: the result is then 0.
std::int32_t SetTopMostWindow(Form& form, bool topmost);

}  // namespace bj
