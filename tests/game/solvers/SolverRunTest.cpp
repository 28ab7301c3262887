// The background run of a solver on the frame loop: when the answer is seen, the budget, the
// cancel when its owner goes, and input off for the whole run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/AwaitedAnswers.h"
#include "engine/core/Time.h"
#include "game/MiniGames/SolverRun.h"
#include "testkit/Stepper.h"

using namespace MiniGames;
using namespace std::chrono_literals;

namespace {

struct Recorder {
  std::vector<bool> interactable;
  int popupsClosed = 0;
  SolverRunHooks Hooks() {
    return {[this](bool on) { interactable.push_back(on); }, {}, [this] { ++popupsClosed; }};
  }
};

using IntRun = SolverRun<int>;

}  // namespace

TEST(SolverRun, TheAnswerIsSeenInTheFrameAfterTheStartHoweverLongTheSearchTakes) {
  for (const auto search : {0ms, 50ms, 300ms}) {
    SCOPED_TRACE(std::to_string(search.count()) + " ms");
    Testkit::Stepper stepper;
    Recorder recorder;
    int startFrame = -1;
    auto task = RunSolverInBackground<int>(recorder.Hooks(), [&]() -> IntRun::Work {
      startFrame = Engine::Time::FrameCount();
      return [search](std::stop_token) {
        std::this_thread::sleep_for(search);
        return std::optional<int>(7);
      };
    });
    EXPECT_EQ(recorder.interactable, std::vector<bool>{false});
    int frames = 0;
    while (!task.GetIsCompleted() && frames < 10) {
      stepper.Frames(1);
      ++frames;
    }
    ASSERT_TRUE(task.GetIsCompletedSuccessfully());
    EXPECT_EQ(task.Result().solution, std::optional<int>(7));
    // The snapshot at the end of the first frame; the worker starts in the next, and on the virtual
    // clock the frame after that waits for its answer.
    EXPECT_EQ(startFrame, 1);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(recorder.interactable, (std::vector<bool>{false, true}));
    EXPECT_EQ(recorder.popupsClosed, 1);
  }
}

TEST(SolverRun, BudgetEndsALongSearchWithoutAnAnswer) {
  Testkit::Stepper stepper;
  // A search past the engine's cap: the frames stop waiting for it, and the budget runs on.
  stepper.Runtime().System<Engine::AwaitedAnswers>().SetCap(100ms);
  stepper.SetDeltaTime(0.5f);
  Recorder recorder;
  std::atomic<bool> stopSeen{false};
  auto task = RunSolverInBackground<int>(
      recorder.Hooks(),
      [&]() -> IntRun::Work {
        return [&](std::stop_token stop) {
          while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          stopSeen = true;
          return std::optional<int>(1);  // delivered after the cancel: must be ignored
        };
      },
      {}, 3.0f);
  stepper.Frames(20);
  ASSERT_TRUE(task.GetIsCompletedSuccessfully());
  EXPECT_FALSE(task.Result().solution);
  EXPECT_TRUE(stepper.GetHasMessage(Engine::LogType::Warning, "starts without a solver's search"));
  EXPECT_TRUE(stopSeen);  // the run's end joined the cancelled worker
  EXPECT_EQ(recorder.interactable, (std::vector<bool>{false, true}));
  EXPECT_EQ(recorder.popupsClosed, 1);
}

TEST(SolverRun, OwnerGoingCancelsTheSearch) {
  Testkit::Stepper stepper;
  stepper.Runtime().System<Engine::AwaitedAnswers>().SetCap(100ms);
  Recorder recorder;
  Engine::CancellationTokenSource owner;
  std::atomic<bool> stopSeen{false};
  auto task = RunSolverInBackground<int>(
      recorder.Hooks(),
      [&]() -> IntRun::Work {
        return [&](std::stop_token stop) {
          while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          stopSeen = true;
          return std::optional<int>();
        };
      },
      owner.Token());
  stepper.Frames(5);
  ASSERT_FALSE(task.GetIsCompleted());
  owner.Cancel();
  stepper.Frames(2);
  EXPECT_TRUE(task.GetIsCanceled());
  EXPECT_TRUE(stopSeen);
  EXPECT_EQ(recorder.interactable, std::vector<bool>{false}) << "a closed screen takes no input back";
}

TEST(SolverRun, ARunNotStartedNeverCallsItsWork) {
  std::atomic<bool> called{false};
  {
    IntRun run([&](std::stop_token) {
      called = true;
      return std::optional<int>(1);
    });
    EXPECT_FALSE(run.GetIsDone());
    EXPECT_FALSE(run.TakeSolution());
  }
  EXPECT_FALSE(called);
}

TEST(SolverRun, SummaryLine) {
  EXPECT_EQ(FormatSolvedLine(5, std::chrono::milliseconds(62345)), "solution in 5 steps, elapsed 1:2.34");
  EXPECT_EQ(FormatSolvedLine(0, std::chrono::milliseconds(9)), "solution in 0 steps, elapsed 0:0.0");
}
