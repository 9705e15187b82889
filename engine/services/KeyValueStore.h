// Named records of typed values that survive restarts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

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

// Records kept in memory only: nothing is read from or written to storage.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  std::unique_ptr<KeyValueRecord> open(const std::string& name) override;
  std::optional<StoredValue> committed(const std::string& name,
                                       const std::string& key) const override;

 private:
  std::map<std::string, std::map<std::string, StoredValue>> records_;
};

}  // namespace engine
