// Explores every state a player can bring a room into and proves that the exit stays reachable
// from each of them; names the shortest way into a dead end as a script that reproduces it.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "winnable/RoomProbe.h"

namespace winnable {

struct ExploreOptions {
  // The game's own presses from its start to the room's first scene, put before the actions in
  // a reproducing script so that the game itself replays it.
  std::vector<std::string> startLines;
  // Lines played in the room before exploring: the exploration then covers what can be reached
  // from there (a checkpoint late in the level keeps the states few enough to explore them all).
  std::vector<std::string> prefix;
  // Stop, unproven, after this many states (0: no limit).
  std::size_t stateLimit = 0;
  // Rooms explored side by side.
  unsigned threads = 1;
  // Keep a room standing in a state for the next action instead of building it afresh by its
  // path (off: every action on a room built afresh, to check that both agree).
  bool reuseRooms = true;
};

struct Report {
  std::size_t states = 0;       // distinct states reached, the exit counted once
  std::size_t transitions = 0;  // actions tried
  std::size_t roomsBuilt = 0;   // rooms built afresh to replay a state's path
  bool complete = false;        // every reachable state explored
  bool fromCheckpoint = false;  // explored from a prefix, not from the room's start
  bool proven = false;          // complete, and the exit reachable from every state
  std::size_t deadEnds = 0;     // states from which the exit cannot be reached
  // The shortest way into a dead end, as a script, and what can no longer be had there.
  std::vector<std::string> deadEndScript;
  std::string deadEndScene;
  std::vector<std::string> lost;
  std::vector<int> lostItems;  // items among them that can no longer be taken
  // The way into the last state found (one of the deepest), with expectations of its scene and
  // flags: the real game replays it to check that the checker's room behaves as the game's.
  std::vector<std::string> lastStateScript;
  // Content no reachable state ever uses.
  std::vector<std::string> unusedScenes, unusedPickups, unusedHotspots;
  // Actions the room offered that the runner could not carry out (a fault of the checker or of
  // the room's input path).
  std::vector<std::string> failedActions;
  double seconds = 0;
};

Report explore(const RoomSource& source, const ExploreOptions& options);
void printReport(const Report& report, const std::string& name, std::ostream& out);

}  // namespace winnable
