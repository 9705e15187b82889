// The call log of a player's session stays bounded.
#include <gtest/gtest.h>

#include "engine/services/CallLog.h"

namespace engine {
namespace {

TEST(CallLog, ALimitedLogStaysBoundedAndKeepsTheLatestCalls) {
  CallLog log;
  log.keepAtMost(10);
  for (int i = 0; i < 1000; ++i) log.add("sound.play", {std::to_string(i)});
  EXPECT_LE(log.lines().size(), 10u);
  EXPECT_GE(log.lines().size(), 5u);
  EXPECT_EQ(log.lines().back(), "sound.play 999");
}

}  // namespace
}  // namespace engine
