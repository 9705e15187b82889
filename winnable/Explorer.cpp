#include "winnable/Explorer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "room/NumberedName.h"

namespace winnable {
namespace {

// Texts stored once and named by number: a level has a million states but few distinct lines.
class Interner {
 public:
  std::uint32_t id(const std::string& text) {
    auto [it, added] = ids_.emplace(text, static_cast<std::uint32_t>(texts_.size()));
    if (added) texts_.push_back(&it->first);
    return it->second;
  }
  const std::string& text(std::uint32_t id) const {
    return *texts_[id];
  }

 private:
  std::unordered_map<std::string, std::uint32_t> ids_;
  std::vector<const std::string*> texts_;
};

// A snapshot by two independent 64-bit hashes: a collision among a million states is far less
// likely than a fault of the machine.
struct Key {
  std::uint64_t a = 0, b = 0;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return static_cast<std::size_t>(k.a ^ (k.b * 0x9e3779b97f4a7c15ULL));
  }
};
Key keyOf(const std::string& snapshot) {
  std::uint64_t fnv = 0xcbf29ce484222325ULL;
  for (unsigned char c : snapshot) fnv = (fnv ^ c) * 0x100000001b3ULL;
  return {std::hash<std::string>{}(snapshot), fnv};
}

// Rooms kept standing in states of the next depth, some 100 KB each; beyond them, states
// replay their path.
constexpr std::size_t kLiveRoomLimit = 20000;

// A state, reached from its parent by one action; the first path found is a shortest one.
struct State {
  int parent = -1;
  std::vector<std::uint32_t> via;  // the action's script lines
  std::uint32_t scene = 0;
  std::vector<std::uint32_t> had;  // sorted
  bool won = false;
  bool expanded = false;
  std::vector<int> next;
};

std::string lastName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the tables name that a player could meet: scenes, pickups, hotspots.
struct Content {
  std::vector<std::string> scenes;
  std::set<std::string> pickups, hotspots;
  std::map<std::string, int> pickupFlags;  // the flag that records taking item K
};

Content tableContent(const room::Room& room) {
  Content c;
  const auto& d = room.data();
  for (const auto& s : d.scenes) {
    c.scenes.push_back(s.label);
    for (const auto& p : s.pickups) {
      c.pickups.insert(lastName(p.element));
      const int k = p.item != 0 ? p.item : room::numberAfter(lastName(p.element), 6);
      if (!p.flag.empty() && k > 0) c.pickupFlags[p.flag] = k;
    }
    for (const auto& h : s.useHotspots) c.hotspots.insert(lastName(h));
    for (const auto& l : s.links) c.hotspots.insert(lastName(l.element));
  }
  for (size_t n = 1; n <= d.mainViewLinks.size(); ++n) {
    c.hotspots.insert(room::numbered(d.params.mainHotspotPrefix, static_cast<int>(n)));
  }
  for (int k = 1; k <= d.params.bar.icons; ++k)
    c.pickupFlags[room::numbered(d.params.shownFlag, k)] = k;
  return c;
}

// What one action led to, kept small: a depth of level 1 has a hundred thousand of them.
struct Outcome {
  PlayerAction action;
  Key key;
  bool won = false;
  std::string scene;
  std::vector<std::string> had;
  // The room standing in the state it led to, handed on to that state's expansion so that it
  // need not be rebuilt there; none when the room went on to other actions.
  std::unique_ptr<RoomProbe> room;
};

Outcome outcomeOf(const RoomProbe& probe, PlayerAction action, const std::string& snapshot) {
  const auto had = probe.had();
  action.label.clear();
  return {std::move(action),    keyOf(snapshot),          probe.exitReached(),
          probe.room().scene(), {had.begin(), had.end()}, nullptr};
}

// Everything tried from one state: the actions that changed it, and those that failed.
struct Expansion {
  std::vector<Outcome> outcomes;  // in the order the room offered the actions
  std::vector<std::string> failed;
  std::size_t tried = 0;
  std::size_t built = 0;
};

// A room in a state, as far as the next action can tell: its snapshot; and what the snapshot
// leaves out that a room kept standing could differ in from one built afresh by the state's
// path: the bar's page (an item action's paging presses depend on it), how many random numbers
// it has drawn, and whether anything runs on its clock (a running game's phase would depend on
// how long the room has stood there).
struct Standing {
  std::string snapshot;
  int page = 0;
  long draws = 0;
  bool settled = false;
  bool operator==(const Standing&) const = default;
};
Standing standingOf(const RoomProbe& probe) {
  return {probe.snapshot(), probe.room().bar().page(), probe.randomDraws(), probe.settled()};
}

// What a snapshot says of the flags, counters and items held: an action that changed them
// cannot be undone by going back, so its room is handed on instead.
std::string progressOf(const std::string& snapshot) {
  std::string out;
  std::istringstream in(snapshot);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("flags", 0) == 0 || line.rfind("counters", 0) == 0 ||
        line.rfind("items", 0) == 0) {
      out += line;
      out += '\n';
    }
  }
  return out;
}

// Expands one state on a room standing in it: the room handed on by the action that led there,
// or one built afresh that replays the state's path. A room that an action took elsewhere is
// brought back by its back button where that undoes the action, or handed on to the state it
// is in now; otherwise the next action gets a room built afresh.
struct Expander {
  const RoomSource& source;
  std::function<std::vector<std::string>()> path;
  // Whether a room standing in the given state is worth handing on (a state not known yet).
  std::function<bool(const Key&)> handOn;
  bool reuse = true;

  std::unique_ptr<RoomProbe> rebuilt(Expansion& e) const {
    ++e.built;
    auto probe = std::make_unique<RoomProbe>(source);
    probe->run(path());
    return probe;
  }

  // Brings the room back into `here` by the given lines; false (the room is lost) if it is then
  // not indistinguishable from a room built into `here` by its path.
  static bool restored(RoomProbe& probe, const std::vector<std::string>& lines,
                       const Standing& here) {
    return probe.run(lines) && probe.run(probe.pageTo(here.page)) && standingOf(probe) == here;
  }

  Expansion expand(std::unique_ptr<RoomProbe> probe) const {
    Expansion e;
    if (probe == nullptr) probe = rebuilt(e);
    const Standing here = standingOf(*probe);
    const auto offered = probe->actions();
    const std::string backButton = probe->room().params().backButton;
    for (std::size_t n = 0; n < offered.size(); ++n) {
      const PlayerAction& offer = offered[n];
      if (probe == nullptr) probe = rebuilt(e);
      ++e.tried;
      std::string error;
      if (!probe->run(offer.lines, &error)) {
        // A puzzle that cannot be solved from here (a timing game whose lever no longer starts
        // it) is simply not on offer; anything else the runner refuses is a fault.
        if (offer.kind != PlayerAction::Kind::Puzzle) {
          e.failed.push_back(offer.label + ": " + error);
        }
        probe.reset();
        continue;
      }
      const Standing after = standingOf(*probe);
      // Only a settled room is kept for another state or brought back into this one: a game
      // running on its clock would be in another phase than in a room built afresh.
      const bool keep = reuse && here.settled;
      if (after.snapshot == here.snapshot) {
        // Nothing changed; an item action may have paged the bar.
        if (offer.kind == PlayerAction::Kind::UseItem && (!keep || !restored(*probe, {}, here))) {
          probe.reset();
        }
        continue;
      }
      Outcome o = outcomeOf(*probe, offer, after.snapshot);
      const bool last = n + 1 == offered.size();
      const std::vector<std::string> back =
          probe->exitReached() ? std::vector<std::string>{} : probe->backLines();
      if (!keep || !after.settled) {
        probe.reset();
      } else if (!last && !back.empty() && offer.element != backButton &&
                 progressOf(after.snapshot) == progressOf(here.snapshot)) {
        // Only where the player stands changed (a move between views other than back itself):
        // going back undoes it.
        if (!restored(*probe, back, here)) probe.reset();
      } else if (!o.won && handOn(o.key)) {
        o.room = std::move(probe);
      } else {
        probe.reset();
      }
      e.outcomes.push_back(std::move(o));
    }
    return e;
  }
};
}  // namespace

Report explore(const RoomSource& source, const ExploreOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  Report report;
  report.fromCheckpoint = !options.prefix.empty();
  Interner texts;
  std::vector<State> states;
  std::unordered_map<Key, int, KeyHash> index;
  std::set<std::string> scenesSeen, used, failed;
  Content content;

  auto pathOf = [&](int i) {
    // The first state's lines are the prefix the exploration starts from.
    std::vector<const State*> steps;
    for (int s = i; s >= 0; s = states[static_cast<size_t>(s)].parent) {
      steps.push_back(&states[static_cast<size_t>(s)]);
    }
    std::vector<std::string> lines;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      for (auto line : (*it)->via) lines.push_back(texts.text(line));
    }
    return lines;
  };
  auto add = [&](Outcome&& o, int parent) {
    auto [it, added] = index.emplace(o.key, static_cast<int>(states.size()));
    if (added) {
      State s;
      s.parent = parent;
      for (const auto& line : o.action.lines) s.via.push_back(texts.id(line));
      s.won = o.won;
      s.scene = texts.id(o.scene);
      for (const auto& h : o.had) s.had.push_back(texts.id(h));
      std::sort(s.had.begin(), s.had.end());
      scenesSeen.insert(o.scene);
      states.push_back(std::move(s));
    }
    return it->second;
  };

  {
    RoomProbe probe(source);
    content = tableContent(probe.room());
    std::string error;
    if (!probe.run(options.prefix, &error)) {
      report.failedActions.push_back("the prefix: " + error);
      return report;
    }
    PlayerAction start;
    start.lines = options.prefix;
    add(outcomeOf(probe, std::move(start), probe.snapshot()), -1);
  }
  // Breadth first, one depth at a time: the states of a depth are expanded side by side, each
  // on rooms of its own, and their outcomes are taken in order, so the numbering (and with it
  // the shortest dead end reported) does not depend on the threads.
  report.complete = true;
  const unsigned threads = std::max(1u, options.threads);
  // Rooms standing in a state of the next depth, by the state's place in it (a room takes
  // some 100 KB; beyond the limit states replay their path).
  std::vector<std::unique_ptr<RoomProbe>> live;
  std::atomic<std::size_t> liveRooms{0};
  live.resize(states.size());
  for (size_t begin = 0; begin < states.size();) {
    const size_t end = states.size();
    if (options.stateLimit != 0 && end >= options.stateLimit) {
      report.complete = false;
      break;
    }
    std::vector<Expansion> results(end - begin);
    std::atomic<size_t> nextJob{0};
    auto work = [&] {
      for (size_t job; (job = nextJob++) < results.size();) {
        const size_t i = begin + job;
        if (states[i].won) continue;
        const Expander expander{source, [&] { return pathOf(static_cast<int>(i)); },
                                [&](const Key& k) {
                                  // Read while no thread adds states: the index changes only
                                  // between depths.
                                  if (index.count(k) != 0) return false;
                                  if (liveRooms.fetch_add(1) < kLiveRoomLimit) return true;
                                  --liveRooms;
                                  return false;
                                },
                                options.reuseRooms};
        std::unique_ptr<RoomProbe> room = std::move(live[job]);
        if (room != nullptr) --liveRooms;
        results[job] = expander.expand(std::move(room));
      }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    live.clear();
    std::vector<std::unique_ptr<RoomProbe>> handedOn;
    for (size_t job = 0; job < results.size(); ++job) {
      const size_t i = begin + job;
      if (states[i].won) continue;
      Expansion& e = results[job];
      report.transitions += e.tried;
      report.roomsBuilt += e.built;
      failed.insert(e.failed.begin(), e.failed.end());
      for (auto& o : e.outcomes) {
        used.insert(o.action.element);
        // A puzzle played through room hotspots (level 3's lights) uses them too.
        if (o.action.kind == PlayerAction::Kind::Puzzle) {
          for (const auto& line : o.action.lines) {
            if (line.rfind("press ", 0) == 0) used.insert(lastName(line.substr(6)));
          }
        }
        std::unique_ptr<RoomProbe> room = std::move(o.room);
        const size_t before = states.size();
        const int j = add(std::move(o), static_cast<int>(i));
        states[i].next.push_back(j);
        if (states.size() > before) {
          // States are numbered in order, so the next depth's job of state j is j - end.
          handedOn.resize(states.size() - end);
          handedOn.back() = std::move(room);
        } else if (room != nullptr) {
          --liveRooms;
        }
      }
      states[i].expanded = true;
    }
    live = std::move(handedOn);
    live.resize(states.size() - end);
    begin = end;
  }

  // Backwards from the exit: every state that can still reach it.
  std::vector<std::vector<int>> into(states.size());
  for (size_t i = 0; i < states.size(); ++i) {
    for (int j : states[i].next) into[static_cast<size_t>(j)].push_back(static_cast<int>(i));
  }
  std::vector<bool> canWin(states.size(), false);
  std::deque<int> queue;
  for (size_t i = 0; i < states.size(); ++i) {
    // A state left unexplored counts as winnable: only what was explored can prove a dead end.
    if (states[i].won || !states[i].expanded) {
      canWin[i] = true;
      queue.push_back(static_cast<int>(i));
    }
  }
  while (!queue.empty()) {
    const int s = queue.front();
    queue.pop_front();
    for (int p : into[static_cast<size_t>(s)]) {
      if (!canWin[static_cast<size_t>(p)]) {
        canWin[static_cast<size_t>(p)] = true;
        queue.push_back(p);
      }
    }
  }
  int firstDead = -1;
  for (size_t i = 0; i < states.size(); ++i) {
    if (!states[i].expanded || canWin[i]) continue;
    ++report.deadEnds;
    if (firstDead < 0) firstDead = static_cast<int>(i);
  }
  report.states = states.size();

  report.proven = report.complete && report.deadEnds == 0 && failed.empty();

  if (firstDead >= 0) {
    // What every win has had, and the dead end can never have again.
    std::vector<std::uint32_t> needed;
    bool first = true;
    for (const auto& s : states) {
      if (!s.won) continue;
      if (first) {
        needed = s.had;
        first = false;
      } else {
        std::erase_if(needed, [&](std::uint32_t h) {
          return !std::binary_search(s.had.begin(), s.had.end(), h);
        });
      }
    }
    std::set<std::uint32_t> canHave;
    std::vector<bool> seen(states.size(), false);
    queue.assign(1, firstDead);
    seen[static_cast<size_t>(firstDead)] = true;
    while (!queue.empty()) {
      const auto& s = states[static_cast<size_t>(queue.front())];
      queue.pop_front();
      canHave.insert(s.had.begin(), s.had.end());
      for (int j : s.next) {
        if (!seen[static_cast<size_t>(j)]) {
          seen[static_cast<size_t>(j)] = true;
          queue.push_back(j);
        }
      }
    }
    for (auto h : needed) {
      if (canHave.count(h) != 0) continue;
      report.lost.push_back(texts.text(h));
      const auto item = content.pickupFlags.find(texts.text(h));
      if (item != content.pickupFlags.end()) report.lostItems.push_back(item->second);
    }
    std::sort(report.lostItems.begin(), report.lostItems.end());
    report.lostItems.erase(std::unique(report.lostItems.begin(), report.lostItems.end()),
                           report.lostItems.end());
    std::sort(report.lost.begin(), report.lost.end());
    const State& dead = states[static_cast<size_t>(firstDead)];
    report.deadEndScene = texts.text(dead.scene);
    report.deadEndScript = options.startLines;
    for (auto& line : pathOf(firstDead)) report.deadEndScript.push_back(std::move(line));
    report.deadEndScript.push_back("expect scene " + report.deadEndScene);
    for (const auto& h : report.lost) {
      if (h.rfind("item ", 0) != 0)
        report.deadEndScript.push_back("expect field room." + h + " false");
    }
  }

  // The expectations of a state: its scene and its flags, set and clear.
  auto scriptInto = [&](int i) {
    std::vector<std::string> lines = options.startLines;
    for (auto& line : pathOf(i)) lines.push_back(std::move(line));
    const State& s = states[static_cast<size_t>(i)];
    if (s.won) return lines;
    lines.push_back("expect scene " + texts.text(s.scene));
    for (auto h : s.had) {
      const std::string& name = texts.text(h);
      if (name.rfind("item ", 0) != 0) lines.push_back("expect field room." + name + " true");
    }
    return lines;
  };
  if (!states.empty()) report.lastStateScript = scriptInto(static_cast<int>(states.size()) - 1);

  for (const auto& label : content.scenes) {
    if (scenesSeen.count(label) == 0) report.unusedScenes.push_back(label);
  }
  for (const auto& p : content.pickups) {
    if (used.count(p) == 0) report.unusedPickups.push_back(p);
  }
  for (const auto& h : content.hotspots) {
    if (used.count(h) == 0) report.unusedHotspots.push_back(h);
  }
  report.failedActions.assign(failed.begin(), failed.end());
  report.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return report;
}

void printReport(const Report& r, const std::string& name, std::ostream& out) {
  auto list = [&out](const char* what, const std::vector<std::string>& items) {
    if (items.empty()) return;
    out << what << ":";
    for (const auto& i : items) out << ' ' << i;
    out << '\n';
  };
  out << name << ": " << r.states << " states, " << r.transitions << " actions tried, "
      << r.roomsBuilt << " rooms built, " << static_cast<long long>(r.seconds * 1000) << " ms\n";
  if (!r.complete) out << "not every state was explored: the state limit was reached\n";
  if (r.proven) out << "proven: the exit can be reached from every reachable state\n";
  if (r.deadEnds > 0) {
    out << "DEAD END: " << r.deadEnds << " states cannot reach the exit; the shortest way into "
        << "one ends in scene " << r.deadEndScene << '\n';
    if (!r.lostItems.empty()) {
      out << "items that can no longer be taken:";
      for (int k : r.lostItems) out << ' ' << k;
      out << '\n';
    }
    list("flags that can no longer be set", r.lost);
    out << "script that reproduces it:\n";
    for (const auto& line : r.deadEndScript) out << "  " << line << '\n';
  }
  // Only a complete exploration can say what no state ever uses.
  if (r.complete && r.fromCheckpoint) out << "from the checkpoint on:\n";
  if (r.complete) {
    list("scenes no reachable state shows", r.unusedScenes);
    list("pickups never taken", r.unusedPickups);
    list("hotspots never used", r.unusedHotspots);
  }
  for (const auto& f : r.failedActions) out << "action failed: " << f << '\n';
}

}  // namespace winnable
