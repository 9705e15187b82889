// Where the game's data is: layouts and art, the generated sounds, the walkthroughs.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace app {

struct DataFolders {
  std::filesystem::path assets;        // layout/ and art/
  std::filesystem::path sound;         // the tracks, NAME.wav
  std::filesystem::path walkthroughs;  // the scripts of --autoplay
};

// Neither place holds the game's layouts; what() is one line naming where the game looked.
class DataNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An installed tree keeps everything in one folder, found from the executable's own place
// (BIN/../share/keyhole, whatever prefix the tree was installed to or moved to). Without one,
// the build tree's folders are used. Throws DataNotFound when neither holds layout/.
DataFolders locateDataFolders(const std::filesystem::path& executable,
                              const DataFolders& buildTree);

// The data of this program, located on first use from its executable and its build tree.
const DataFolders& gameData();

}  // namespace app
