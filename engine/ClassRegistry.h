// Maps a symbol's class name to the behaviour attached to each element built from it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Behavior;
class VisualNode;

class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behavior>(VisualNode&)>;

  void add(const std::string& className, Factory factory) {
    factories_[className] = std::move(factory);
  }
  bool has(const std::string& className) const {
    return factories_.count(className) != 0;
  }
  // A class with no factory gets no behaviour: the element is a plain one.
  std::unique_ptr<Behavior> make(const std::string& className, VisualNode& node) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second(node);
  }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace engine
