// Reads the number that a numbered element carries after its fixed prefix (hitobj12 -> 12).
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace room {

// The integer formed by the characters after the first `prefixLength`; 0 when they are not one.
inline int numberAfter(std::string_view name, std::size_t prefixLength) {
  if (name.size() <= prefixLength) return 0;
  int n = 0;
  const char* first = name.data() + prefixLength;
  const char* last = name.data() + name.size();
  auto [end, ec] = std::from_chars(first, last, n);
  return ec == std::errc() && end == last ? n : 0;
}

inline std::string numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);
  return name;
}

}  // namespace room
