// The named reveal configurations the rooms use; a layout names one with `param config NAME`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Layout.h"
#include "room/RevealConfig.h"

namespace room {

class RevealTable {
 public:
  // The configurations the rooms share; a level adds its own with `merged`.
  static const RevealTable& builtIn();

  // This table with every configuration of `other` added (other's wins on a shared name).
  RevealTable merged(const RevealTable& other) const;

  const RevealConfig* find(const std::string& name) const;
  void add(std::string name, RevealConfig config) {
    configs_[std::move(name)] = std::move(config);
  }
  const std::map<std::string, RevealConfig>& all() const {
    return configs_;
  }

  // "file:line: ..." for every RevealClip of the layout whose configuration is missing or
  // unknown, or which lacks a child its configuration names.
  std::vector<std::string> check(const engine::Layout& layout) const;

 private:
  std::map<std::string, RevealConfig> configs_;
};

}  // namespace room
