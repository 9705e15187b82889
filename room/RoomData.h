// What a level fills in: the room's parameters and its tables of scenes, uses and close-ups.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scheduler.h"
#include "engine/VisualNode.h"
#include "room/Rules.h"

namespace room {

// Element names and sizes of the inventory bar (levels 2 and 3 by default).
struct BarParams {
  std::string bar = "invent";
  std::string slotPrefix = "pos";
  int slots = 30;
  int scanSlots = 30;  // a new item looks for a free slot among 1..scanSlots
  std::string iconPrefix = "obj";
  int icons = 0;
  std::string next = "next_inv";
  std::string prev = "prev_inv";
  std::string nextBlocker = "next_hit";
  std::string prevBlocker = "prev_hit";
  float parkX = 0.45f;  // where the slots of earlier pages wait, out of view
  float parkY = -428.6f;
  float disabledAlpha = 0.5f;
  float deepDisabledAlpha = 0.58f;  // next, disabled on arriving at the third or fourth page
};

// The selection highlight: one glow on the icon, one on its slot.
struct SelectionParams {
  engine::Glow iconGlow{7, 7, 0xffffff};
  engine::Glow slotGlow{7, 7, 0xffffff};
};

// How the close-up panels move and what opening one does to the selection.
struct PanelStyle {
  float openX = 500, openY = 330;
  float parkedX = -1037, parkedY = 330;
  engine::Millis slideIn = 500;
  engine::Millis slideOut = 500;
  engine::PointerType closeOn = engine::PointerType::Click;
  bool keepsSelection = false;  // opening keeps the item selected (level 1)
  // A panel opened over another shows this element of its own, if the layout draws it: the edge
  // of the panel beneath, so closing the top one and finding the other is no surprise.
  std::string underneath = "under_mc";
};

struct RoomParams {
  int level = 0;          // the root's clock, score operation and progress follow it
  std::string endScreen;  // "escapepage", "scorepage"
  std::string backButton = "back_btn";
  std::string backKey = "backfun";
  std::string blocker = "panel_stop";
  std::string startCover = "stop_mc";
  std::string mainHotspotPrefix = "hit";    // hit<N> on the main view -> mainViewLinks[N-1]
  std::string useHotspotPrefix = "hitobj";  // hitobj<N>: use hotspot N
  std::string selectKey = "selectfn";
  std::string mainHotspotKey = "hitfun";  // handler names, as each level calls them
  std::string useKey = "hitfunction";
  std::optional<engine::Millis> startDelay = 0;  // startGame after it; none: at once
  std::string shownFlag = "v";                   // item K picked up: flag shownFlag + K
  BarParams bar;
  SelectionParams selection;
  PanelStyle panels;
};

// A hotspot that leads to another scene. The first `instead` whose condition holds wins; an
// empty label there means the press does nothing.
struct Link {
  std::string element;
  std::string target;
  std::vector<std::pair<Condition, std::string>> instead{};
  std::string key{};  // handler key; element + "fn" when empty (hita5 -> hita5fn)
};

// A pickup lying in a scene. The item number is read from the name (six characters, then K)
// unless given; `flag` replaces v<K> as what records the pickup.
struct Pickup {
  std::string element;
  int item = 0;
  bool piece = false;  // a piece of the counted item (takePiece)
  std::string flag{};
  std::vector<Action> also{};
};

// An element that answers a press with its rules, applied in order (a switch, the inside of a
// holder that opens step by step). `key` is its handler key.
struct Press {
  std::string element;
  std::string key;
  std::vector<Rule> rules{};
};

// What a use hotspot does when it is pressed with nothing selected (a locked thing refusing).
struct EmptyHandPress {
  std::string hotspot;
  std::vector<Rule> rules{};
};

enum class SceneRole {
  View,            // pushes its parent; the back button is shown
  MainView,        // runs the main-view step (startGame, arrows, hit<N>); back hidden
  SecondMainView,  // back hidden, nothing started
  Passage,         // leaves the back button as it was
};

struct SceneSpec {
  std::string label;
  std::optional<std::string> parent;  // pushed on entry
  std::vector<Link> links{};
  std::vector<std::string> useHotspots{};
  std::vector<Pickup> pickups{};
  std::vector<Rule> restore{};  // applied in order on every entry
  SceneRole role = SceneRole::View;
  std::vector<Press> presses{};
  std::vector<EmptyHandPress> emptyHanded{};
};

enum class UseKind {
  Ordinary,  // set the flag, target state 2, hide the hotspot, item leaves the bar
  Piece,     // spends one piece of the counted item
};

// One row of the use table: item `item` on use hotspot `hotspot`.
struct UseRow {
  int row = 0;  // carrying it out sets use<row>, unless `flag` names another
  int item = 0;
  int hotspot = 0;
  std::string target{};        // shown in state 2 ("" none)
  Condition when{};            // extra condition on the flags
  std::vector<Action> then{};  // after the row's own steps
  std::string flag{};
  std::string scene{};     // only while this scene is on show ("" any)
  bool sceneFree = false;  // only while the blocker is hidden
  bool keepsHotspot = false;
  bool keepsItem = false;
  UseKind kind = UseKind::Ordinary;
  // Replaces the ordinary steps for rows that follow no pattern (level 3's lights).
  std::function<void(Room&, engine::VisualNode& hotspot)> custom{};
};

// An item that exists as pieces and shows how many are held on its icon (level 2's item 11).
struct CountedItem {
  int item = 0;  // 0: the room has none
  int pieces = 4;
  std::string counter = "ggcout";
  std::string complete = "ggvar";        // all pieces held: its rows may be used
  std::string numberField = "butt_txt";  // text child of the icon
  std::string allPlaced;                 // set once every Piece row is done ("vvg")
  std::string thenScene;                 // and the room goes there ("s20")
  // A piece tried on one of its hotspots before all are held, or an empty hand pressed there:
  // every target still waiting for a piece glows this long, so the refusal reads "all of them at
  // once", not "wrong place", and an empty-handed press shows where the pieces go.
  engine::Millis waitingGlow = 0;  // 0: only the icon's shake
  engine::Glow waitingGlowLook{9, 9, 0xffe9a0};
  // A child of each waiting target (a faint piece in its place, alpha 0 at rest) that fades in
  // and out again over the glow, so the cue reads "a piece goes in each"; empty: none.
  std::string waitingGhost{};
  float waitingGhostAlpha = 0.45f;
};

// An item examined in a close-up panel instead of being selected.
struct CloseUpSpec {
  int item = 0;
  std::string panel;
  std::string close;
  std::vector<Rule> closing{};   // in order, after the panel has started to leave
  std::string openFlag{};        // "" = the room's shared panelvar1
  Condition canOpen{};           // the panel comes in only while this holds
  std::vector<Action> onOpen{};  // after the panel's hotspots and presses are armed
  // What the panel holds, armed on every opening as a scene's are on every entry.
  std::vector<std::string> useHotspots{};
  std::vector<Press> presses{};
};

// An item consumed by a puzzle through a named operation (freefun1, freefun2), once.
struct Consumption {
  std::string operation;
  int item = 0;
  std::string guard;
};

struct RoomData {
  RoomParams params;
  std::vector<std::string> mainViewLinks;  // hit<N> leads to mainViewLinks[N-1]
  std::vector<SceneSpec> scenes;
  std::vector<UseRow> uses;
  std::vector<CloseUpSpec> closeUps;
  std::vector<Consumption> consumptions;
  CountedItem counted;
  std::vector<std::string> flags;     // named flags, besides v<K> and use<R>
  std::vector<std::string> counters;  // named counters
};

}  // namespace room
