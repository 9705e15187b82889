// The player's hand: pickup, selection, use on hotspots, close-up panels and consumption.
#include <algorithm>
#include <array>

#include "engine/Runtime.h"
#include "engine/Tweener.h"
#include "room/NumberedName.h"
#include "room/Room.h"

namespace room {
namespace {

// Pickups carry their item number after six characters: object3, rowdyy2.
constexpr std::size_t kPickupPrefix = 6;

// The wrong-item shake: offsets from the icon's slot, one every step.
constexpr std::array<float, 6> kShake = {-9, 9, -7, 7, -3, 0};
// Six offsets at 40 ms each make the whole shake last about 240 ms.
constexpr engine::Millis kShakeStep = 40;

// The flag a piece row sets once its piece is placed.
std::string pieceFlag(const UseRow& row) {
  // Row 7 with no flag of its own answers to use7. Setting and testing both go through here, so
  // they agree on the name.
  return row.flag.empty() ? numbered("use", row.row) : row.flag;
}

}  // namespace

// Asks the pickup flag, not the bar, so an item can count as picked whether or not the bar still
// holds it.
bool Room::picked(int item) const {
  return flags_.get(numbered(data_.params.shownFlag, item));
}

// The room is looked up through roomOf at the press, not when the handler is armed, and a null
// room ends the press with nothing taken. For a piece, `item` is not used: takePiece reads the
// number from the name. `then` runs after the taking, even if takeItem found no valid item number.
void Room::armPickup(engine::VisualNode& pickup, bool piece, std::function<Room*()> roomOf,
                     int item, std::function<void(Room&)> then) {
  pickup.setHandCursor(true);
  pickup.on(engine::PointerType::Down, piece ? "addfun1" : "addfun",
            [piece, roomOf = std::move(roomOf), item,
             then = std::move(then)](const engine::PointerEvent& ev) {
              Room* r = roomOf();
              if (r == nullptr) return;
              if (piece) {
                r->takePiece(*ev.current);
              } else {
                r->takeItem(*ev.current, item);
              }
              if (then) then(*r);
            });
}

// Item 0 means the number comes from the name: rowdyy2 gives 2. The pickup is hidden before the
// number is checked, so it disappears even when nothing enters the bar.
void Room::takeItem(engine::VisualNode& pickup, int item) {
  pickup.hide();
  const int k = item != 0 ? item : numberAfter(pickup.name(), kPickupPrefix);
  // A name with no item of this room behind it has no icon to place.
  if (k < 1 || k > data_.params.bar.icons) return;
  flags_.set(numbered(data_.params.shownFlag, k));
  bar_.store(k);
  bar_.closeGap();
  playEffect(engine::Effect::Pickup);
}

// Each piece raises the shared counter and sets its own shown flag, while the bar only ever
// receives the counted item.
void Room::takePiece(engine::VisualNode& pickup) {
  const CountedItem& c = data_.counted;
  pickup.hide();
  if (c.item == 0) return;
  const int k = numberAfter(pickup.name(), kPickupPrefix);
  const int held = flags_.add(c.counter, 1);
  if (k >= 1 && k <= data_.params.bar.icons) flags_.set(numbered(data_.params.shownFlag, k));
  // With four pieces, the fourth brings held to 4 and sets the flag that rowApplies demands before
  // any piece may be used.
  if (held >= c.pieces) flags_.set(c.complete);
  showCount();
  // Only the first piece gives the icon a slot; the others only raise its number.
  if (held <= 1) bar_.store(c.item);
  bar_.closeGap();
  playEffect(engine::Effect::Pickup);
}

// Does nothing when the icon or its text child cannot be found; the counter itself is already
// right by then.
void Room::showCount() {
  const CountedItem& c = data_.counted;
  if (auto* i = icon(c.item)) {
    if (auto* text = i->find(c.numberField)) text->setText(std::to_string(flags_.count(c.counter)));
  }
}

// The item number follows the icon prefix: obj12 is item 12. An icon whose item is not in the bar
// is ignored. The item is selected and lit first; only then may its close-up open, which by
// default drops the selection again.
void Room::selectItem(engine::VisualNode& iconNode) {
  const auto& p = data_.params;
  const int k = numberAfter(iconNode.name(), p.bar.iconPrefix.size());
  if (!bar_.holds(k)) return;
  if (selected_ != 0) {
    clearGlows();
    selected_ = 0;
  }
  // Needed even with nothing selected: after a wrong use or an opened panel, selected_ is 0 while
  // the old highlight may still be lit.
  clearGlows();
  iconNode.setGlow(p.selection.iconGlow);
  if (auto* slot = bar_.slotNode(bar_.slotOf(k))) slot->setGlow(p.selection.slotGlow);
  selected_ = k;
  for (auto& panel : panels_) {
    const CloseUpSpec& c = panel->spec();
    if (c.item != k) continue;
    const std::string& open = c.openFlag.empty() ? "panelvar1" : c.openFlag;
    // Panels without an openFlag share panelvar1, so while one of them is open another such panel
    // stays shut and its item is merely selected.
    if (!flags_.get(open) && c.canOpen.holds(flags_)) openPanel(*panel);
    break;
  }
}

bool Room::panelOpen() const {
  for (const auto& panel : panels_) {
    if (panel->isOpen()) return true;
  }
  return false;
}

// The flag is set before the panel's contents are armed, and onOpen runs last, so its actions find
// the panel already open and armed.
void Room::openPanel(CloseUpPanel& panel) {
  const CloseUpSpec& c = panel.spec();
  host_.coverOptionsButton(true);
  block(&panel, true);
  // The highlight stays on the icon's slot until the panel closes.
  if (!data_.params.panels.keepsSelection) selected_ = 0;
  flags_.set(c.openFlag.empty() ? "panelvar1" : c.openFlag);
  playEffect(engine::Effect::Slide);
  if (auto* i = icon(c.item)) i->hide();
  // Read before panel.open, or the panel would count itself as the one beneath.
  const bool overAnother = panelOpen();
  panel.open([this, &panel] { closePanel(panel); });
  showUnderneath(panel, overAnother);
  armCloseUp(c);
  for (const auto& a : c.onOpen) run(a);
}

// Names are looked up below the panel: panel "box" with hotspot "hitobj3" gives "box/hitobj3". The
// presses use the same handler as scene hotspots, so the use table serves both.
void Room::armCloseUp(const CloseUpSpec& c) {
  for (const auto& name : c.useHotspots) {
    if (auto* e = element(c.panel + "/" + name)) {
      e->on(engine::PointerType::Down, data_.params.useKey,
            [this](const engine::PointerEvent& ev) { useSelectedItemOn(*ev.current); });
    }
  }
  for (const auto& press : c.presses) armPress(press, c.panel);
}

void Room::rearmCloseUp(int item) {
  for (const auto& panel : panels_) {
    if (panel->spec().item == item) armCloseUp(panel->spec());
  }
}

// If close() returns false, nothing else happens: no sound, no flag change and no closing rules.
void Room::closePanel(CloseUpPanel& panel) {
  if (!panel.close()) return;
  playEffect(engine::Effect::Slide);
  const CloseUpSpec& c = panel.spec();
  // The options button stays covered while another panel is still open.
  host_.coverOptionsButton(panelOpen());
  selected_ = 0;
  block(&panel, false);
  showUnderneath(panel, false);
  // A panel left open alone no longer lies over another.
  const auto isOpen = [](const auto& p) { return p->isOpen(); };
  if (std::count_if(panels_.begin(), panels_.end(), isOpen) == 1) {
    for (const auto& p : panels_) {
      if (p->isOpen()) showUnderneath(*p, false);
    }
  }
  // Cleared before the closing rules are applied, so a rule with the condition !panelvar1 already
  // holds there.
  flags_.set(c.openFlag.empty() ? "panelvar1" : c.openFlag, false);
  apply(c.closing);
  clearGlows();
}

void Room::showUnderneath(CloseUpPanel& panel, bool shown) {
  engine::VisualNode* node = panel.node();
  const std::string& name = data_.params.panels.underneath;
  if (node == nullptr || name.empty()) return;
  if (auto* under = node->find(name)) under->setVisible(shown);
}

// Returns true only if a panel of this item was open and has been told to close.
bool Room::closeUp(int item) {
  for (auto& panel : panels_) {
    if (panel->spec().item == item && panel->isOpen()) {
      closePanel(*panel);
      return true;
    }
  }
  return false;
}

// The loop number stands for an icon and, separately, for a slot; item k need not lie in slot k.
void Room::clearGlows() {
  for (int k = 1; k <= data_.params.bar.icons; ++k) {
    if (auto* i = icon(k)) i->setGlow(std::nullopt);
    if (auto* s = bar_.slotNode(k)) s->setGlow(std::nullopt);
  }
}

void Room::endSelection() {
  clearGlows();
  selected_ = 0;
}

// A piece row needs three things more: all pieces were collected, at least one is left, and this
// row's own piece is not placed yet. The last keeps one target from taking two pieces.
bool Room::rowApplies(const UseRow& row, int item, int hotspot) const {
  if (row.item != item || row.hotspot != hotspot) return false;
  if (!row.when.holds(flags_)) return false;
  if (!row.scene.empty() && row.scene != scene()) return false;
  if (row.sceneFree && blocked()) return false;
  if (row.kind == UseKind::Piece) {
    const CountedItem& c = data_.counted;
    return flags_.get(c.complete) && flags_.count(c.counter) > 0 && !flags_.get(pieceFlag(row));
  }
  return true;
}

void Room::useSelectedItemOn(engine::VisualNode& hotspot) {
  const int n = numberAfter(hotspot.name(), data_.params.useHotspotPrefix.size());
  if (selected_ == 0) {
    glowWaitingTargets(n);
    if (const SceneSpec* spec = sceneSpec(scene())) {
      for (const auto& e : spec->emptyHanded) {
        if (e.hotspot == hotspot.name()) apply(e.rules);
      }
    }
    return;
  }
  // Kept in a local because carrying out a row can remove the item and reset selected_, while
  // later rows must still be compared with it.
  const int k = selected_;
  bool used = false;
  // There is no stop at the first match. Each row is tested when its turn comes, so a flag set by
  // one row can let in or shut out a row further down.
  for (const auto& row : data_.uses) {
    if (!rowApplies(row, k, n)) continue;
    // Heard before what the use opens starts to sound.
    if (!used) playEffect(engine::Effect::Place);
    used = true;
    carryOut(row, hotspot);
  }
  if (used) {
    endSelection();
    return;
  }
  playEffect(engine::Effect::Wrong);
  // Cleared before the shake starts, since shakeStep takes the glow away at the end only if
  // nothing is selected.
  selected_ = 0;
  shakeIcon(k);
  if (k == data_.counted.item && !flags_.get(data_.counted.complete)) glowWaitingTargets(n);
}

// Goes on only if the pressed hotspot belongs to a piece row; then it lights the targets of all
// piece rows still unfilled, not just the pressed one.
void Room::glowWaitingTargets(int hotspot) {
  const CountedItem& c = data_.counted;
  if (c.waitingGlow <= 0) return;
  auto isPieceRowOf = [&](const UseRow& r) {
    return r.kind == UseKind::Piece && r.item == c.item && r.hotspot == hotspot;
  };
  if (std::none_of(data_.uses.begin(), data_.uses.end(), isPieceRowOf)) return;
  for (const auto& row : data_.uses) {
    if (row.kind != UseKind::Piece || row.item != c.item) continue;
    if (flags_.get(pieceFlag(row))) continue;
    engine::VisualNode* target = element(row.target);
    if (target == nullptr) continue;
    target->setGlow(c.waitingGlowLook);
    // Looks the target up again by path when the time is up, so a target that can no longer be
    // found is skipped.
    node_.after(c.waitingGlow, [this, path = row.target] {
      if (auto* t = element(path)) t->setGlow(std::nullopt);
    });
    engine::VisualNode* ghost = c.waitingGhost.empty() ? nullptr : target->child(c.waitingGhost);
    if (ghost == nullptr) continue;
    // In over the first quarter, out over the last: a soft swell, not a flash. The ghost's own
    // timer, so nothing is left waiting on it if the view is left meanwhile.
    const engine::Millis fade = c.waitingGlow / 4;
    // A second press during the swell stops the fade under way, so two tweens do not pull at the
    // same alpha.
    node_.runtime().tweens().cancelAll(*ghost);
    // For a glow of 1200 ms the fade is 300: 300 in, 600 held, 300 out, ending together with the
    // glow.
    node_.runtime().tweens().to(
        *ghost, engine::TweenTo{.alpha = c.waitingGhostAlpha}, fade, engine::Ease::OutQuad,
        [ghost, fade, hold = c.waitingGlow - 2 * fade] {
          ghost->after(hold, [ghost, fade] {
            ghost->runtime().tweens().to(*ghost, engine::TweenTo{.alpha = 0.0f}, fade);
          });
        });
  }
}

void Room::shakeIcon(int item) {
  shakeStep(item, 0);
}

// Each step starts the next when its tween ends. With the slot at x 100 the icon goes to 91, 109,
// 93, 107, 97 and back to 100.
void Room::shakeStep(int item, std::size_t step) {
  auto* i = icon(item);
  auto* slot = bar_.slotNode(bar_.slotOf(item));
  // The icon left the bar meanwhile, or the shake is over: the glow goes unless the player has
  // picked the item up again.
  if (i == nullptr || slot == nullptr || step == kShake.size()) {
    if (selected_ == 0) clearGlows();
    return;
  }
  // Aimed at the slot as it is now, so a bar that pages meanwhile still gets the icon back.
  node_.runtime().tweens().to(*i, {.x = slot->x() + kShake[step]}, kShakeStep, engine::Ease::Linear,
                              [this, item, step] { shakeStep(item, step + 1); });
}

void Room::playEffect(engine::Effect effect) const {
  node_.runtime().effects().play(effect);
}

// A custom row replaces everything below, its `then` list included. For an ordinary row the flag
// is set and the item removed before `then` runs, so those actions see the finished use.
void Room::carryOut(const UseRow& row, engine::VisualNode& hotspot) {
  if (row.custom) {
    row.custom(*this, hotspot);
    return;
  }
  if (row.kind == UseKind::Piece) {
    spendPiece(row, hotspot);
    return;
  }
  // A row numbered 0 with no flag of its own records nothing.
  if (!row.flag.empty()) {
    flags_.set(row.flag);
  } else if (row.row > 0) {
    flags_.set(numbered("use", row.row));
  }
  if (!row.target.empty()) {
    if (auto* target = element(row.target)) target->showState(2);
  }
  if (!row.keepsHotspot) hotspot.hide();
  if (!row.keepsItem) removeItem(row.item);
  for (const auto& a : row.then) run(a);
}

void Room::spendPiece(const UseRow& row, engine::VisualNode& hotspot) {
  const CountedItem& c = data_.counted;
  const int held = flags_.add(c.counter, -1);
  flags_.set(pieceFlag(row));
  if (!row.target.empty()) {
    if (auto* target = element(row.target)) target->showState(2);
  }
  showCount();
  hotspot.hide();
  for (const auto& a : row.then) run(a);
  // With four pieces, the first three uses leave 3, 2 and 1 and stop here; the fourth leaves 0 and
  // goes on.
  if (held > 0) return;
  removeItem(c.item);
  bool all = true;
  for (const auto& r : data_.uses) {
    if (r.kind != UseKind::Piece) continue;
    all = all && flags_.get(pieceFlag(r));
  }
  if (all && !c.allPlaced.empty()) flags_.set(c.allPlaced);
  // Last, so the scene is entered with the allPlaced flag already set for its restore rules to
  // read.
  if (all && !c.thenScene.empty()) goTo(c.thenScene);
}

void Room::removeItem(int item) {
  if (selected_ == item) endSelection();
  bar_.remove(item);
}

// Only the first entry with this operation name counts. Its guard makes the second call return
// false and leave the bar alone.
bool Room::consume(const std::string& operation) {
  for (const auto& c : data_.consumptions) {
    if (c.operation != operation) continue;
    if (flags_.get(c.guard)) return false;
    flags_.set(c.guard);
    removeItem(c.item);
    return true;
  }
  return false;
}

}  // namespace room
