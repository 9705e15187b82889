/*
 * Checks how locateDataFolders chooses between the data tree placed relative to the executable and
 * the folders of the build tree. The fixture makes real folders under the temporary directory, and
 * the cases add or remove `layout` folders, since their presence decides the choice. An installed
 * hit puts assets, sound and walkthroughs under one folder, a build hit returns the three given
 * paths as they are, and with neither the call throws DataNotFound.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/DataFolders.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A scratch folder with an installed tree (PREFIX/bin/keyhole and its data folder) and a build
// tree, each made only as far as a case asks.
class DataLocation : public ::testing::Test {
 protected:
  // The process id keeps runs at the same time apart. The member initialisers have run before this
  // body, so `build` can be used here.
  DataLocation()
      : root(fs::temp_directory_path() / ("keyhole-data-test-" + std::to_string(getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(build.assets);
  }
  ~DataLocation() override {
    fs::remove_all(root);
  }
  // Path equality compares the spelling, not the folder reached, so any ".." steps are folded here
  // before the comparison.
  fs::path installedData() const {
    return (root / "prefix/bin" / KEYHOLE_DATA_FROM_BIN).lexically_normal();
  }

  // Must stay declared before `executable` and `build`, whose initialisers read it.
  fs::path root;
  fs::path executable = root / "prefix/bin/keyhole";
  DataFolders build{root / "source/assets", root / "build/sound", root / "source/walkthroughs"};
};

TEST_F(DataLocation, TheTreeBesideTheExecutableComesFirstThenTheBuildTree) {
  struct Case {
    const char* what;
    bool installedLayouts, installedOtherOnly, buildLayouts, noExecutable;
    bool wantInstalled;
  };
  const Case cases[] = {
      {"installed and built", true, false, true, false, true},
      {"installed only", true, false, false, false, true},
      {"built only", false, false, true, false, false},
      {"an installed folder without layouts", false, true, true, false, false},
      {"no executable path known", true, false, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture object: without this wipe the layouts of "installed only" would
    // still be found in "built only".
    fs::remove_all(installedData());
    fs::remove_all(build.assets / "layout");
    if (c.installedLayouts) fs::create_directories(installedData() / "layout");
    if (c.installedOtherOnly) fs::create_directories(installedData() / "sound");
    if (c.buildLayouts) fs::create_directories(build.assets / "layout");

    // An empty path stands for an unknown executable; the build tree must win then, even with
    // installed layouts on disk.
    const auto found = locateDataFolders(c.noExecutable ? fs::path() : executable, build);
    if (c.wantInstalled) {
      EXPECT_EQ(found.assets, installedData());
      EXPECT_EQ(found.sound, installedData() / "sound");
      EXPECT_EQ(found.walkthroughs, installedData() / "walkthroughs");
    } else {
      EXPECT_EQ(found.assets, build.assets);
      EXPECT_EQ(found.sound, build.sound);
      EXPECT_EQ(found.walkthroughs, build.walkthroughs);
    }
  }
}

TEST_F(DataLocation, NoDataIsOneLineNamingBothPlaces) {
  try {
    // The constructor made the assets folder but no `layout` in it, so both places fail.
    locateDataFolders(executable, build);
    FAIL() << "no DataNotFound";
  } catch (const DataNotFound& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_NE(message.find((installedData() / "layout").string()), std::string::npos) << message;
    EXPECT_NE(message.find((build.assets / "layout").string()), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace app
