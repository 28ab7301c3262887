#include "engine/threading/BackgroundJobs.h"

#include <stdexcept>

#include "engine/core/Report.h"

namespace Engine {

BackgroundJobs::BackgroundJobs(Runtime& runtime)
    : runtime_(runtime), queue_([](std::exception_ptr e) { Report::Exception(e, "a main-thread queue item"); }) {
  // A result that came while a frame ran waits for the next one: which frame sees it depends on
  // the frame that asked, not on how fast the worker was.
  runtime.frameStarted.Add(this, [this] { frameMark_ = queue_.Mark(); });
  // The update phase is the same for every frame whichever system came first, so job results
  // always arrive after the components' Update and before the tasks' own waits resume.
  runtime.AddPhaseHandler(FramePhase::Update, [this] { queue_.RunPending(frameMark_); });
}

BackgroundJobs::~BackgroundJobs() {
  runtime_.frameStarted.RemoveOwner(this);
  closing_ = true;
  // Workers first: once they are joined nothing posts any more.
  if (pool_) pool_->Shutdown();
  // Then what never reached the main thread, then the tasks still waiting (they end Canceled).
  queue_.Clear();
  auto pending = std::move(pending_);
  pending_.clear();
  pending.clear();
}

BackgroundJobs& BackgroundJobs::Current() { return Runtime::Current().System<BackgroundJobs>(); }

void BackgroundJobs::SetWorkerCount(std::size_t count) {
  if (count == 0) throw std::invalid_argument("BackgroundJobs needs at least one worker");
  if (pool_) throw std::logic_error("BackgroundJobs::SetWorkerCount after the first job");
  workerCount_ = count;
}

ThreadPool& BackgroundJobs::Pool() {
  if (!pool_) pool_ = std::make_unique<ThreadPool>(workerCount_);
  return *pool_;
}

void BackgroundJobs::Start(ThreadPool::Work job, std::function<void()> complete, std::function<void()> cancel,
                           const CancellationToken& token) {
  const std::uint64_t id = nextId_++;
  AwaitedAnswer answer = runtime_.System<AwaitedAnswers>().Expect("a background job");
  std::stop_source stop = Pool().Post([this, id, answer, job = std::move(job)](std::stop_token t) mutable {
    job(std::move(t));
    queue_.Enqueue([this, id] { Complete(id); });
    answer.Arrive();  // after the queueing: the next frame's mark holds the completion
  });
  Pending& p = pending_[id];
  p.answer = std::move(answer);
  p.stop = std::move(stop);
  p.complete = std::move(complete);
  p.cancel = std::move(cancel);
  p.registration = token.Register([this, id] { Cancel(id); });
}

void BackgroundJobs::Complete(std::uint64_t id) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;  // canceled: the result is thrown away
  Pending p = std::move(it->second);
  pending_.erase(it);
  p.registration.Dispose();
  p.complete();
}

void BackgroundJobs::Cancel(std::uint64_t id) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  Pending p = std::move(it->second);
  pending_.erase(it);
  p.answer.Arrive();  // its result is thrown away: no frame waits for it
  p.stop.request_stop();
  // Not here: a destroy fires the token, and the awaiting task must not resume inside it.
  queue_.Enqueue(std::move(p.cancel));
}

bool BackgroundJobs::WaitIdle(std::chrono::milliseconds timeout) { return !pool_ || pool_->WaitIdle(timeout); }

}  // namespace Engine
