// The layering check: what it refuses, and that the forms of include that are fine pass.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tools/layercheck/LayerRules.h"

namespace layercheck {
namespace {

// Runs checkFile on source text held in memory and compares its findings with the layer rules. A
// row's path picks the rule and its text supplies the includes; check() passes both on with a
// fixed set of paths in place of the disk, so no file is opened. The table test expects at most
// one finding per row and looks for part of its message. The last test checks the file and line
// reported.
struct Case {
  const char* file;
  const char* text;
  const char* finding;  // part of the message; empty: no finding
};

// A quoted include resolves beside its file only if that path is listed here, else from the source
// root. From room/Room.cpp, "../app/Main.h" becomes app/Main.h and is refused; without the entry
// it would keep its leading "..", belong to no area and pass.
const std::set<std::string> kExisting = {"app/Main.h", "levels/level1/Level1.h",
                                         "tests/desktop/RenderFixture.h"};

std::vector<Finding> check(const std::string& file, const std::string& text) {
  std::istringstream in(text);
  return checkFile(file, in, [](const std::string& p) { return kExisting.count(p) > 0; });
}

TEST(LayerCheckTest, IncludesAboveTheirLayerOrOfTheGraphicsLibrariesAreRefused) {
  const Case cases[] = {
      {"room/Room.cpp", "#include \"engine/Runtime.h\"", ""},
      {"room/Room.cpp", "#include \"app/Main.h\"",
       "includes app/Main.h, but room/ may include only engine/, i18n/ and progress/"},
      // Around the include paths: beside the file, then up and over.
      {"room/Room.cpp", "#include \"../app/Main.h\"", "includes app/Main.h"},
      {"room/Room.cpp", "#include <app/Main.h>", "includes app/Main.h"},
      {"levels/level1/Level1.cpp", "#include \"Level1.h\"", ""},
      {"engine/Runtime.cpp", "#include \"platform/RecordFile.h\"", "engine/ may include only"},
      // Layers side by side do not see each other.
      {"progress/Scores.cpp", "#include \"room/Room.h\"", "includes room/Room.h"},
      {"app/Main.cpp", "#include \"desktop/Window.h\"", "includes desktop/Window.h"},
      {"room/Room.cpp", "#include <nlohmann/json.hpp>", ""},
      {"app/Main.cpp", "// #include \"desktop/Window.h\"", ""},
      {"app/Main.cpp", "#include <SDL.h>", "includes <SDL.h>; only desktop/"},
      {"app/Main.cpp", "  #  include <pango/pangocairo.h>", "includes <pango/pangocairo.h>"},
      {"engine/Layout.cpp", "#include <librsvg/rsvg.h>", "includes <librsvg/rsvg.h>"},
      {"tools/tablecheck/main.cpp", "#include <cairo.h>", "includes <cairo.h>"},
      {"desktop/Window.cpp", "#include <SDL.h>\n#include \"app/Game.h\"", ""},
      {"tests/app/BadInputTest.cpp", "#include \"desktop/Window.h\"", "tests/ may include only"},
      {"tests/app/BadInputTest.cpp", "#include <SDL_mixer.h>", "includes <SDL_mixer.h>"},
      {"tests/app/BadInputTest.cpp", "#include \"tests/desktop/RenderFixture.h\"",
       "includes tests/desktop/RenderFixture.h"},
      {"tests/desktop/TextTest.cpp", "#include <cairo.h>\n#include \"desktop/Window.h\"", ""},
      {"benchmarks/FrameBench.cpp", "#include <SDL.h>\n#include \"desktop/Window.h\"", ""},
      {"tools/newtool/main.cpp", "#include <vector>", "no layer rule covers tools/newtool/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.text);
    const auto findings = check(c.file, c.text);
    // Handled apart because an empty string is found in every message. The front() below is
    // evaluated only on failure, when a finding exists.
    if (*c.finding == '\0') {
      EXPECT_TRUE(findings.empty()) << findings.front().message;
    } else {
      // Asserted, since findings[0] is read next; a wrong count ends the whole test, leaving later
      // rows unchecked.
      ASSERT_EQ(findings.size(), 1u);
      EXPECT_NE(findings[0].message.find(c.finding), std::string::npos) << findings[0].message;
    }
  }
}

TEST(LayerCheckTest, AFindingNamesItsFileAndLine) {
  const auto findings =
      check("room/Rules.cpp", "#include \"room/Rules.h\"\n\n#include \"winnable/Explorer.h\"\n");
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].file, "room/Rules.cpp");
  EXPECT_EQ(findings[0].line, 3);
}

}  // namespace
}  // namespace layercheck
