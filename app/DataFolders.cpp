/*
 * Finds the data by testing for a layout folder, first beside the installed executable and then in
 * the build tree. gameData() does this once and keeps the answer.
 */
#include "app/DataFolders.h"

#include <system_error>

namespace app {
namespace {

// An empty path is refused first, or the test would look for "layout" in the current directory.
// The error code makes an unreadable folder count as missing instead of throwing.
bool holdsLayouts(const std::filesystem::path& folder) {
  std::error_code ec;
  return !folder.empty() && std::filesystem::is_directory(folder / "layout", ec);
}

}  // namespace

DataFolders locateDataFolders(const std::filesystem::path& executable,
                              const DataFolders& buildTree) {
  std::filesystem::path installed;
  if (!executable.empty()) {
    // For example, /usr/bin/keyhole leads to /usr/share/keyhole once the ".." is folded away.
    installed = (executable.parent_path() / KEYHOLE_DATA_FROM_BIN).lexically_normal();
    if (holdsLayouts(installed)) {
      return {installed, installed / "sound", installed / "walkthroughs"};
    }
  }
  if (holdsLayouts(buildTree.assets)) return buildTree;
  std::string looked = installed.empty() ? "" : installed.string() + "/layout and ";
  throw DataNotFound("no game data: looked for " + looked + (buildTree.assets / "layout").string());
}

const DataFolders& gameData() {
  static const DataFolders folders = [] {
    // /proc/self/exe names the executable itself, whichever link or PATH entry started it.
    std::error_code ec;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return locateDataFolders(ec ? std::filesystem::path() : executable,
                             {KEYHOLE_ASSET_DIR, KEYHOLE_SOUND_DIR, KEYHOLE_WALKTHROUGH_DIR});
  }();
  return folders;
}

}  // namespace app
