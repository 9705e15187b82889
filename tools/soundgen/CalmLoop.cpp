/*
 * Builds the background track in memory and stores it as a WAV file. calmLoop lays long pad notes
 * and short bells into a circular stereo buffer, then adds reverberation, interleaves the channels
 * and scales them to one peak; these last steps need every note in place. writeWav is independent
 * of that and turns an Audio into a header and 16-bit samples.
 */
#include "tools/soundgen/CalmLoop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kChordSeconds = 8;
constexpr int kChords = 4;

// D major, slow: Dmaj9, Bm7, Gmaj7, Asus2 (Hz, bass first).
constexpr std::array<std::array<double, 5>, kChords> kChordNotes = {{
    {73.42, 146.83, 220.00, 329.63, 369.99},
    {61.74, 123.47, 185.00, 293.66, 440.00},
    {49.00, 98.00, 146.83, 246.94, 369.99},
    {55.00, 110.00, 164.81, 246.94, 329.63},
}};
constexpr std::array<double, 6> kBells = {587.33, 659.25, 739.99, 880.00, 987.77, 1174.66};

struct Loop {
  int rate;
  size_t frames;
  std::vector<float> left, right;

  // Adds a sample at time index i, wrapped around the loop.
  void add(long long i, double l, double r) {
    // Signed, because a chord may start before 0 and % then leaves a negative remainder. With
    // 1411200 frames, i = -88200 lands on 1323000, two seconds before the end. `frames` must not
    // be 0.
    const auto n = static_cast<long long>(frames);
    const auto k = static_cast<size_t>(((i % n) + n) % n);
    left[k] += static_cast<float>(l);
    right[k] += static_cast<float>(r);
  }
};

// Raised-cosine rise and fall: 0 at both ends, 1 in between.
double window(double t, double length, double fade) {
  if (t < 0 || t > length) return 0;
  const double in = std::min(1.0, t / fade), out = std::min(1.0, (length - t) / fade);
  // Each cosine factor runs from 0 to 2, hence the 0.25. Halfway up the rise they are 1 and 2,
  // which gives 0.5.
  return 0.25 * (1 - std::cos(kPi * in)) * (1 - std::cos(kPi * out));
}

void pad(Loop& loop, double start, double length, double f, double gain, double pan) {
  const double fade = 3.2;
  const long long first = std::llround(start * loop.rate), n = std::llround(length * loop.rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / loop.rate;
    // The pitch doubles as the phase of this slow 8 % swell, so the notes of a chord do not swell
    // in step.
    const double env = window(t, length, fade) * (1 + 0.08 * std::sin(2 * kPi * 0.23 * t + f));
    double s = 0;
    // The two copies beat against each other: at 220 Hz they lie about 0.53 Hz apart, one beat in
    // roughly two seconds.
    for (const double detune : {0.9988, 1.0012}) {
      const double ph = 2 * kPi * f * detune * t;
      s += std::sin(ph) + 0.22 * std::sin(2 * ph) + 0.07 * std::sin(3 * ph);
    }
    s *= 0.5 * gain * env;
    loop.add(first + i, s * (1 - pan), s * (1 + pan));
  }
}

void bell(Loop& loop, double start, double f, double gain, double pan) {
  const double length = 4.5;
  const long long first = std::llround(start * loop.rate), n = std::llround(length * loop.rate);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / loop.rate;
    const double attack = std::min(1.0, t / 0.006);
    // After 4.5 s the slower decay still leaves about 3 % of the level, so a ramp takes it to zero
    // without a click.
    const double tail = std::min(1.0, (length - t) / 0.3);
    const double s = gain * attack * tail *
                     (std::sin(2 * kPi * f * t) * std::exp(-t / 1.3) +
                      0.18 * std::sin(2 * kPi * f * 2.76 * t) * std::exp(-t / 0.35));
    loop.add(first + i, s * (1 - pan), s * (1 + pan));
  }
}

// A small room (Schroeder combs and all-passes) run around the loop twice, so the tail of
// its end rings on into its start.
std::vector<float> room(const std::vector<float>& in, int offset) {
  const std::array<int, 4> combs = {1557 + offset, 1617 + offset, 1491 + offset, 1422 + offset};
  const std::array<int, 2> passes = {225 + offset / 2, 556 + offset / 2};
  std::array<std::vector<float>, 4> cb;
  std::array<size_t, 4> ci{};
  for (size_t c = 0; c < 4; ++c) cb[c].assign(static_cast<size_t>(combs[c]), 0);
  std::array<std::vector<float>, 2> ab;
  std::array<size_t, 2> ai{};
  for (size_t a = 0; a < 2; ++a) ab[a].assign(static_cast<size_t>(passes[a]), 0);
  std::vector<float> out(in.size());
  // The delay lines are not cleared between passes: the second starts with the end still ringing
  // in them and overwrites `out`.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < in.size(); ++i) {
      float sum = 0;
      for (size_t c = 0; c < 4; ++c) {
        float& slot = cb[c][ci[c]];
        const float y = slot;
        slot = in[i] + y * 0.83f;
        ci[c] = (ci[c] + 1) % cb[c].size();
        sum += y;
      }
      float y = sum * 0.25f;
      for (size_t a = 0; a < 2; ++a) {
        float& slot = ab[a][ai[a]];
        const float delayed = slot;
        slot = y + delayed * 0.5f;
        y = delayed - y * 0.5f;
        ai[a] = (ai[a] + 1) % ab[a].size();
      }
      out[i] = y;
    }
  }
  return out;
}

}  // namespace

Audio calmLoop(int rate) {
  Loop loop{rate, static_cast<size_t>(kChordSeconds * kChords * rate), {}, {}};
  loop.left.assign(loop.frames, 0);
  loop.right.assign(loop.frames, 0);
  for (int c = 0; c < kChords; ++c) {
    // Chord 0 starts at -2 s, which wraps to 30 s, while chord 3 runs from 22 to 34 s and fades
    // out over the first two seconds: the seam is a crossfade like the others.
    const double start = c * kChordSeconds - 2;  // each chord rises as the last one falls
    const auto& notes = kChordNotes[static_cast<size_t>(c)];
    pad(loop, start, kChordSeconds + 4, notes[0], 0.55, 0);
    for (size_t k = 1; k < notes.size(); ++k) {
      pad(loop, start, kChordSeconds + 4, notes[k], 0.32, (static_cast<double>(k) - 2.5) * 0.22);
    }
  }
  // Sparse bells on the half-second grid, from a fixed sequence: the same track every build.
  std::uint32_t seed = 20240611;
  // Unsigned overflow is the modulus here. The upper 24 bits, less regular than the low ones, give
  // a value from 0 up to but not including 1.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int step = 0; step < static_cast<int>(kChordSeconds * kChords * 2); ++step) {
    // A silent step draws one number and a ringing one three, so changing this threshold
    // reshuffles the bells that follow.
    if (next() > 0.3) continue;
    const double f = kBells[static_cast<size_t>(next() * kBells.size()) % kBells.size()];
    bell(loop, step * 0.5 + 0.25, f, 0.16, next() * 1.2 - 0.6);
  }
  const auto wetL = room(loop.left, 0), wetR = room(loop.right, 23);
  Audio audio;
  audio.rate = rate;
  audio.samples.resize(loop.frames * 2);
  // Starts above 0 so that a silent mix does not divide by zero.
  float peak = 1e-6f;
  for (size_t i = 0; i < loop.frames; ++i) {
    audio.samples[2 * i] = loop.left[i] + 0.35f * wetL[i];
    audio.samples[2 * i + 1] = loop.right[i] + 0.35f * wetR[i];
    peak = std::max({peak, std::abs(audio.samples[2 * i]), std::abs(audio.samples[2 * i + 1])});
  }
  // Quiet: the peak at half of full scale.
  for (auto& s : audio.samples) s *= 0.5f / peak;
  return audio;
}

bool writeWav(const Audio& audio, const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = path + " cannot be written: " + std::strerror(errno);
    return false;
  }
  // Byte by byte, lowest first, as WAV requires whatever the machine's own byte order.
  auto u32 = [&](std::uint32_t v) {
    for (int b = 0; b < 4; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(audio.channels);
  const auto rate = static_cast<std::uint32_t>(audio.rate);
  out.write("RIFF", 4);
  // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (const float s : audio.samples) {
    // Clamped first, since a value beyond 16 bits would wrap into a loud click; 0.5 becomes 16384.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    u16(static_cast<std::uint16_t>(v));
  }
  // Closing flushes the buffer, so a full disk shows up in the check below; the partial file
  // stays.
  out.close();
  if (!out) {
    error = path + " could not be written completely";
    return false;
  }
  return true;
}

}  // namespace soundgen
