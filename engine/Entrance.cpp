/*
 * Reads an element's entrance from its parameters once it is attached, puts the element at its
 * start at once and tweens it back to where it stood, after a delay if there is one.
 */
#include "engine/Entrance.h"

#include <charconv>
#include <iostream>
#include <string>

#include "engine/Runtime.h"

namespace engine {

void enterFrom(VisualNode& node, const EntranceFrom& from, const EntranceTiming& timing) {
  // Read before anything changes, as the start is worked out from it: at x 100 with dx -30 the
  // element starts at 70. Alpha and scale multiply, so 0.5 of a resting 0.8 starts at 0.4.
  const TweenTo rest{node.x(), node.y(), node.alpha(), node.scaleX(), node.scaleY()};
  node.runtime().tweens().cancelAll(node);
  node.setPosition(*rest.x + from.dx, *rest.y + from.dy);
  node.setAlpha(*rest.alpha * from.alpha);
  node.setScale(*rest.scaleX * from.scale, *rest.scaleY * from.scale);
  auto move = [&node, rest, duration = timing.duration] {
    node.runtime().tweens().to(node, rest, duration, Ease::OutQuad);
  };
  if (timing.delay > 0) {
    node.after(timing.delay, move);
  } else {
    move();
  }
}

float Entrance::number(const char* key, float fallback) const {
  const std::string text = node_.param(key);
  if (text.empty()) return fallback;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover characters count as a failure, so "12px" is reported too.
  if (error != std::errc{} || end != text.data() + text.size()) {
    std::cerr << node_.symbol().file << ":" << node_.symbol().line << ": Entrance " << node_.name()
              << ": " << key << " '" << text << "' is not a number\n";
    return fallback;
  }
  return value;
}

void Entrance::attached() {
  const EntranceFrom from{number("from-dx", 0), number("from-dy", 0), number("from-alpha", 1),
                          number("from-scale", 1)};
  const EntranceTiming timing{static_cast<Millis>(number("delay", 0)),
                              static_cast<Millis>(number("duration", 400))};
  const bool moves = from.dx != 0 || from.dy != 0 || from.alpha != 1 || from.scale != 1;
  if (moves) enterFrom(node_, from, timing);
  // -1 stands for "not given", so a play-after of 0 still plays.
  const float playAfter = number("play-after", -1);
  if (playAfter >= 0) {
    VisualNode& node = node_;
    node_.after(static_cast<Millis>(playAfter), [&node] { node.playFrom(1); });
  }
}

}  // namespace engine
