/*
 * Checks a room's tables against the layout without building a room, and returns the problems as
 * text. Each listed scene is searched in the state its label names, for the elements its entries
 * and the shared controls rely on; bar contents, close-ups and use rows without a scene are
 * searched in all states together. The checks go through placed, which follows a path over
 * symbols, and targets, which picks the paths out of rules. A missing room symbol ends the check
 * at once; other problems are collected.
 */
#include "room/RoomCheck.h"

#include <deque>

#include "room/NumberedName.h"

namespace room {
namespace {

// The element a path names, as Room::element finds it: the first segment among the room's
// children present in `state` (0: any) and anything below them, each further segment below the
// previous one.
bool placed(const engine::Layout& layout, const engine::Symbol& room, int state,
            const std::string& path) {
  const engine::Symbol* at = &room;
  size_t start = 0;
  bool top = true;
  while (true) {
    const size_t slash = path.find('/', start);
    const std::string name =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const engine::Symbol* found = nullptr;
    // The flag beside each symbol says whether its children are filtered by state. Only the room's
    // own children are, since `state` is a state of the room and says nothing about the states of
    // nested symbols.
    std::deque<std::pair<const engine::Symbol*, bool>> queue{{at, top}};
    while (!queue.empty() && found == nullptr) {
      auto [s, filtered] = queue.front();
      queue.pop_front();
      for (const auto& c : s->children) {
        if (filtered && state != 0 && !c.presentIn(state)) continue;
        const engine::Symbol* child = layout.find(c.symbol);
        if (c.name == name) {
          found = child;
          break;
        }
        if (child != nullptr) queue.push_back({child, false});
      }
    }
    if (found == nullptr) return false;
    if (slash == std::string::npos) return true;
    at = found;
    // From the second segment on the search starts inside a found element, where the room's state
    // no longer applies: for "bar/pos1" only "bar" is filtered.
    top = false;
    start = slash + 1;
  }
}

// Lists the targets that are element paths. In other kinds the target can be something else, such
// as a scene label for GoTo or a flag for Consume, and would be reported as a missing element.
std::vector<std::string> targets(const std::vector<Rule>& rules) {
  std::vector<std::string> out;
  for (const auto& r : rules) {
    using K = Action::Kind;
    if (r.then.kind == K::ShowState || r.then.kind == K::Show || r.then.kind == K::Hide ||
        r.then.kind == K::ArmPickup || r.then.kind == K::Refuse) {
      out.push_back(r.then.target);
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> checkRoomLayout(const RoomData& data, const engine::Layout& layout,
                                         const std::string& roomSymbol) {
  std::vector<std::string> problems;
  const engine::Symbol* room = layout.find(roomSymbol);
  if (room == nullptr) return {"no symbol " + roomSymbol + " for the room"};
  const std::string at = room->file + ":" + std::to_string(room->line) + ": room " + roomSymbol;
  // `where` brings its own commas, so the text reads: room X, scene "Y", has no Z. It is empty for
  // checks that belong to no table entry.
  auto need = [&](int state, const std::string& path, const std::string& where) {
    if (!placed(layout, *room, state, path)) problems.push_back(at + where + " has no " + path);
  };
  const auto& p = data.params;
  const auto& bar = p.bar;

  std::vector<std::string> everywhere{p.backButton, p.blocker,       bar.bar,        bar.next,
                                      bar.prev,     bar.nextBlocker, bar.prevBlocker};
  for (const auto& c : data.closeUps) {
    everywhere.push_back(c.panel);
    everywhere.push_back(c.panel + "/" + c.close);
  }
  for (const auto& s : data.scenes) {
    const int state = room->stateOf(s.label);
    if (state == 0) {
      problems.push_back(at + " has no state labelled \"" + s.label + "\"");
      // An unknown label has to stop here: placed takes state 0 as "any state", and the scene's
      // elements would be accepted wherever they appear in the room.
      continue;
    }
    const std::string where = ", scene \"" + s.label + "\",";
    for (const auto& name : everywhere) need(state, name, where);
    if (s.role == SceneRole::MainView) {
      for (size_t n = 1; n <= data.mainViewLinks.size(); ++n) {
        need(state, numbered(p.mainHotspotPrefix, static_cast<int>(n)), where);
      }
    }
    for (const auto& l : s.links) need(state, l.element, where);
    for (const auto& h : s.useHotspots) need(state, h, where);
    for (const auto& pk : s.pickups) need(state, pk.element, where);
    for (const auto& t : targets(s.restore)) need(state, t, where);
    for (const auto& press : s.presses) {
      need(state, press.element, where);
      // Rule targets are paths from the room, not from the pressed element, just as Room::run
      // looks them up.
      for (const auto& t : targets(press.rules)) need(state, t, where);
    }
    for (const auto& e : s.emptyHanded) {
      need(state, e.hotspot, where);
      for (const auto& t : targets(e.rules)) need(state, t, where);
    }
  }
  // Slots and icons are looked for below the bar element, numbered from 1, with no regard to
  // state.
  for (int n = 1; n <= bar.slots; ++n) need(0, bar.bar + "/" + numbered(bar.slotPrefix, n), "");
  for (int k = 1; k <= bar.icons; ++k) need(0, bar.bar + "/" + numbered(bar.iconPrefix, k), "");
  if (data.counted.item != 0) {
    need(0,
         bar.bar + "/" + numbered(bar.iconPrefix, data.counted.item) + "/" +
             data.counted.numberField,
         "");
  }
  for (const auto& row : data.uses) {
    if (row.target.empty()) continue;
    // A row without a scene may apply in several, so its target need only exist in some state.
    const int state = row.scene.empty() ? 0 : room->stateOf(row.scene);
    need(state, row.target, ", use row " + std::to_string(row.row) + ",");
  }
  for (const auto& c : data.closeUps) {
    const std::string where = ", close-up of item " + std::to_string(c.item) + ",";
    for (const auto& t : targets(c.closing)) need(0, t, where);
    // Hotspots and presses of a close-up are named relative to its panel and get its path in
    // front; the targets of their rules are still paths from the room.
    for (const auto& h : c.useHotspots) need(0, c.panel + "/" + h, where);
    for (const auto& press : c.presses) {
      need(0, c.panel + "/" + press.element, where);
      for (const auto& t : targets(press.rules)) need(0, t, where);
    }
  }
  return problems;
}

}  // namespace room
