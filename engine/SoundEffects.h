// The game's short sounds: one named effect per kind of action, silent while the player has
// the sound off, and never in the way of what the action does.
#pragma once

#include <array>
#include <string_view>

namespace engine {

class SoundEffectService;

enum class Effect {
  Button,    // a button of a screen or panel
  Slide,     // the options panel or a close-up panel slides in or out
  Pickup,    // an item goes into the bar
  Place,     // an item is placed or used on its spot
  Dial,      // a dial turns one step
  Unlock,    // a lock opens
  Reveal,    // a compartment or door steps open
  LevelEnd,  // the level is escaped
  Wrong,     // an item that does not fit where it was tried
};

inline constexpr std::array kAllEffects = {Effect::Button, Effect::Slide,    Effect::Pickup,
                                           Effect::Place,  Effect::Dial,     Effect::Unlock,
                                           Effect::Reveal, Effect::LevelEnd, Effect::Wrong};

// The effect's name: in the call log, and the name of its sound file.
constexpr std::string_view effectName(Effect e) {
  switch (e) {
    case Effect::Button:
      return "button";
    case Effect::Slide:
      return "slide";
    case Effect::Pickup:
      return "pickup";
    case Effect::Place:
      return "place";
    case Effect::Dial:
      return "dial";
    case Effect::Unlock:
      return "unlock";
    case Effect::Reveal:
      return "reveal";
    case Effect::LevelEnd:
      return "levelEnd";
    case Effect::Wrong:
      return "wrong";
  }
  return "";
}

// What the game asks for; the sound toggle decides whether it reaches the service.
class SoundEffects {
 public:
  explicit SoundEffects(SoundEffectService* service) : service_(service) {}

  void play(Effect effect);
  // The player's sound toggle: while muted nothing is played.
  void setMuted(bool muted) {
    muted_ = muted;
  }
  bool muted() const {
    return muted_;
  }

 private:
  SoundEffectService* service_;
  bool muted_ = false;
};

}  // namespace engine
