// Worker threads that rasterise several pieces of art at once, each with its own documents:
// a scene met for the first time is ready in the time of its slowest piece, not their sum, and
// a large piece is cut into bands of rows drawn side by side.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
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

  // Rasterises every job, in parallel; `ready(i, raster)` is called on the calling thread for
  // each job as it is done (null: not drawable), so the caller can use one while the others
  // are still being drawn. Returns when all are done. Art for which `whole(art)` is true is
  // drawn at once, never in bands.
  void rasterize(const std::vector<ArtJob>& jobs, const std::function<void(size_t, Raster)>& ready,
                 const std::function<bool(const std::string&)>& whole = nullptr);

  int threads() const {
    return static_cast<int>(workers_.size());
  }
  // A sensible number of workers for this machine.
  static int defaultThreads();
  // Bands of rows a picture of w x h pixels is drawn in by `threads` workers.
  static int bandsFor(int w, int h, int threads);

 private:
  struct Job {
    const ArtJob* art = nullptr;
    Raster raster;  // banded: made up front, each band drawn into its rows
    int bandsLeft = 0;
    bool failed = false;
  };
  struct Task {
    Job* job = nullptr;
    int y0 = 0, rows = 0;  // rows == 0: the whole picture at once
  };
  void work(SvgLibrary& svg);

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Task> tasks_;
  std::vector<size_t> finished_;  // jobs done since the caller last looked
  std::vector<Job>* jobs_ = nullptr;
  bool stopping_ = false;
  std::vector<std::unique_ptr<SvgLibrary>> libraries_;
  std::vector<std::thread> workers_;
};

}  // namespace desktop
