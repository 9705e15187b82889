// Shuffled ranges: permutations, empty and single ranges, the uneven end elements, headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "RoomFixture.h"
#include "engine/services/RecordingServices.h"
#include "room/RandomNumber.h"

namespace room {
namespace {

using testing::ScriptedRandom;

// Sorting each result discards its order, so this checks membership alone: nothing lost, repeated
// or out of range. A low above high, as in 7..4, yields an empty list.
TEST(RandomNumber, GenerateRandomReturnsEachIntegerOfTheRangeOnce) {
  struct Case {
    int low, high;
    std::vector<int> sorted;
  };
  const Case cases[] = {
      {4, 7, {4, 5, 6, 7}},
      {5, 5, {5}},
      {7, 4, {}},
      {-2, 1, {-2, -1, 0, 1}},
  };
  // The fixed seed makes a failure repeatable, while sharing one generator across rounds gives
  // each round fresh draws.
  engine::SeededRandom random(11);
  for (const auto& c : cases) {
    for (int round = 0; round < 20; ++round) {
      auto out = randomNumber::generateRandom(c.low, c.high, random);
      std::sort(out.begin(), out.end());
      EXPECT_EQ(out, c.sorted) << c.low << ".." << c.high;
    }
  }
}

TEST(RandomNumber, EachDrawTakesThePoolElementAtRTimesNMinusOneRoundedHalfUp) {
  struct Case {
    std::vector<double> draws;
    std::vector<int> expected;
  };
  // n is what is left in the pool, so 0.999 picks index 3, then 2, then 1 (2.997, 1.998 and 0.999
  // rounded). With one element left n - 1 is 0, and the last draw's value cannot matter.
  const Case cases[] = {
      {{0.0, 0.0, 0.0, 0.0}, {4, 5, 6, 7}},
      {{0.999, 0.999, 0.999, 0.999}, {7, 6, 5, 4}},
      // Pool 4..7: 0.5 * 3 = 1.5 rounds up to index 2; then 0.49 * 2 = 0.98 to 1; then pool [4, 7]
      // with 0.5 * 1 = 0.5 rounding up to 1.
      {{0.5, 0.49, 0.5, 0.0}, {6, 5, 7, 4}},
      // Just under a half rounds down: 0.16 * 3 = 0.48.
      {{0.16, 0.0, 0.0, 0.0}, {4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    ScriptedRandom random(c.draws);
    EXPECT_EQ(randomNumber::generateRandom(4, 7, random), c.expected);
  }
}

TEST(RandomNumber, TheEndElementsComeFirstHalfAsOftenAsEachInnerOne) {
  engine::SeededRandom random(2024);
  std::map<int, int> first;
  const int runs = 36000;
  for (int i = 0; i < runs; ++i) ++first[randomNumber::generateRandom(1, 10, random).front()];
  // Expected 1/18 for 1 and 10 (2000 of 36000), 1/9 for 2..9 (4000); a uniform shuffle would
  // give 3600 each.
  for (int n = 1; n <= 10; ++n) {
    // Rounding gives an end index half an interval: with ten elements, index 0 needs r * 9 < 0.5,
    // so r < 1/18, while index 1 takes 1/18 up to 3/18.
    const double expected = (n == 1 || n == 10) ? runs / 18.0 : runs / 9.0;
    // The 6% margin allows 1880..2120 and 3760..4240, both clear of a uniform shuffle's 3600.
    EXPECT_NEAR(first[n], expected, expected * 0.06) << "first element " << n;
  }
}

TEST(RandomNumber, RandomizeShufflesAndDropsABlankHeader) {
  // With no scripted draws the order stays as it was, so these cases isolate the header rule.
  ScriptedRandom none;
  EXPECT_EQ(randomNumber::randomize(std::vector<std::string>{"", "a", "b", "c"}, none),
            (std::vector<std::string>{"a", "b", "c"}));
  // A first element that isn't blank is data and stays.
  EXPECT_EQ(randomNumber::randomize(std::vector<std::string>{"x", "a", "b"}, none),
            (std::vector<std::string>{"x", "a", "b"}));
  // For integers, 0 counts as the blank.
  EXPECT_EQ(randomNumber::randomize(std::vector<int>{0, 7, 8}, none), (std::vector<int>{7, 8}));
  EXPECT_TRUE(randomNumber::randomize(std::vector<std::string>{""}, none).empty());
  EXPECT_TRUE(randomNumber::randomize(std::vector<int>{}, none).empty());
  // Once the header is gone, 0.999 * 1 rounds to index 1, so b comes before a.
  ScriptedRandom last({0.999, 0.999});
  EXPECT_EQ(randomNumber::randomize(std::vector<std::string>{"", "a", "b"}, last),
            (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace room
