// The vocabulary of a room's tables: conditions over flags, actions, and rules pairing them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "room/Flags.h"

namespace room {

class Room;

// Holds when every term holds: "v8 !fr1" is "v8 set and fr1 clear". The empty condition always
// holds.
class Condition {
 public:
  struct Term {
    std::string flag;
    bool negated = false;
  };

  Condition() = default;
  Condition(const char* terms);         // NOLINT: implicit, so tables can write "use1"
  Condition(const std::string& terms);  // NOLINT

  bool holds(const Flags& flags) const;
  bool always() const {
    return terms_.empty();
  }
  const std::vector<Term>& terms() const {
    return terms_;
  }

 private:
  std::vector<Term> terms_;
};

struct Action {
  enum class Kind {
    ShowState,     // element `target` shows state `number`
    Show,          // element `target` shown
    Hide,          // element `target` hidden
    GoTo,          // the room goes to scene `target`
    SetFlag,       // flag `target` set
    ClearFlag,     // flag `target` cleared
    ResetCounter,  // counter `target` back to 0
    IconState,     // icon of item `number` shows state `state`
    ShowIcon,      // icon of item `number` shown
    Consume,       // once-guard `target`: item `number` leaves the bar, once
    RemoveItem,    // item `number` leaves the bar
    ArmPickup,     // element `target` made a pickup of item `number`, setting `flag` when taken
    Call,          // code for what a row cannot say
    Refuse,        // element `target` jerks and the refusal sound plays: locked, not now
    GlowOnce,      // element `target` glows for `number` ms, the first time in this room only
  };
  Kind kind;
  std::string target;
  int number = 0;
  int state = 0;
  std::function<void(Room&)> call;
  std::string flag{};
};

// Builders that keep table rows short: {"use1", act::hide("hitobj1")}.
namespace act {
Action state(std::string element, int state);
Action show(std::string element);
Action hide(std::string element);
Action go(std::string scene);
Action set(std::string flag);
Action clear(std::string flag);
Action resetCounter(std::string counter);
Action iconState(int item, int state);
Action showIcon(int item);
Action consume(int item, std::string guard);
Action removeItem(int item);
// For a pickup that becomes takeable only partway through a puzzle (inside a panel).
Action armPickup(std::string element, int item, std::string flag = {});
Action call(std::function<void(Room&)> code);
// A press on something locked answers, without changing anything: the thing tugs, the refusal
// sound plays.
Action refuse(std::string element);
// Draws the eye once to something a view shows anew (a sign lit by a find elsewhere): the first
// entry of the view on which the row applies, and never again in this room. Only a picture.
Action glowOnce(std::string element, int millis = 1200);
}  // namespace act

struct Rule {
  Condition when;
  Action then;
};

}  // namespace room
