/*
 * Hands an effect's name to the service; while muted or without one, does nothing.
 */
#include "engine/SoundEffects.h"

#include <string>

#include "engine/services/Services.h"

namespace engine {

void SoundEffects::play(Effect effect) {
  if (muted_ || service_ == nullptr) return;
  service_->effect(std::string(effectName(effect)));
}

}  // namespace engine
