// What one kind of reveal does: its steps, its blocker, its holding state and what it arms there.
#pragma once

#include <string>
#include <vector>

namespace room {

struct RevealChild {
  enum class Kind {
    Pickup,   // pressable: takes its item into the bar (takeItem)
    Piece,    // pressable: takes a piece of the counted item (takePiece)
    Picture,  // never pressable; hidden once its item is taken
    Link,     // sends the room to `scene`
    Cut,      // sets `flag`, shows its own state 2 and the reveal's state `to`
  };
  Kind kind;
  std::string name;
  int item = 0;  // pictures; pickups read it from their name
  std::string scene{};
  std::string flag{};
  int to = 0;
};

RevealChild pickup(std::string name);
RevealChild piece(std::string name);
RevealChild picture(std::string name, int item);
RevealChild sceneLink(std::string name, std::string scene);
RevealChild cut(std::string name, std::string flag, int revealState);

// A switch child, pressable while the reveal shows state 1.
struct RevealSwitch {
  std::string child;
  std::string flag{};   // set by the press ("" none)
  int shows = 2;        // the reveal's state after the press
  std::string moves{};  // another element of the room...
  int movesTo = 0;      // ...and the state it shows
};

struct RevealConfig {
  int last = 1;
  int stepFrom = 0, stepTo = -1;  // states that advance by themselves; none when stepFrom is 0
  bool blocking = false;          // stepping states hold the room's blocker
  int holding = 0;                // children are armed on entering it (0: none)
  std::vector<RevealChild> children;
  std::string holdFlag;  // set on entering the holding state
  bool hasSwitch = false;
  RevealSwitch switcher;
  int leadsFrom = 0;  // entering this state sends the room to `leadsTo`
  std::string leadsTo;
  bool exit = false;  // the last state ends the level
  bool exitRecordsProgress = false;

  // Kinds. A stepping reveal steps through 2..L-1 and holds in L; a holder sits in a state.
  static RevealConfig blockingSteps(int last);
  static RevealConfig quietSteps(int last);
  static RevealConfig holder(int last, int holdingState);
  static RevealConfig switchOf(RevealSwitch s, int last = 2);
  static RevealConfig exitDoor(int last, bool recordsProgress);

  RevealConfig& holds(std::vector<RevealChild> list) {
    children = std::move(list);
    return *this;
  }
  RevealConfig& holdsIn(int state, std::vector<RevealChild> list) {
    holding = state;
    return holds(std::move(list));
  }
  RevealConfig& stepsUpTo(int state) {
    stepTo = state;
    return *this;
  }
  RevealConfig& setsOnHold(std::string flag) {
    holdFlag = std::move(flag);
    return *this;
  }
  RevealConfig& leads(int state, std::string scene) {
    leadsFrom = state;
    leadsTo = std::move(scene);
    return *this;
  }
  bool steps(int state) const {
    return stepFrom > 0 && state >= stepFrom && state <= stepTo;
  }
};

}  // namespace room
