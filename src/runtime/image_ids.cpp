/*
 * Builds, once, the list of every picture name the engine expects together with its size, and maps
 * each entry to its store id. The named constants come first, in BJ_NAMED_IMAGES order, so a Slot
 * value is also its list index. The numbered families follow, each recorded as a Family with its
 * base index. Ids() resolves the whole list on first use, after CheckAll() has passed. Named and
 * the family lookups both index into that one vector.
 */
#include "runtime/image_ids.h"

#include <cstdio>
#include <cstdlib>

namespace bj::img {
namespace {

// Where each numbered family starts in AllExpected(), and its first number.
struct Family {
    // Index in AllExpected() of the member numbered `first`. Members are pushed contiguously, so
    // member n sits at base + n - first.
    std::size_t base = 0;
    int first = 0;
    int last = 0;
};

struct Layout {
    std::vector<Expected> entries;
    Family effect, dice, spin_effect, bonus[2], trail[3][2], ladder[2];
};

// Stems of ladder rungs 1..11, in rung order. Only the eleventh, the top rung, gets the larger
// size below.
const char* const kLadderStems[] = {"m1", "m160", "m2",  "m240", "m3", "m4",
                                    "m5", "m7",   "m10", "m15",  "m25"};

Layout BuildLayout() {
    Layout l;
    auto& e = l.entries;
// Expands to one push_back per named image in macro order, so entry i is the picture of Slot i.
#define BJ_IMAGE_ENTRY(c, name, w, h) e.push_back({name, w, h});
    BJ_NAMED_IMAGES(BJ_IMAGE_ENTRY)
#undef BJ_IMAGE_ENTRY
    // A family of names prefix + number + suffix, first..last; `size` gives
    // each member's size.
    auto family = [&e](const std::string& prefix, int first, int last, const std::string& suffix,
                       auto size) {
        // The base is read before anything is pushed, so it is the index of member `first`.
        Family f{e.size(), first, last};
        for (int n = first; n <= last; ++n) {
            const auto [w, h] = size(n);
            e.push_back({prefix + std::to_string(n) + suffix, w, h});
        }
        return f;
    };
    // Returns a size function that ignores the member number.
    auto fixed = [](int w, int h) { return [w, h](int) { return std::pair{w, h}; }; };
    l.effect = family("effect", 1, 4, "", fixed(110, 256));
    l.dice = family("dice", 1, 12, "pic", fixed(80, 73));
    l.spin_effect = family("spineffect", 1, 4, "", fixed(80, 73));
    for (int lit = 0; lit < 2; ++lit)
        l.bonus[lit] = family("b", 0, 7, lit ? "l" : "d", fixed(104, 31));
    const char* trails[3] = {"r", "g", "b"};
    for (int t = 0; t < 3; ++t)
        for (int lit = 0; lit < 2; ++lit)
            l.trail[t][lit] = family(trails[t], 1, 13, lit ? "light" : "dark", [](int k) {
                // Trail lamp 13 is wider, 95 x 31, against 47 x 31 for lamps 1..12.
                return std::pair{k == 13 ? 95 : 47, 31};
            });
    for (int lit = 0; lit < 2; ++lit) {
        // Filled by hand rather than with `family`, because rung names come from kLadderStems
        // instead of the rung number.
        l.ladder[lit] = {e.size(), 1, 11};
        for (int r = 1; r <= 11; ++r) {
            const bool top = r == 11;
            e.push_back({std::string(kLadderStems[r - 1]) + (lit ? "l" : "d"), top ? 127 : 63,
                         top ? 119 : 55});
        }
    }
    return l;
}

const Layout& TheLayout() {
    static const Layout layout = BuildLayout();
    return layout;
}

// The store ids of AllExpected(), resolved once; a problem aborts before any
// id is handed out.
const std::vector<ImageId>& Ids() {
    // Runs CheckAll() first, so a missing or wrongly sized picture aborts here and every FindImage
    // below finds its name.
    static const std::vector<ImageId> ids = [] {
        CheckAll();
        std::vector<ImageId> r;
        for (const Expected& x : AllExpected()) r.push_back(FindImage(x.name));
        return r;
    }();
    return ids;
}

ImageId Member(const Family& f, int n, const char* what) {
    if (n < f.first || n > f.last) {
        std::fprintf(stderr, "no %s picture numbered %d\n", what, n);
        std::abort();
    }
    // The 52 named entries put effect at base 52 and dice at base 56, so Dice(3) reads Ids()[56 +
    // 3 - 1], which is Ids()[58].
    return Ids()[f.base + static_cast<std::size_t>(n - f.first)];
}

}  // namespace

Named::operator ImageId() const {
    // The slot is the entry index because named entries were pushed before any family.
    return Ids()[static_cast<std::size_t>(slot)];
}

ImageId Effect(int n) {
    return Member(TheLayout().effect, n, "reel blur");
}

ImageId Dice(int n) {
    return Member(TheLayout().dice, n, "number reel");
}

ImageId SpinEffect(int n) {
    return Member(TheLayout().spin_effect, n, "number reel blur");
}

ImageId BonusLamp(int k, bool lit) {
    return Member(TheLayout().bonus[lit ? 1 : 0], k, "bonus lamp");
}

ImageId TrailLamp(char trail, int k, bool lit) {
    // Any character other than 'r', 'g' or 'b' aborts, like a number outside a family.
    const int t = trail == 'r' ? 0 : trail == 'g' ? 1 : trail == 'b' ? 2 : -1;
    if (t < 0) {
        std::fprintf(stderr, "no trail '%c'\n", trail);
        std::abort();
    }
    return Member(TheLayout().trail[t][lit ? 1 : 0], k, "trail lamp");
}

ImageId LadderLamp(int rung, bool lit) {
    return Member(TheLayout().ladder[lit ? 1 : 0], rung, "money ladder lamp");
}

const std::vector<Expected>& AllExpected() {
    return TheLayout().entries;
}

std::vector<std::string> Problems() {
    std::vector<std::string> problems;
    const auto& store = ImageCatalogue();
    for (const Expected& x : AllExpected()) {
        const ImageId id = FindImage(x.name);
        if (id == kNoImage) {
            problems.push_back("no stored picture '" + x.name + "'");
            continue;
        }
        const ImageInfo& info = store[static_cast<std::size_t>(id)];
        if (info.width != x.width || info.height != x.height)
            problems.push_back("'" + x.name + "' is stored at " + std::to_string(info.width) + "x" +
                               std::to_string(info.height) + ", wanted " + std::to_string(x.width) +
                               "x" + std::to_string(x.height));
    }
    return problems;
}

void CheckAll() {
    const auto problems = Problems();
    if (problems.empty()) return;
    for (const auto& p : problems) std::fprintf(stderr, "image catalogue: %s\n", p.c_str());
    std::abort();
}

}  // namespace bj::img
