// Reading and writing one saved record file safely: only regular files, bounded in size and depth,
// written through an exclusive temporary file that is renamed into place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

inline constexpr std::size_t kMaxRecordBytes = 1 << 20;
// Values nested deeper than this are dropped when read, so what is written back stays small.
inline constexpr int kMaxRecordDepth = 16;

struct RecordRead {
  enum class Status {
    Ok,
    Missing,   // no file: a first run
    Broken,    // a file that holds no record: set it aside
    LeftAlone  // something that is not ours to touch or cannot be read: leave it as it is
  };
  Status status = Status::Missing;
  std::string why;  // for Broken and LeftAlone
};

// Reads FILE into `values` (a JSON object). Never throws.
RecordRead readRecordFile(const std::filesystem::path& file, nlohmann::json& values);

// Writes `data` as FILE so that a crash at any point leaves the old or the new content. The
// temporary file is created exclusively, under a fresh name, beside FILE. False with `why` set
// when that failed; FILE is then unchanged.
bool writeRecordFile(const std::filesystem::path& file, const std::string& data, std::string& why);

// Removes temporary files of FILE that a crash mid-save left behind.
void removeLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace platform
