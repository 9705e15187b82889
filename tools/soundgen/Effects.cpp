#include "tools/soundgen/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Voice {
  double start;  // s
  double freq;   // Hz at the start
  double glide;  // Hz per second
  double decay;  // s, exponential
  double gain;
  double partial2;   // level of the second partial (x2.01)
  double noise = 0;  // level of a noise burst, decaying 8 times faster
  double pan = 0;    // -1 left .. 1 right
};

struct Sketch {
  double length;
  std::vector<Voice> voices;
};

// The recipes: a few plucked or struck voices each. The pitches stay in the music's key (D).
Sketch sketchOf(engine::Effect e) {
  using engine::Effect;
  switch (e) {
    case Effect::Button:  // a soft wooden tap
      return {0.12, {{0, 880, 0, 0.018, 0.35, 0.2, 0.25}}};
    case Effect::Slide:  // a short airy sweep
      return {0.45,
              {{0, 300, 900, 0.12, 0.18, 0.0, 0.6, -0.2}, {0.05, 600, 700, 0.1, 0.1, 0, 0.4, 0.2}}};
    case Effect::Pickup:  // two rising notes
      return {0.45, {{0, 880, 0, 0.09, 0.35, 0.3}, {0.08, 1318.5, 0, 0.14, 0.35, 0.3}}};
    case Effect::Place:  // a low knock and a click into place
      return {0.35, {{0, 196, -60, 0.07, 0.5, 0.4, 0.3}, {0.06, 740, 0, 0.04, 0.2, 0.2, 0.3}}};
    case Effect::Dial:  // a dry mechanical click
      return {0.08, {{0, 2200, 0, 0.006, 0.25, 0.5, 0.6}, {0.018, 1500, 0, 0.008, 0.15, 0.3, 0.4}}};
    case Effect::Unlock:  // a soft chime: a major triad, one note after the other
      return {1.4,
              {{0, 587.33, 0, 0.5, 0.26, 0.15, 0, -0.3},
               {0.09, 739.99, 0, 0.5, 0.24, 0.15, 0, 0},
               {0.18, 880, 0, 0.7, 0.24, 0.15, 0, 0.3}}};
    case Effect::Reveal:  // a hinge creak turning into a warm tone
      return {0.8, {{0, 150, 120, 0.25, 0.3, 0.6, 0.15}, {0.15, 293.66, 0, 0.3, 0.18, 0.2}}};
    case Effect::LevelEnd:  // a bright arpeggio up to the octave
      return {1.5,
              {{0, 587.33, 0, 0.6, 0.22, 0.2, 0, -0.4},
               {0.12, 739.99, 0, 0.6, 0.22, 0.2, 0, -0.1},
               {0.24, 880, 0, 0.6, 0.22, 0.2, 0, 0.1},
               {0.36, 1174.66, 0, 0.8, 0.24, 0.2, 0, 0.4}}};
    case Effect::Wrong:  // a low muted "uh-uh" of two falling notes
      return {0.4, {{0, 233.08, -40, 0.07, 0.35, 0.5}, {0.13, 196, -40, 0.09, 0.35, 0.5}}};
  }
  return {0.1, {}};
}

}  // namespace

Audio soundEffect(engine::Effect effect, int rate) {
  const Sketch sketch = sketchOf(effect);
  const auto frames = static_cast<std::size_t>(sketch.length * rate);
  std::vector<double> left(frames, 0), right(frames, 0);
  std::uint32_t seed = 7;
  auto noise = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 8388608.0 - 1;
  };
  for (const Voice& v : sketch.voices) {
    const auto first = static_cast<std::size_t>(v.start * rate);
    double phase = 0;
    for (std::size_t i = first; i < frames; ++i) {
      const double t = static_cast<double>(i - first) / rate;
      const double attack = std::min(1.0, t / 0.003);
      const double f = std::max(40.0, v.freq + v.glide * t);
      phase += 2 * kPi * f / rate;
      double s = std::sin(phase) + v.partial2 * std::sin(2.01 * phase);
      s *= std::exp(-t / v.decay);
      s += v.noise * noise() * std::exp(-t * 8 / v.decay);
      s *= v.gain * attack;
      left[i] += s * (1 - v.pan) * 0.5;
      right[i] += s * (1 + v.pan) * 0.5;
    }
  }
  Audio audio;
  audio.rate = rate;
  audio.channels = 2;
  audio.samples.resize(frames * 2);
  double peak = 1e-9;
  for (std::size_t i = 0; i < frames; ++i)
    peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
  // The last 10 ms fade to silence, so the end never clicks.
  const auto fade = static_cast<std::size_t>(0.01 * rate);
  const double scale = 0.55 / peak;
  for (std::size_t i = 0; i < frames; ++i) {
    const double tail = i + fade >= frames ? static_cast<double>(frames - 1 - i) / fade : 1;
    audio.samples[2 * i] = static_cast<float>(left[i] * scale * tail);
    audio.samples[2 * i + 1] = static_cast<float>(right[i] * scale * tail);
  }
  return audio;
}

}  // namespace soundgen
