/*
 * Explores each named level for dead ends and reports on standard output, folding the results into
 * one exit status. The layout, the optional opening lines and the thread count are settled once
 * and serve all the levels. Levels run one after another, and a usage or file error ends the run
 * at once with 2, leaving later names unexplored.
 */
#include "app/WinnableRun.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/Game.h"
#include "winnable/Explorer.h"
#include "winnable/LevelTable.h"

namespace app {
namespace {

// Writes a script when a file is named and there is something to write.
bool write(const std::string& file, const std::vector<std::string>& lines) {
  // Nothing to write counts as success and leaves an existing file untouched.
  if (file.empty() || lines.empty()) return true;
  std::ofstream out(file);
  for (const auto& line : lines) out << line << "\n";
  // A failed open keeps the stream in its failed state through the loop, so this test catches it
  // too.
  if (out) return true;
  std::cerr << file << ": cannot be written\n";
  return false;
}

}  // namespace

int checkWinnable(const CommandLine& commandLine) {
  engine::Layout layout;
  try {
    layout.loadFolder(Game::defaultAssetDir() / "layout");
    layout.validate();
  } catch (const engine::LayoutError& e) {
    std::cerr << e.what();
    return 2;
  }
  std::vector<std::string> prefix;
  if (!commandLine.checkFrom.empty()) {
    std::ifstream in(commandLine.checkFrom);
    if (!in) {
      std::cerr << commandLine.checkFrom << ": cannot be read\n";
      return 2;
    }
    for (std::string line; std::getline(in, line);) prefix.push_back(line);
  }
  // The checker saves rooms of a few hundred KB by the million: from the heap, not each mapped
  // afresh (and faulted in page by page) as blocks that large otherwise are.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  // Zero threads means one per hardware thread; hardware_concurrency() may itself return 0 when it
  // can't tell, hence the floor of 1.
  const unsigned threads = commandLine.threads != 0
                               ? commandLine.threads
                               : std::max(1u, std::thread::hardware_concurrency());
  int status = 0;
  for (const auto& name : commandLine.checkWinnable) {
    const winnable::LevelEntry* level = winnable::findLevel(name);
    if (level == nullptr) {
      std::cerr << "keyhole: --check-winnable knows";
      for (const auto& l : winnable::levelTable()) std::cerr << ' ' << l.name;
      std::cerr << "; not " << name << "\n";
      return 2;
    }
    const auto report = winnable::explore(winnable::levelSource(*level, layout),
                                          {.startLines = level->startLines,
                                           .prefix = prefix,
                                           .stateLimit = commandLine.stateLimit,
                                           .threads = threads,
                                           .reuseRooms = !commandLine.freshRooms});
    winnable::printReport(report, name, std::cout);
    // Status only ever rises here: a dead end in the first level still gives 1 when the second has
    // none.
    if (report.deadEnds > 0 || !report.failedActions.empty()) status = 1;
    // Runs after the report is printed, so the findings are out even when a script can't be saved.
    if (!write(commandLine.deadEndScript, report.deadEndScript) ||
        !write(commandLine.lastStateScript, report.lastStateScript)) {
      return 2;
    }
  }
  return status;
}

}  // namespace app
