#pragma once
// One background thread running one action, with a cooperative stop: Abort asks the action to
// end through its stop token and the action checks it at its own safe points (a forced stop
// would leave locks held and memory half-written). The solvers poll GetIsAlive from a routine
// and abort when their screen closes; destroying the worker also aborts it and waits for it.
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <type_traits>

namespace Engine {

class WorkerThread {
 public:
  using Action = std::function<void(std::stop_token)>;

  // Made, not started. The action may take a std::stop_token or nothing (then it cannot be
  // stopped early and Abort only marks the request).
  template <class F>
    requires std::is_invocable_v<F&, std::stop_token> || std::is_invocable_v<F&>
  explicit WorkerThread(F action) : action_(Wrap(std::move(action))) {}
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Starts the thread; a second Start is a programming error and throws std::logic_error.
  void Start();
  // True from Start until the action has returned (or thrown).
  bool GetIsAlive() const { return alive_.load(std::memory_order_acquire); }
  bool GetIsStarted() const { return started_; }
  void Abort();
  bool GetIsAbortRequested() const;
  // Waits for the action to end; does nothing when the thread was never started.
  void Join();
  // What the action threw, once it has ended; null when it returned normally.
  std::exception_ptr Error() const;

 private:
  template <class F>
  static Action Wrap(F action) {
    if constexpr (std::is_invocable_v<F&, std::stop_token>) return Action(std::move(action));
    else return Action([a = std::move(action)](std::stop_token) mutable { a(); });
  }

  Action action_;
  std::jthread thread_;
  bool started_ = false;
  std::atomic<bool> alive_{false};
  mutable std::mutex errorMutex_;
  std::exception_ptr error_;
};

}  // namespace Engine
