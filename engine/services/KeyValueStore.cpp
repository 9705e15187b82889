#include "engine/services/KeyValueStore.h"

#include <sstream>

namespace engine {

std::string toText(const StoredValue& value) {
  struct {
    std::string operator()(bool b) const {
      return b ? "true" : "false";
    }
    std::string operator()(std::int64_t i) const {
      return std::to_string(i);
    }
    std::string operator()(double d) const {
      std::ostringstream s;
      s << d;
      return s.str();
    }
    std::string operator()(const std::string& s) const {
      return s;
    }
  } print;
  return std::visit(print, value);
}

}  // namespace engine
