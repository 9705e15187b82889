// The dial lock on a small lock of its own: its targets, and that it is solved exactly when every
// dial shows its target, though its match count carries over from press to press.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "NoHost.h"
#include "engine/Runtime.h"
#include "engine/services/RecordingServices.h"
#include "levels/DialLock.h"
#include "levels/Levels.h"
#include "room/NumberedName.h"

namespace levels {
namespace {

// States count from 1, so a 0 is refused. One bad entry empties the whole list, never just its own
// place, so no dial is paired with another's target.
TEST(DialLockTargets, ParsesOneStatePerDial) {
  struct Case {
    const char* text;
    std::vector<int> want;
  };
  const Case cases[] = {
      {"5,7,3,4", {5, 7, 3, 4}},
      {"2,15,15,13", {2, 15, 15, 13}},
      {"1", {1}},
      {"", {}},
      {"5,,3", {}},
      {"5,7,", {}},
      {"0,1,2,3", {}},
      {"5, 7", {}},
      {"x", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DialLock::parseTargets(c.text), c.want) << c.text;
}

using testing::NoHost;

// Three dials of three states, targets 2, 1, 3; the second dial starts on its target.
const char* kLockLayout = R"(symbol Stage
  size 1280 720
symbol Dial
  size 50 50
  states 3
symbol Lock
  size 300 100
  class testlock
  param all 2,1,3
  child s1 Dial 0 0 hand
  child s2 Dial 100 0 hand
  child s3 Dial 200 0 hand
symbol Broken
  size 300 100
  class bwpz
  param all 2,,3
)";

// The runtime is declared after the layout, effects and host it uses, so it is destroyed before
// them.
struct LockFixture {
  LockFixture() {
    layout.parse(kLockLayout, "lock.layout");
    layout.validate();
    runtime = std::make_unique<engine::Runtime>(layout, engine::ServiceSet{.effects = &effects});
    // The factory captures `this`, so the fixture must stay where it was built.
    runtime->classes().add("testlock", [this](engine::VisualNode& n) {
      return std::make_unique<DialLock>(n, host, DialLock::parseTargets(n.param("all")),
                                        DialLock::Solved{});
    });
  }
  // Replaces any earlier lock, so callers must take the new reference and drop the old one. The
  // clock moves on by kArmDelay before the first press.
  DialLock& build() {
    if (lockNode != nullptr) runtime->stage().removeChild(*lockNode);
    lockNode = &runtime->stage().addChild(runtime->create("Lock", "lock"));
    runtime->clock().advance(DialLock::kArmDelay);
    return *lockNode->behaviorAs<DialLock>();
  }
  // Presses the middle of dial 1 to 3, then runs what is due without moving the clock on.
  void press(int dial) {
    const engine::Box b = lockNode->child(room::numbered("s", dial))->stageBounds();
    runtime->pointer().down(b.x + b.w / 2, b.y + b.h / 2);
    runtime->pointer().up(b.x + b.w / 2, b.y + b.h / 2);
    runtime->clock().runDue();
  }
  // Reads the dials themselves, not the lock's match count, so it can contradict the lock. The
  // targets repeat `param all` in kLockLayout and must change with it.
  bool allOnTarget() const {
    const int targets[] = {2, 1, 3};
    for (int j = 1; j <= 3; ++j) {
      if (lockNode->child(room::numbered("s", j))->state() != targets[j - 1]) return false;
    }
    return true;
  }

  // Compares whole log lines, so a longer name that starts with `name` is not counted.
  int heard(const std::string& name) const {
    return static_cast<int>(
        std::count(effectLog.lines().begin(), effectLog.lines().end(), "sound.effect " + name));
  }

  NoHost host;
  engine::Layout layout;
  engine::CallLog effectLog;
  engine::RecordingEffects effects{effectLog};
  std::unique_ptr<engine::Runtime> runtime;
  engine::VisualNode* lockNode = nullptr;
};

// Every turn clicks; the chime rings exactly when the lock opens.
TEST(DialLock, IsSolvedExactlyWhenEveryDialShowsItsTarget) {
  LockFixture f;
  // The fixed seed repeats the same presses on every run, so a failing press number can be
  // reproduced.
  std::mt19937 random(7);
  DialLock* lock = &f.build();
  int solved = 0;
  for (int n = 0; n < 3000; ++n) {
    f.press(1 + static_cast<int>(random() % 3));
    const bool isSolved = lock->field("solved") == "true";
    ASSERT_EQ(isSolved, f.allOnTarget()) << "after press " << n;
    if (isSolved) {
      ++solved;
      lock = &f.build();  // a fresh lock, as on the scene's next entry
    }
  }
  // Keeps the loop from passing on a lock that hardly ever opens.
  EXPECT_GT(solved, 10);
  // The log belongs to the fixture and outlives each rebuilt lock, so the counts cover all 3000
  // presses.
  EXPECT_EQ(f.heard("dial"), 3000);
  EXPECT_EQ(f.heard("unlock"), solved);
}

TEST(DialLock, ALockWithoutValidTargetsStaysShutAndSaysWhy) {
  LockFixture f;
  NoHost host;
  registerLevelClasses(f.runtime->classes(), host);
  std::ostringstream err;
  // Only the creation writes into `err`; std::cerr gets its own buffer back before the checks.
  auto* old = std::cerr.rdbuf(err.rdbuf());
  auto node = f.runtime->create("Broken", "bwpz");
  std::cerr.rdbuf(old);
  EXPECT_EQ(node->behavior(), nullptr);
  EXPECT_NE(err.str().find("lock.layout:"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("'2,,3'"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace levels
