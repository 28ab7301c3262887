#pragma once
// A puzzle's solver hint in the background: input off, the "solving" popup, a snapshot of the
// board, the solver on a worker thread while the frames go on, one look per frame at the done mark
// under the lock, a budget of summed frame time, then input back with or without a path.
//
// The record the worker writes is shared, so a screen that closes mid-search never leaves the
// worker with a freed record; the cancel request is atomic (the worker's stop token), and the
// solution is read only once done was seen under the lock. The search is an awaited answer: on the
// virtual clock the frame after the start waits for it (up to the engine's cap), so a scripted run
// sees the answer in the same frame on any machine.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/AwaitedAnswers.h"
#include "engine/core/Time.h"
#include "game/Playkit/WorkerThread.h"

namespace MiniGames {

template <class Solution>
class SolverRun {
 public:
  using Work = std::function<std::optional<Solution>(std::stop_token)>;

  // Made, not started: the work holds its own start board.
  explicit SolverRun(Work work)
      : record(std::make_shared<Record>()),
        worker([record = record, work = std::move(work)](std::stop_token stop) {
          // Also when the work throws: no frame waits for a search that ended.
          const std::unique_ptr<Engine::AwaitedAnswer, void (*)(Engine::AwaitedAnswer*)> arrival(
              &record->answer, [](Engine::AwaitedAnswer* answer) { answer->Arrive(); });
          std::optional<Solution> solution = work(stop);
          if (stop.stop_requested()) return;  // a cancelled run delivers nothing
          record->solution = std::move(solution);
          const std::lock_guard guard(record->lock);
          record->done = true;
        }) {}
  SolverRun(const SolverRun&) = delete;
  SolverRun& operator=(const SolverRun&) = delete;
  // Cancels a running search and waits for it to notice (it looks once per node).
  ~SolverRun() { worker.Abort(); }

  void Start() {
    record->answer = Engine::AwaitedAnswers::ExpectInCurrent("a solver's search");
    worker.Start();
  }
  bool GetIsDone() const {
    const std::lock_guard guard(record->lock);
    return record->done;
  }
  bool GetIsRunning() const { return worker.IsAlive(); }
  void Cancel() { worker.Abort(); }
  // The solver's answer, once done was seen; none before, and none after a cancel.
  std::optional<Solution> TakeSolution() {
    if (!GetIsDone()) return std::nullopt;
    return std::move(record->solution);
  }

 private:
  struct Record {
    mutable std::mutex lock;
    bool done = false;
    std::optional<Solution> solution;
    Engine::AwaitedAnswer answer;  // set before the worker starts
  };
  std::shared_ptr<Record> record;
  Playkit::WorkerThread worker;
};

// What the owning puzzle does around a run.
struct SolverRunHooks {
  std::function<void(bool)> setIsInteractable;
  // Opens the popup and ends when its opening has played; empty when there is no popup.
  std::function<Engine::Task<void>()> openPopup;
  std::function<void()> closePopup;
};

template <class Solution>
struct SolverRunResult {
  std::optional<Solution> solution;
  std::chrono::milliseconds elapsed{0};
};

// "solution in <moves> steps, elapsed <minutes>:<seconds>.<hundredths>"
inline std::string FormatSolvedLine(int moveCount, std::chrono::milliseconds elapsed) {
  const long long ms = elapsed.count();
  return "solution in " + std::to_string(moveCount) + " steps, elapsed " + std::to_string(ms / 60000) + ":" +
         std::to_string(ms / 1000 % 60) + "." + std::to_string(ms % 1000 / 10);
}

constexpr float SolverBudgetSeconds = 60.0f;

// makeWork builds the start board (on the main thread, after the popup has opened) and returns the
// work that solves it. The token is the owner's: when it fires the run's frame goes and the search
// is cancelled with it.
template <class Solution>
Engine::Task<SolverRunResult<Solution>> RunSolverInBackground(SolverRunHooks hooks,
                                                             std::function<typename SolverRun<Solution>::Work()> makeWork,
                                                             Engine::CancellationToken token = {},
                                                             float budgetSeconds = SolverBudgetSeconds) {
  if (hooks.setIsInteractable) hooks.setIsInteractable(false);
  if (hooks.openPopup) co_await hooks.openPopup();
  co_await Engine::Tasks::EndOfFrame();
  const auto started = std::chrono::steady_clock::now();
  SolverRun<Solution> run(makeWork());
  co_await Engine::Tasks::NextFrame(token);
  run.Start();
  float t = budgetSeconds;
  bool done = false;
  while (t > 0) {
    t -= Engine::Time::DeltaTime();
    co_await Engine::Tasks::NextFrame(token);
    if (run.GetIsDone()) {
      done = true;
      break;
    }
  }
  if (!done) run.Cancel();
  SolverRunResult<Solution> result;
  result.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  if (done) result.solution = run.TakeSolution();
  if (hooks.closePopup) hooks.closePopup();
  if (hooks.setIsInteractable) hooks.setIsInteractable(true);
  co_return result;
}

}  // namespace MiniGames
