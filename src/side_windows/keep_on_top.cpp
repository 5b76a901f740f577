/*
 * Calls the form's keep-on-top switch and turns any exception into 0.
 */
#include "side_windows/keep_on_top.h"

#include "runtime/form.h"

namespace bj {

std::int32_t SetTopMostWindow(Form& form, bool topmost) {
    try {
        const bool done = form.SetKeepOnTop(topmost);
        return topmost && done ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace bj
