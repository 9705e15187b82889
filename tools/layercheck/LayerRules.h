// Which folder of the source tree may include which: the layers, the graphics libraries, and
// the checks of one file's includes against them.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace layercheck {

struct Finding {
  std::string file;  // relative to the source root
  int line = 0;
  std::string message;
};

// Whether a path relative to the source root names an existing file.
using FileExists = std::function<bool(const std::string& path)>;

// The includes of one file (its path relative to the source root) that reach above its layer,
// or that reach SDL, cairo, pango or librsvg outside the places that draw.
std::vector<Finding> checkFile(const std::string& file, std::istream& text,
                               const FileExists& exists);

// Every C++ file of the layers, tools, tests and benchmarks under the source root.
std::vector<Finding> checkTree(const std::filesystem::path& root, int* filesChecked = nullptr);

}  // namespace layercheck
