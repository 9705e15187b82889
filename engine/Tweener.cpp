/*
 * Animates position, alpha and scale of elements over the scheduler's time. Starting a tween
 * records the element's current values and relies on two callbacks: a shared per-frame one that
 * applies the in-between values, and a timer of its own that applies the end value and calls done.
 * A property of an element is driven by the newest tween that names it. Pulses and dips are chains
 * of such tweens, continued from their done callbacks.
 */
#include "engine/Tweener.h"

#include <algorithm>

#include "engine/VisualNode.h"

namespace engine {
namespace {

// Halfway in time, OutQuad is already at 0.75 while InOutQuad is at 0.5, where its two curves
// meet.
double eased(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

float mix(float a, float b, double t) {
  return static_cast<float>(a + (b - a) * t);
}

bool overlaps(const TweenTo& a, const TweenTo& b) {
  return (a.x && b.x) || (a.y && b.y) || (a.alpha && b.alpha) || (a.scaleX && b.scaleX) ||
         (a.scaleY && b.scaleY);
}

}  // namespace

void Tweener::to(VisualNode& node, TweenTo target, Millis duration, Ease ease,
                 std::function<void()> done) {
  // Drop the overlapping properties of tweens already running on the element.
  for (auto& t : tweens_) {
    // A running move of x and y that meets a new tween of x keeps only y and still calls its done;
    // one left with no property is dropped and its done is never called.
    if (t->node != &node || !overlaps(t->target, target)) continue;
    if (target.x) t->target.x.reset();
    if (target.y) t->target.y.reset();
    if (target.alpha) t->target.alpha.reset();
    if (target.scaleX) t->target.scaleX.reset();
    if (target.scaleY) t->target.scaleY.reset();
    const auto& left = t->target;
    if (!left.x && !left.y && !left.alpha && !left.scaleX && !left.scaleY) t->node = nullptr;
  }
  std::erase_if(tweens_, [](const auto& t) { return t->node == nullptr; });

  auto t = std::make_unique<Tween>();
  t->node = &node;
  t->from = TweenTo{node.x(), node.y(), node.alpha(), node.scaleX(), node.scaleY()};
  t->target = target;
  t->start = clock_.now();
  t->duration = std::max<Millis>(duration, 0);
  t->ease = ease;
  t->done = std::move(done);
  t->id = nextId_++;
  const auto id = t->id;
  // The tween owns this timer, so dropping the tween also cancels its finish.
  t->end = clock_.after(t->duration, [this, id] { finish(id); });
  tweens_.push_back(std::move(t));
  if (!frame_.active()) frame_ = clock_.eachFrame([this] { updateAll(); });
}

void Tweener::apply(Tween& t, double progress) {
  const double e = eased(t.ease, progress);
  VisualNode& n = *t.node;
  if (t.target.x || t.target.y) {
    n.setPosition(t.target.x ? mix(*t.from.x, *t.target.x, e) : n.x(),
                  t.target.y ? mix(*t.from.y, *t.target.y, e) : n.y());
  }
  if (t.target.alpha) n.setAlpha(mix(*t.from.alpha, *t.target.alpha, e));
  if (t.target.scaleX || t.target.scaleY) {
    n.setScale(t.target.scaleX ? mix(*t.from.scaleX, *t.target.scaleX, e) : n.scaleX(),
               t.target.scaleY ? mix(*t.from.scaleY, *t.target.scaleY, e) : n.scaleY());
  }
}

void Tweener::updateAll() {
  for (auto& t : tweens_) {
    if (t->duration <= 0) continue;
    const double p =
        static_cast<double>(clock_.now() - t->start) / static_cast<double>(t->duration);
    // Progress 1 is left to finish, which applies the end value even when it falls between frames.
    if (p < 1) apply(*t, std::max(0.0, p));
  }
  if (tweens_.empty()) frame_.cancel();
}

void Tweener::finish(std::uint64_t id) {
  auto it =
      std::find_if(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->id == id; });
  if (it == tweens_.end()) return;
  // Taken out of the list before done runs, since done may start or cancel tweens.
  auto t = std::move(*it);
  tweens_.erase(it);
  apply(*t, 1.0);
  if (tweens_.empty()) frame_.cancel();
  if (t->done) t->done();
}

void Tweener::pulse(VisualNode& node, float scale, Millis half, Millis pause) {
  pulseStep(node, node.scaleX(), scale, half, pause, true);
}

void Tweener::pulseStep(VisualNode& node, float base, float scale, Millis half, Millis pause,
                        bool grow) {
  // With base 1 and scale 1.2: grows to 1.2, returns to 1, waits out the pause, then grows again
  // from the same base.
  const float target = grow ? base * scale : base;
  to(node, TweenTo{.scaleX = target, .scaleY = target}, half, Ease::InOutQuad,
     [this, &node, base, scale, half, pause, grow] {
       if (grow) {
         pulseStep(node, base, scale, half, pause, false);
         return;
       }
       std::erase_if(pauses_, [&](const auto& p) { return p.first == &node; });
       pauses_.emplace_back(&node, clock_.after(pause, [this, &node, base, scale, half, pause] {
         pulseStep(node, base, scale, half, pause, true);
       }));
     });
}

void Tweener::dip(VisualNode& node, float depth, Millis half) {
  auto rest = std::find_if(dipRest_.begin(), dipRest_.end(),
                           [&](const auto& r) { return r.first == &node; });
  // An unfinished dip keeps its first rest height: with rest 100 and depth 6, a second dip started
  // at 104 goes to 106, not 110, and back to 100.
  if (rest == dipRest_.end()) rest = dipRest_.insert(dipRest_.end(), {&node, node.y()});
  const float restY = rest->second;
  to(node, TweenTo{.y = restY + depth}, half, Ease::OutQuad, [this, &node, restY, half] {
    to(node, TweenTo{.y = restY}, half, Ease::InOutQuad,
       [this, &node] { std::erase_if(dipRest_, [&](const auto& r) { return r.first == &node; }); });
  });
}

// Stops the element where it stands, calling no done; clearing the pauses as well ends a pulse
// that is between beats.
void Tweener::cancelAll(VisualNode& node) {
  std::erase_if(tweens_, [&](const auto& t) { return t->node == &node; });
  std::erase_if(dipRest_, [&](const auto& r) { return r.first == &node; });
  std::erase_if(pauses_, [&](const auto& p) { return p.first == &node; });
  if (tweens_.empty()) frame_.cancel();
}

bool Tweener::running(const VisualNode& node) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->node == &node; });
}

}  // namespace engine
