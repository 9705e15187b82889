// The game's music through SDL2_mixer; with no sound device the game is silent, not broken.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "engine/services/RecordingServices.h"

typedef struct _Mix_Music Mix_Music;

namespace desktop {

class MixerSound : public engine::SoundService {
 public:
  // Tracks are NAME.wav files in `soundDir`.
  MixerSound(engine::CallLog& log, std::filesystem::path soundDir, std::ostream& err);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Opens the sound device; false (said once on the error stream) means silence from now on.
  bool openDevice();
  bool hasDevice() const {
    return device_;
  }
  // Loads a track ahead of its first play (the loading screen does this).
  bool load(const std::string& track);
  std::filesystem::path fileOf(const std::string& track) const {
    return soundDir_ / (track + ".wav");
  }

  void play(const std::string& track, int loops) override;
  void stopAll() override;
  // Stops the music without it counting as the game's call (a new game is about to start).
  void silence();
  // Silence for good, the device left for the process's end to close: closing it waits for
  // SDL's audio thread to play out two buffers (about 100 ms) after the last sound.
  void endWithProcess();
  // The game's calls are logged here from now on.
  void logTo(engine::CallLog& log) {
    recording_ = std::make_unique<engine::RecordingSound>(log);
  }

  // The track playing, "" if none (what the game asked for; silent runs count too).
  const std::string& playing() const {
    return playing_;
  }

 private:
  std::unique_ptr<engine::RecordingSound> recording_;
  std::filesystem::path soundDir_;
  std::ostream& err_;
  bool device_ = false;
  bool leaveOpen_ = false;
  std::map<std::string, Mix_Music*> music_;  // null: cannot be loaded (said once)
  std::string playing_;
};

}  // namespace desktop
