// Worker threads that rasterise several pieces of art at once, each with its own documents:
// a scene met for the first time is ready in the time of its slowest piece, not their sum.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "desktop/SvgLibrary.h"

namespace desktop {

struct ArtJob {
  std::string art;
  int w = 0, h = 0;
};

class RasterPool {
 public:
  // `reports` says each missing piece once, shared with the main thread's library.
  RasterPool(std::filesystem::path artDir, std::shared_ptr<ArtReports> reports, int threads);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  // Rasterises every job, in parallel; the results in the jobs' order (null: not drawable).
  std::vector<Raster> rasterize(const std::vector<ArtJob>& jobs);

  int threads() const {
    return static_cast<int>(workers_.size());
  }
  // A sensible number of workers for this machine.
  static int defaultThreads();

 private:
  struct Task {
    const ArtJob* job;
    Raster* out;
  };
  void work(SvgLibrary& svg);

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Task> tasks_;
  size_t pending_ = 0;
  bool stopping_ = false;
  std::vector<std::unique_ptr<SvgLibrary>> libraries_;
  std::vector<std::thread> workers_;
};

}  // namespace desktop
