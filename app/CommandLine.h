// The game's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool help = false;
  bool headless = false;
  bool windowed = false;
  bool autoplay = false;
  std::string script;              // --script FILE
  std::string screenshot;          // --screenshot FILE (PNG of the stage at the end of the script)
  std::string record;              // --record FILE (what the player does, as a script)
  int width = 1280, height = 720;  // --size WxH
  std::filesystem::path profile;   // --profile DIR; empty = the user's data folder
  std::uint32_t seed = 1;          // --seed N
  std::vector<std::string> checkWinnable;  // --check-winnable LEVEL (repeatable)
  std::string deadEndScript;               // --dead-end-script FILE
  std::string lastStateScript;             // --last-state-script FILE
  std::size_t stateLimit = 0;              // --state-limit N (0: none)
  std::string checkFrom;                   // --from FILE: lines played in the room first
  unsigned threads = 0;                    // --threads N (0: one per processor)
  bool freshRooms = false;                 // --fresh-rooms
  std::string error;                       // set when the arguments are wrong
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
const char* usage();

// The folder of saved state: --profile, else for a script or --autoplay a fresh folder of the
// run's own (removed at exit), else $XDG_DATA_HOME/keyhole, else ~/.local/share/keyhole.
std::filesystem::path profileFolder(const CommandLine& commandLine);

}  // namespace app
