// Every element name the code looks up must be placed by some layout, so that a misspelt name
// fails here instead of silently doing nothing in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/Game.h"
#include "engine/Layout.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> placedNames(const engine::Layout& layout) {
  std::set<std::string> names;
  for (const auto& [symbol, s] : layout.symbols()) {
    for (const auto& c : s.children) names.insert(c.name);
  }
  return names;
}

TEST(ElementNames, EveryNameTheCodeLooksUpIsPlacedByTheLayout) {
  engine::Layout layout;
  layout.loadFolder(app::Game::defaultAssetDir() / "layout");
  layout.validate();
  const auto placed = placedNames(layout);
  // find("x"), child("x"), onDown("x", ...), onClick("x", ...) with a whole name, a room's
  // element("x/y") by path (every name on it), and constants marked as element names with
  // kElement... = "x". The receiver is captured so that lookups in parameter maps
  // (params.find("key")) are skipped.
  const std::regex lookup(
      R"re((?:^|[^A-Za-z0-9_])(?:([A-Za-z0-9_]+)(?:\.|->))?(?:find|child|onDown|onClick|element)\("([A-Za-z_][A-Za-z0-9_/]*)"\s*[,)]|kElement\w*\s*=\s*"([A-Za-z_][A-Za-z0-9_]*)")re");
  std::vector<std::string> missing;
  int seen = 0;
  for (const char* folder : {"app", "i18n", "room", "levels"}) {
    const fs::path dir = fs::path(KEYHOLE_SOURCE_DIR) / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator it(source.begin(), source.end(), lookup), end; it != end; ++it) {
        if ((*it)[1].matched && (*it)[1].str().find("params") != std::string::npos) continue;
        const std::string path = (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
        ++seen;
        for (size_t start = 0; start <= path.size();) {
          const size_t slash = std::min(path.find('/', start), path.size());
          const std::string name = path.substr(start, slash - start);
          if (!placed.count(name)) {
            missing.push_back(entry.path().filename().string() + ": " + name +
                              (name == path ? "" : " (in " + path + ")"));
          }
          start = slash + 1;
        }
      }
    }
  }
  EXPECT_GT(seen, 0) << "the pattern found no lookups at all";
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string all;
    for (const auto& m : missing) all += "\n  " + m;
    return "names no layout places:" + all;
  }();
}

}  // namespace
