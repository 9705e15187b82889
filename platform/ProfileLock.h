// An advisory lock on a folder of saved data, so two copies of the game never save over each other.
#pragma once

#include <filesystem>
#include <memory>
#include <utility>

namespace platform {

// Held on the file "keyhole.lock" inside the folder for as long as any owner keeps it. Within one
// process every lock of the same folder is the same object; between processes the first one
// holds it and the others are told it is in use.
class ProfileLock {
 public:
  enum class State {
    Held,        // this process may save
    InUse,       // another process holds it: do not save
    Unavailable  // no lock can be taken (no such folder, read-only): saving will say why it fails
  };

  static std::shared_ptr<ProfileLock> of(const std::filesystem::path& folder);

  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  State state() const {
    return state_;
  }
  const std::filesystem::path& folder() const {
    return folder_;
  }
  // True the first time it is asked: "in use" is said once per run, however many stores ask.
  bool firstReport() {
    return !std::exchange(reported_, true);
  }

 private:
  explicit ProfileLock(std::filesystem::path folder);

  std::filesystem::path folder_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  bool reported_ = false;
};

}  // namespace platform
