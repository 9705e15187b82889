// Folding a shape's opacity into its paint: which shapes change, and that no picture does.
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RasterDifference.h"
#include "desktop/Raster.h"
#include "desktop/SvgOpacity.h"

namespace desktop::testing {
namespace {

// Two tables of small SVG snippets pin down which texts foldShapeOpacity rewrites and which ones
// drawsThroughLayers reports as needing a layer, and a last test tries the folding on the game's
// real art. The two functions are held to each other: a snippet that was folded must no longer
// draw through layers, and one that was left alone still must. The real art is drawn twice by
// librsvg, from its own text and from the folded text, and the two rasters are compared.
struct FoldCase {
  const char* name;
  const char* in;
  const char* out;  // null: unchanged
};

// With both a fill and a stroke, the stroke covers part of the fill, so fading each paint by
// itself would let the fill show through where a layer would not. The cases therefore turn on what
// the text proves about both paints, on the shape itself or on the groups around it. A fill that
// is only inherited and not known leaves the shape as it was.
TEST(SvgOpacityTest, OnlyShapesWithOnePaintAreFolded) {
  const FoldCase cases[] = {
      {"a filled shape without a stroke", R"(<rect x="1" fill="red" opacity="0.5" stroke="none"/>)",
       R"(<rect x="1" fill="red" fill-opacity="0.5" stroke="none"/>)"},
      {"its own fill opacity is multiplied",
       R"(<circle fill-opacity="0.5" fill="red" opacity="0.5"/>)",
       R"(<circle fill-opacity="0.25" fill="red"/>)"},
      {"a stroked shape without a fill",
       R"(<path d="M0 0L9 9" fill="none" stroke="#000" opacity=".3"/>)",
       R"(<path d="M0 0L9 9" fill="none" stroke="#000" stroke-opacity="0.3"/>)"},
      {"a shape with both paints", R"(<rect fill="red" stroke="blue" opacity="0.5"/>)", nullptr},
      {"a stroke given by its group", R"(<g stroke="blue"><rect fill="red" opacity="0.5"/></g>)",
       nullptr},
      {"a group's stroke taken away again",
       R"(<g stroke="blue"><g stroke="none"><rect fill="red" opacity="0.5"/></g></g>)",
       R"(<g stroke="blue"><g stroke="none"><rect fill="red" fill-opacity="0.5"/></g></g>)"},
      {"after the stroked group closes", R"(<g stroke="blue"></g><rect fill="red" opacity="0.5"/>)",
       R"(<g stroke="blue"></g><rect fill="red" fill-opacity="0.5"/>)"},
      {"a group keeps its opacity", R"(<g opacity="0.5"><rect fill="red"/></g>)", nullptr},
      {"a shape in definitions (its user decides)",
       R"(<defs><rect id="r" fill="red" opacity="0.5"/></defs>)", nullptr},
      {"a filtered shape", R"svg(<rect fill="red" opacity="0.5" filter="url(#f)"/>)svg", nullptr},
      {"a styled shape", R"(<rect style="stroke:blue" fill="red" opacity="0.5"/>)", nullptr},
      {"an inherited fill (unknown)", R"(<rect stroke="none" opacity="0.5"/>)", nullptr},
      {"a percentage", R"(<rect fill="red" opacity="50%"/>)", nullptr},
      {"a style sheet anywhere",
       R"(<style>rect{stroke:red}</style><rect fill="red" opacity="0.5"/>)", nullptr},
      {"a comment with a tag in it", R"(<!-- <g stroke="red"> --><rect fill="red" opacity="0.5"/>)",
       R"(<!-- <g stroke="red"> --><rect fill="red" fill-opacity="0.5"/>)"},
  };
  for (const auto& c : cases) {
    const std::string folded = foldShapeOpacity(c.in);
    // A null out expects the input back unchanged. Opacities on one shape multiply, so 0.5 and 0.5
    // must come out as 0.25, and .3 is written back as 0.3.
    EXPECT_EQ(folded, c.out != nullptr ? c.out : c.in) << c.name;
    // What is left with an opacity still needs its layer.
    EXPECT_EQ(drawsThroughLayers(folded), c.out == nullptr) << c.name;
  }
}

// Where an opacity or a filter stands decides whether it counts: between a pattern's tags it does
// not, after the closing tag it does. A self-closed pattern encloses nothing, so the group after
// it counts, and a pattern that is never closed hides nothing either. A style sheet counts by
// itself, even with an empty rule.
TEST(SvgOpacityTest, LayersInsideAPatternAreTheTilesOnly) {
  struct Case {
    const char* name;
    const char* svg;
    bool layered;
  };
  const Case cases[] = {
      {"a group's opacity", R"(<g opacity="0.5"><rect fill="red"/></g>)", true},
      {"inside a pattern", R"(<pattern id="p"><g opacity="0.5"><rect/></g></pattern><rect/>)",
       false},
      {"a filter inside a pattern", R"svg(<pattern id="p"><rect filter="url(#f)"/></pattern>)svg",
       false},
      {"after the pattern closes",
       R"(<pattern id="p"><g opacity="0.5"/></pattern><g opacity="0.5"><rect/></g>)", true},
      {"after an empty pattern", R"(<pattern id="p"/><g opacity="0.5"><rect/></g>)", true},
      {"a pattern left open", R"(<pattern id="p"><g opacity="0.5"><rect/></g>)", true},
      {"a style sheet beside a pattern", R"(<pattern id="p"></pattern><style>g{}</style>)", true},
  };
  for (const auto& c : cases) EXPECT_EQ(drawsThroughLayers(c.svg), c.layered) << c.name;
}

// Gives null when librsvg cannot parse the text, so callers check the raster before using it.
Raster draw(const std::string& svg, int w, int h) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) {
    if (error != nullptr) g_error_free(error);
    return nullptr;
  }
  Raster r = newRaster(w, h);
  cairo_t* cr = cairo_create(r.get());
  // The document is scaled to fit this viewport, so art of any stated size fills the same small
  // raster and both drawings line up.
  const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  g_object_unref(handle);
  // Finishes any pending drawing, so that the pixels can be read straight from the surface's
  // memory.
  cairo_surface_flush(r.get());
  return r;
}

// Every picture of the game drawn from its folded text matches the picture drawn from its file.
TEST(SvgOpacityTest, TheGamesArtLooksTheSameFolded) {
  // Counts the files that folding really changed, for the check after the loop.
  int folded = 0;
  const auto dir = std::filesystem::path(KEYHOLE_ASSET_DIR) / "art";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string original = text.str(), changed = foldShapeOpacity(original);
    // Equal text would draw equal pictures, so such a file proves nothing and is not counted.
    if (changed == original) continue;
    ++folded;
    Raster a = draw(original, 320, 240), b = draw(changed, 320, 240);
    // Stops the test if either text failed to parse, since the comparison below needs two
    // surfaces.
    ASSERT_TRUE(a && b) << entry.path();
    const auto d = differenceOf(a.get(), b.get());
    EXPECT_TRUE(d.sameUpToEdges(320 * 240))
        << entry.path() << ": worst " << d.worst << ", " << d.moved << " pixels moved";
  }
  // Without this the test would pass even if folding never changed a single file.
  EXPECT_GT(folded, 0) << "no art was folded: the fixture no longer shows anything";
}

}  // namespace
}  // namespace desktop::testing
