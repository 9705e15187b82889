// Time-based moves, fades and scales of elements, and the endless pulse; owned by their element.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Scheduler.h"

namespace engine {

class VisualNode;

enum class Ease { Linear, OutQuad, InOutQuad };

struct TweenTo {
  std::optional<float> x{}, y{}, alpha{}, scaleX{}, scaleY{};
};

class Tweener {
 public:
  explicit Tweener(Scheduler& clock) : clock_(clock) {}

  // Moves the given properties from their current values to the targets over `duration`.
  // A new tween of a property replaces the running one of the same element and property.
  // `done` runs once, when the targets are reached exactly; never if the tween is replaced
  // or its element leaves the tree.
  void to(VisualNode& node, TweenTo target, Millis duration, Ease ease = Ease::OutQuad,
          std::function<void()> done = {});
  // Grows to `scale` times the current size and back over 2 * half, pauses, repeats forever.
  void pulse(VisualNode& node, float scale, Millis half, Millis pause);
  // The answer to a press on something that has no pressed state: it sinks by `depth` and comes
  // back over 2 * half. Presses in quick succession each dip from the same resting place, so a
  // button hammered mid-dip never creeps away from where it was laid out.
  void dip(VisualNode& node, float depth, Millis half);
  void cancelAll(VisualNode& node);
  bool running(const VisualNode& node) const;

 private:
  struct Tween {
    VisualNode* node;
    TweenTo from, target;
    Millis start, duration;
    Ease ease;
    std::function<void()> done;
    Timer end;
    std::uint64_t id;
  };
  void apply(Tween& t, double progress);
  void finish(std::uint64_t id);
  void updateAll();
  void pulseStep(VisualNode& node, float base, float scale, Millis half, Millis pause, bool grow);

  Scheduler& clock_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::pair<VisualNode*, Timer>> pauses_;
  std::vector<std::pair<VisualNode*, float>> dipRest_;  // resting y of each element dipping
  Timer frame_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
