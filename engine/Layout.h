// Layout data: the symbols (element templates) that screens, rooms and widgets are built from.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool empty() const {
    return w <= 0 || h <= 0;
  }
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 24;
  std::uint32_t color = 0x000000;  // 0xRRGGBB
  TextAlign align = TextAlign::Center;
  bool bold = false;
  bool wrap = false;
  float inset = 0;  // kept clear at the left and right of the box, in layout units
};

struct StateSpec {
  std::string label;
  std::string art;  // "file.svg" or "file.svg#id", relative to the art folder; empty = none
};

// One placed child. It exists in the states listed in `in` (1-based); a child that exists in
// both the old and the new state of its parent survives the change.
struct ChildSpec {
  std::string name;
  std::string symbol;
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  float alpha = 1;
  bool visible = true;
  bool hand = false;
  int state = 1;
  std::string stateLabel;  // start state by label, if given
  std::optional<std::string> text;
  std::vector<bool> in;  // in[k-1]: present in parent state k; empty = every state
  std::map<std::string, std::string> params;  // for the element's behaviour
  std::string file;
  int line = 0;

  bool presentIn(int state) const {
    return in.empty() || (state >= 1 && state <= static_cast<int>(in.size()) && in[state - 1]);
  }
};

struct Symbol {
  std::string name;
  std::string file;
  int line = 0;
  Box box;
  std::vector<StateSpec> states{StateSpec{}};
  std::vector<ChildSpec> children;  // back to front
  std::optional<TextStyle> text;    // the element is a text field
  std::string className;            // behaviour attached when built
  std::map<std::string, std::string> params;
  bool blocker = false;  // swallows every press over its box
  bool passive = false;  // never the target of a press
  bool clip = false;     // children are drawn and hit only inside the box

  int stateCount() const {
    return static_cast<int>(states.size());
  }
  // State number of a label, 0 if none.
  int stateOf(const std::string& label) const;
  std::string param(const std::string& key, const std::string& fallback = "") const;
};

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// All symbols of the game, loaded once from *.layout files and validated as a whole.
class Layout {
 public:
  // Parses text; errors are collected as "file:line: message".
  void parse(const std::string& text, const std::string& fileName);
  void loadFile(const std::filesystem::path& path);
  void loadFolder(const std::filesystem::path& folder);
  // Elements nest at most this deep, which keeps building and checking them within bounds.
  static constexpr int kMaxNesting = 64;

  // Checks references between symbols, that nothing contains itself or nests deeper than
  // kMaxNesting, and that every symbol in `createdByName` exists; throws LayoutError listing
  // every problem found so far.
  void validate(const std::vector<std::string>& createdByName = {});

  const Symbol* find(const std::string& name) const;
  const Symbol& get(const std::string& name) const;
  const std::map<std::string, Symbol>& symbols() const {
    return symbols_;
  }

 private:
  void checkNesting();

  std::map<std::string, Symbol> symbols_;
  std::vector<std::string> errors_;
  std::filesystem::path folder_;  // named in errors that belong to no one file
};

}  // namespace engine
