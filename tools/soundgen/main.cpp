// Writes the game's sounds into a folder: keyhole_soundgen DIR
// (bgSound.wav, the background track, and one NAME.wav per sound effect).
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/soundgen/CalmLoop.h"
#include "tools/soundgen/Effects.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: keyhole_soundgen DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string error;
  bool ok = soundgen::writeWav(soundgen::calmLoop(), (dir / "bgSound.wav").string(), error);
  for (const auto effect : engine::kAllEffects) {
    if (!ok) break;
    const auto file = dir / (std::string(engine::effectName(effect)) + ".wav");
    ok = soundgen::writeWav(soundgen::soundEffect(effect), file.string(), error);
  }
  if (!ok) {
    std::cerr << "keyhole_soundgen: " << error << "\n";
    return 1;
  }
  return 0;
}
