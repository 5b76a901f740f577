#include "feature_board/trail_lamps.h"

#include <array>
#include <string>

#include "feature_board/feature_form.h"

namespace bj {
namespace {

// Lit and unlit images of lamp k (1..13) of trail r, g or b.
struct TrailImages {
    std::array<std::array<ImageId, 14>, 3> lit{}, unlit{};
    TrailImages() {
        const char letters[3] = {'r', 'g', 'b'};
        for (std::size_t t = 0; t < 3; ++t)
            for (int k = 1; k <= 13; ++k) {
                const std::string base = std::string(1, letters[t]) + std::to_string(k);
                lit[t][static_cast<std::size_t>(k)] = Img(base + "light");
                unlit[t][static_cast<std::size_t>(k)] = Img(base + "dark");
            }
    }
};

}  // namespace

void TrailLamps::SetTrail(char trail, bool lit) {
    static const TrailImages images;
    const std::size_t t = trail == 'r' ? 0 : trail == 'g' ? 1 : 2;
    Control** lamps = trail == 'r' ? f_.red : trail == 'g' ? f_.green : f_.blue;
    for (int k = 1; k <= 13; ++k)
        lamps[k]->Show((lit ? images.lit : images.unlit)[t][static_cast<std::size_t>(k)]);
}

void TrailLamps::SetBonusLamps(bool lit) {
    static const std::array<ImageId, 8> lit_images = [] {
        std::array<ImageId, 8> a{};
        for (int i = 0; i < 8; ++i)
            a[static_cast<std::size_t>(i)] = Img("b" + std::to_string(i) + "l");
        return a;
    }();
    static const std::array<ImageId, 8> unlit_images = [] {
        std::array<ImageId, 8> a{};
        for (int i = 0; i < 8; ++i)
            a[static_cast<std::size_t>(i)] = Img("b" + std::to_string(i) + "d");
        return a;
    }();
    for (int i = 0; i < 8; ++i)
        f_.bonus[i]->Show((lit ? lit_images : unlit_images)[static_cast<std::size_t>(i)]);
}

}  // namespace bj
