// The display tree as drawn: fill, order, visibility, alpha, scale, clip, stretch, glow, text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "RasterDifference.h"
#include "RenderFixture.h"

namespace desktop::testing {
namespace {

// Pieces the cases are built from.
const char* kPieces = R"(
symbol Red
  box 0 0 100 100
  art square.svg
symbol Blue
  box 0 0 100 100
  art sprites.svg#blue
symbol Green
  size 100 100 centered
  art sprites.svg#green
symbol Empty
  box 0 0 100 100
symbol Window
  box 0 0 100 100
  clip
  child inside Blue 0 0
  child outside Blue 100 0
)";

struct Probe {
  int x, y;
  Rgb want;
};

struct DrawCase {
  const char* name;
  const char* scene;  // children of symbol Scene
  std::vector<Probe> probes;
  int w = 1280, h = 720;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

class DrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawTest, PixelsAreWhereTheTreeSaysSo) {
  const DrawCase& c = GetParam();
  RenderFixture f(std::string(kPieces) + "symbol Scene\n  size 1280 720\n" + c.scene, c.w, c.h);
  f.place("Scene", "scene");
  f.render();
  for (const Probe& p : c.probes) {
    const Rgb got = f.pixel(p.x, p.y);
    EXPECT_NEAR(got.r, p.want.r, 3) << c.name << " at " << p.x << "," << p.y;
    EXPECT_NEAR(got.g, p.want.g, 3) << c.name << " at " << p.x << "," << p.y;
    EXPECT_NEAR(got.b, p.want.b, 3) << c.name << " at " << p.x << "," << p.y;
  }
  EXPECT_EQ(f.err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTest,
    ::testing::Values(
        DrawCase{"a document fills its box",
                 "  child a Red 200 100\n",
                 {{200, 100, kRed}, {299, 199, kRed}, {199, 150, kBlack}, {300, 150, kBlack}}},
        DrawCase{"an element by id fills its box from its own bounds",
                 "  child a Blue 200 100\n",
                 {{201, 101, kBlue}, {298, 198, kBlue}, {302, 150, kBlack}}},
        DrawCase{"a centred box is drawn around the registration point",
                 "  child a Green 400 300\n",
                 {{351, 251, kGreen}, {448, 348, kGreen}, {455, 300, kBlack}}},
        DrawCase{"later children are drawn over earlier ones",
                 "  child a Red 100 100\n  child b Blue 150 150\n",
                 {{120, 120, kRed}, {180, 180, kBlue}, {240, 240, kBlue}}},
        DrawCase{"a hidden element is not drawn",
                 "  child a Red 100 100 hidden\n",
                 {{150, 150, kBlack}}},
        DrawCase{"alpha fades", "  child a Red 100 100 alpha 0.5\n", {{150, 150, {128, 0, 0}}}},
        DrawCase{"scale is about the registration point",
                 "  child a Red 100 100 scale 2 0.5\n",
                 {{101, 101, kRed}, {298, 148, kRed}, {302, 120, kBlack}, {150, 152, kBlack}}},
        DrawCase{"a clipping element hides children outside its box",
                 "  child w Window 500 300\n",
                 {{550, 350, kBlue}, {650, 350, kBlack}}},
        DrawCase{"an element without art draws nothing of its own",
                 "  child e Empty 100 100\n",
                 {{150, 150, kBlack}}},
        DrawCase{"the stage is stretched to the output, each axis on its own",
                 "  child a Red 640 360\n",
                 {{321, 541, kRed}, {369, 689, kRed}, {318, 600, kBlack}, {372, 600, kBlack}},
                 640,
                 1080}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (auto& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(DrawTest, ParentAlphaAndScaleReachTheChildren) {
  RenderFixture f(std::string(kPieces) + "symbol Group\n  child a Red 0 0\n");
  auto& g = f.place("Group", "g");
  g.setPosition(100, 100);
  g.setAlpha(0.5f);
  g.setScale(2, 2);
  f.render();
  EXPECT_NEAR(f.pixel(290, 290).r, 128, 3);
  EXPECT_EQ(f.pixel(310, 150).r, 0);
}

// An opaque picture over the whole output hides what lies beneath it: from the second frame
// (once its opacity is known) that is neither drawn nor rasterised, and nothing else changes.
TEST(DrawTest, WhatAWholeOpaquePictureCoversIsSkipped) {
  struct Case {
    const char* name;
    const char* wall;  // how the whole-stage picture is placed
    bool hides;
    Rgb under, over;  // at (150, 150), beneath where the wall is; at (350, 350), above it
  };
  constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};
  const Case cases[] = {
      {"opaque over everything", "  child w Wall 0 0\n", true, kRed, kBlue},
      {"faded", "  child w Wall 0 0 alpha 0.5\n", false, {128, 0, 128}, kBlue},
      {"not reaching the edge", "  child w Wall 1 0\n", false, kRed, kBlue},
  };
  for (const auto& c : cases) {
    RenderFixture f(std::string(kPieces) +
                    "symbol Wall\n  box 0 0 1280 720\n  art square.svg\n"
                    "symbol Scene\n  size 1280 720\n  child a Blue 100 100\n" +
                    c.wall + "  child b Blue 300 300\n");
    f.place("Scene", "scene");
    for (int frame = 1; frame <= 2; ++frame) {
      const auto uploads = f.cache.uploads();
      f.render();
      const Rgb under = f.pixel(150, 150), over = f.pixel(350, 350);
      EXPECT_NEAR(under.r, c.under.r, 3) << c.name << ", frame " << frame;
      EXPECT_NEAR(under.b, c.under.b, 3) << c.name << ", frame " << frame;
      EXPECT_EQ(over.b, 255) << c.name << ", frame " << frame;
      if (frame == 2) {
        EXPECT_EQ(f.cache.uploads(), uploads) << c.name;
      }
    }
    const int drawn = f.renderer.stats().draws;
    EXPECT_EQ(drawn, c.hides ? 2 : 3) << c.name;
  }
}

// With the raster pool, the covering picture is made first: what it hides is never made.
TEST(DrawTest, ThePoolMakesNothingAWholeOpaquePictureHides) {
  RenderFixture f(std::string(kPieces) +
                  "symbol Wall\n  box 0 0 1280 720\n  art square.svg\n"
                  "symbol Scene\n  size 1280 720\n  child a Blue 100 100\n"
                  "  child w Wall 0 0\n  child b Green 300 300\n");
  RasterPool pool(f.svg.artDir(), f.svg.reports(), 2);
  f.renderer.setPool(&pool);
  f.place("Scene", "scene");
  f.render();
  EXPECT_EQ(f.cache.uploads(), 2u);  // the wall and the green piece
  EXPECT_EQ(f.renderer.stats().draws, 2);
  EXPECT_EQ(f.pixel(150, 150).r, 255);
  EXPECT_EQ(f.pixel(300, 300).g, 255);
}

// A composed frame redraws only where the copies changed (a frame changed everywhere is drawn
// straight to the output); after every kind of change it must show exactly what drawing the
// whole frame afresh shows.
std::uint32_t pixelAt(cairo_surface_t* image, int x, int y) {
  const auto* data = cairo_image_surface_get_data(image);
  return reinterpret_cast<const std::uint32_t*>(data +
                                                y * cairo_image_surface_get_stride(image))[x];
}

// Whether a pixel lies in one of the places a frame says it changed.
bool inside(const FrameDamage& changed, int x, int y) {
  if (changed.whole) return true;
  const SDL_Point p{x, y};
  return std::any_of(changed.rects.begin(), changed.rects.end(),
                     [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r) == SDL_TRUE; });
}

// Composed in a texture of the output's size (false), or straight into an output that keeps the
// last frame, as a window's own surface does (true).
class ComposedFrameTest : public ::testing::TestWithParam<bool> {};

TEST_P(ComposedFrameTest, EachFrameEqualsTheFrameDrawnWhole) {
  RenderFixture f(std::string(kPieces) +
                  "symbol Wall\n  box 0 0 1280 720\n  art square.svg\n"
                  "symbol Scene\n  size 1280 720\n  child a Red 100 100\n  child b Blue 150 150\n"
                  "  child w Window 500 300\n  child g Green 900 400\n"
                  "  child wall Wall 0 0 hidden\n");
  const bool outputKeepsFrame = GetParam();
  f.renderer.setOutputKeepsFrame(outputKeepsFrame);
  f.renderer.setComposed(true);
  auto& scene = f.place("Scene", "scene");
  auto node = [&](const char* name) { return scene.find(name); };
  // The same tree drawn whole, every frame, on a canvas of its own.
  OffscreenCanvas wholeCanvas(1280, 720);
  TextureCache wholeCache(wholeCanvas.renderer(), 256u << 20);
  StageRenderer whole(wholeCanvas.renderer(), f.svg, f.text, wholeCache, [] { return "en"; });
  struct Step {
    const char* name;
    std::function<void()> change;
    int redrawn;  // places drawn again; -1: everything
  };
  const Step steps[] = {
      {"first frame", [] {}, -1},
      {"nothing changed", [] {}, 0},
      {"moved under another", [&] { node("a")->setPosition(120, 110); }, 1},
      {"faded over another", [&] { node("b")->setAlpha(0.5f); }, 1},
      {"hidden", [&] { node("g")->setVisible(false); }, 1},
      {"shown again", [&] { node("g")->setVisible(true); }, 1},
      {"moved half out of its clip", [&] { node("w")->find("inside")->setX(60); }, 1},
      {"two apart at once",
       [&] {
         node("a")->setScale(1.5f, 1.5f);
         node("g")->setX(1000);
       },
       2},
      {"the same pictures in another order",
       [&] {
         scene.removeChild(*node("a"));
         auto& a = scene.addChild(f.runtime->create("Red", "a"));
         a.setPosition(120, 110);
         a.setScale(1.5f, 1.5f);
       },
       -1},
      {"an opaque wall over everything", [&] { node("wall")->setVisible(true); }, -1},
      {"the wall gone", [&] { node("wall")->setVisible(false); }, -1},
      {"moved after frames drawn whole", [&] { node("g")->setX(950); }, 1},
  };
  Raster last;
  for (const auto& step : steps) {
    step.change();
    f.render();
    EXPECT_EQ(f.renderer.stats().redrawn, step.redrawn) << step.name;
    whole.draw(f.runtime->stage(), 1280, 720);
    Raster want = wholeCanvas.snapshot();
    const RasterDifference d = differenceOf(f.image.get(), want.get());
    EXPECT_TRUE(d.comparable) << step.name;
    EXPECT_EQ(d.worst, 0) << step.name;
    // Only the places said to have changed are sent to the screen: nothing else may differ.
    const FrameDamage& changed = f.renderer.changed();
    EXPECT_EQ(changed.whole, !outputKeepsFrame || step.redrawn < 0) << step.name;
    if (last) {
      int outside = 0;
      for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
          if (!inside(changed, x, y) && pixelAt(last.get(), x, y) != pixelAt(f.image.get(), x, y))
            ++outside;
        }
      }
      EXPECT_EQ(outside, 0) << step.name;
    }
    last = std::move(f.image);
  }
}

INSTANTIATE_TEST_SUITE_P(InATextureOrInTheOutput, ComposedFrameTest, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "OutputKeepsFrame" : "ComposedTexture";
                         });

TEST(DrawTest, MissingArtIsReportedOnceAndDrawsNothing) {
  RenderFixture f(
      "symbol Lost\n  box 0 0 100 100\n  art nowhere/lost.svg\n"
      "symbol NoId\n  box 0 0 100 100\n  art sprites.svg#none\n");
  f.place("Lost", "a").setPosition(100, 100);
  f.place("Lost", "b").setPosition(300, 100);
  f.place("NoId", "c").setPosition(500, 100);
  f.render();
  f.runtime->stage().find("a")->setX(120);
  f.render();
  const std::string err = f.err.str();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("nowhere/lost.svg"), std::string::npos);
  EXPECT_NE(err.find("#none"), std::string::npos);
  EXPECT_EQ(f.pixel(150, 150).r, 0);
}

TEST(DrawTest, GlowIsAWhiteHaloOutsideTheContent) {
  RenderFixture f(std::string(kPieces) + "symbol Dot\n  size 40 40 centered\n  art dot.svg\n");
  auto& dot = f.place("Dot", "dot");
  dot.setPosition(200, 200);
  f.render();
  const Rgb before = f.pixel(200, 178);  // just above the circle
  dot.setGlow(engine::Glow{});
  f.render();
  const Rgb after = f.pixel(200, 178);
  EXPECT_LT(before.r + before.g + before.b, 30);
  EXPECT_GT(after.r, 200);
  EXPECT_GT(after.g, 200);
  EXPECT_GT(after.b, 200);
  // The content itself stays on top of its halo.
  const Rgb centre = f.pixel(200, 200);
  EXPECT_EQ(centre.b, 0xa0);
}

TEST(DrawTest, TextFieldsDrawTheirTextInTheirColour) {
  RenderFixture f("symbol Caption\n  box 0 0 200 60\n  text 40 #ffff00 center\n");
  auto& caption = f.place("Caption", "c");
  caption.setPosition(300, 300);
  f.render();
  auto lit = [&] {
    int n = 0;
    for (int y = 300; y < 360; ++y) {
      for (int x = 300; x < 500; ++x) {
        const Rgb p = f.pixel(x, y);
        if (p.r > 128 && p.g > 128) ++n;
        EXPECT_LT(p.b, 8);
      }
    }
    return n;
  };
  EXPECT_EQ(lit(), 0);
  caption.setText("Hello");
  f.render();
  EXPECT_GT(lit(), 100);
}

}  // namespace
}  // namespace desktop::testing
