#include <gtest/gtest.h>

#include "levels/DialLock.h"

namespace levels {
namespace {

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

}  // namespace
}  // namespace levels
