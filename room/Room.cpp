/*
 * Runs one room from its tables. Construction declares flags and counters, builds the close-up
 * panels and checks the tables, throwing if they do not fit together. After that a state shown by
 * the room element goes through enter, which arms the scene's presses, sets the back button and
 * applies the restore rules. A press follows a link, applies rules, takes a pickup or uses an
 * item; a move ends in goTo, which shows a state and so leads back to enter. Flags, back stack,
 * selection and blocker holds outlive the scenes, and the handlers keep references into the
 * tables, which the room co-owns.
 */
#include "room/Room.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>

#include "engine/Runtime.h"
#include "room/NumberedName.h"

namespace room {
namespace {

// A refused press: the thing dips this far and comes back.
constexpr float kTugDepth = 6;
constexpr engine::Millis kTugHalf = 70;

// Breadth first, so a room's own element wins over one of the same name nested deeper.
engine::VisualNode* findBelow(const engine::VisualNode& top, std::string_view name) {
  // The queue starts with the top element, but names are compared on children only, so an element
  // is never found below itself.
  std::deque<const engine::VisualNode*> queue{&top};
  while (!queue.empty()) {
    const engine::VisualNode* n = queue.front();
    queue.pop_front();
    for (const auto& c : n->children()) {
      // Compared before it is queued: with children A and B, where A also holds a nested B, the
      // direct B is returned before A's children are looked at.
      if (c->name() == name) return c.get();
      queue.push_back(c.get());
    }
  }
  return nullptr;
}

}  // namespace

Room::Room(engine::VisualNode& node, RoomHost& host, RoomData data)
    : Room(node, host, std::make_shared<const RoomData>(std::move(data))) {}

// data_ refers into what tables_ points to, so tables_ has to stay declared before data_ in the
// class: members are initialised in declaration order, and the reverse would read an empty
// pointer. The bar's parameters come from data_ in turn.
Room::Room(engine::VisualNode& node, RoomHost& host, std::shared_ptr<const RoomData> data)
    : node_(node),
      host_(host),
      tables_(std::move(data)),
      data_(*tables_),
      bar_(node, data_.params.bar) {
  const auto& p = data_.params;
  for (const auto& name : data_.flags) flags_.declareFlag(name);
  for (const auto& name : data_.counters) flags_.declareCounter(name);
  for (int k = 1; k <= p.bar.icons; ++k) flags_.declareFlag(numbered(p.shownFlag, k));
  // A use row records itself under its own flag name if it has one, otherwise under "use" and its
  // row number. A row with neither declares nothing.
  for (const auto& row : data_.uses) {
    if (!row.flag.empty())
      flags_.declareFlag(row.flag);
    else if (row.row > 0)
      flags_.declareFlag(numbered("use", row.row));
  }
  // Item 0 means that the room counts no item, and then the counter and its flags are not declared
  // at all.
  if (data_.counted.item != 0) {
    flags_.declareCounter(data_.counted.counter);
    flags_.declareFlag(data_.counted.complete);
    if (!data_.counted.allPlaced.empty()) flags_.declareFlag(data_.counted.allPlaced);
  }
  flags_.declareFlag("panelvar1");
  // The flags that rules write for themselves: once-guards and what records a pickup.
  auto declareWritten = [this](const std::vector<Rule>& rules) {
    // For Consume the target is the guard flag and the item is in the number; for ArmPickup the
    // target is the element and the flag is separate. Targets of SetFlag and ClearFlag are
    // deliberately not declared from here, so that validate can report a misspelt one.
    for (const auto& rule : rules) {
      if (rule.then.kind == Action::Kind::Consume) flags_.declareFlag(rule.then.target);
      if (rule.then.kind == Action::Kind::ArmPickup && !rule.then.flag.empty()) {
        flags_.declareFlag(rule.then.flag);
      }
    }
  };
  auto declarePresses = [&](const std::vector<Press>& presses) {
    for (const auto& press : presses) declareWritten(press.rules);
  };
  for (const auto& c : data_.closeUps) {
    if (!c.openFlag.empty()) flags_.declareFlag(c.openFlag);
    declareWritten(c.closing);
    declarePresses(c.presses);
    panels_.push_back(std::make_unique<CloseUpPanel>(node_, c, data_.params.panels));
  }
  for (const auto& c : data_.consumptions) flags_.declareFlag(c.guard);
  for (const auto& s : data_.scenes) {
    for (const auto& pickup : s.pickups) {
      if (!pickup.flag.empty()) flags_.declareFlag(pickup.flag);
    }
    declareWritten(s.restore);
    declarePresses(s.presses);
    for (const auto& e : s.emptyHanded) declareWritten(e.rules);
  }
  // Comes after all the declarations, since it asks flags_ what is declared. A throw from here
  // leaves the constructor, so no room with inconsistent tables comes to exist.
  validate();
}

Room::~Room() = default;

// Gathers the problems in a list and throws once at the end, so a level with several mistakes
// shows them together. The lambdas each check one kind of reference, and `where` says which table
// entry holds it.
void Room::validate() const {
  std::vector<std::string> problems;
  const engine::Symbol& symbol = node_.symbol();
  // stateOf answers 0 for a label the symbol does not have, so 0 is free to mean "no such scene".
  auto isScene = [&](const std::string& label) { return symbol.stateOf(label) != 0; };
  auto checkScene = [&](const std::string& label, const std::string& where) {
    // An empty label passes, because it stands for "no move": follow stays in the scene when the
    // target it ends up with is empty.
    if (!label.empty() && !isScene(label)) {
      problems.push_back(where + " leads to \"" + label + "\", which is no state of the room");
    }
  };
  auto checkCondition = [&](const Condition& c, const std::string& where) {
    for (const auto& t : c.terms()) {
      if (!flags_.isFlag(t.flag)) {
        problems.push_back(where + " reads flag '" + t.flag + "', which the room does not declare");
      }
    }
  };
  auto checkWrites = [&](const Action& a, const std::string& where) {
    using K = Action::Kind;
    if ((a.kind == K::SetFlag || a.kind == K::ClearFlag) && !flags_.isFlag(a.target)) {
      problems.push_back(where + " writes flag '" + a.target +
                         "', which the room does not declare");
    }
    if (a.kind == K::ResetCounter && !flags_.isCounter(a.target)) {
      problems.push_back(where + " resets counter '" + a.target +
                         "', which the room does not declare");
    }
  };
  auto checkRules = [&](const std::vector<Rule>& rules, const std::string& where) {
    for (const auto& r : rules) {
      checkCondition(r.when, where);
      checkWrites(r.then, where);
      if (r.then.kind == Action::Kind::GoTo) checkScene(r.then.target, where);
    }
  };
  std::set<std::string> seen;
  for (const auto& s : data_.scenes) {
    const std::string where = "scene \"" + s.label + "\"";
    // sceneSpec returns the first entry with a label, so a second one would never be used.
    if (!seen.insert(s.label).second) problems.push_back(where + " is listed twice");
    if (!isScene(s.label)) problems.push_back(where + " is no state of the room element");
    if (s.parent) checkScene(*s.parent, where + " (its parent)");
    for (const auto& link : s.links) {
      checkScene(link.target, where + ", " + link.element);
      for (const auto& [when, target] : link.instead) {
        checkCondition(when, where + ", " + link.element);
        checkScene(target, where + ", " + link.element);
      }
    }
    checkRules(s.restore, where);
    for (const auto& press : s.presses) checkRules(press.rules, where + ", " + press.element);
    for (const auto& e : s.emptyHanded) checkRules(e.rules, where + ", " + e.hotspot);
  }
  // The list counts from 0 and the hotspots from 1: entry 0 is reported under the hotspot with
  // number 1.
  for (size_t n = 0; n < data_.mainViewLinks.size(); ++n) {
    checkScene(data_.mainViewLinks[n], data_.params.mainHotspotPrefix + std::to_string(n + 1));
  }
  const int icons = data_.params.bar.icons;
  for (const auto& row : data_.uses) {
    const std::string where = "use row " + std::to_string(row.row);
    if (row.item < 1 || row.item > icons) {
      problems.push_back(where + " names item " + std::to_string(row.item) + " of 1.." +
                         std::to_string(icons));
    }
    // Only the counted item is kept as a number of pieces, so a row that spends a piece has to
    // name that item.
    if (row.kind == UseKind::Piece && row.item != data_.counted.item) {
      problems.push_back(where + " spends pieces of item " + std::to_string(row.item) +
                         ", which is not the counted item");
    }
    checkCondition(row.when, where);
    for (const auto& a : row.then) checkWrites(a, where);
    if (!row.scene.empty()) checkScene(row.scene, where);
  }
  std::set<int> closeUpItems;
  for (const auto& c : data_.closeUps) {
    const std::string where = "close-up of item " + std::to_string(c.item);
    if (c.item < 1 || c.item > icons) problems.push_back(where + ": no such item");
    if (!closeUpItems.insert(c.item).second) problems.push_back(where + " is listed twice");
    checkCondition(c.canOpen, where);
    checkRules(c.closing, where);
    for (const auto& a : c.onOpen) checkWrites(a, where);
    for (const auto& press : c.presses) checkRules(press.rules, where + ", " + press.element);
  }
  for (const auto& c : data_.consumptions) {
    if (c.item < 1 || c.item > icons) {
      problems.push_back(c.operation + " consumes item " + std::to_string(c.item) +
                         ", which does not exist");
    }
  }
  const auto& bar = data_.params.bar;
  // The smaller of the two limits is what counts: with 12 slots, 10 of them scanned, and 11 icons,
  // min(12, 10) = 10 is less than 11 and the table is refused.
  if (std::min(bar.slots, bar.scanSlots) < icons) {
    problems.push_back("the bar scans " + std::to_string(std::min(bar.slots, bar.scanSlots)) +
                       " slots for " + std::to_string(icons) + " items: one may find no slot");
  }
  if (problems.empty()) return;
  std::string all = "room " + symbol.name + ":";
  for (const auto& p : problems) all += "\n  " + p;
  throw std::invalid_argument(all);
}

// The search begins at the parent, so the element's own behavior is not considered, and the
// nearest room above wins if rooms are nested.
Room* Room::enclosing(const engine::VisualNode& element) {
  for (const engine::VisualNode* n = element.parent(); n != nullptr; n = n->parent()) {
    if (auto* r = n->behaviorAs<Room>()) return r;
  }
  return nullptr;
}

// The state already on show when the behavior is attached gets the same entry step as one reached
// later.
void Room::attached() {
  enter(node_.stateLabel());
}

void Room::stateEntered(int /*state*/) {
  enter(node_.stateLabel());
}

std::string Room::scene() const {
  return node_.stateLabel();
}

// Returns a pointer into the tables, good for the life of the room, or null for a scene the tables
// do not list. Callers treat null as an ordinary case.
const SceneSpec* Room::sceneSpec(const std::string& label) const {
  for (const auto& s : data_.scenes) {
    if (s.label == label) return &s;
  }
  return nullptr;
}

void Room::goTo(const std::string& label) {
  // A move asked for during an entry step waits until that step is complete, so the rest of
  // its restore list never runs on the next scene's elements.
  if (entering_) {
    // There is room for one waiting move: if two are asked for during the same entry step, the
    // later label replaces the earlier.
    pendingScene_ = label;
    return;
  }
  node_.showState(label);
}

// Does the entry step for the state now shown, then the level's own sceneEntered, then a move that
// was asked for meanwhile. The order matters: sceneEntered finds the restore rules already
// applied, and its own goTo waits like one from a rule.
void Room::enter(const std::string& label) {
  entering_ = true;
  SceneSpec unlisted;
  const SceneSpec* spec = sceneSpec(label);
  if (spec == nullptr) {
    // A scene missing from the tables still gets an entry step, with nothing but its label filled
    // in.
    unlisted.label = label;
    spec = &unlisted;
  }
  if (spec->role == SceneRole::MainView) {
    mainViewStep(*spec);
  } else {
    sceneStep(*spec);
  }
  sceneEntered(label);
  // Cleared before the waiting move is looked at; otherwise goTo would only store the label again.
  entering_ = false;
  if (pendingScene_) {
    // Taken out and reset before goTo, since that move can start another entry step, which may
    // leave a waiting move of its own.
    const std::string next = std::move(*pendingScene_);
    pendingScene_.reset();
    goTo(next);
  }
}

// Entry step of the main view. Here startGame is called at each entry and itself sorts out what
// happens only once; with a start delay, the rest of this step runs before it.
void Room::mainViewStep(const SceneSpec& scene) {
  const auto& p = data_.params;
  if (p.startDelay) {
    node_.after(*p.startDelay, [this] { startGame(); });
  } else {
    startGame();
  }
  // Entering a scene pushes its parent, and goBack pops it. If B has parent A, entering B gives
  // the stack [A]; back then leaves it empty and shows A.
  if (scene.parent) pushBack(*scene.parent);
  if (auto* next = element(p.bar.next)) {
    next->on(engine::PointerType::Down, "movenext_inv",
             [this](const engine::PointerEvent&) { bar_.pageForward(); });
  }
  if (auto* prev = element(p.bar.prev)) {
    prev->on(engine::PointerType::Down, "moveprev_inv",
             [this](const engine::PointerEvent&) { bar_.pageBack(); });
  }
  for (size_t n = 1; n <= data_.mainViewLinks.size(); ++n) {
    if (auto* hit = element(numbered(p.mainHotspotPrefix, static_cast<int>(n)))) {
      hit->on(engine::PointerType::Down, p.mainHotspotKey,
              [this](const engine::PointerEvent& e) { followMainHotspot(e); });
    }
  }
  armScene(scene);
  showBackButtonFor(scene.label);
  apply(scene.restore);
}

// Entry step of the other scenes. The restore rules come last, so a rule that shows or hides the
// back button overrides what showBackButtonFor decided.
void Room::sceneStep(const SceneSpec& scene) {
  if (scene.parent) pushBack(*scene.parent);
  if (auto* back = element(data_.params.backButton)) {
    back->on(engine::PointerType::Down, data_.params.backKey,
             [this](const engine::PointerEvent& e) { goBack(e); });
  }
  armScene(scene);
  // A passage leaves the back button as the previous scene had it.
  if (scene.role != SceneRole::Passage) showBackButtonFor(scene.label);
  apply(scene.restore);
}

// Attaches the scene's handlers to the elements that are there; a name not found is skipped. The
// handlers capture table entries by reference, so the tables must not move or change while the
// room lives.
void Room::armScene(const SceneSpec& scene) {
  using engine::PointerEvent;
  using engine::PointerType;
  for (const auto& link : scene.links) {
    if (auto* e = element(link.element)) {
      // A link without a key gets one from its element: "door" is armed under "doorfn".
      e->on(PointerType::Down, link.key.empty() ? link.element + "fn" : link.key,
            [this, &link](const PointerEvent&) { follow(link); });
    }
  }
  for (const auto& name : scene.useHotspots) {
    if (auto* e = element(name)) {
      e->on(PointerType::Down, data_.params.useKey,
            [this](const PointerEvent& ev) { useSelectedItemOn(*ev.current); });
    }
  }
  for (const auto& press : scene.presses) armPress(press);
  for (const auto& pickup : scene.pickups) {
    auto* e = element(pickup.element);
    if (e == nullptr) continue;
    armPickup(
        *e, pickup.piece, [this] { return this; }, pickup.item,
        [&pickup](Room& r) {
          // The flag is set before the further actions run, so whatever those actions start
          // already sees the item as taken.
          if (!pickup.flag.empty()) r.setFlag(pickup.flag);
          for (const auto& a : pickup.also) r.run(a);
        });
  }
}

// With `within` the path is joined, so "knob" within "panel" is looked up as "panel/knob". The
// rules' conditions are tested at the press, not when it is armed.
void Room::armPress(const Press& press, const std::string& within) {
  if (auto* e = element(within.empty() ? press.element : within + "/" + press.element)) {
    e->on(engine::PointerType::Down, press.key,
          [this, &press](const engine::PointerEvent&) { apply(press.rules); });
  }
}

// The first alternative whose condition holds replaces the target, and later ones are not tested.
// An alternative with an empty target closes the link: the press then does nothing.
void Room::follow(const Link& link) {
  std::string target = link.target;
  for (const auto& [when, instead] : link.instead) {
    if (when.holds(flags_)) {
      target = instead;
      break;
    }
  }
  if (!target.empty()) goTo(target);
}

void Room::followMainHotspot(const engine::PointerEvent& press) {
  const int n = numberAfter(press.current->name(), data_.params.mainHotspotPrefix.size());
  // With prefix "hit", "hit3" gives n = 3 and so entry 2 of the list. The range test keeps a
  // number without an entry from indexing outside it.
  if (n >= 1 && n <= static_cast<int>(data_.mainViewLinks.size())) {
    goTo(data_.mainViewLinks[static_cast<size_t>(n) - 1]);
  }
}

void Room::goBack(const engine::PointerEvent& /*press*/) {
  if (backArray_.empty()) return;
  const std::string label = backArray_.back();
  // Popped before the move, because the entry step of the scene gone to may push its own parent.
  backArray_.pop_back();
  goTo(label);
}

void Room::showBackButtonFor(const std::string& label) {
  auto* back = element(data_.params.backButton);
  if (back == nullptr) return;
  const SceneSpec* spec = sceneSpec(label);
  // A scene the tables do not list counts as an ordinary one, so its back button is shown.
  const bool main = spec != nullptr &&
                    (spec->role == SceneRole::MainView || spec->role == SceneRole::SecondMainView);
  back->setVisible(!main);
}

void Room::startGame() {
  const auto& p = data_.params;
  if (auto* cover = element(p.startCover)) cover->hide();
  host_.coverOptionsButton(false);
  // The lines above run at each return to the main view; those below run once per room, so a
  // return does not restart the clock or empty the bar.
  if (gameStart_) return;
  host_.levelClock().start(p.level);
  clearGlows();
  holds_.clear();
  // Clearing holds_ does not touch the element; the blocker follows only when this is called.
  setBlockerVisible();
  selected_ = 0;
  bar_.setUp();
  gameStart_ = true;
  for (int k = 1; k <= p.bar.icons; ++k) {
    if (auto* i = icon(k)) {
      i->on(engine::PointerType::Down, p.selectKey,
            [this](const engine::PointerEvent& e) { selectItem(*e.current); });
    }
  }
  // A press on the bar beside the icons, on an empty slot, puts the selected item back down.
  for (int s = 1; s <= p.bar.slots; ++s) {
    if (auto* slot = bar_.slotNode(s)) {
      slot->on(engine::PointerType::Down, "deselect", [this](const engine::PointerEvent&) {
        if (selected_ != 0) endSelection();
      });
    }
  }
}

void Room::showEndScreen() {
  host_.showScreen(data_.params.endScreen);
}

void Room::exitReached(bool recordsProgress) {
  // A second call changes nothing: the clock is not finished twice and progress is recorded at
  // most once.
  if (ending_) return;
  ending_ = true;
  // Drops the holds of all holders. One that releases its hold later erases an entry that is no
  // longer there, which has no effect.
  holds_.clear();
  setBlockerVisible();
  if (auto* back = element(data_.params.backButton)) back->hide();
  host_.hideOptions();
  host_.levelClock().finish(data_.params.level);
  if (recordsProgress) host_.recordLevelEnd();
  playEffect(engine::Effect::LevelEnd);
  node_.after(400, [this] { showEndScreen(); });
}

// Holds are a set of addresses, not a count: a holder that asks twice is released by one call with
// `on` false, while two holders must both let go before the blocker hides.
void Room::block(const void* holder, bool on) {
  if (on) {
    holds_.insert(holder);
  } else {
    holds_.erase(holder);
  }
  setBlockerVisible();
}

void Room::setBlockerVisible() {
  if (auto* b = element(data_.params.blocker)) b->setVisible(!holds_.empty());
}

// For "ddrra/dd1" the first round takes characters 0 to 4 and searches below the room, the second
// starts at 6 and searches below what was found. There is no going back: if the first "ddrra"
// lacks the rest, another one is not tried.
engine::VisualNode* Room::element(const std::string& path) const {
  engine::VisualNode* at = &node_;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    // An empty segment names nothing, so an empty path, "a//b" and "a/" all give null.
    if (end == start) return nullptr;
    at = findBelow(*at, std::string_view(path).substr(start, end - start));
    if (at == nullptr || slash == std::string::npos) return at;
    start = slash + 1;
  }
}

// Each condition is tested just before its own action, so order counts: if the first rule sets a
// flag that the second one requires, both run in the same pass.
void Room::apply(const std::vector<Rule>& rules) {
  for (const auto& rule : rules) {
    if (rule.when.holds(flags_)) run(rule.then);
  }
}

// Carries out one action. Actions on an element or icon that is not present are passed over, so a
// table can name things that only some states hold.
void Room::run(const Action& a) {
  using K = Action::Kind;
  switch (a.kind) {
    case K::ShowState:
      if (auto* e = element(a.target)) e->showState(a.state);
      break;
    case K::Show:
      if (auto* e = element(a.target)) e->show();
      break;
    case K::Hide:
      if (auto* e = element(a.target)) e->hide();
      break;
    case K::GoTo:
      goTo(a.target);
      break;
    case K::SetFlag:
      flags_.set(a.target);
      break;
    case K::ClearFlag:
      flags_.set(a.target, false);
      break;
    case K::ResetCounter:
      flags_.setCount(a.target, 0);
      break;
    case K::IconState:
      if (auto* i = icon(a.number)) i->showState(a.state);
      break;
    case K::ShowIcon:
      if (auto* i = icon(a.number)) i->show();
      break;
    case K::Consume:
      // The guard flag makes the consumption happen once, however often the rule is applied;
      // without it, a restore list would take the item away again at each entry.
      if (!flags_.get(a.target)) {
        flags_.set(a.target);
        removeItem(a.number);
      }
      break;
    case K::RemoveItem:
      removeItem(a.number);
      break;
    case K::ArmPickup:
      if (auto* e = element(a.target)) {
        armPickup(
            *e, false, [this] { return this; }, a.number,
            [flag = a.flag](Room& r) {
              if (!flag.empty()) r.setFlag(flag);
            });
      }
      break;
    case K::Call:
      if (a.call) a.call(*this);
      break;
    case K::Refuse:
      if (auto* e = element(a.target)) node_.runtime().tweens().dip(*e, kTugDepth, kTugHalf);
      // The sound is asked for even when there is no element to dip.
      playEffect(engine::Effect::Wrong);
      break;
    case K::GlowOnce:
      // The element is tested first, so a glow asked for while it is absent does not use up its
      // one showing.
      if (auto* e = element(a.target); e != nullptr && firstTime("glow " + a.target)) {
        e->setGlow(kGlowOnceLook);
        // The number is the delay before the glow ends. The element is looked up again by path
        // then, as it may have gone in the meantime.
        node_.after(a.number, [this, path = a.target] {
          if (auto* t = element(path)) t->setGlow(std::nullopt);
        });
      }
      break;
  }
}

// Answers by name in a fixed order: the room's own values, then flags and counters, then dotted
// names of slots and icons. An earlier group hides a flag of the same name; an unknown name,
// suffix or out-of-range number gives nullopt.
std::optional<std::string> Room::field(const std::string& name) const {
  auto boolean = [](bool b) { return std::string(b ? "true" : "false"); };
  const auto& bp = data_.params.bar;
  if (name == "gameStart") return boolean(gameStart_);
  if (name == "scount1") return std::to_string(bar_.page());
  if (name == "space") return std::to_string(bar_.space());
  if (name == "scene") return scene();
  if (name == "dummy") return selected_ == 0 ? "none" : numbered(bp.iconPrefix, selected_);
  if (name == "backArray") {
    std::string all;
    for (const auto& label : backArray_) all += (all.empty() ? "" : ",") + label;
    return all;
  }
  for (int n : {1, 2, 3, 5}) {
    if (name == numbered("inVar", n)) return boolean(bar_.inVar(n));
  }
  if (auto value = flags_.print(name)) return value;
  // pos<N>.free, pos<N>.objId, obj<K>.refid, obj<K>.id
  const auto dot = name.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string owner = name.substr(0, dot), what = name.substr(dot + 1);
  if (owner.rfind(bp.slotPrefix, 0) == 0) {
    const int n = numberAfter(owner, bp.slotPrefix.size());
    // Despite its name, "free" reads 1 for a slot that is taken and 0 for one that is not.
    if (n >= 1 && n <= bp.slots && what == "free") return std::to_string(bar_.taken(n) ? 1 : 0);
    if (n >= 1 && n <= bp.slots && what == "objId") return std::to_string(bar_.itemIn(n));
  }
  if (owner.rfind(bp.iconPrefix, 0) == 0) {
    const int k = numberAfter(owner, bp.iconPrefix.size());
    if (k >= 1 && k <= bp.icons && what == "refid") return std::to_string(bar_.slotOf(k));
    // Reads the item's own number while the bar holds it, otherwise 0.
    if (k >= 1 && k <= bp.icons && what == "id") return std::to_string(bar_.holds(k) ? k : 0);
  }
  return std::nullopt;
}

void Room::reapplyEntryRules() {
  if (const SceneSpec* spec = sceneSpec(scene())) apply(spec->restore);
}

void Room::goToAfter(engine::Millis delay, std::string label) {
  // Each pending move holds the blocker by its own token, so two never free each other's scene.
  auto token = std::make_shared<int>(++delayedMoves_);
  block(token.get(), true);
  node_.after(delay, [this, token, label = std::move(label)] {
    // Moves first and lets go of the blocker afterwards, so the old scene is not pressable in
    // between.
    goTo(label);
    block(token.get(), false);
  });
}

void Room::playThen(engine::VisualNode& element, int from, int to, std::function<void()> done) {
  // Finished plays are removed at the next start, not from within their own callback.
  std::erase_if(plays_, [](const auto& entry) { return !entry.second.active(); });
  element.playFrom(from);
  const int id = ++playsStarted_;
  plays_[id] = node_.runtime().clock().eachFrame(
      [this, id, ref = engine::NodeRef(&element), to, done = std::move(done)] {
        engine::VisualNode* e = ref.get();
        // Waits while the state is below `to`, so passing it also counts: from 5 to 12, states 5
        // to 11 wait and 12 or higher ends the play. An element that is gone ends it at once.
        if (e != nullptr && e->state() < to) return;
        // Cancelled before `done` is called, so a later frame cannot call it a second time.
        plays_[id].cancel();
        if (e != nullptr) e->stop();
        if (done) done();
      });
}

}  // namespace room
