/*
 * Runs tweens on placed elements and steps the clock by hand to look at them midway and at the
 * end. A tween moves the named properties to their targets over a duration and then calls back
 * once. It ends without its callback when a new tween takes over the property or when the element
 * leaves its parent. The pulse and dip tests follow movements made of several stages, so their
 * clock steps add up from one check to the next.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Tweener.h"

namespace engine {
namespace {

using testing::EngineFixture;

constexpr const char* kItems = R"(
symbol Item
  size 10 10
symbol Shelf
  states 2
  child item Item 0 0 in 1
)";

TEST(Tweener, ReachesTheTargetsExactlyThenCallsBack) {
  EngineFixture f(kItems);
  VisualNode& item = f.place("Item", "item");
  item.setPosition(-1037, 330);
  int done = 0;
  // Only x and alpha are named, so y must still be 330 at the end.
  f.runtime->tweens().to(item, {.x = 500.0f, .alpha = 0.25f}, 500, Ease::OutQuad, [&] { ++done; });
  f.runtime->clock().advance(250);
  // Midway the value depends on the easing curve, so only a range is checked.
  EXPECT_GT(item.x(), -1037);
  EXPECT_LT(item.x(), 500);
  EXPECT_EQ(done, 0);
  f.runtime->clock().advance(250);
  EXPECT_EQ(item.x(), 500);
  EXPECT_EQ(item.y(), 330);
  EXPECT_EQ(item.alpha(), 0.25f);
  EXPECT_EQ(done, 1);
  f.runtime->clock().advance(1000);
  EXPECT_EQ(done, 1);
}

TEST(Tweener, ANewTweenOfTheSamePropertyReplacesTheOld) {
  EngineFixture f(kItems);
  VisualNode& item = f.place("Item", "item");
  int first = 0, second = 0;
  f.runtime->tweens().to(item, {.y = 1500.0f}, 700, Ease::Linear, [&] { ++first; });
  f.runtime->clock().advance(100);
  f.runtime->tweens().to(item, {.y = 364.0f}, 700, Ease::Linear, [&] { ++second; });
  // The clock ends at 1100 ms, past the 700 at which the first tween would have finished and the
  // 800 at which the second does.
  f.runtime->clock().advance(1000);
  EXPECT_EQ(item.y(), 364);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(Tweener, TweenOfAnElementThatLeavesStopsWithoutCallback) {
  EngineFixture f(kItems);
  VisualNode& shelf = f.place("Shelf", "shelf");
  int done = 0;
  f.runtime->tweens().to(*shelf.child("item"), {.x = 100.0f}, 500, Ease::Linear, [&] { ++done; });
  // The item is placed in state 1 only, so this takes it off the shelf in mid-tween.
  shelf.showState(2);
  f.runtime->clock().advance(1000);
  EXPECT_EQ(done, 0);
}

TEST(Tweener, PulseGrowsShrinksPausesAndRepeats) {
  EngineFixture f(kItems);
  VisualNode& item = f.place("Item", "item");
  // One round is 500 ms up, 500 down and 200 of pause. The checks fall at 500, 1000, 1200 and
  // 1700, the last being the peak of the second round.
  f.runtime->tweens().pulse(item, 1.2f, 500, 200);
  f.runtime->clock().advance(500);
  EXPECT_FLOAT_EQ(item.scaleX(), 1.2f);
  f.runtime->clock().advance(500);
  EXPECT_FLOAT_EQ(item.scaleX(), 1.0f);
  f.runtime->clock().advance(200);  // the pause
  EXPECT_FLOAT_EQ(item.scaleX(), 1.0f);
  f.runtime->clock().advance(500);
  EXPECT_FLOAT_EQ(item.scaleY(), 1.2f);
  f.runtime->tweens().cancelAll(item);
  f.runtime->clock().advance(5000);
  // Cancelling leaves the scale where it was and does not return it to 1.
  EXPECT_FLOAT_EQ(item.scaleY(), 1.2f);
}

TEST(Tweener, DipSinksAndComesBackToItsRestingPlaceHoweverOftenPressed) {
  EngineFixture f(kItems);
  VisualNode& item = f.place("Item", "item");
  item.setPosition(30, 40);
  auto& tweens = f.runtime->tweens();
  tweens.dip(item, 6, 60);
  f.runtime->clock().advance(60);
  EXPECT_FLOAT_EQ(item.y(), 46);
  // Pressed again on the way down and on the way up: each dip starts from the same rest.
  tweens.dip(item, 6, 60);
  f.runtime->clock().advance(90);
  tweens.dip(item, 6, 60);
  f.runtime->clock().advance(30);
  tweens.dip(item, 6, 60);
  f.runtime->clock().advance(60);
  // After four dips the lowest point is still 40 + 6. Had each dip taken the current y as its
  // rest, the element would have sunk further with every press.
  EXPECT_FLOAT_EQ(item.y(), 46);
  EXPECT_FLOAT_EQ(item.x(), 30);
  f.runtime->clock().advance(60);
  EXPECT_FLOAT_EQ(item.y(), 40);
  EXPECT_FALSE(tweens.running(item));
  // A later dip starts from wherever the element rests now.
  item.setPosition(30, 100);
  tweens.dip(item, 6, 60);
  // A whole dip takes 60 ms down and 60 back up.
  f.runtime->clock().advance(120);
  EXPECT_FLOAT_EQ(item.y(), 100);
}

}  // namespace
}  // namespace engine
