#include "engine/services/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::json;

std::optional<StoredValue> fromJson(const Json& j) {
  if (j.is_boolean()) return StoredValue{j.get<bool>()};
  if (j.is_number_integer()) return StoredValue{j.get<std::int64_t>()};
  if (j.is_number_float()) return StoredValue{j.get<double>()};
  if (j.is_string()) return StoredValue{j.get<std::string>()};
  return std::nullopt;
}

Json toJson(const StoredValue& v) {
  return std::visit([](const auto& x) { return Json(x); }, v);
}

enum class ReadResult { Ok, Missing, Broken };

ReadResult readFile(const std::filesystem::path& file, Json& out, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (!std::filesystem::exists(file)) return ReadResult::Missing;
    why = "cannot be opened";
    return ReadResult::Broken;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  try {
    out = Json::parse(buffer.str());
  } catch (const Json::parse_error& e) {
    why = e.what();
    return ReadResult::Broken;
  }
  if (!out.is_object()) {
    why = "holds no record";
    return ReadResult::Broken;
  }
  return ReadResult::Ok;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
  const auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  auto candidate = file;
  candidate += std::string(".broken-") + stamp;
  for (int n = 2; std::filesystem::exists(candidate); ++n) {
    candidate = file;
    candidate += std::string(".broken-") + stamp + "-" + std::to_string(n);
  }
  return candidate;
}

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes a whole file so that a crash at any point leaves the old or the new content.
bool writeDurably(const std::filesystem::path& file, const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  auto temp = file;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

class FileRecord : public KeyValueRecord {
 public:
  FileRecord(std::filesystem::path file, Json values)
      : file_(std::move(file)), values_(std::move(values)) {}

  std::optional<StoredValue> get(const std::string& key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : fromJson(*it);
  }
  void set(const std::string& key, StoredValue value) override {
    values_[key] = toJson(value);
  }
  bool commit() override {
    return writeDurably(file_, values_.dump(2) + "\n");
  }

 private:
  std::filesystem::path file_;
  Json values_;
};

}  // namespace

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

std::unique_ptr<KeyValueRecord> FileKeyValueStore::open(const std::string& name) {
  const auto file = fileOf(name);
  Json values = Json::object();
  std::string why;
  if (readFile(file, values, why) == ReadResult::Broken) {
    const auto aside = asideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    std::cerr << "keyhole: the saved record " << file.string() << " could not be read (" << why
              << "); " << (ec ? "left it in place" : "set it aside as " + aside.string())
              << " and started from defaults\n";
    values = Json::object();
  }
  return std::make_unique<FileRecord>(file, std::move(values));
}

std::optional<StoredValue> FileKeyValueStore::committed(const std::string& name,
                                                        const std::string& key) const {
  Json values;
  std::string why;
  if (readFile(fileOf(name), values, why) != ReadResult::Ok) return std::nullopt;
  auto it = values.find(key);
  return it == values.end() ? std::nullopt : fromJson(*it);
}

}  // namespace engine
