// How to solve a puzzle widget by real presses: one row per widget of a level, so the checker
// enters a puzzle of many inputs as one action instead of exploring every dial position.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/VisualNode.h"

namespace winnable {

// The presses that solve the widget from the state it shows now; `path` is how a script names
// the widget. Empty when it cannot be solved from here.
using Solver = std::function<std::vector<std::string>(const engine::VisualNode& widget,
                                                      const std::string& path)>;

// Another way of playing a widget that can matter (a first catch left behind, a decoy press).
struct PuzzleMove {
  std::string label;
  Solver presses;
};

struct PuzzleRow {
  // The widget's class, as its layout symbol names it (an instance name may also be used by
  // something else: level 2's compartment A and the lock that opens it are both `arw`).
  std::string widgetClass;
  Solver solve;
  // Also try solving it and leaving the scene at once, before the widget acts: a puzzle whose
  // action is dropped when its scene is left must stay solvable on the next visit.
  bool leaveHalfDone = true;
  std::vector<PuzzleMove> moves{};
};

namespace solve {

// Dials `parts` (default s1..sN for N targets) that each step to their next state on a press,
// wrapping after the last; solved when dial j shows targets[j]. No targets: the widget's
// `param all`, as the dial locks' layouts give them.
Solver dials(std::vector<int> targets = {}, std::vector<std::string> parts = {});
// Buttons pressed a number of times each, in order: {{"s1", 2}, {"s2", 4}}.
Solver presses(std::vector<std::pair<std::string, int>> counts);
// Fixed script lines, for puzzles played by watching them ("wait until {}/l2 state 38 within
// 20000"); "{}" stands for the widget's path.
Solver script(std::vector<std::string> lines);

}  // namespace solve
}  // namespace winnable
