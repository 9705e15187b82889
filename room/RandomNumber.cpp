/*
 * Builds a random order by drawing from a shrinking pool until it is empty.
 */
#include "room/RandomNumber.h"

#include <cmath>

namespace room {

std::vector<int> randomNumber::generateRandom(int low, int high, engine::RandomSource& random) {
  std::vector<int> pool, result;
  if (high < low) return result;
  for (int n = low; n <= high; ++n) pool.push_back(n);
  result.reserve(pool.size());
  while (!pool.empty()) {
    const double n = static_cast<double>(pool.size());
    const double r = random.next();
    // With four elements left, r = 0.5 gives floor(1.5 + 0.5), index 2; index 0 needs r below 1/6.
    auto i = static_cast<size_t>(std::floor(r * (n - 1) + 0.5));
    if (i >= pool.size()) i = pool.size() - 1;  // a source that breaks r < 1 cannot overrun
    result.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<long>(i));
  }
  return result;
}

}  // namespace room
