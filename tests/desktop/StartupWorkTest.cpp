// The start's own thread: the layouts read and checked once, and the loading screen's art
// rasterised for the size the output really has, whatever size was guessed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "desktop/StageRenderer.h"
#include "desktop/StartupWork.h"

namespace desktop {
namespace {

const char* const kLayout = R"(
symbol Main
  size 1280 720
  art square.svg
  child dot Dot 10 10
symbol Dot
  size 40 40
  art dot.svg
)";

// An asset folder of one layout file and the fixture's art.
struct Assets {
  explicit Assets(const std::string& layoutText) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "layout");
    std::ofstream(dir / "layout" / "main.layout") << layoutText;
    std::filesystem::copy(KEYHOLE_DESKTOP_FIXTURE "/art", dir / "art");
  }
  ~Assets() {
    std::filesystem::remove_all(dir);
  }
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("keyhole-startup-" + std::to_string(getpid()));
};

std::map<std::string, ReadyRaster> handedOver(StartupWork& work) {
  std::map<std::string, ReadyRaster> rasters;
  work.handOver([&](const std::string& key, ReadyRaster ready) {
    EXPECT_EQ(rasters.count(key), 0u) << key << " handed over twice";
    rasters[key] = std::move(ready);
  });
  return rasters;
}

std::set<std::string> keysOf(const std::map<std::string, ReadyRaster>& rasters) {
  std::set<std::string> keys;
  for (const auto& [key, ready] : rasters) {
    EXPECT_TRUE(ready.raster) << key;
    keys.insert(key);
  }
  return keys;
}

TEST(StartupWorkTest, HandsOverTheArtOfTheRealSizeWhateverWasGuessed) {
  const Assets assets(kLayout);
  struct Case {
    const char* what;
    std::optional<OutputSize> guess;
    OutputSize real;
  };
  const Case cases[] = {
      {"guessed right", OutputSize{640, 360}, {640, 360}},
      {"guessed wrong", OutputSize{1280, 720}, {640, 360}},
      {"no guess", std::nullopt, {640, 360}},
  };
  const std::set<std::string> want = {StageRenderer::artKey("square.svg", 640, 360),
                                      StageRenderer::artKey("dot.svg", 20, 20)};
  for (const auto& c : cases) {
    StartupWork work(assets.dir, {"Main"}, "Main", c.guess, true);
    work.outputSize(c.real);
    std::string errors;
    const auto layout = work.layout(errors);
    ASSERT_TRUE(layout) << c.what << ": " << errors;
    EXPECT_NE(layout->find("Dot"), nullptr) << c.what;
    const auto rasters = handedOver(work);
    EXPECT_EQ(keysOf(rasters), want) << c.what;
    // Made ready for a renderer that blends straight alpha.
    const auto dot = rasters.find(StageRenderer::artKey("dot.svg", 20, 20));
    ASSERT_NE(dot, rasters.end()) << c.what;
    EXPECT_TRUE(dot->second.straight) << c.what;
  }
}

TEST(StartupWorkTest, LayoutsThatDoNotHoldAreNamedAndNothingIsDrawn) {
  const Assets assets(std::string(kLayout) + "  child lost Nowhere 0 0\n");
  StartupWork work(assets.dir, {"Main"}, "Main", OutputSize{1280, 720}, true);
  std::string errors;
  EXPECT_FALSE(work.layout(errors));
  EXPECT_NE(errors.find("main.layout"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Nowhere"), std::string::npos) << errors;
  work.outputSize({1280, 720});
  EXPECT_TRUE(handedOver(work).empty());
}

TEST(StartupWorkTest, EndsWhenTheRealSizeNeverComes) {
  // A start that stops before the window opens (bad input, no display) must not hang here.
  const Assets assets(kLayout);
  StartupWork work(assets.dir, {"Main"}, "Main", OutputSize{640, 360}, true);
  std::string errors;
  EXPECT_TRUE(work.layout(errors));
}

}  // namespace
}  // namespace desktop
