/*
 * Passes file writes to one writer thread and brings their outcomes back through results_. Write
 * adds or merges a job, Run takes it and writes it, then queues a closure holding the outcome, and
 * the Update phase handler or WaitIdle runs those closures on its own thread. mutex_ guards jobs_,
 * busy_ and stopping_; wake_ signals new work or the end, idle_ that nothing is left to write.
 */
#include "engine/threading/FileWriteQueue.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Files.h"

namespace Engine {

// The thread enters Run at once, so thread_ has to stay the last member: the mutex, the deque and
// results_ must exist before it starts.
FileWriteQueue::FileWriteQueue(Runtime& runtime) : thread_([this] { Run(); }) {
  runtime.AddPhaseHandler(FramePhase::Update, [this] {
    if (waitsEachFrame_) {
      WaitIdle();
    } else {
      HandOverResults();
    }
  });
}

FileWriteQueue::~FileWriteQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void FileWriteQueue::Write(std::filesystem::path file, std::string contents, Done done) {
  {
    std::lock_guard lock(mutex_);
    // Not started yet: the newer contents take the waiting write's place in the order.
    const auto waiting = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.file == file; });
    if (waiting != jobs_.end()) {
      waiting->contents = std::move(contents);
      if (done) waiting->done.push_back(std::move(done));
    } else {
      Job job{std::move(file), std::move(contents), {}};
      if (done) job.done.push_back(std::move(done));
      jobs_.push_back(std::move(job));
    }
  }
  wake_.notify_one();
}

void FileWriteQueue::WaitIdle() {
  {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }
  HandOverResults();
}

void FileWriteQueue::HandOverResults() { results_.RunPending(); }

std::size_t FileWriteQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + (busy_ ? 1 : 0);
}

void FileWriteQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and every write is done
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // The disk is touched without the lock, so Write does not block on it. A Write of this same
    // file meanwhile finds no waiting job and queues a second one.
    lock.unlock();
    IoResult<void> result = Files::WriteAllTextAtomic(job.file, job.contents);
    // Queued before busy_ goes false: WaitIdle wakes on that flag and runs the results straight
    // away, so the other order could miss this one.
    results_.Enqueue([this, file = std::move(job.file), done = std::move(job.done), result = std::move(result)] {
      for (const Done& d : done) d(result);
      if (result) {
        writeSucceeded.Invoke(file);
      } else {
        writeFailed.Invoke(file, result.Error());
      }
    });
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace Engine
