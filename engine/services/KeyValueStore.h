// Named records of typed values that survive restarts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/services/ProfileLock.h"

namespace engine {

using StoredValue = std::variant<bool, std::int64_t, double, std::string>;

std::string toText(const StoredValue& value);

class KeyValueRecord {
 public:
  virtual ~KeyValueRecord() = default;
  // Empty when the key was never written or holds a value of another kind.
  virtual std::optional<StoredValue> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, StoredValue value) = 0;
  // Writes the record to storage; false when that failed (the values stay in memory).
  virtual bool commit() = 0;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::unique_ptr<KeyValueRecord> open(const std::string& name) = 0;
  // A value as last committed to storage, read afresh.
  virtual std::optional<StoredValue> committed(const std::string& name,
                                               const std::string& key) const = 0;
};

// Each record is one JSON file NAME.json in a folder. A commit writes an exclusive temporary file
// beside it, flushes it to disk and renames it over the old one, so a crash leaves the old or the
// new record whole. A file that cannot be parsed, or is larger than 1 MB, is set aside as
// NAME.json.broken-<time> and the record starts empty; anything that is not a regular file, or
// cannot be opened, is left as it is and not saved over. Keys of kinds the game does not read are
// kept, nested at most a few levels deep. While another process holds the folder's lock, nothing
// is saved. Nothing here throws; every problem is said once on standard error.
class FileKeyValueStore : public KeyValueStore {
 public:
  explicit FileKeyValueStore(std::filesystem::path folder);
  std::unique_ptr<KeyValueRecord> open(const std::string& name) override;
  std::optional<StoredValue> committed(const std::string& name,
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

}  // namespace engine
