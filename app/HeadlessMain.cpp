// Entry point of keyhole-headless, the program without drawing: scripts, the walkthroughs and
// the winnability check, in virtual time. Built with or without the desktop front end.
#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
  return app::runProgram(std::vector<std::string>(argv + 1, argv + argc), nullptr);
}
