#include "tools/layercheck/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <string_view>

namespace layercheck {
namespace {

namespace fs = std::filesystem;

// What a folder may include besides itself. `draws`: it may include SDL, cairo, pango and
// librsvg. The game's layers, bottom up, take what their CMake targets link; tests of every
// layer may use the shipped game through any layer but the front end, whose tests (with the
// front end's own tools) are the only others that draw.
struct Rule {
  std::string_view area;
  std::vector<std::string_view> reach;
  bool draws = false;
};

const std::vector<Rule>& rules() {
  static const std::vector<Rule> table = {
      // area               may include                                              draws
      {"engine", {}},
      {"platform", {"engine"}},
      {"i18n", {"engine"}},
      {"progress", {"engine", "i18n"}},
      {"room", {"engine", "i18n", "progress"}},
      {"levels", {"engine", "room"}},
      {"winnable", {"engine", "platform", "room", "levels"}},
      {"app", {"engine", "platform", "i18n", "progress", "room", "levels", "winnable"}},
      {"desktop",
       {"engine", "platform", "i18n", "progress", "room", "levels", "winnable", "app"},
       true},
      {"tools/tablecheck", {"i18n"}},
      {"tools/soundgen", {"engine"}},
      {"tools/iconpng", {}, true},
      {"tools/layercheck", {}},
      {"tests",
       {"engine", "platform", "i18n", "progress", "room", "levels", "winnable", "app",
        "tools/tablecheck", "tools/layercheck"}},
      {"tests/desktop",
       {"engine", "platform", "i18n", "progress", "room", "levels", "winnable", "app", "desktop",
        "tools/soundgen", "tests"},
       true},
      {"benchmarks",
       {"engine", "platform", "i18n", "progress", "room", "levels", "winnable", "app", "desktop"},
       true},
  };
  return table;
}

// The top folders whose files follow a rule; a path outside them is not ours to check.
constexpr std::string_view kTopFolders[] = {"engine",  "platform", "i18n",     "progress",
                                            "room",    "levels",   "winnable", "app",
                                            "desktop", "tools",    "tests",    "benchmarks"};

bool isTopFolder(std::string_view name) {
  return std::find(std::begin(kTopFolders), std::end(kTopFolders), name) != std::end(kTopFolders);
}

// The area a path relative to the source root belongs to: its top folder, except that each
// tool is an area of its own and the front end's tests are apart from the others. Empty when
// the path is not in the game's source folders.
std::string areaOf(const fs::path& path) {
  auto it = path.begin();
  if (it == path.end()) return {};
  const std::string top = it->string();
  if (!isTopFolder(top)) return {};
  if (top != "tools" && top != "tests") return top;
  const auto second = std::next(it);
  // A file directly in tests/ or tools/, or the folder itself.
  if (second == path.end() || std::next(second) == path.end()) return top;
  if (top == "tools") return top + "/" + second->string();
  return second->string() == "desktop" ? "tests/desktop" : "tests";
}

const Rule* ruleOf(const std::string& area) {
  for (const auto& rule : rules()) {
    if (rule.area == area) return &rule;
  }
  return nullptr;
}

bool mayReach(const Rule& rule, const std::string& area) {
  return area == rule.area ||
         std::find(rule.reach.begin(), rule.reach.end(), area) != rule.reach.end();
}

// SDL (and SDL_mixer, SDL2/...), cairo, pango (pangocairo) and librsvg, by the header's first
// path component.
bool isGraphicsHeader(const std::string& header) {
  const auto head = header.substr(0, header.find('/'));
  for (std::string_view prefix : {"SDL", "cairo", "pango", "librsvg", "rsvg"}) {
    if (head.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

std::string reachText(const Rule& rule) {
  if (rule.reach.empty()) return "nothing of the game's but " + std::string(rule.area) + "/";
  std::string text;
  for (std::size_t i = 0; i < rule.reach.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == rule.reach.size() ? " and " : ", ");
    text += std::string(rule.reach[i]) + "/";
  }
  return text;
}

}  // namespace

std::vector<Finding> checkFile(const std::string& file, std::istream& text,
                               const FileExists& exists) {
  std::vector<Finding> findings;
  const std::string area = areaOf(file);
  const Rule* rule = ruleOf(area);
  if (rule == nullptr) {
    findings.push_back({file, 0,
                        "no layer rule covers " + (area.empty() ? file : area + "/") +
                            "; add one to tools/layercheck/LayerRules.cpp"});
    return findings;
  }
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const fs::path folder = fs::path(file).parent_path();
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    const bool quoted = m[1] == "\"";
    const std::string header = m[2];
    if (!quoted && isGraphicsHeader(header)) {
      if (!rule->draws) {
        findings.push_back({file, number,
                            "includes <" + header +
                                ">; only desktop/ (with its tests, benchmarks and the icon "
                                "tool) includes SDL, cairo, pango or librsvg"});
      }
      continue;
    }
    // A quoted include is looked for beside the file first, then from the source root (the
    // form the game's own headers are reached in).
    fs::path target = (folder / header).lexically_normal();
    if (!quoted || !exists(target.generic_string())) target = fs::path(header).lexically_normal();
    const std::string targetArea = areaOf(target);
    if (targetArea.empty() || mayReach(*rule, targetArea)) continue;
    findings.push_back({file, number,
                        "includes " + target.generic_string() + ", but " + std::string(area) +
                            "/ may include only " + reachText(*rule) +
                            " (a layer includes only the layers below it)"});
  }
  return findings;
}

std::vector<Finding> checkTree(const fs::path& root, int* filesChecked) {
  std::vector<Finding> findings;
  std::vector<fs::path> files;
  for (const auto top : kTopFolders) {
    std::error_code ec;
    fs::recursive_directory_iterator it(root / top, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      const auto ext = it->path().extension();
      if (it->is_regular_file() &&
          (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc")) {
        files.push_back(fs::relative(it->path(), root));
      }
    }
  }
  std::sort(files.begin(), files.end());
  const FileExists exists = [&root](const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(root / path, ec);
  };
  for (const auto& file : files) {
    std::ifstream in(root / file);
    if (!in) {
      findings.push_back({file.generic_string(), 0, "cannot be read"});
      continue;
    }
    auto found = checkFile(file.generic_string(), in, exists);
    findings.insert(findings.end(), found.begin(), found.end());
  }
  if (filesChecked != nullptr) *filesChecked = static_cast<int>(files.size());
  return findings;
}

}  // namespace layercheck
