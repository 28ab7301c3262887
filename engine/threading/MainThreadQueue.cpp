/*
 * Collects callables under a lock and runs them in batches on the thread that calls RunPending.
 * Every item has a place in one running count: front_ is the place of the oldest queued item, and
 * Mark returns the place after the newest. RunPending takes out the items below a mark, moves
 * front_ past them and runs them with the lock released, so an item may itself call Enqueue.
 */
#include "engine/threading/MainThreadQueue.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Engine {

void MainThreadQueue::Enqueue(Item item) {
  if (!item) throw std::invalid_argument("MainThreadQueue::Enqueue needs an item");
  std::lock_guard lock(mutex_);
  items_.push_back(std::move(item));
}

std::size_t MainThreadQueue::RunPending() { return RunPending(Mark()); }

std::uint64_t MainThreadQueue::Mark() const {
  std::lock_guard lock(mutex_);
  return front_ + items_.size();
}

std::size_t MainThreadQueue::RunPending(std::uint64_t mark) {
  {
    // A deque allocates as it is made: an empty queue (most frames) costs nothing.
    std::lock_guard lock(mutex_);
    if (items_.empty() || mark <= front_) return 0;
  }
  std::deque<Item> batch;
  {
    std::lock_guard lock(mutex_);
    if (mark <= front_) return 0;  // cleared meanwhile
    // With front_ 10 and five items queued, Mark gives 15; a mark of 13 takes the three items at
    // places 10 to 12 and leaves front_ at 13.
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(mark - front_, items_.size()));
    if (count == items_.size()) {
      batch.swap(items_);
    } else {
      batch.insert(batch.end(), std::make_move_iterator(items_.begin()),
                   std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(count)));
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(count));
    }
    front_ += count;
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
        // The item that threw is used up and only the unrun ones get their places back: three
        // taken up to 13 with the second throwing leaves one, so front_ returns to 12.
        front_ -= batch.size();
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
    // Dropped items still use up their places, so a mark taken before the Clear cannot let items
    // queued after it run early.
    front_ += dropped.size();
  }
  return dropped.size();
}

}  // namespace Engine
