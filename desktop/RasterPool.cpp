#include "desktop/RasterPool.h"

#include <algorithm>

namespace desktop {

int RasterPool::defaultThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 6);
}

RasterPool::RasterPool(std::filesystem::path artDir, std::shared_ptr<ArtReports> reports,
                       int threads) {
  for (int i = 0; i < threads; ++i) {
    libraries_.push_back(std::make_unique<SvgLibrary>(artDir, reports));
    workers_.emplace_back([this, svg = libraries_.back().get()] { work(*svg); });
  }
}

RasterPool::~RasterPool() {
  {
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
    Raster r = svg.rasterize(task.job->art, task.job->w, task.job->h);
    {
      std::lock_guard lock(mutex_);
      *task.out = std::move(r);
      --pending_;
    }
    done_.notify_all();
  }
}

std::vector<Raster> RasterPool::rasterize(const std::vector<ArtJob>& jobs) {
  std::vector<Raster> out(jobs.size());
  {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < jobs.size(); ++i) tasks_.push_back(Task{&jobs[i], &out[i]});
    pending_ += jobs.size();
  }
  wake_.notify_all();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return pending_ == 0; });
  return out;
}

}  // namespace desktop
