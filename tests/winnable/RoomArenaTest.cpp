#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "winnable/RoomArena.h"

namespace winnable {
namespace {

// What a room is made of, in miniature: nodes that point at each other, strings, growing lists.
struct Thing {
  std::string name;
  std::map<std::string, int> counts;
  std::vector<std::unique_ptr<Thing>> children;
  Thing* parent = nullptr;
};

Thing* grow(Thing& t, const std::string& name, int n) {
  auto child = std::make_unique<Thing>();
  child->name = name + " with a name too long to be kept inside the string";
  child->parent = &t;
  for (int k = 0; k < n; ++k) child->counts["count " + std::to_string(k)] = k;
  t.children.push_back(std::move(child));
  return t.children.back().get();
}

std::string describe(const Thing& t) {
  std::string out = t.name + "{";
  for (const auto& [k, v] : t.counts) out += k + "=" + std::to_string(v) + ",";
  for (const auto& c : t.children) {
    EXPECT_EQ(c->parent, &t);
    out += describe(*c);
  }
  return out + "}";
}

TEST(RoomArena, NewTakesFromTheArenaInUseAndDeleteGivesBackWhereItCameFrom) {
  RoomArena arena;
  std::unique_ptr<std::string> inside, outside;
  {
    const ArenaUse use(&arena);
    inside = std::make_unique<std::string>(100, 'x');
    {
      const ArenaUse heap(nullptr);
      outside = std::make_unique<std::string>(100, 'y');
    }
  }
  EXPECT_TRUE(arena.owns(inside.get()));
  EXPECT_TRUE(arena.owns(inside->data()));
  EXPECT_FALSE(arena.owns(outside.get()));
  EXPECT_FALSE(arena.owns(outside->data()));
  // Deleted outside the scope, each block still goes back to where it came from; the arena's
  // block is taken again by the next allocation of its size.
  const void* freed = inside->data();
  inside.reset();
  outside.reset();
  const ArenaUse use(&arena);
  auto again = std::make_unique<std::string>(100, 'z');
  EXPECT_EQ(static_cast<const void*>(again->data()), freed);
}

TEST(RoomArena, ABlockOverAlignedIsAlignedAndGivenBack) {
  struct alignas(64) Wide {
    char bytes[64];
  };
  RoomArena arena;
  const ArenaUse use(&arena);
  for (int n = 0; n < 4; ++n) {
    auto w = std::make_unique<Wide>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(w.get()) % 64, 0u);
    EXPECT_TRUE(arena.owns(w.get()));
  }
}

// A room saved whole or as where it differs from one saved whole, changed, and put back: it is
// the room as it was saved, pointers and all, whatever happened to it since.
TEST(RoomArena, PutBackIsTheRoomAsSaved) {
  struct Case {
    const char* name;
    bool againstReference;
  };
  for (const Case c : {Case{"whole", false}, Case{"where it differs", true}}) {
    SCOPED_TRACE(c.name);
    RoomArena arena;
    Thing* root = nullptr;
    std::shared_ptr<const RoomArena::Saved> reference, saved;
    std::string expected;
    {
      const ArenaUse use(&arena);
      root = new Thing{"root", {}, {}, nullptr};
      for (int k = 0; k < 20; ++k) grow(*root, "child " + std::to_string(k), k);
    }
    reference = arena.save();
    {
      const ArenaUse use(&arena);
      root->children.erase(root->children.begin() + 3);
      grow(*root->children[5], "grandchild", 7);
      root->counts["changed"] = 1;
    }
    {
      const ArenaUse heap(nullptr);
      expected = describe(*root);
    }
    if (c.againstReference) {
      auto delta = std::make_shared<RoomArena::Saved>();
      arena.saveInto(*delta, reference);
      EXPECT_LT(delta->bytes.size(), reference->bytes.size());
      saved = delta;
    } else {
      saved = arena.save();
    }
    for (int round = 0; round < 3; ++round) {
      {
        const ArenaUse use(&arena);
        root->children.clear();
        for (int k = 0; k < 30 + round; ++k) grow(*root, "other " + std::to_string(k), 3);
        root->name = "renamed, and long enough to need a block of its own";
      }
      arena.restore(*saved);
      const ArenaUse heap(nullptr);
      EXPECT_EQ(describe(*root), expected);
    }
  }
}

TEST(RoomArenaDeathTest, ARoomIsPutBackOnlyWhereItWasSaved) {
  RoomArena a, b;
  const auto saved = a.save();
  EXPECT_DEATH(b.restore(*saved), "another arena");
}

}  // namespace
}  // namespace winnable
