#include "winnable/Explorer.h"

#include <unistd.h>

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
#include "winnable/RoomSlot.h"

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

// Lists of texts stored once and named by number: most states share their action's lines, and
// many what they have had. A list is looked up by its texts joined, once, not text by text.
class ListInterner {
 public:
  explicit ListInterner(Interner& texts) : texts_(texts) {}
  // A list given as its texts, each ended by a newline (what joined() makes).
  std::uint32_t id(std::string joined, bool sorted) {
    auto [it, added] = ids_.emplace(std::move(joined), static_cast<std::uint32_t>(lists_.size()));
    if (added) {
      std::vector<std::uint32_t> ids;
      const std::string& all = it->first;
      for (std::size_t at = 0, end; at < all.size(); at = end + 1) {
        end = all.find('\n', at);
        ids.push_back(texts_.id(all.substr(at, end - at)));
      }
      if (sorted) std::sort(ids.begin(), ids.end());
      lists_.push_back(std::move(ids));
    }
    return it->second;
  }
  const std::vector<std::uint32_t>& list(std::uint32_t id) const {
    return lists_[id];
  }

 private:
  Interner& texts_;
  std::unordered_map<std::string, std::uint32_t> ids_;
  std::deque<std::vector<std::uint32_t>> lists_;
};

// Texts (none holding a newline) as one, each ended by a newline.
std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& t : texts) {
    out += t;
    out += '\n';
  }
  return out;
}

using Key = SnapshotKey;
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return static_cast<std::size_t>(k.a ^ (k.b * 0x9e3779b97f4a7c15ULL));
  }
};
// The states found, by key: open addressing in one block, for a table of millions that is
// looked up once for every action.
class StateIndex {
  struct Slot {
    Key key;
    int id = -1;
  };

 public:
  // The state with this key; or, if there is none, `id` becomes its number (and true).
  std::pair<int, bool> insert(const Key& k, int id) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    Slot& slot = slots_[at(slots_, k)];
    if (slot.id >= 0) return {slot.id, false};
    slot = {k, id};
    ++count_;
    return {id, true};
  }
  // The state with this key, or -1.
  int find(const Key& k) const {
    return slots_[at(slots_, k)].id;
  }

 private:
  // Where the key is, or the free place it would go.
  static std::size_t at(const std::vector<Slot>& slots, const Key& k) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = KeyHash{}(k)&mask;; i = (i + 1) & mask) {
      if (slots[i].id < 0 || slots[i].key == k) return i;
    }
  }
  void grow() {
    std::vector<Slot> bigger(slots_.size() * 2);
    for (const Slot& s : slots_) {
      if (s.id >= 0) bigger[at(bigger, s.key)] = s;
    }
    slots_ = std::move(bigger);
  }
  std::vector<Slot> slots_ = std::vector<Slot>(std::size_t{1} << 16);
  std::size_t count_ = 0;
};

// Rooms saved for states of the next depth, some 30 KB each: at most 6 GB of them, or a quarter
// of the machine's memory if that is less; beyond it, states replay their path (level 1 on this
// budget: a ninth of its states; on 4 GB, a third, and half again as much processor time).
std::size_t savedRoomBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  const std::size_t most = std::size_t{6} << 30;
  if (pages <= 0 || pageSize <= 0) return most;
  return std::min(most, static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) / 4);
}

// A state, reached from its parent by one action; the first path found is a shortest one.
struct State {
  int parent = -1;
  std::uint32_t via = 0;  // the action's script lines
  std::uint32_t scene = 0;
  std::uint32_t had = 0;  // the flags set and items held, sorted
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

// The room a state's expansion starts from: saved in it, or in a state a few actions before it.
struct Handed {
  std::shared_ptr<const RoomSlot::Saved> room;
  int replayed = 0;  // the last actions into the state, played again on the room
};

// What one action led to, kept small: a depth of level 1 has a hundred thousand of them. Of a
// state known already, only its key; of a new one, what the state records.
struct Outcome {
  Key key;
  int known = -1;     // the state's number, if it was known when the action was tried
  std::string lines;  // the action's, joined()
  bool won = false;
  std::string scene;
  std::string had;  // joined()
  // The room as the action left it, saved for that state's expansion so that it need not be
  // rebuilt there; or, when no memory is left to save it, the room of a state before it, where
  // the last actions into it are played again.
  Handed room;
};

// A room saved some actions before a state serves it while replaying them costs less than a room
// built afresh replaying the whole path (a room built: some twenty actions' worth).
constexpr int kMostReplayed = 8;

// Everything tried from one state: the actions that changed it, and those that failed.
struct Expansion {
  std::vector<Outcome> outcomes;  // in the order the room offered the actions
  std::vector<std::string> failed;
  std::size_t tried = 0;
  std::size_t built = 0;
};

// Expands one state on this thread's room slot: the room saved by the action that led there, or
// one built afresh that replays the state's path. Before every further action the room is put
// back as it was in the state, byte for byte, so every action starts from the same room.
struct Expander {
  RoomSlot& slot;
  std::function<std::vector<std::string>()> path;
  // The lines of the last actions that led into the state.
  std::function<std::vector<std::string>(int)> lastActions;
  // The number of a state known already, or -1 (read while no thread adds states).
  std::function<int(const Key&)> known;
  // Whether memory is left to save a room for a new state.
  std::function<bool()> roomForMore;
  std::atomic<std::size_t>& savedBytes;
  // The elements this thread's actions used with effect.
  std::set<std::string>& used;
  bool reuse = true;

  void rebuild(Expansion& e) const {
    ++e.built;
    slot.build();
    slot.run(path());
  }

  void markUsed(const PlayerAction& action) const {
    used.insert(action.element);
    // A puzzle played through room hotspots (level 3's lights) uses them too.
    if (action.kind != PlayerAction::Kind::Puzzle) return;
    for (const auto& line : action.lines) {
      if (line.rfind("press ", 0) == 0) used.insert(lastName(line.substr(6)));
    }
  }

  Expansion expand(const Handed& handed) const {
    Expansion e;
    const bool saved = handed.room != nullptr && reuse && slot.saves(*handed.room);
    if (saved) {
      slot.restore(*handed.room);
      if (handed.replayed > 0) slot.run(lastActions(handed.replayed));
    } else {
      rebuild(e);
    }
    const Key here = slot.snapshotKey();
    const auto offered = slot.actions();
    // With rooms kept, the state's room is saved once and put back before each action; without,
    // every action gets a room built afresh by the state's path.
    const bool keep = reuse && offered.size() > 1;
    if (keep) slot.keep();
    for (std::size_t n = 0; n < offered.size(); ++n) {
      const PlayerAction& offer = offered[n];
      if (n > 0) {
        if (keep) {
          slot.putBackKept();
        } else {
          rebuild(e);
        }
      }
      ++e.tried;
      if (auto error = slot.run(offer.lines)) {
        // A puzzle that cannot be solved from here (a timing game whose lever no longer starts
        // it) is simply not on offer; anything else the runner refuses is a fault.
        if (offer.kind != PlayerAction::Kind::Puzzle) {
          e.failed.push_back(offer.label + ": " + *error);
        }
        continue;
      }
      const Key key = slot.snapshotKey();
      if (key == here) continue;
      markUsed(offer);
      Outcome o;
      o.key = key;
      o.known = known(o.key);
      if (o.known < 0) {
        RoomSlot::Observation seen = slot.observe();
        o.lines = joined(offer.lines);
        o.won = seen.won;
        o.scene = std::move(seen.scene);
        o.had = joined(seen.had);
        if (reuse && !o.won && roomForMore()) {
          o.room.room = slot.save();
          savedBytes += o.room.room->memory();
        } else if (reuse && !o.won && saved && handed.replayed < kMostReplayed) {
          o.room = {handed.room, handed.replayed + 1};
        }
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
  ListInterner lists(texts);
  std::vector<State> states;
  StateIndex index;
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
      for (auto line : lists.list((*it)->via)) lines.push_back(texts.text(line));
    }
    return lines;
  };
  auto add = [&](Outcome&& o, int parent) {
    if (o.known >= 0) return o.known;
    const auto [id, added] = index.insert(o.key, static_cast<int>(states.size()));
    if (added) {
      State s;
      s.parent = parent;
      s.via = lists.id(std::move(o.lines), false);
      s.had = lists.id(std::move(o.had), true);
      s.won = o.won;
      s.scene = texts.id(o.scene);
      scenesSeen.insert(o.scene);
      states.push_back(std::move(s));
    }
    return id;
  };

  {
    // Built on the heap, before any room slot: what a level builds once for all its rooms is
    // built here, outside every arena.
    RoomProbe probe(source);
    content = tableContent(probe.room());
    std::string error;
    if (!probe.run(options.prefix, &error)) {
      report.failedActions.push_back("the prefix: " + error);
      return report;
    }
    const auto had = probe.had();
    add({keyOf(probe.snapshot()),
         -1,
         joined(options.prefix),
         probe.exitReached(),
         probe.room().scene(),
         joined({had.begin(), had.end()}),
         {}},
        -1);
  }
  // Breadth first, one depth at a time: the states of a depth are expanded side by side, each
  // worker on a room slot of its own, and their outcomes are taken in order, so the numbering
  // (and with it the shortest dead end reported) does not depend on the threads.
  report.complete = true;
  const unsigned threads = std::max(1u, options.threads);
  std::vector<std::unique_ptr<RoomSlot>> slots;
  for (unsigned t = 0; t < threads; ++t) slots.push_back(std::make_unique<RoomSlot>(source));
  // Rooms saved in states of the next depth, by the state's place in it.
  std::vector<Handed> saved(states.size());
  std::atomic<std::size_t> savedBytes{0};
  std::vector<std::set<std::string>> usedBy(threads);
  std::thread letGo;
  for (size_t begin = 0; begin < states.size();) {
    const size_t end = states.size();
    if (options.stateLimit != 0 && end >= options.stateLimit) {
      report.complete = false;
      break;
    }
    std::vector<Expansion> results(end - begin);
    // A saved room can only be put back into the slot that saved it: each worker takes the
    // states its slot saved rooms for first, then those without a room, then, once both are
    // done, others' (replaying their path instead).
    std::vector<std::vector<size_t>> queues(threads + 1);
    for (size_t job = 0; job < results.size(); ++job) {
      size_t q = threads;
      for (unsigned t = 0; t < threads && saved[job].room != nullptr; ++t) {
        if (slots[t]->saves(*saved[job].room)) q = t;
      }
      queues[q].push_back(job);
    }
    std::vector<std::atomic<size_t>> cursors(threads + 1);
    for (auto& c : cursors) c = 0;
    auto work = [&](unsigned self) {
      RoomSlot& slot = *slots[self];
      const Expander expander{slot,
                              {},
                              {},
                              // Read while no thread adds states: the index changes only
                              // between depths.
                              [&](const Key& k) { return index.find(k); },
                              [&, budget = savedRoomBytes()] { return savedBytes < budget; },
                              savedBytes,
                              usedBy[self],
                              options.reuseRooms};
      std::vector<unsigned> order{self, threads};
      for (unsigned t = 1; t < threads; ++t) order.push_back((self + t) % threads);
      for (unsigned q : order) {
        for (size_t k; (k = cursors[q]++) < queues[q].size();) {
          const size_t job = queues[q][k];
          const size_t i = begin + job;
          if (states[i].won) continue;
          Expander mine = expander;
          mine.path = [&] { return pathOf(static_cast<int>(i)); };
          mine.lastActions = [&](int count) {
            std::vector<const State*> steps;
            for (int s = static_cast<int>(i); s >= 0 && static_cast<int>(steps.size()) < count;
                 s = states[static_cast<size_t>(s)].parent) {
              steps.push_back(&states[static_cast<size_t>(s)]);
            }
            std::vector<std::string> lines;
            for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
              for (auto line : lists.list((*it)->via)) lines.push_back(texts.text(line));
            }
            return lines;
          };
          results[job] = mine.expand(saved[job]);
          // A room saved for this state is let go (or kept while states after it still need it);
          // one of the state before it was not counted for this one.
          if (saved[job].room != nullptr && saved[job].replayed == 0) {
            savedBytes -= saved[job].room->memory();
          }
          slot.recycle(std::move(saved[job].room));
        }
      }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    for (auto& t : pool) t.join();
    std::vector<Handed> handedOn;
    for (size_t job = 0; job < results.size(); ++job) {
      const size_t i = begin + job;
      if (states[i].won) continue;
      Expansion& e = results[job];
      report.transitions += e.tried;
      report.roomsBuilt += e.built;
      failed.insert(e.failed.begin(), e.failed.end());
      for (auto& o : e.outcomes) {
        Handed room = std::move(o.room);
        const size_t before = states.size();
        const int j = add(std::move(o), static_cast<int>(i));
        states[i].next.push_back(j);
        if (states.size() > before) {
          // States are numbered in order, so the next depth's job of state j is j - end.
          handedOn.resize(states.size() - end);
          handedOn.back() = std::move(room);
        } else if (room.room != nullptr && room.replayed == 0) {
          savedBytes -= room.room->memory();
        }
      }
      states[i].expanded = true;
    }
    // What the depth's actions led to is let go on a thread of its own, beside the next depth.
    if (letGo.joinable()) letGo.join();
    letGo = std::thread([done = std::move(results)]() mutable { done.clear(); });
    saved = std::move(handedOn);
    saved.resize(states.size() - end);
    begin = end;
  }

  if (letGo.joinable()) letGo.join();
  for (const auto& u : usedBy) used.insert(u.begin(), u.end());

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
        needed = lists.list(s.had);
        first = false;
      } else {
        std::erase_if(needed, [&](std::uint32_t h) {
          const auto& had = lists.list(s.had);
          return !std::binary_search(had.begin(), had.end(), h);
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
      const auto& had = lists.list(s.had);
      canHave.insert(had.begin(), had.end());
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
    for (auto h : lists.list(s.had)) {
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
