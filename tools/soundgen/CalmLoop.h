// Our own background track, synthesised: a calm loop that repeats without a click.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct Audio {
  int rate = 44100;
  int channels = 2;
  std::vector<float> samples;  // interleaved, -1..1

  size_t frames() const {
    return samples.size() / static_cast<size_t>(channels);
  }
};

// Four slow chords of eight seconds (32 s in all) on a soft pad, a low bass and sparse bells,
// with a little room. Every sound is written around the loop's end back into its start, so
// the last sample leads into the first as smoothly as any two neighbours.
Audio calmLoop(int rate = 44100);

// 16-bit PCM WAV; false with the reason in `error`.
bool writeWav(const Audio& audio, const std::string& path, std::string& error);

}  // namespace soundgen
