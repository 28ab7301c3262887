#pragma once
// Stored files written off the main thread, so a frame never waits on the disk. One writer thread
// takes the writes in the order they were asked for, each an atomic replace (Files::
// WriteAllTextAtomic); a write of a file that is still waiting is replaced by the newer one, which
// keeps its place. What came of each write comes back on the main thread: the frame loop hands
// the results over once per frame, and WaitIdle at once.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/platform/IoResult.h"
#include "engine/threading/MainThreadQueue.h"

namespace Engine {

class FileWriteQueue : public IRuntimeSystem {
 public:
  using Done = std::function<void(const IoResult<void>&)>;

  explicit FileWriteQueue(Runtime& runtime);
  // Finishes every write asked for; their results are not handed over any more.
  ~FileWriteQueue() override;
  FileWriteQueue(const FileWriteQueue&) = delete;
  FileWriteQueue& operator=(const FileWriteQueue&) = delete;

  // Queues the write; `done` runs on the main thread with its result (also when a newer write
  // of the same file took its place: then with that write's result).
  void Write(std::filesystem::path file, std::string contents, Done done = {});
  // Main thread: blocks until every write asked for so far is on disk, then hands over the results.
  void WaitIdle();
  // Main thread: hands over the results that have come in (the frame loop does this every frame).
  void HandOverResults();
  // On a virtual clock (headless and offscreen runs, tests) the frame loop waits for the writes
  // asked for so far before it hands the results over, so what came of a save arrives in the same
  // frame however busy the machine is. Off by default: a played frame never waits on the disk.
  void SetWaitsEachFrame(bool waits) { waitsEachFrame_ = waits; }
  bool GetWaitsEachFrame() const { return waitsEachFrame_; }
  // Writes asked for and not finished yet.
  std::size_t PendingCount() const;

  // Raised on the main thread for every finished write, after its own `done`: a failed one with
  // what went wrong, a written one with its file alone.
  Event<const std::filesystem::path&, const std::string&> writeFailed;
  Event<const std::filesystem::path&> writeSucceeded;

 private:
  struct Job {
    std::filesystem::path file;
    std::string contents;
    std::vector<Done> done;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  bool waitsEachFrame_ = false;  // main thread only
  MainThreadQueue results_;
  std::thread thread_;
};

}  // namespace Engine
