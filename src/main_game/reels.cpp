/*
 * Draws the reel windows from the stops in General through the strip lookups. ShowReels and
 * SetStop also copy each stop's symbol name back into General, where PayTable::CheckWin reads it.
 */
#include "main_game/reels.h"

#include "main_game/main_form.h"

namespace bj {

void Reels::Draw(int reel, strip::Look look) {
    ImageId id = strip::PictureAt(m_.g().reelPos(reel), look);
    if (id != kNoImage) m_.reel[reel]->Show(id);
}

void Reels::ShowReels() {
    for (int r = 1; r <= 3; ++r) {
        int stop = m_.g().reelPos(r);
        // A stop outside 1..16 leaves that reel's window and symbol as they were.
        if (stop < 1 || stop > strip::kStops) continue;
        m_.reel[r]->Show(strip::PictureAt(stop, strip::Look::Plain));
        m_.g().reelSymbol(r) = strip::SymbolAt(stop);
    }
}

void Reels::SetStop(int reel, int stop) {
    m_.g().reelPos(reel) = static_cast<std::int16_t>(stop);
    m_.reel[reel]->Show(strip::PictureAt(stop, strip::Look::Plain));
    m_.g().reelSymbol(reel) = strip::SymbolAt(stop);
}

}  // namespace bj
