#pragma once
// Answers a frame waits for from outside the frame loop: a background job's result, a picture
// decoded on a worker, a native library's notification, a web request's reply, a solver's search.
// Whoever asks takes a ticket (on the main thread, in the frame that asks) and resolves it, on any
// thread, once the answer is where the frame loop will find it: queued for the main thread, or its
// done mark set.
//
// On the virtual clock (headless and offscreen runs, the flow tests' stepper) the runtime starts a
// frame only once no ticket is outstanding. An answer asked for in frame N is then in before frame
// N+1 starts however long the machine takes, and the frames that see it are the same on an idle
// and on a loaded machine. A ticket still outstanding after the cap of wall time (10 s) is given
// up with a warning and not waited for again: a lost answer costs a run one pause, not the run.
// A real-time run (a window) never waits.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

namespace Engine {

namespace Detail {
struct AnswerBoard;
struct AnswerEntry;
}  // namespace Detail

// One outstanding answer. Copies share it: it is resolved by Arrive on any copy, or when the last
// copy goes. A default-made ticket stands for nothing.
class AwaitedAnswer {
 public:
  AwaitedAnswer() = default;

  // The answer is in, or will never come: frames stop waiting for it. Any thread; later calls do
  // nothing.
  void Arrive();
  bool GetIsOutstanding() const;

 private:
  friend class AwaitedAnswers;
  std::shared_ptr<Detail::AnswerEntry> entry_;
};

class AwaitedAnswers final : public IRuntimeSystem {
 public:
  static constexpr std::chrono::milliseconds DefaultCap{10000};

  explicit AwaitedAnswers(Runtime& runtime);
  ~AwaitedAnswers() override;
  AwaitedAnswers(const AwaitedAnswers&) = delete;
  AwaitedAnswers& operator=(const AwaitedAnswers&) = delete;

  // A ticket for the answer `what` (named in the warning when it is given up). Main thread.
  AwaitedAnswer Expect(std::string what);
  // The same in the current runtime; a ticket for nothing when no runtime exists.
  static AwaitedAnswer ExpectInCurrent(std::string what);

  // A real-time run never waits; the virtual clock (the default) does.
  void SetIsRealTime(bool realTime) { realTime_ = realTime; }
  bool GetIsRealTime() const { return realTime_; }
  // How long one frame waits at most before it gives the outstanding answers up.
  void SetCap(std::chrono::milliseconds cap) { cap_ = cap; }
  std::chrono::milliseconds Cap() const { return cap_; }

  std::size_t OutstandingCount() const;
  // How many answers were given up since the runtime began.
  std::size_t GivenUpCount() const { return givenUp_; }

  // Called by the runtime before each frame: on the virtual clock, blocks until no answer is
  // outstanding or the cap ran out (the answers still out are then given up, with a warning).
  void WaitBeforeFrame();

 private:
  std::shared_ptr<Detail::AnswerBoard> board_;
  std::chrono::milliseconds cap_ = DefaultCap;
  std::size_t givenUp_ = 0;
  bool realTime_ = false;
};

}  // namespace Engine
