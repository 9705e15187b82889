// What the script runner may ask of the game beyond the display tree.
#pragma once

#include <optional>
#include <string>

namespace engine {

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;
  // A field by name ("strloc", "timeCount1", or "room.NAME" for the running room), as text.
  virtual std::optional<std::string> field(const std::string& name) const = 0;
  virtual std::string screen() const = 0;  // label of the screen shown
  virtual std::string scene() const = 0;   // label of the running room's scene, "" if none
  // A key of the progress record as last committed to storage.
  virtual std::optional<std::string> record(const std::string& key) const = 0;
  // What the fakes report back: "ads2 shown", "ads2 hidden", "rating rated".
  virtual bool serviceReport(const std::string& service, const std::string& what) = 0;
};

}  // namespace engine
