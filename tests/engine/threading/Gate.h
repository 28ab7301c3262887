#pragma once
// Where a test's job waits until the test opens it or the job's stop token is stopped. The long
// limit only keeps a broken build from hanging the suite; no test relies on it passing.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace ThreadingTest {

class Gate {
 public:
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    cv_.notify_all();
  }
  // True when opened, false when stopped first.
  bool Wait(std::stop_token stop = {}) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, stop, std::chrono::seconds(30), [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any cv_;
  bool open_ = false;
};

}  // namespace ThreadingTest
