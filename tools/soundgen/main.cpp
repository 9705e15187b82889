// Writes the game's background track: keyhole_soundgen OUT.wav
#include <iostream>

#include "tools/soundgen/CalmLoop.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: keyhole_soundgen OUT.wav\n";
    return 2;
  }
  std::string error;
  if (!desktop::writeWav(desktop::calmLoop(), argv[1], error)) {
    std::cerr << "keyhole_soundgen: " << error << "\n";
    return 1;
  }
  return 0;
}
