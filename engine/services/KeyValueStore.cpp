/*
 * Turns stored values into text and keeps records in plain maps. Opening a record copies the
 * store's map into a working copy; reads and writes touch that copy alone until commit puts it
 * back whole. Looking up a committed value goes straight to the store's map and so misses pending
 * changes.
 */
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
      // Default stream formatting keeps six significant digits: 0.1234567 becomes "0.123457".
      s << d;
      return s.str();
    }
    std::string operator()(const std::string& s) const {
      return s;
    }
  } print;
  return std::visit(print, value);
}

namespace {

class MemoryRecord : public KeyValueRecord {
 public:
  // Holds a reference into the store's map, so the store must outlive the record.
  explicit MemoryRecord(std::map<std::string, StoredValue>& committed)
      : committed_(committed), values_(committed) {}
  std::optional<StoredValue> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, StoredValue value) override {
    values_[key] = std::move(value);
  }
  bool commit() override {
    // Replaces the whole map: of two records open under one name, the last to commit wins.
    committed_ = values_;
    return true;
  }

 private:
  std::map<std::string, StoredValue>& committed_;
  std::map<std::string, StoredValue> values_;
};

}  // namespace

std::unique_ptr<KeyValueRecord> MemoryKeyValueStore::open(const std::string& name) {
  // Indexing creates an empty record the first time a name is opened.
  return std::make_unique<MemoryRecord>(records_[name]);
}

std::optional<StoredValue> MemoryKeyValueStore::committed(const std::string& name,
                                                          const std::string& key) const {
  auto record = records_.find(name);
  if (record == records_.end()) return std::nullopt;
  auto it = record->second.find(key);
  if (it == record->second.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
