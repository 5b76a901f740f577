#pragma once
#include "runtime/sound_catalogue.h"
#include "synth.h"

namespace bj::sound {

// Synthesises one sound of the catalogue, levelled for its category.
Sound MakeSound(SoundId id);

}  // namespace bj::sound
