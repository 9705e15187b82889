// Opens web addresses in the system browser: xdg-open, started without a shell and not waited for.
#pragma once

#include <sys/types.h>

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/services/RecordingServices.h"

namespace desktop {

class SystemBrowser : public engine::BrowserService {
 public:
  // `program` is looked up on PATH; failures are reported on `err` and the game goes on.
  SystemBrowser(engine::CallLog& log, std::ostream& err, std::string program = "xdg-open");
  ~SystemBrowser() override;

  // Only http and https addresses are handed on, as one argument of the program.
  void open(const std::string& url) override;
  // Collects the programs that have ended, reporting those that failed; never waits.
  void reap();
  size_t running() const {
    return children_.size();
  }

  static bool isWebAddress(const std::string& url);

 private:
  struct Child {
    pid_t pid;
    std::string url;
  };
  engine::RecordingBrowser recording_;
  std::ostream& err_;
  std::string program_;
  std::vector<Child> children_;
};

}  // namespace desktop
