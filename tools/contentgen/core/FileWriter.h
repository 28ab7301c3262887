#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ContentGen {

// Runs file writes on a few worker threads: PNG compression is most of a run. Each job writes
// its own file, so the order they finish in does not change any byte.
class FileWriter {
 public:
  explicit FileWriter(unsigned threads);
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Blocks while the queue is full, which bounds the memory held by waiting pictures.
  void Post(std::function<void()> job);
  // Waits for every job, then rethrows the first error one of them threw.
  void Finish();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  size_t running_ = 0;
  bool stopping_ = false;
  std::exception_ptr error_;
  std::vector<std::jthread> threads_;
};

}  // namespace ContentGen
