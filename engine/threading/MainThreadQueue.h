#pragma once
// Work handed to the main thread from any thread. The frame loop calls RunPending once per frame:
// it runs, in the order they came, the items that were queued when the call began; items queued
// while it runs (by an item or another thread) wait for the next frame, so an item that re-queues
// itself cannot hold up the frame. A queue the frame loop runs once a frame may run only what came
// before the frame began (Mark at the frame's start, RunPending(mark) later): then an answer is
// seen in a frame that does not depend on how fast another thread delivered it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

namespace Engine {

class MainThreadQueue {
 public:
  using Item = std::function<void()>;
  using ErrorHandler = std::function<void(std::exception_ptr)>;

  // With a handler, an item that throws is handed to it and the run goes on. Without one, the
  // exception leaves RunPending and the items after it stay queued, in order, for the next run.
  explicit MainThreadQueue(ErrorHandler onError = {}) : onError_(std::move(onError)) {}

  void Enqueue(Item item);  // any thread
  std::size_t RunPending();  // main thread; returns how many items ran
  // The place after the last item queued until now (any thread).
  std::uint64_t Mark() const;
  // Like RunPending, but only the items queued before `mark`; the others wait.
  std::size_t RunPending(std::uint64_t mark);
  std::size_t PendingCount() const;
  // Drops every queued item unrun (their captures go on the calling thread); returns how many.
  std::size_t Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<Item> items_;
  std::uint64_t front_ = 0;  // the place of items_.front() among every item ever queued
  ErrorHandler onError_;
};

}  // namespace Engine
