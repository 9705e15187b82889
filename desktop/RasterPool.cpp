/*
 * Draws a batch of vector pictures on worker threads and hands each one back on the thread that
 * asked. The caller queues tasks under mutex_ and sleeps on done_; workers sleep on wake_, draw
 * outside the lock and post the index of a finished job to finished_. Each worker draws with an
 * SvgLibrary of its own. The jobs live on the caller's stack and jobs_ points at one batch, so one
 * call runs at a time and returns only after its last task.
 */
#include "desktop/RasterPool.h"

#include <algorithm>

namespace desktop {
namespace {

// A band is worth its own task from about this many pixels (a third of a 1280 x 720 stage).
constexpr long kBandPixels = 300'000;
constexpr size_t kWorkerDocuments = 6;

}  // namespace

int RasterPool::defaultThreads() {
  // hardware_concurrency may give 0 when the count is unknown: 0 - 1 is then raised to 1 worker,
  // while 16 cores are held to 6.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 6);
}

int RasterPool::bandsFor(int w, int h, int threads) {
  const long pixels = static_cast<long>(w) * h;
  // 1280 x 720 is 921600 pixels, so 3 bands if there are at least 3 threads and rows. Both h and
  // threads must be 1 or more, or the clamp's bounds cross.
  return static_cast<int>(std::clamp<long>(pixels / kBandPixels, 1, std::min(threads, h)));
}

RasterPool::RasterPool(std::filesystem::path artDir, std::shared_ptr<ArtReports> reports,
                       int threads) {
  for (int i = 0; i < threads; ++i) {
    // A worker meets a document again mostly within one burst (the bands of one picture, a
    // scene's pieces); every worker keeping the whole game's art parsed costs memory.
    libraries_.push_back(std::make_unique<SvgLibrary>(artDir, reports, kWorkerDocuments));
    workers_.emplace_back([this, svg = libraries_.back().get()] { work(*svg); });
  }
}

RasterPool::~RasterPool() {
  {
    // Set under the lock, so a worker between testing its condition and falling asleep cannot miss
    // the wake.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void RasterPool::work(SvgLibrary& svg) {
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (stopping_) return;
      task = tasks_.front();
      tasks_.pop_front();
    }
    Job& job = *task.job;
    const ArtJob& a = *job.art;
    Raster whole;
    bool drawn = true;
    if (task.rows == 0) {
      whole = svg.rasterize(a.art, a.w, a.h);
    } else {
      drawn = svg.drawRows(job.raster.get(), a.art, a.w, a.h, task.y0, task.rows);
    }
    {
      // Bands of one picture end on different threads; counting down under the lock lets exactly
      // one of them, the last, post the job.
      std::lock_guard lock(mutex_);
      if (task.rows == 0) job.raster = std::move(whole);
      job.failed = job.failed || !drawn;
      if (--job.bandsLeft == 0) finished_.push_back(static_cast<size_t>(&job - jobs_->data()));
    }
    done_.notify_all();
  }
}

void RasterPool::rasterize(const std::vector<ArtJob>& arts,
                           const std::function<void(size_t, Raster)>& ready,
                           const std::function<bool(const std::string&)>& whole) {
  std::vector<Job> jobs(arts.size());
  std::vector<Task> tasks;
  const int n = threads();
  for (size_t i = 0; i < arts.size(); ++i) {
    Job& job = jobs[i];
    job.art = &arts[i];
    int bands = arts[i].w > 0 && arts[i].h > 0 ? bandsFor(arts[i].w, arts[i].h, n) : 1;
    if (bands > 1 && whole && whole(arts[i].art)) bands = 1;
    if (bands == 1) {
      job.bandsLeft = 1;
      tasks.push_back(Task{&job, 0, 0});
      continue;
    }
    job.raster = newRaster(arts[i].w, arts[i].h);
    // Rounded up, so fewer bands than planned may cover the picture: 5 rows in 4 bands gives 2, 2
    // and 1. That is why bandsLeft is counted in the loop.
    const int rows = (arts[i].h + bands - 1) / bands;
    job.bandsLeft = 0;
    for (int y = 0; y < arts[i].h; y += rows) {
      tasks.push_back(Task{&job, y, std::min(rows, arts[i].h - y)});
      ++job.bandsLeft;
    }
  }
  // The largest pieces first, so the last to finish is not a large one started late.
  auto pixels = [](const Task& t) {
    return static_cast<long>(t.job->art->w) * (t.rows == 0 ? t.job->art->h : t.rows);
  };
  std::stable_sort(tasks.begin(), tasks.end(),
                   [&](const Task& a, const Task& b) { return pixels(a) > pixels(b); });
  size_t left = jobs.size();
  std::unique_lock lock(mutex_);
  jobs_ = &jobs;
  tasks_.insert(tasks_.end(), tasks.begin(), tasks.end());
  wake_.notify_all();
  while (left > 0) {
    done_.wait(lock, [this] { return !finished_.empty(); });
    std::vector<size_t> done;
    // Taken out in one go so that `ready` runs without the lock, and workers can post more
    // meanwhile.
    done.swap(finished_);
    lock.unlock();
    for (size_t i : done) {
      Raster r = std::move(jobs[i].raster);
      if (jobs[i].failed) {
        r.reset();
      } else if (r) {
        cairo_surface_mark_dirty(r.get());
      }
      ready(i, std::move(r));
    }
    left -= done.size();
    lock.lock();
  }
  jobs_ = nullptr;
}

}  // namespace desktop
