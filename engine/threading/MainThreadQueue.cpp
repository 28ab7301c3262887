#include "engine/threading/MainThreadQueue.h"

#include <stdexcept>

namespace Engine {

void MainThreadQueue::Enqueue(Item item) {
  if (!item) throw std::invalid_argument("MainThreadQueue::Enqueue needs an item");
  std::lock_guard lock(mutex_);
  items_.push_back(std::move(item));
}

std::size_t MainThreadQueue::RunPending() {
  {
    // A deque allocates as it is made: an empty queue (most frames) costs nothing.
    std::lock_guard lock(mutex_);
    if (items_.empty()) return 0;
  }
  std::deque<Item> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(items_);
  }
  std::size_t ran = 0;
  while (!batch.empty()) {
    Item item = std::move(batch.front());
    batch.pop_front();
    ++ran;
    try {
      item();
    } catch (...) {
      if (!onError_) {
        // Put the rest back in front of anything queued meanwhile, so the order holds.
        std::lock_guard lock(mutex_);
        items_.insert(items_.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
        throw;
      }
      onError_(std::current_exception());
    }
  }
  return ran;
}

std::size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

std::size_t MainThreadQueue::Clear() {
  std::deque<Item> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(items_);
  }
  return dropped.size();
}

}  // namespace Engine
