// Our own sound effects, synthesised: short, soft and dry, one per kind of action.
#pragma once

#include "engine/SoundEffects.h"
#include "tools/soundgen/CalmLoop.h"

namespace soundgen {

// Stereo, at most a second and a half, starting and ending at silence, the peak below 0.6 so
// it sits over the music without clipping.
Audio soundEffect(engine::Effect effect, int rate = 44100);

}  // namespace soundgen
