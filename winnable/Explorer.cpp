#include "winnable/Explorer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <ostream>
#include <unordered_map>

#include "room/NumberedName.h"

namespace winnable {
namespace {

// A state, reached from its parent by one action; the first path found is a shortest one.
struct State {
  int parent = -1;
  const PlayerAction* via = nullptr;  // owned by `actions` below
  std::string scene;
  std::set<std::string> had;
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
};

Content tableContent(const room::Room& room) {
  Content c;
  const auto& d = room.data();
  for (const auto& s : d.scenes) {
    c.scenes.push_back(s.label);
    for (const auto& p : s.pickups) c.pickups.insert(lastName(p.element));
    for (const auto& h : s.useHotspots) c.hotspots.insert(lastName(h));
    for (const auto& l : s.links) c.hotspots.insert(lastName(l.element));
  }
  for (size_t n = 1; n <= d.mainViewLinks.size(); ++n) {
    c.hotspots.insert(room::numbered(d.params.mainHotspotPrefix, static_cast<int>(n)));
  }
  return c;
}

}  // namespace

Report explore(const RoomSource& source, const ExploreOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  Report report;
  std::deque<PlayerAction> actions;  // stable addresses for State::via
  std::vector<State> states;
  std::unordered_map<std::string, int> index;
  std::set<std::string> scenesSeen, used, pickupsSeen, failed;
  Content content;

  auto pathOf = [&](int i) {
    std::vector<const PlayerAction*> steps;
    for (int s = i; states[static_cast<size_t>(s)].parent >= 0;
         s = states[static_cast<size_t>(s)].parent) {
      steps.push_back(states[static_cast<size_t>(s)].via);
    }
    std::vector<std::string> lines;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      lines.insert(lines.end(), (*it)->lines.begin(), (*it)->lines.end());
    }
    return lines;
  };
  auto record = [&](const RoomProbe& probe, int parent, const PlayerAction* via) {
    const std::string key = probe.snapshot();
    auto [it, added] = index.emplace(key, static_cast<int>(states.size()));
    if (added) {
      State s;
      s.parent = parent;
      s.via = via;
      s.won = probe.exitReached();
      s.scene = probe.room().scene();
      s.had = probe.had();
      scenesSeen.insert(s.scene);
      states.push_back(std::move(s));
    }
    return it->second;
  };

  {
    RoomProbe probe(source);
    content = tableContent(probe.room());
    record(probe, -1, nullptr);
  }
  report.complete = true;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].won) continue;
    if (options.stateLimit != 0 && states.size() >= options.stateLimit) {
      report.complete = false;
      break;
    }
    const std::vector<std::string> path = pathOf(static_cast<int>(i));
    auto probe = std::make_unique<RoomProbe>(source);
    probe->run(path);
    const std::string here = probe->snapshot();
    const auto offered = probe->actions();
    bool standsHere = true;
    for (const auto& offer : offered) {
      if (!standsHere) {
        probe = std::make_unique<RoomProbe>(source);
        probe->run(path);
      }
      ++report.transitions;
      std::string error;
      if (!probe->run(offer.lines, &error)) {
        failed.insert(offer.label + ": " + error);
        standsHere = false;
        continue;
      }
      const bool pickup =
          offer.kind == PlayerAction::Kind::Press && (content.pickups.count(offer.element) != 0);
      if (pickup) pickupsSeen.insert(offer.element);
      const std::string key = probe->snapshot();
      // A press that changed nothing leaves the probe standing for this state; paging the bar
      // does not show in the snapshot, so after an item action the probe is built again.
      standsHere = key == here && offer.kind != PlayerAction::Kind::UseItem;
      if (key == here) continue;
      used.insert(offer.element);
      auto known = index.find(key);
      int j = 0;
      if (known != index.end()) {
        j = known->second;
      } else {
        actions.push_back(offer);
        j = record(*probe, static_cast<int>(i), &actions.back());
      }
      states[i].next.push_back(j);
    }
    states[i].expanded = true;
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
    std::set<std::string> needed;
    bool first = true;
    for (const auto& s : states) {
      if (!s.won) continue;
      if (first) {
        needed = s.had;
        first = false;
      } else {
        std::erase_if(needed, [&](const std::string& h) { return s.had.count(h) == 0; });
      }
    }
    std::set<std::string> canHave;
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
    for (const auto& h : needed) {
      if (canHave.count(h) == 0) report.lost.push_back(h);
    }
    const State& dead = states[static_cast<size_t>(firstDead)];
    report.deadEndScene = dead.scene;
    report.deadEndScript = options.startLines;
    for (auto& line : pathOf(firstDead)) report.deadEndScript.push_back(std::move(line));
    report.deadEndScript.push_back("expect scene " + dead.scene);
    for (const auto& h : report.lost) {
      if (h.rfind("item ", 0) != 0)
        report.deadEndScript.push_back("expect field room." + h + " false");
    }
  }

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
      << static_cast<long long>(r.seconds * 1000) << " ms\n";
  if (!r.complete) out << "not every state was explored: the state limit was reached\n";
  if (r.proven) out << "proven: the exit can be reached from every reachable state\n";
  if (r.deadEnds > 0) {
    out << "DEAD END: " << r.deadEnds << " states cannot reach the exit; the shortest way into "
        << "one ends in scene " << r.deadEndScene << '\n';
    list("can no longer be had there", r.lost);
    out << "script that reproduces it:\n";
    for (const auto& line : r.deadEndScript) out << "  " << line << '\n';
  }
  // Only a complete exploration can say what no state ever uses.
  if (r.complete) {
    list("scenes no reachable state shows", r.unusedScenes);
    list("pickups never taken", r.unusedPickups);
    list("hotspots never used", r.unusedHotspots);
  }
  for (const auto& f : r.failedActions) out << "action failed: " << f << '\n';
}

}  // namespace winnable
