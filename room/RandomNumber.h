// Shuffled ranges: the integers of a range in random order, and a shuffled copy of a list.
#pragma once

#include <string>
#include <vector>

#include "engine/services/Services.h"

namespace room {

// Stateless; the random source is the engine's (RoomHost::random()), so runs can be seeded.
class randomNumber {
 public:
  // Every integer of low..high once, in random order; empty when high < low. Each draw takes
  // the pool element at r * (n - 1) rounded half up, so the first and last elements still in the
  // pool are half as likely as each inner one: the shuffle is deliberately not uniform.
  static std::vector<int> generateRandom(int low, int high, engine::RandomSource& random);

  // The list's elements in random order, leaving out a blank first element (empty text, 0,
  // false), which some lists carry as a header.
  template <typename T>
  static std::vector<T> randomize(const std::vector<T>& list, engine::RandomSource& random) {
    const int start = !list.empty() && blank(list.front()) ? 1 : 0;
    std::vector<T> out;
    for (int i : generateRandom(start, static_cast<int>(list.size()) - 1, random)) {
      out.push_back(list[static_cast<size_t>(i)]);
    }
    return out;
  }

 private:
  static bool blank(const std::string& s) {
    return s.empty();
  }
  static bool blank(int n) {
    return n == 0;
  }
  static bool blank(bool b) {
    return !b;
  }
};

}  // namespace room
