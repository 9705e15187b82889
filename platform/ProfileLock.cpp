/*
 * Gives each folder one shared lock object per process, backed by an exclusive flock on a file
 * inside it. The constructor tries for the lock once, without waiting, and state_ keeps that
 * outcome for the object's life.
 */
#include "platform/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace platform {

std::shared_ptr<ProfileLock> ProfileLock::of(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::map<std::filesystem::path, std::weak_ptr<ProfileLock>> locks;
  std::error_code ec;
  std::filesystem::path key = std::filesystem::weakly_canonical(folder, ec);
  if (ec) key = folder.lexically_normal();
  const std::lock_guard guard(mutex);
  // flock belongs to the open file, so opening it again here would make this process block itself;
  // live locks are shared instead. The map's weak_ptr lets the last owner release the lock.
  if (auto held = locks[key].lock()) return held;
  std::shared_ptr<ProfileLock> lock(new ProfileLock(folder));
  locks[key] = lock;
  return lock;
}

ProfileLock::ProfileLock(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto file = folder_ / "keyhole.lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
  if (fd_ < 0) return;
  int result = 0;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::Held;
  } else {
    // Read errno before close, which may overwrite it.
    state_ = errno == EWOULDBLOCK ? State::InUse : State::Unavailable;
    ::close(fd_);
    fd_ = -1;
  }
}

ProfileLock::~ProfileLock() {
  // Closing the file releases the lock; the file stays, so no other copy races on creating it.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
