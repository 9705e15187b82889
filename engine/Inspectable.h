// A behaviour whose fields scripts may read by name ("expect field", "print field").
#pragma once

#include <optional>
#include <string>

namespace engine {

class Inspectable {
 public:
  virtual ~Inspectable() = default;
  // The field's value as text (true/false, decimal numbers, text as is), or empty if unknown.
  virtual std::optional<std::string> field(const std::string& name) const = 0;
};

}  // namespace engine
