#include "tools/contentgen/core/FileWriter.h"

#include <algorithm>

namespace ContentGen {
namespace {

constexpr size_t kMaxQueued = 8;

}  // namespace

FileWriter::FileWriter(unsigned threads) {
  threads = std::max(threads, 1u);
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

FileWriter::~FileWriter() {
  {
    // Without a Finish the run failed: what is still queued is not wanted.
    std::lock_guard lock(mutex_);
    jobs_.clear();
    stopping_ = true;
  }
  changed_.notify_all();
  threads_.clear();  // joins
}

void FileWriter::Post(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.size() < kMaxQueued; });
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void FileWriter::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
  if (error_) {
    std::exception_ptr error = error_;
    error_ = nullptr;
    std::rethrow_exception(error);
  }
}

void FileWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping with nothing left
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    ++running_;
    changed_.notify_all();
    lock.unlock();
    std::exception_ptr failure;
    try {
      job();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    --running_;
    if (failure && !error_) error_ = failure;
    changed_.notify_all();
  }
}

}  // namespace ContentGen
