/*
 * Stores reveal configurations by name and checks a layout against them before a wrong name or
 * child can go unnoticed in play. Levels build on the shared table by merging into a copy, so
 * builtIn() itself stays unchanged. The check gathers the names placed below each RevealClip
 * symbol and compares them, and the symbol's state count, with what its configuration asks for.
 */
#include "room/RevealTable.h"

#include <functional>
#include <set>

namespace room {
namespace {

const std::string kConfigParam = "config";

RevealTable makeBuiltIn() {
  using C = RevealConfig;
  RevealTable t;
  // configuration          kind, last state                 holding state: holds
  t.add("item-1-holder", C::holder(2, 2).holds({pickup("object1")}));
  return t;
}

}  // namespace

const RevealTable& RevealTable::builtIn() {
  static const RevealTable table = makeBuiltIn();
  return table;
}

RevealTable RevealTable::merged(const RevealTable& other) const {
  RevealTable t = *this;
  for (const auto& [name, config] : other.configs_) t.configs_[name] = config;
  return t;
}

// The result points into this table, so it must not outlive it; an unknown name gives null.
const RevealConfig* RevealTable::find(const std::string& name) const {
  auto it = configs_.find(name);
  return it == configs_.end() ? nullptr : &it->second;
}

std::vector<std::string> RevealTable::check(const engine::Layout& layout) const {
  std::vector<std::string> problems;
  // Every name placed anywhere below a symbol, in any of its states.
  std::function<void(const engine::Symbol&, std::set<std::string>&)> names =
      [&](const engine::Symbol& s, std::set<std::string>& out) {
        for (const auto& c : s.children) {
          out.insert(c.name);
          if (const auto* child = layout.find(c.symbol)) names(*child, out);
        }
      };
  auto checkOne = [&](const engine::Symbol& s, const std::string& config, const std::string& at) {
    const RevealConfig* c = find(config);
    if (c == nullptr) {
      problems.push_back(at + "RevealClip " + s.name + " has " +
                         (config.empty() ? "no configuration (param config NAME)"
                                         : "unknown configuration '" + config + "'"));
      // Without a configuration there are no children or states to compare.
      return;
    }
    std::set<std::string> placed;
    names(s, placed);
    std::vector<std::string> wanted;
    for (const auto& child : c->children) wanted.push_back(child.name);
    if (c->hasSwitch) wanted.push_back(c->switcher.child);
    for (const auto& w : wanted) {
      if (!placed.count(w)) {
        problems.push_back(at + "RevealClip " + s.name + " (" + config + ") places no " + w);
      }
    }
    // Extra states are accepted; only too few to reach the last one is a problem.
    if (s.stateCount() < c->last) {
      problems.push_back(at + "RevealClip " + s.name + " (" + config + ") needs " +
                         std::to_string(c->last) + " states, has " +
                         std::to_string(s.stateCount()));
    }
  };
  for (const auto& [name, s] : layout.symbols()) {
    if (s.className != "RevealClip") continue;
    // Each placement may name the configuration itself; the symbol's own is the fallback.
    bool placed = false;
    for (const auto& [owner, o] : layout.symbols()) {
      for (const auto& c : o.children) {
        if (c.symbol != name) continue;
        placed = true;
        auto it = c.params.find(kConfigParam);
        // Problems are reported at the placement's own file and line, so a symbol placed twice
        // with a bad configuration is listed twice.
        checkOne(s, it != c.params.end() ? it->second : s.param(kConfigParam),
                 c.file + ":" + std::to_string(c.line) + ": ");
      }
    }
    // A symbol that no other symbol places is still checked, with its own configuration and at its
    // own line.
    if (!placed) checkOne(s, s.param(kConfigParam), s.file + ":" + std::to_string(s.line) + ": ");
  }
  return problems;
}

}  // namespace room
