#include "desktop/SystemBrowser.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <ostream>

extern char** environ;

namespace desktop {

SystemBrowser::SystemBrowser(engine::CallLog& log, std::ostream& err, std::string program)
    : recording_(log), err_(err), program_(std::move(program)) {}

SystemBrowser::~SystemBrowser() {
  // Whatever is still starting a browser goes on by itself.
  reap();
}

bool SystemBrowser::isWebAddress(const std::string& url) {
  const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!scheme || url.size() > 2048) return false;
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  return true;
}

void SystemBrowser::open(const std::string& url) {
  recording_.open(url);
  if (!isWebAddress(url)) {
    err_ << "keyhole: not opening '" << url << "': not a web address\n";
    return;
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  // The browser gets standard input, output and error only: none of the game's open files
  // (its music, a --record file, whatever a library opened without close-on-exec).
  posix_spawn_file_actions_addclosefrom_np(&files, 3);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The child starts with default signal handling and nothing blocked, whatever SDL set up.
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::string program = program_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), &files, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    err_ << "keyhole: cannot open " << url << " in the browser: " << program_ << ": "
         << std::strerror(error) << "\n";
    return;
  }
  children_.push_back(Child{pid, url});
}

void SystemBrowser::reap() {
  std::erase_if(children_, [this](const Child& child) {
    int status = 0;
    const pid_t done = waitpid(child.pid, &status, WNOHANG);
    if (done == 0) return false;
    if (done == child.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      err_ << "keyhole: " << program_ << " could not open " << child.url;
      if (WIFEXITED(status)) err_ << " (exit status " << WEXITSTATUS(status) << ")";
      err_ << "\n";
    }
    return true;
  });
}

}  // namespace desktop
