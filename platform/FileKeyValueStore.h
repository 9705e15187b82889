// The saved records as JSON files in a folder of the player's.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/KeyValueStore.h"
#include "platform/ProfileLock.h"

namespace platform {

// Each record is one JSON file NAME.json in a folder. A commit writes an exclusive temporary file
// beside it, flushes it to disk and renames it over the old one, so a crash leaves the old or the
// new record whole. A file that cannot be parsed, or is larger than 1 MB, is set aside as
// NAME.json.broken-<time> and the record starts empty; anything that is not a regular file, or
// cannot be opened, is left as it is and not saved over. Keys of kinds the game does not read are
// kept, nested at most a few levels deep. While another process holds the folder's lock, nothing
// is saved. Nothing here throws; every problem is said once on standard error.
class FileKeyValueStore : public engine::KeyValueStore {
 public:
  explicit FileKeyValueStore(std::filesystem::path folder);
  std::unique_ptr<engine::KeyValueRecord> open(const std::string& name) override;
  std::optional<engine::StoredValue> committed(const std::string& name,
                                               const std::string& key) const override;
  std::filesystem::path fileOf(const std::string& name) const {
    return folder_ / (name + ".json");
  }
  // False while another copy of the game holds this folder.
  bool savesAllowed() const {
    return lock_->state() != ProfileLock::State::InUse;
  }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<ProfileLock> lock_;
};

}  // namespace platform
