// What the loading screen waits for: the art of the first screens, each once per size.
#include <gtest/gtest.h>

#include <set>

#include "desktop/ContentLoader.h"

namespace desktop {
namespace {

// Icon is 40 wide, so its two arts are wanted at 40 and, under `scale 2`, at 80; the third
// placement repeats the 40 and must add nothing.
TEST(ContentLoaderTest, PlansEachArtOncePerSizeAndCountsItsBytes) {
  engine::Layout layout;
  layout.parse(R"(
symbol Main
  size 1280 720
  states 2
  art 1 bg/a.svg
  art 2 bg/b.svg
  child icon Icon 10 10
  child big Icon 10 10 scale 2
  child again Icon 50 50
symbol Icon
  size 40 40 centered
  states 2
  art 1 icons.svg#one
  art 2 icons.svg#two
symbol level1
  size 1280 720
  states 3
  art 1 room/s1.svg
  art 2 room/s2.svg
  art 3 room/s3.svg
  child door Icon 0 0 in 1
  child far Far 0 0 in 2
symbol Far
  size 10 10
  art far.svg
)",
               "plan.layout");
  layout.validate();
  // The flag limits a symbol to its first state: level1 gives only s1.svg and leaves out Far,
  // placed in state 2, while Main gives both its states. Nowhere is not in the layout and adds no
  // items.
  const auto items = planContent(layout, {{"Main", false}, {"level1", true}, {"Nowhere", false}},
                                 [](const std::string&) { return 1000; });
  std::set<std::string> seen;
  std::uint64_t bytes = 0;
  for (const auto& item : items) {
    seen.insert(item.art + "@" + std::to_string(static_cast<int>(item.w)));
    // Four files stand behind the seven items: two backgrounds, icons.svg and s1.svg.
    bytes += item.bytes;
  }
  const std::set<std::string> want = {"bg/a.svg@1280",    "bg/b.svg@1280",    "icons.svg#one@40",
                                      "icons.svg#two@40", "icons.svg#one@80", "icons.svg#two@80",
                                      "room/s1.svg@1280"};
  EXPECT_EQ(seen, want);
  // The set hides repeats, so the equal count is what proves there are none.
  EXPECT_EQ(items.size(), want.size());
  // Files count once: icons.svg's 1000 bytes are shared by its four items.
  EXPECT_EQ(bytes, 4000u);
}

TEST(ContentLoaderTest, LoadsALittleEachStepUntilAllIsIn) {
  std::vector<ContentItem> items(5);
  // Sizes 10, 20, 30, 40 and 50 add up to 150.
  for (size_t i = 0; i < items.size(); ++i) items[i].bytes = 10 * (i + 1);
  int loaded = 0;
  ContentLoader loader(items, [&](const ContentItem&) { ++loaded; });
  EXPECT_EQ(loader.progress().first, 0u);
  EXPECT_EQ(loader.progress().second, 150u);
  std::uint64_t last = 0;
  // Even a zero time budget must load one item, or this loop would never end.
  while (!loader.step(std::chrono::microseconds(0))) {
    EXPECT_GT(loader.progress().first, last);  // one item per step at the least
    last = loader.progress().first;
  }
  EXPECT_EQ(loaded, 5);
  EXPECT_EQ(loader.progress().first, loader.progress().second);
}

}  // namespace
}  // namespace desktop
