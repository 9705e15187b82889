// The raster pool: every job reported once, large pictures drawn in bands exactly as whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "RasterDifference.h"
#include "desktop/RasterPool.h"

namespace desktop::testing {
namespace {

const std::filesystem::path kArt = std::filesystem::path(KEYHOLE_ASSET_DIR) / "art";

// Rasterises the jobs with a pool and checks each against the same art drawn whole on this
// thread: a shape cut by a band's edge is rasterised along cairo's clipped path.
void expectSameAsWhole(const std::filesystem::path& dir, const std::vector<ArtJob>& jobs) {
  std::ostringstream err;
  SvgLibrary whole(dir, err);
  RasterPool pool(dir, whole.reports(), 4);
  std::vector<int> reported(jobs.size(), 0);
  pool.rasterize(jobs, [&](size_t i, Raster r) {
    ++reported[i];
    Raster want = whole.rasterize(jobs[i].art, jobs[i].w, jobs[i].h);
    const auto d = differenceOf(r.get(), want.get());
    EXPECT_TRUE(d.sameUpToEdges(jobs[i].w * jobs[i].h))
        << jobs[i].art << ": comparable " << d.comparable << ", worst " << d.worst << ", "
        << d.moved << " pixels moved";
  });
  EXPECT_EQ(reported, std::vector<int>(jobs.size(), 1));
  EXPECT_EQ(err.str(), "");
}

TEST(RasterPoolTest, BandedPicturesMatchPicturesDrawnWhole) {
  ASSERT_GT(RasterPool::bandsFor(1920, 1081, 4), 1);
  ASSERT_EQ(RasterPool::bandsFor(200, 40, 4), 1);
  // Sizes that cut into bands of uneven height, and a small one drawn at once.
  expectSameAsWhole(kArt, {{"level1/bg_s1.svg", 1920, 1081},
                           {"ui/bg_play.svg", 1283, 727},
                           {"ui/bg_loading.svg", 1280, 720},
                           {"level1/bar.svg", 200, 40}});
  // An element by id is moved to its own bounds before the band's offset.
  expectSameAsWhole(std::filesystem::path(KEYHOLE_DESKTOP_FIXTURE) / "art",
                    {{"sprites.svg#blue", 1000, 1000}, {"sprites.svg#green", 777, 1001}});
}

TEST(RasterPoolTest, ArtThatCannotBeDrawnComesBackNullAndIsSaidOnce) {
  const std::vector<ArtJob> jobs{
      {"missing.svg", 2000, 1000}, {"missing.svg", 20, 10}, {"ui/options.svg#nothing", 1500, 900}};
  std::ostringstream err;
  SvgLibrary main(kArt, err);
  RasterPool pool(kArt, main.reports(), 3);
  int reported = 0;
  pool.rasterize(jobs, [&](size_t i, Raster r) {
    ++reported;
    EXPECT_EQ(r, nullptr) << jobs[i].art;
  });
  EXPECT_EQ(reported, 3);
  const std::string said = err.str();
  EXPECT_EQ(said.find("missing.svg"), said.rfind("missing.svg")) << said;
  EXPECT_NE(said.find("#nothing"), std::string::npos) << said;
}

}  // namespace
}  // namespace desktop::testing
