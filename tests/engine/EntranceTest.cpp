/*
 * Places elements that carry the Entrance behaviour and checks where they stand before, during and
 * after their entrance. Each test makes its own Pieces, which registers the behaviour's factory,
 * then places a symbol and moves the clock by hand. Nothing waits on real time, so positions and
 * states can be compared exactly.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Entrance.h"

namespace engine {
namespace {

using testing::EngineFixture;

constexpr const char* kPieces = R"(
symbol Sliding
  size 10 10
  class Entrance
  param from-dx -30
  param from-alpha 0
  param delay 100
  param duration 200
symbol Turning
  size 10 10
  class Entrance
  param play-after 50
  states 3
symbol Misspelt
  size 10 10
  class Entrance
  param from-dy ten
symbol Holder
  child sliding Sliding 100 40
  child turning Turning 0 0
)";

struct Pieces : EngineFixture {
  Pieces() : EngineFixture(kPieces) {
    // The base constructor has already built the runtime; the tests place elements only after
    // this, when the class name in the layout has its factory.
    runtime->classes().add("Entrance", [](VisualNode& n) -> std::unique_ptr<Behavior> {
      return std::make_unique<Entrance>(n);
    });
  }
};

TEST(Entrance, WaitsAtItsStartThenComesToWhereTheLayoutPutsIt) {
  Pieces f;
  f.place("Holder", "holder");
  VisualNode& sliding = f.at("sliding");
  // The layout puts it at x 100 and from-dx is -30, so it waits at 70.
  EXPECT_EQ(sliding.x(), 70);
  EXPECT_EQ(sliding.alpha(), 0);
  f.runtime->clock().advance(100);
  // At 100 ms the delay is just over and no part of the 200 ms slide has passed.
  EXPECT_EQ(sliding.x(), 70);
  f.runtime->clock().advance(200);
  EXPECT_EQ(sliding.x(), 100);
  EXPECT_EQ(sliding.y(), 40);
  EXPECT_EQ(sliding.alpha(), 1);
}

TEST(Entrance, PlaysItsStatesOnceAfterItsDelayAndStaysOnTheLast) {
  Pieces f;
  f.place("Holder", "holder");
  VisualNode& turning = f.at("turning");
  f.runtime->clock().advance(40);
  // 40 ms is still short of the play-after of 50.
  EXPECT_EQ(turning.state(), 1);
  f.runtime->clock().advance(1000);
  EXPECT_EQ(turning.state(), 3);
  EXPECT_FALSE(turning.playing());
}

TEST(Entrance, AParameterThatIsNoNumberIsNamedWithItsFileAndLineAndLeftOut) {
  Pieces f;
  ::testing::internal::CaptureStderr();
  // The bad parameter is reported during placing, so the capture must already be running here.
  VisualNode& misspelt = f.place("Misspelt", "misspelt");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("test.layout:"), std::string::npos) << said;
  EXPECT_NE(said.find("from-dy 'ten' is not a number"), std::string::npos) << said;
  // The misspelt offset counts as none, so the element keeps its place at 0.
  EXPECT_EQ(misspelt.y(), 0);
  EXPECT_EQ(misspelt.alpha(), 1);
}

}  // namespace
}  // namespace engine
