#include "engine/threading/WorkerThread.h"

#include <stdexcept>

namespace Engine {

WorkerThread::~WorkerThread() {
  Abort();
  Join();
}

void WorkerThread::Start() {
  if (started_) throw std::logic_error("WorkerThread::Start called twice");
  started_ = true;
  alive_.store(true, std::memory_order_release);
  thread_ = std::jthread([this](std::stop_token token) {
    try {
      action_(token);
    } catch (...) {
      std::lock_guard lock(errorMutex_);
      error_ = std::current_exception();
    }
    alive_.store(false, std::memory_order_release);
  });
}

void WorkerThread::Abort() {
  if (thread_.joinable()) thread_.request_stop();
}

bool WorkerThread::GetIsAbortRequested() const { return thread_.get_stop_token().stop_requested(); }

void WorkerThread::Join() {
  if (thread_.joinable()) thread_.join();
}

std::exception_ptr WorkerThread::Error() const {
  std::lock_guard lock(errorMutex_);
  return error_;
}

}  // namespace Engine
