#include "platform/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::json;
using Status = RecordRead::Status;

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

RecordRead leftAlone(std::string why) {
  return RecordRead{Status::LeftAlone, std::move(why)};
}

// Reads at most kMaxRecordBytes + 1 bytes, so an oversized file is known without reading it all.
bool readBounded(int fd, std::string& out) {
  std::vector<char> buffer(64 * 1024);
  while (out.size() <= kMaxRecordBytes) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.append(buffer.data(), static_cast<size_t>(n));
  }
  return true;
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

}  // namespace

RecordRead readRecordFile(const std::filesystem::path& file, Json& values) {
  // Non-blocking, so a named pipe in the record's place cannot hang the start.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // No file, or no folder for it (the profile path is a file): nothing there to lose.
    if (errno == ENOENT || errno == ENOTDIR) return RecordRead{Status::Missing, ""};
    return leftAlone(std::string("cannot be opened: ") + std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const std::string why = std::string("cannot be examined: ") + std::strerror(errno);
    ::close(fd);
    return leftAlone(why);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return leftAlone(kindOf(st.st_mode));
  }
  std::string text;
  const bool read = readBounded(fd, text);
  const int readError = errno;
  ::close(fd);
  if (!read) return leftAlone(std::string("cannot be read: ") + std::strerror(readError));
  if (text.size() > kMaxRecordBytes) {
    return RecordRead{Status::Broken, "larger than " + std::to_string(kMaxRecordBytes) + " bytes"};
  }
  try {
    values = Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
      const bool opens =
          event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
      return !(opens && depth > kMaxRecordDepth);
    });
  } catch (const Json::exception& e) {
    // Syntax errors and numbers out of range alike.
    return RecordRead{Status::Broken, e.what()};
  }
  if (!values.is_object()) return RecordRead{Status::Broken, "holds no record"};
  return RecordRead{Status::Ok, ""};
}

bool writeRecordFile(const std::filesystem::path& file, const std::string& data, std::string& why) {
  const auto folder = file.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string temp = file.string() + ".tmp-XXXXXX";
  // mkostemp creates the file with O_EXCL under a fresh name: nothing planted there is followed.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    why = std::strerror(error);
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void removeLeftoverTemporaries(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".tmp";
  std::error_code ec;
  std::filesystem::directory_iterator it(file.parent_path(), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const auto name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // Only files and links are removed (a link, not what it points to); never a folder.
    const auto kind = it->symlink_status(ec).type();
    if (!ec && (kind == std::filesystem::file_type::regular ||
                kind == std::filesystem::file_type::symlink)) {
      std::filesystem::remove(it->path(), ec);
    }
    ec.clear();
  }
}

}  // namespace platform
