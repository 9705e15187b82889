#include "winnable/RoomProbe.h"

#include <algorithm>
#include <charconv>

#include "engine/script/ScriptTarget.h"
#include "room/DetachedRoomHost.h"
#include "room/NumberedName.h"

namespace winnable {

// The root as far as a room sees it. Its level clock is on a scheduler of its own that never
// runs: play time has no part in whether a room can be won.
struct RoomProbe::Host : room::DetachedRoomHost {
  explicit Host(engine::RandomSource& source) : randomSource(source) {}

  room::Room* room = nullptr;
  engine::RandomSource& randomSource;

  room::Room* currentRoom() override {
    return room;
  }
  int levelNumber() const override {
    return room != nullptr ? room->params().level : 0;
  }
  engine::RandomSource& random() override {
    return randomSource;
  }
};

// What the script runner reads: the room's fields as room.NAME, its scene.
struct RoomProbe::Target : engine::ScriptTarget {
  explicit Target(const RoomProbe& p) : probe(p) {}
  const RoomProbe& probe;

  std::optional<std::string> field(const std::string& name) const override {
    if (name.rfind("room.", 0) != 0) return std::nullopt;
    return probe.room().field(name.substr(5));
  }
  std::string screen() const override {
    return "addlevel";
  }
  std::string scene() const override {
    return probe.room().scene();
  }
  std::optional<std::string> record(const std::string&) const override {
    return std::nullopt;
  }
  bool serviceReport(const std::string&, const std::string&) override {
    return false;
  }
};

namespace {

// As the runner decides what a press may reach: shown, its centre on the stage and inside every
// clipping parent.
bool runnerReaches(const engine::VisualNode& n) {
  if (!n.visibleOnStage()) return false;
  const engine::Box b = n.stageBounds();
  const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  if (cx < 0 || cy < 0 || cx >= engine::Runtime::kStageWidth ||
      cy >= engine::Runtime::kStageHeight) {
    return false;
  }
  for (const engine::VisualNode* p = n.parent(); p != nullptr; p = p->parent()) {
    if (!p->symbol().clip) continue;
    const engine::Box c = p->stageBounds();
    if (cx < c.x || cy < c.y || cx >= c.x + c.w || cy >= c.y + c.h) return false;
  }
  return true;
}

// A snapshot's text, put together without a stream: a level's proof writes millions of them.
struct SnapshotText {
  std::string text;
  SnapshotText& operator<<(const std::string& t) {
    text += t;
    return *this;
  }
  SnapshotText& operator<<(const char* t) {
    text += t;
    return *this;
  }
  SnapshotText& operator<<(char c) {
    text += c;
    return *this;
  }
  SnapshotText& operator<<(long long v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    text.append(digits, end);
    return *this;
  }
  SnapshotText& operator<<(int v) {
    return *this << static_cast<long long>(v);
  }
};

std::string wait() {
  return "wait " + std::to_string(RoomProbe::kSettle);
}

}  // namespace

RoomProbe::RoomProbe(const RoomSource& source) : source_(source), platform_(std::nullopt, 1) {
  // Nothing reads what the room asked of its services, and a long path would pile it up in
  // every room saved.
  platform_.log.keepAtMost(8);
  host_ = std::make_unique<Host>(platform_.random);
  runtime_ = std::make_unique<engine::Runtime>(*source.layout, platform_.services());
  source.registerClasses(runtime_->classes(), *host_);
  roomNode_ = &runtime_->stage().addChild(runtime_->create(source.symbol, source.symbol));
  host_->room = roomNode_->behaviorAs<room::Room>();
  for (const auto& spec : roomNode_->symbol().children) {
    if (spec.in.empty()) lasting_.insert(spec.name);
  }
  target_ = std::make_unique<Target>(*this);
  runner_ = std::make_unique<engine::ScriptRunner>(*runtime_, *target_, platform_.log, out_, err_);
  runtime_->clock().runDue();
  runtime_->clock().advance(kSettle);
  runtime_->releaseRemoved();
}

RoomProbe::~RoomProbe() = default;

room::Room& RoomProbe::room() const {
  return *host_->room;
}

bool RoomProbe::exitReached() const {
  return host_->room->ending();
}

bool RoomProbe::run(const std::vector<std::string>& lines, std::string* error) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  err_.str("");
  const auto result = runner_->run(text, "action");
  if (result == engine::ScriptRunner::Passed) return true;
  if (error != nullptr) *error = err_.str();
  return false;
}

bool RoomProbe::pressable(const engine::VisualNode& node) const {
  if (!runnerReaches(node)) return false;
  const engine::Box b = node.stageBounds();
  const engine::VisualNode* hit = runtime_->pointer().hitTest(b.x + b.w / 2, b.y + b.h / 2);
  for (const engine::VisualNode* n = hit; n != nullptr; n = n->parent()) {
    if (n == &node) return true;
  }
  return false;
}

std::string RoomProbe::scriptPath(const engine::VisualNode& node) const {
  std::vector<const engine::VisualNode*> chain;
  for (const engine::VisualNode* n = &node; n != nullptr && n->parent() != nullptr;
       n = n->parent()) {
    chain.push_back(n);
  }
  auto named = [](const engine::VisualNode& from, const std::string& name) {
    std::vector<const engine::VisualNode*> out;
    from.forEachDescendant([&](const engine::VisualNode& n) {
      if (n.name() == name) out.push_back(&n);
    });
    return out;
  };
  std::string path;
  for (size_t len = 1; len <= chain.size(); ++len) {
    std::vector<const engine::VisualNode*> found;
    path.clear();
    for (size_t i = len; i-- > 0;) {
      const std::string& name = chain[i]->name();
      path += (path.empty() ? "" : "/") + name;
      if (i + 1 == len) {
        found = named(runtime_->stage(), name);
        continue;
      }
      std::vector<const engine::VisualNode*> next;
      for (const auto* f : found) {
        for (const auto* n : named(*f, name)) {
          if (std::find(next.begin(), next.end(), n) == next.end()) next.push_back(n);
        }
      }
      found = std::move(next);
    }
    // The element itself counts as reachable: the action's own presses bring it into view.
    std::erase_if(found,
                  [&](const engine::VisualNode* n) { return n != &node && !runnerReaches(*n); });
    if (found.size() == 1) return path;
  }
  return path;
}

const engine::VisualNode* RoomProbe::puzzleWidget(const PuzzleRow& row) const {
  const engine::VisualNode* widget = nullptr;
  roomNode_->forEachDescendant([&](const engine::VisualNode& n) {
    if (widget == nullptr && n.symbol().className == row.widgetClass && n.visibleOnStage()) {
      widget = &n;
    }
  });
  return widget;
}

bool RoomProbe::inPuzzle(const engine::VisualNode& node) const {
  for (const engine::VisualNode* n = &node; n != nullptr; n = n->parent()) {
    for (const auto& row : source_.puzzles) {
      if (n->symbol().className == row.widgetClass) return true;
    }
  }
  return false;
}

std::vector<std::string> RoomProbe::pageTo(int wanted) const {
  const auto& bar = room().bar();
  const auto& p = bar.params();
  const int page = bar.page();
  std::vector<std::string> lines;
  for (int n = page; n < wanted; ++n) lines.push_back("press " + p.next);
  for (int n = page; n > wanted; --n) lines.push_back("press " + p.prev);
  return lines;
}

std::vector<std::string> RoomProbe::bringIntoView(int item) const {
  return pageTo((room().bar().slotOf(item) - 1) / room::InventoryBar::kPageSize);
}

void RoomProbe::addItemActions(std::vector<PlayerAction>& out) const {
  const auto& params = room().params();
  std::vector<const engine::VisualNode*> hotspots;
  roomNode_->forEachDescendant([&](const engine::VisualNode& n) {
    if (n.has(engine::PointerType::Down, params.useKey) && pressable(n)) hotspots.push_back(&n);
  });
  for (int k = 1; k <= params.bar.icons; ++k) {
    if (!room().bar().holds(k)) continue;
    const engine::VisualNode* icon = room().bar().iconNode(k);
    // An icon is hidden while its own panel is open.
    if (icon == nullptr || !icon->visible()) continue;
    std::vector<std::string> select = bringIntoView(k);
    select.push_back("press " + scriptPath(*icon));
    const bool closeUp = std::any_of(room().data().closeUps.begin(), room().data().closeUps.end(),
                                     [k](const room::CloseUpSpec& c) { return c.item == k; });
    if (closeUp) {
      // Its icon opens its panel instead of selecting it for use.
      PlayerAction a{PlayerAction::Kind::UseItem, "open item " + std::to_string(k), icon->name(),
                     select};
      a.lines.push_back(wait());
      out.push_back(std::move(a));
      continue;
    }
    for (const auto* h : hotspots) {
      const std::string path = scriptPath(*h);
      PlayerAction a{PlayerAction::Kind::UseItem, "item " + std::to_string(k) + " on " + path,
                     h->name(), select};
      a.lines.push_back("press " + path);
      a.lines.push_back(wait());
      out.push_back(std::move(a));
    }
  }
}

std::vector<PlayerAction> RoomProbe::actions() const {
  using engine::PointerType;
  const auto& params = room().params();
  std::vector<PlayerAction> out;
  roomNode_->forEachDescendant([&](const engine::VisualNode& n) {
    if (!n.hasHandlers(PointerType::Down) && !n.hasHandlers(PointerType::Click)) return;
    // Icons, arrows and use hotspots are the item actions' part.
    if (n.has(PointerType::Down, params.selectKey) || n.has(PointerType::Down, params.useKey) ||
        n.has(PointerType::Down, "movenext_inv") || n.has(PointerType::Down, "moveprev_inv")) {
      return;
    }
    if (inPuzzle(n) || !pressable(n)) return;
    const std::string path = scriptPath(n);
    out.push_back(
        {PlayerAction::Kind::Press, "press " + path, n.name(), {"press " + path, wait()}});
  });
  addItemActions(out);
  const std::vector<std::string> leave = backLines();
  for (const auto& row : source_.puzzles) {
    const engine::VisualNode* widget = puzzleWidget(row);
    if (widget == nullptr) continue;
    const std::string path = scriptPath(*widget);
    std::vector<std::string> lines = row.solve(*widget, path);
    PlayerAction a{PlayerAction::Kind::Puzzle, "solve " + path, widget->name(), lines};
    a.lines.push_back(wait());
    if (!lines.empty()) out.push_back(a);
    if (!lines.empty() && row.leaveHalfDone && !leave.empty()) {
      a.label = "solve " + path + " and leave at once";
      a.lines.pop_back();
      a.lines.insert(a.lines.end(), leave.begin(), leave.end());
      out.push_back(std::move(a));
    }
    for (const auto& move : row.moves) {
      PlayerAction m{PlayerAction::Kind::Puzzle, move.label + " " + path, widget->name(),
                     move.presses(*widget, path)};
      if (m.lines.empty()) continue;
      m.lines.push_back(wait());
      out.push_back(std::move(m));
    }
  }
  return out;
}

std::string RoomProbe::snapshot() const {
  if (exitReached()) return "won";
  const room::Room& r = room();
  SnapshotText o;
  o.text.reserve(4096);
  o << "scene " << r.scene() << "\nflags";
  for (const auto& [name, on] : r.flags().allFlags()) {
    if (on) o << ' ' << name;
  }
  o << "\ncounters";
  for (const auto& [name, value] : r.flags().allCounters()) {
    if (value != 0) o << ' ' << name << '=' << value;
  }
  o << "\nitems";
  for (int k = 1; k <= r.params().bar.icons; ++k) {
    if (r.bar().holds(k)) o << ' ' << k;
  }
  o << "\nselected " << r.selected();
  const engine::VisualNode* back = r.element(r.params().backButton);
  if (back != nullptr && pressable(*back) && !r.backArray().empty()) {
    o << "\nback " << r.backArray().back();
  }
  // What can be pressed in the scene now: a switch may arm a hotspot with no flag behind it
  // (level 3's lamp switch and its link), which the scene's next entry would show anyway but
  // this visit offers only after the press.
  o << "\npressable";
  for (const auto& c : roomNode_->children()) {
    if (lasting_.count(c->name()) != 0) continue;
    auto note = [&](const engine::VisualNode& n) {
      if ((n.hasHandlers(engine::PointerType::Down) || n.hasHandlers(engine::PointerType::Click)) &&
          !inPuzzle(n) && pressable(n)) {
        o << ' ' << n.name();
      }
    };
    note(*c);
    c->forEachDescendant(note);
  }
  // Each element by its depth and name, in the tree's order (which names its path), with its
  // state, visibility and armed handlers. The puzzles' insides are left out of the scene's own
  // elements: a puzzle is one action, solved from whatever its widget shows.
  auto describe = [&](const engine::VisualNode& top, bool skipPuzzles) {
    std::vector<std::pair<const engine::VisualNode*, int>> stack{{&top, 1}};
    while (!stack.empty()) {
      const auto [n, depth] = stack.back();
      stack.pop_back();
      if (skipPuzzles && std::any_of(source_.puzzles.begin(), source_.puzzles.end(),
                                     [n = n](const PuzzleRow& row) {
                                       return n->symbol().className == row.widgetClass;
                                     })) {
        continue;
      }
      o << '\n'
        << depth << ' ' << n->name() << ' ' << n->state() << (n->visible() ? "" : " hidden")
        << (n->hasHandlers(engine::PointerType::Down) ? " down" : "")
        << (n->hasHandlers(engine::PointerType::Click) ? " click" : "");
      const auto& kids = n->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        stack.push_back({it->get(), depth + 1});
    }
  };
  // The scene's own elements as this visit left them. What a press reaches now is not enough:
  // under an open close-up it reaches nothing of the scene, yet closing the panel shows the scene
  // as the visit left it: a use hotspot hidden by its use (shown again only by the scene's next
  // entry), level 3's lamp with its bulb in and not yet switched on (lit by the next entry).
  for (const auto& c : roomNode_->children()) {
    if (lasting_.count(c->name()) == 0) describe(*c, true);
  }
  // Elements placed in every scene keep what happened to them; describe them whole.
  for (const auto& spec : roomNode_->symbol().children) {
    if (!spec.in.empty()) continue;
    if (const engine::VisualNode* n = roomNode_->child(spec.name)) describe(*n, false);
  }
  return std::move(o.text);
}

std::vector<std::string> RoomProbe::backLines() const {
  const engine::VisualNode* back = room().element(room().params().backButton);
  if (back == nullptr || !pressable(*back)) return {};
  return {"press " + scriptPath(*back), wait()};
}

std::set<std::string> RoomProbe::had() const {
  std::set<std::string> out;
  for (const auto& [name, on] : room().flags().allFlags()) {
    if (on) out.insert(name);
  }
  for (int k = 1; k <= room().params().bar.icons; ++k) {
    if (room().bar().holds(k)) out.insert("item " + std::to_string(k));
  }
  return out;
}

}  // namespace winnable
