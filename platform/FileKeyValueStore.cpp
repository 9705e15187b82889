/*
 * Stores named key-value records as JSON files in one folder. Opening a record reads its file,
 * sets a broken one aside and returns an object holding the values in memory; set changes only
 * that memory, and commit writes the whole record out. The store and its records share one profile
 * lock, and a commit is refused while another copy holds the folder or when the file on disk had
 * to be left in place.
 */
#include "platform/FileKeyValueStore.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/RecordFile.h"

namespace platform {
namespace {

using engine::KeyValueRecord;
using engine::StoredValue;

using Json = nlohmann::json;

std::optional<StoredValue> fromJson(const Json& j) {
  if (j.is_boolean()) return StoredValue{j.get<bool>()};
  // A stored 3 comes back as a 64-bit integer and 3.0 as a double, so the two number types stay
  // distinct across a save.
  if (j.is_number_integer()) return StoredValue{j.get<std::int64_t>()};
  if (j.is_number_float()) return StoredValue{j.get<double>()};
  if (j.is_string()) return StoredValue{j.get<std::string>()};
  // Null, arrays and objects have no stored form, so a key holding one reads like a missing key.
  return std::nullopt;
}

Json toJson(const StoredValue& v) {
  return std::visit([](const auto& x) { return Json(x); }, v);
}

std::filesystem::path asideName(const std::filesystem::path& file) {
  const auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  auto candidate = file;
  candidate += std::string(".broken-") + stamp;
  std::error_code ec;
  // Checking the link itself means that even a dangling symbolic link counts as a taken name. If
  // the plain stamped name exists, the next tries end in -2, then -3.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n) {
    candidate = file;
    candidate += std::string(".broken-") + stamp + "-" + std::to_string(n);
  }
  return candidate;
}

class FileRecord : public KeyValueRecord {
 public:
  FileRecord(std::filesystem::path file, Json values, std::shared_ptr<ProfileLock> lock,
             bool mayWrite)
      : file_(std::move(file)),
        values_(std::move(values)),
        lock_(std::move(lock)),
        mayWrite_(mayWrite) {}

  std::optional<StoredValue> get(const std::string& key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : fromJson(*it);
  }
  void set(const std::string& key, StoredValue value) override {
    values_[key] = toJson(value);
  }
  // A refused or failed commit leaves the values in memory, so a later one still writes everything
  // set so far.
  bool commit() override {
    // Both cases were said when the record was opened.
    if (!mayWrite_ || lock_->state() == ProfileLock::State::InUse) return false;
    std::string why;
    // Invalid UTF-8 in a string is written as the replacement character; the library's default
    // handler would throw out of commit instead.
    const auto text = values_.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    if (writeRecordFile(file_, text, why)) {
      failing_ = false;
      return true;
    }
    if (!failing_) {
      std::cerr << "keyhole: could not save " << file_.string() << " (" << why
                << "); the game goes on and saves everything at its next save\n";
    }
    failing_ = true;
    return false;
  }

 private:
  std::filesystem::path file_;
  Json values_;
  // Shared ownership keeps the lock alive while a record exists, even if the store is destroyed
  // first.
  std::shared_ptr<ProfileLock> lock_;
  bool mayWrite_;
  bool failing_ = false;  // a failed save is said once, until one succeeds
};

}  // namespace

FileKeyValueStore::FileKeyValueStore(std::filesystem::path folder)
    : folder_(std::move(folder)), lock_(ProfileLock::of(folder_)) {
  if (lock_->state() == ProfileLock::State::InUse && lock_->firstReport()) {
    std::cerr << "keyhole: the saved data in " << folder_.string()
              << " is in use by another copy of the game; this copy plays without saving\n";
  }
}

std::unique_ptr<engine::KeyValueRecord> FileKeyValueStore::open(const std::string& name) {
  const auto file = fileOf(name);
  Json values = Json::object();
  bool mayWrite = true;
  const auto read = readRecordFile(file, values);
  if (read.status == RecordRead::Status::Broken) {
    const auto aside = asideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    // A record that cannot be set aside is not saved over either.
    mayWrite = !ec;
    std::cerr << "keyhole: the saved record " << file.string() << " could not be read (" << read.why
              << "); "
              << (ec ? "left it in place and will not save it this run"
                     : "set it aside as " + aside.string())
              << " and started from defaults\n";
  } else if (read.status == RecordRead::Status::LeftAlone) {
    mayWrite = false;
    std::cerr << "keyhole: the saved record " << file.string() << " " << read.why
              << "; left it as it is, started from defaults and will not save it this run\n";
  }
  // Drops whatever an unsuccessful read may have put in values. FileRecord::set needs an object
  // here, because indexing an array or a string by key throws.
  if (read.status != RecordRead::Status::Ok) values = Json::object();
  // Stricter than commit, which refuses only InUse: cleaning up requires the lock to be Held,
  // since a temporary in a shared folder could belong to another copy's save.
  if (mayWrite && lock_->state() == ProfileLock::State::Held) removeLeftoverTemporaries(file);
  return std::make_unique<FileRecord>(file, std::move(values), lock_, mayWrite);
}

// Reads the file afresh on each call, so values set in an open record do not appear here until a
// commit succeeds. Unlike open, it neither moves a broken file nor prints anything; the caller
// just gets no value.
std::optional<engine::StoredValue> FileKeyValueStore::committed(const std::string& name,
                                                                const std::string& key) const {
  Json values;
  if (readRecordFile(fileOf(name), values).status != RecordRead::Status::Ok) return std::nullopt;
  auto it = values.find(key);
  return it == values.end() ? std::nullopt : fromJson(*it);
}

}  // namespace platform
