/*
 * Plays short sound effects from memory, on mixer channels that someone else has opened the device
 * for. loadAll() fills an array in the order of engine::kAllEffects, and effect() finds a name's
 * place in that list to pick its chunk. Until loadAll() has found a device, effects are only
 * recorded.
 */
#include "desktop/MixerEffects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <ostream>

namespace desktop {
namespace {

// Channels beside the music: enough for a dial turned quickly while a chime rings.
constexpr int kChannels = 8;

}  // namespace

MixerEffects::MixerEffects(engine::CallLog& log, std::filesystem::path soundDir, std::ostream& err)
    : recording_(std::make_unique<engine::RecordingEffects>(log)),
      soundDir_(std::move(soundDir)),
      err_(err) {}

MixerEffects::~MixerEffects() {
  if (!loaded_) return;
  // Channels stop first, because a chunk must not be freed while it is still being mixed.
  Mix_HaltChannel(-1);
  for (auto* chunk : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
}

bool MixerEffects::loadAll() {
  if (loaded_) return true;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // loaded_ is still false here, so a later call can try again once the device is open.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return false;  // no device
  Mix_AllocateChannels(kChannels);
  loaded_ = true;
  bool all = true;
  for (std::size_t i = 0; i < engine::kAllEffects.size(); ++i) {
    const auto path =
        (soundDir_ / (std::string(engine::effectName(engine::kAllEffects[i])) + ".wav")).string();
    chunks_[i] = Mix_LoadWAV(path.c_str());
    if (chunks_[i] == nullptr) {
      err_ << "keyhole: sound " << path << " cannot be played: " << Mix_GetError() << "\n";
      all = false;
    }
  }
  return all;
}

void MixerEffects::effect(const std::string& name) {
  recording_->effect(name);
  if (!loaded_) return;
  for (std::size_t i = 0; i < engine::kAllEffects.size(); ++i) {
    if (engine::effectName(engine::kAllEffects[i]) != name) continue;
    if (chunks_[i] != nullptr) Mix_PlayChannel(-1, chunks_[i], 0);
    return;
  }
}

}  // namespace desktop
