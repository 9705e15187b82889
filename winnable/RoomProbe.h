// One room built afresh on a runtime of its own and driven through the pointer by script lines:
// what a player can do in it now, and a canonical snapshot of what can change the rest of it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Layout.h"
#include "engine/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "platform/HeadlessPlatform.h"
#include "room/Room.h"
#include "room/RoomHost.h"
#include "winnable/Puzzles.h"

namespace winnable {

// How to build the room: the layout, its symbol and the element classes it needs.
struct RoomSource {
  const engine::Layout* layout = nullptr;
  std::string symbol;  // "level1"
  std::function<void(engine::ClassRegistry&, room::RoomHost&)> registerClasses;
  std::vector<PuzzleRow> puzzles;
};

// One thing the player can do: script lines in the runner's language, ending in the wait that
// lets the clock run until nothing more is due.
struct PlayerAction {
  enum class Kind { Press, UseItem, Puzzle };
  Kind kind = Kind::Press;
  std::string label;    // "press hita5", "item 3 on hitobj2", "solve drw1"
  std::string element;  // the pickup, hotspot or puzzle it uses
  std::vector<std::string> lines;
};

class RoomProbe {
 public:
  // The longest the rooms keep something pending after a press (level 1's screws: 3000 ms).
  static constexpr engine::Millis kSettle = 4000;

  explicit RoomProbe(const RoomSource& source);
  ~RoomProbe();
  RoomProbe(const RoomProbe&) = delete;
  RoomProbe& operator=(const RoomProbe&) = delete;

  // Runs script lines; false (with the runner's message in `error`) if one could not be run.
  bool run(const std::vector<std::string>& lines, std::string* error = nullptr);

  room::Room& room() const;
  engine::Runtime& runtime() {
    return *runtime_;
  }
  // The room has called its level's score operation: the exit was reached.
  bool exitReached() const;

  // Everything the player can do from here.
  std::vector<PlayerAction> actions() const;
  // Scene, flags and counters, items held (as a set), selection, the back button's target while
  // it can be pressed, which scene elements a press reaches now, and the states, visibility and
  // armed handlers of every element on show: the scene's as this visit left them (bar the
  // puzzles' insides) and those that last across scenes (bar, panels and what they hold). The
  // scenes not on show are left out: the next entry of one rebuilds it from the flags.
  std::string snapshot() const;
  // The lines that press the back button and let the clock run, if a press reaches it now.
  std::vector<std::string> backLines() const;
  // The presses that page the bar to the given page.
  std::vector<std::string> pageTo(int page) const;
  // Flags that are set and items held, by name ("v3", "use2", "item 5").
  std::set<std::string> had() const;

  // The shortest path the runner resolves to exactly this element among those a press reaches.
  std::string scriptPath(const engine::VisualNode& node) const;
  // Whether a press at the element's centre reaches it (or something inside it).
  bool pressable(const engine::VisualNode& node) const;

 private:
  struct Host;
  struct Target;
  void addItemActions(std::vector<PlayerAction>& out) const;
  std::vector<std::string> bringIntoView(int item) const;
  bool inPuzzle(const engine::VisualNode& node) const;
  const engine::VisualNode* puzzleWidget(const PuzzleRow& row) const;

  const RoomSource& source_;
  std::unique_ptr<Host> host_;
  platform::HeadlessPlatform platform_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<Target> target_;
  std::ostringstream out_, err_;
  std::unique_ptr<engine::ScriptRunner> runner_;
  engine::VisualNode* roomNode_ = nullptr;
  std::set<std::string> lasting_;  // the room's elements placed in every scene
};

}  // namespace winnable
