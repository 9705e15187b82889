/*
 * Plays one music track at a time and keeps each loaded track for later plays. openDevice() must
 * succeed before load() or play() can sound; without it, calls are still recorded and playing_
 * still follows them. The destructor frees the tracks, then closes the device unless
 * endWithProcess() has run.
 */
#include "desktop/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <ostream>

namespace desktop {

MixerSound::MixerSound(engine::CallLog& log, std::filesystem::path soundDir, std::ostream& err)
    : recording_(std::make_unique<engine::RecordingSound>(log)),
      soundDir_(std::move(soundDir)),
      err_(err) {}

MixerSound::~MixerSound() {
  if (!device_) return;
  Mix_HaltMusic();
  for (auto& [name, music] : music_) {
    if (music != nullptr) Mix_FreeMusic(music);
  }
  if (leaveOpen_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::openDevice() {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    err_ << "keyhole: no sound (" << SDL_GetError() << "); playing on in silence\n";
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    err_ << "keyhole: no sound device (" << Mix_GetError() << "); playing on in silence\n";
    // Undoes the subsystem start above, so a failed open leaves nothing for the destructor to
    // close.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device_ = true;
  return true;
}

bool MixerSound::load(const std::string& track) {
  if (!device_) return false;
  auto it = music_.find(track);
  if (it != music_.end()) return it->second != nullptr;
  const auto path = fileOf(track).string();
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (music == nullptr)
    err_ << "keyhole: sound " << path << " cannot be played: " << Mix_GetError() << "\n";
  // Failures are stored as null too, so a bad file is neither read nor reported again.
  music_[track] = music;
  return music != nullptr;
}

void MixerSound::play(const std::string& track, int loops) {
  recording_->play(track, loops);
  playing_ = track;
  if (!device_ || !load(track)) return;
  // Mixer loops count plays, -1 for ever; a count this large is for ever.
  const int plays = loops >= (1 << 30) ? -1 : std::max(1, loops);
  // With loops 0 the track plays once, with 3 three times, and with 1 << 30 without end.
  Mix_PlayMusic(music_[track], plays);
}

void MixerSound::stopAll() {
  recording_->stopAll();
  silence();
}

void MixerSound::endWithProcess() {
  silence();
  leaveOpen_ = device_;
}

void MixerSound::silence() {
  playing_.clear();
  if (!device_) return;
  Mix_HaltMusic();
  // Channel -1 means all of them, so sound effects stop along with the music.
  Mix_HaltChannel(-1);
}

}  // namespace desktop
