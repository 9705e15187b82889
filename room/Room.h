// A playable room: its scenes as the states of the room element, its flags, back stack,
// inventory bar, selection and close-up panels, run from the tables its level fills in.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Inspectable.h"
#include "engine/PressRipple.h"
#include "engine/Scheduler.h"
#include "engine/SoundEffects.h"
#include "engine/VisualNode.h"
#include "room/CloseUpPanel.h"
#include "room/Flags.h"
#include "room/InventoryBar.h"
#include "room/RoomData.h"
#include "room/RoomHost.h"

namespace room {

class Room : public engine::Behavior, public engine::Inspectable {
 public:
  // How act::glowOnce draws the eye: soft and warm.
  static constexpr engine::Glow kGlowOnceLook{14, 5, 0xffe9a0};

  // Throws std::invalid_argument listing every inconsistency of the tables (a scene named twice,
  // a label the room element has no state for, a use row with no item...).
  Room(engine::VisualNode& node, RoomHost& host, RoomData data);
  // A level's tables, built once and shared by all its rooms.
  Room(engine::VisualNode& node, RoomHost& host, std::shared_ptr<const RoomData> data);
  ~Room() override;

  void attached() override;
  void stateEntered(int state) override;

  // The room an element belongs to, found up its parents; null until it has been placed.
  static Room* enclosing(const engine::VisualNode& element);

  // Flags print true/false, counters decimal; also gameStart, backArray, scount1, space, dummy,
  // inVar1..inVar5, pos<N>.free, pos<N>.objId, obj<K>.refid, obj<K>.id.
  std::optional<std::string> field(const std::string& name) const override;
  std::string scene() const;

  // Scenes and the back stack.
  void goTo(const std::string& label);
  // On the main view: the start cover goes, and once per room the clock and the bar start.
  void startGame();
  // A main-view hotspot hit<N> leads to mainViewLinks[N-1].
  void followMainHotspot(const engine::PointerEvent& press);
  // The back button: the scene last pushed.
  void goBack(const engine::PointerEvent& press);
  // The back button is hidden on the main views, shown on every other scene.
  void showBackButtonFor(const std::string& label);
  // The end of the level: the clock stops and the root shows the level's end screen.
  void showEndScreen();
  void pushBack(const std::string& label) {
    backArray_.push_back(label);
  }
  const std::vector<std::string>& backArray() const {
    return backArray_;
  }
  bool gameStart() const {
    return gameStart_;
  }

  // Flags and counters.
  Flags& flags() {
    return flags_;
  }
  const Flags& flags() const {
    return flags_;
  }
  bool flag(const std::string& name) const {
    return flags_.get(name);
  }
  void setFlag(const std::string& name, bool on = true) {
    flags_.set(name, on);
  }
  bool picked(int item) const;

  // Items: pickup, selection, use, close-ups, consumption.
  void takeItem(engine::VisualNode& pickup, int item = 0);
  void takePiece(engine::VisualNode& pickup);
  // The one way a pickup is made pressable, for the scenes' tables and for the reveals that hold
  // pickups: the hand cursor, and takeItem (item from the name, or `item`) or takePiece for a piece
  // on the room `roomOf` finds at the press, then `then`.
  static void armPickup(engine::VisualNode& pickup, bool piece, std::function<Room*()> roomOf,
                        int item = 0, std::function<void(Room&)> then = {});
  // A press on an icon: it is selected, or its close-up opens.
  void selectItem(engine::VisualNode& icon);
  // A press on a use hotspot: every use row that fits the selected item is carried out.
  void useSelectedItemOn(engine::VisualNode& hotspot);
  // No item selected, no glow left.
  void endSelection();
  void clearGlows();
  // The answer to an item tried where it does not fit: its icon shakes, keeping its glow until
  // the shake is over, while the selection has already ended.
  void shakeIcon(int item);
  // A sound effect, unless the player has the sound off.
  void playEffect(engine::Effect effect) const;
  // True the first time it is asked about `what` in this room, false ever after: for a hint a
  // player is shown once a level (never a rule: no flag, no state, nothing the checker sees).
  bool firstTime(const std::string& what) {
    return shownOnce_.insert(what).second;
  }
  // The named consumption (freefun1, freefun2): its item leaves the bar once.
  bool consume(const std::string& operation);
  // Item K leaves the bar (if it is there) and stops being selected.
  void removeItem(int item);
  int selected() const {
    return selected_;
  }
  bool panelOpen() const;
  // Closes item K's panel as a press on its close button does, for a level's other ways out of
  // a panel; false if it is not open.
  bool closeUp(int item);
  // Item K's panel arms its hotspots and presses again, for what a change of the panel's state
  // has just placed in it.
  void rearmCloseUp(int item);
  InventoryBar& bar() {
    return bar_;
  }
  const InventoryBar& bar() const {
    return bar_;
  }

  // The blocker is shown while anyone holds it: an open close-up, a stepping reveal, the room's
  // own sequences. So one of them ending never frees the scene while another still needs it.
  void block(const void* holder, bool on);
  void setPanelStop(bool shown) {
    block(this, shown);
  }
  bool blocked() const {
    return !holds_.empty();
  }

  // The exit: blocker, back and options hidden, score (and progress), the end 400 ms later.
  // Runs once; the delay belongs to the room, so leaving the exit's scene cannot cancel it.
  void exitReached(bool recordsProgress);
  // Whether the exit was reached: the level is ending or has ended.
  bool ending() const {
    return ending_;
  }

  // An element of the room by path ("ddrra/dd1"): the first name anywhere below the room, each
  // further name below the previous one.
  engine::VisualNode* element(const std::string& path) const;
  void run(const Action& action);
  void apply(const std::vector<Rule>& rules);
  // The entry rules of the scene on show, applied again (after a flag changed in the scene), with
  // no push onto the back stack and no re-arming.
  void reapplyEntryRules();
  // Goes to `label` after `delay`, the scene covered meanwhile. The delay is the room's, so it runs
  // whatever is shown when it ends.
  void goToAfter(engine::Millis delay, std::string label);
  // Plays `element` from state `from`; once it shows `to` it stops there and `done` runs. If the
  // element leaves the tree first, `done` runs then: what waits on an animation is never lost.
  void playThen(engine::VisualNode& element, int from, int to, std::function<void()> done);

  engine::VisualNode& node() const {
    return node_;
  }
  RoomHost& host() const {
    return host_;
  }
  const RoomData& data() const {
    return data_;
  }
  const RoomParams& params() const {
    return data_.params;
  }

 protected:
  // A level's own entry code, after the table's entry step.
  virtual void sceneEntered(const std::string& /*label*/) {}

 private:
  void enter(const std::string& label);
  void mainViewStep(const SceneSpec& scene);
  void sceneStep(const SceneSpec& scene);
  void armScene(const SceneSpec& scene);
  void follow(const Link& link);
  const SceneSpec* sceneSpec(const std::string& label) const;
  engine::VisualNode* icon(int item) const {
    return bar_.iconNode(item);
  }
  void setBlockerVisible();
  bool rowApplies(const UseRow& row, int item, int hotspot) const;
  void carryOut(const UseRow& row, engine::VisualNode& hotspot);
  void spendPiece(const UseRow& row, engine::VisualNode& hotspot);
  void openPanel(CloseUpPanel& panel);
  void armCloseUp(const CloseUpSpec& closeUp);
  // The element `press` names (below `within` when given) applies its rules when pressed.
  void armPress(const Press& press, const std::string& within = {});
  void closePanel(CloseUpPanel& panel);
  void showUnderneath(CloseUpPanel& panel, bool shown);
  void showCount();
  void validate() const;
  void shakeStep(int item, std::size_t step);
  // The counted item's targets that still wait for a piece glow a while, when `hotspot` is one
  // of its rows' (CountedItem::waitingGlow).
  void glowWaitingTargets(int hotspot);

  engine::VisualNode& node_;
  RoomHost& host_;
  std::shared_ptr<const RoomData> tables_;
  const RoomData& data_;
  Flags flags_;
  InventoryBar bar_;
  engine::PressRipple ripple_{node_};  // a press on nothing in the room still answers
  std::vector<std::unique_ptr<CloseUpPanel>> panels_;
  std::vector<std::string> backArray_;
  bool gameStart_ = false;
  int selected_ = 0;  // the selected item (dummy), 0 = none
  std::set<const void*> holds_;
  bool entering_ = false;
  std::optional<std::string> pendingScene_;
  bool ending_ = false;
  std::map<int, engine::Timer> plays_;
  int playsStarted_ = 0;
  int delayedMoves_ = 0;  // one blocker hold per pending goToAfter
  std::set<std::string> shownOnce_;
};

}  // namespace room
