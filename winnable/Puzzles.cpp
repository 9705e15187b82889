/*
 * Turns a puzzle widget into the script lines that play it. Each factory copies its arguments into
 * the closure it returns, so a solver can be called again for another widget or path; only the
 * dial solver reads current states.
 */
#include "winnable/Puzzles.h"

#include "levels/DialLock.h"
#include "room/NumberedName.h"

namespace winnable::solve {

Solver dials(std::vector<int> targets, std::vector<std::string> parts) {
  return [targets, parts](const engine::VisualNode& widget, const std::string& path) {
    const std::vector<int> want =
        targets.empty() ? levels::DialLock::parseTargets(widget.param("all")) : targets;
    std::vector<std::string> lines;
    for (size_t j = 0; j < want.size(); ++j) {
      const std::string name =
          j < parts.size() ? parts[j] : room::numbered("s", static_cast<int>(j + 1));
      const engine::VisualNode* dial = widget.child(name);
      // One missing dial or out-of-range target discards the lines gathered so far. Passing also
      // means at least one state, so the modulo below never divides by zero.
      if (dial == nullptr || want[j] < 1 || want[j] > dial->stateCount())
        return std::vector<std::string>{};
      const int k = dial->stateCount();
      // Presses only step forward, so a negative difference wraps: from 3 to 1 of 4 states, -2
      // becomes 2 presses.
      const int turns = ((want[j] - dial->state()) % k + k) % k;
      for (int t = 0; t < turns; ++t) lines.push_back("press " + path + "/" + name);
    }
    return lines;
  };
}

Solver presses(std::vector<std::pair<std::string, int>> counts) {
  return [counts](const engine::VisualNode& widget, const std::string& path) {
    std::vector<std::string> lines;
    for (const auto& [name, times] : counts) {
      if (widget.child(name) == nullptr) return std::vector<std::string>{};
      for (int t = 0; t < times; ++t) lines.push_back("press " + path + "/" + name);
    }
    return lines;
  };
}

Solver script(std::vector<std::string> lines) {
  return [lines](const engine::VisualNode&, const std::string& path) {
    std::vector<std::string> out;
    for (std::string line : lines) {
      // Resumes after the inserted path, so braces within it are not expanded again.
      for (auto at = line.find("{}"); at != std::string::npos;
           at = line.find("{}", at + path.size())) {
        line.replace(at, 2, path);
      }
      out.push_back(std::move(line));
    }
    return out;
  };
}

}  // namespace winnable::solve
