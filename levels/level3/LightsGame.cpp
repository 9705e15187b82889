/*
 * Lights one of ten lights at a time. After a short delay a repeating timer starts, and each tick
 * draws a number, repaints the lights and keeps the number for inspection.
 */
#include "levels/level3/LightsGame.h"

#include "engine/Runtime.h"
#include "room/NumberedName.h"
#include "room/RandomNumber.h"

namespace levels {
namespace {

// Level3::lightHit tests for the same lit state, so both values must agree.
constexpr int kDark = 1, kLit = 2;

}  // namespace

void LightsGame::attached() {
  node_.after(kArmDelay, [this] { startCycle(); });
}

void LightsGame::startCycle() {
  cycle_ = node_.runtime().clock().every(kCycle, [this] { lightOneAtRandom(); });
}

void LightsGame::lightOneAtRandom() {
  const auto order = room::randomNumber::generateRandom(1, kLights, host_.random());
  lit_ = order.front();
  for (int k = 1; k <= kLights; ++k) {
    if (auto* light = node_.child(room::numbered("s", k)))
      light->showState(k == lit_ ? kLit : kDark);
  }
}

std::optional<std::string> LightsGame::field(const std::string& name) const {
  if (name == "lit") return std::to_string(lit_);
  return std::nullopt;
}

}  // namespace levels
