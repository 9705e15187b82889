// Entry point of keyhole: the command line as keyhole-headless carries it out, with the window
// and the screenshot of the desktop front end.
#include <string>
#include <vector>

#include "app/Program.h"
#include "desktop/DesktopMain.h"

int main(int argc, char** argv) {
  return app::runProgram(std::vector<std::string>(argv + 1, argv + argc), desktop::run);
}
