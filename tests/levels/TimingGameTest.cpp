// The timing game through the pointer, at the edges of a catching state: the catch button's glow
// is lit exactly while a press on it catches, from the first millisecond of the state to its last.
#include <gtest/gtest.h>

#include <memory>

#include "ShippedLayout.h"
#include "engine/Runtime.h"
#include "levels/level3/TimingGame.h"

namespace levels {
namespace {

struct Game {
  Game() {
    runtime.classes().add("run",
                          [](engine::VisualNode& n) { return std::make_unique<TimingGame>(n); });
    node = &runtime.stage().addChild(runtime.create("L3TimingGame", "run"));
    runtime.clock().advance(TimingGame::kArmDelay);
    press("l1");
  }
  engine::VisualNode& part(const char* name) {
    return *node->child(name);
  }
  void press(const char* name) {
    const engine::Box b = part(name).stageBounds();
    runtime.pointer().down(b.x + b.w / 2, b.y + b.h / 2);
    runtime.pointer().up(b.x + b.w / 2, b.y + b.h / 2);
    runtime.clock().runDue();
  }

  engine::Runtime runtime{testing::shippedLayout(), engine::ServiceSet{}};
  engine::VisualNode* node = nullptr;
};

TEST(TimingGame, TheNowGlowIsLitExactlyWhileAPressCatches) {
  // The first runner shows state 2 from the lever's press and one state more every step, so
  // state m lasts from (m - 2) steps to (m - 1) steps after it.
  const engine::Millis step = TimingGame::runnerStep(80);
  struct Case {
    int mark;
    engine::Millis at;  // after the lever, relative to the state's first millisecond
    bool catches;
  };
  std::vector<Case> cases;
  for (int mark : TimingGame::catchingStates(1)) {
    cases.push_back({mark, -1, false});       // the last millisecond of the state before
    cases.push_back({mark, 0, true});         // the first of the mark
    cases.push_back({mark, step - 1, true});  // its last
    cases.push_back({mark, step, false});     // the first of the state after (80: state 1)
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mark " << c.mark << ", at " << c.at);
    Game g;
    g.runtime.clock().advance(step * (c.mark - 2) + c.at);
    auto& runner = g.part("l2");
    const int shown = runner.state();
    EXPECT_EQ(shown == c.mark, c.catches);
    EXPECT_EQ(g.part("s1").glow().has_value(), c.catches);
    g.press("s1");
    EXPECT_EQ(g.node->behaviorAs<TimingGame>()->field("caught"), c.catches ? "1" : "0");
    EXPECT_EQ(runner.state(), c.catches ? 1 : shown);
    // A resting track is dimmed as a whole; a running one is not.
    EXPECT_EQ(runner.alpha() < 1, c.catches);
  }
}

}  // namespace
}  // namespace levels
