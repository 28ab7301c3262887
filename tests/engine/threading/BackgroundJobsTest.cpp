/*
 * Checks that a job given to Tasks::RunInBackground runs off the main thread, and that the
 * coroutine awaiting it goes on in the main thread's Update phase. A Stepper owns the runtime and
 * runs frames only when told, while gates and latches hold jobs at known points, so most tests
 * depend on no timing. The fixture's tests switch AwaitedAnswers to real time, where frames pass a
 * job that is still busy. The last group keeps the virtual clock, where the next frame waits for
 * the answer up to a cap. A finished job still needs a frame to deliver its result, hence the
 * repeated pattern of waiting for idle and then stepping.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/AsyncTestSupport.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/AwaitedAnswers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/threading/BackgroundJobs.h"
#include "engine/threading/Gate.h"
#include "testkit/Stepper.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

using ThreadingTest::Gate;

// Where and when an awaiting coroutine went on. The defaults stand until Record runs, so a false
// resumed means the code after the co_await was never reached.
struct Resumed {
  bool resumed = false;
  std::thread::id thread;
  FramePhase phase = FramePhase::Count;
  int frame = -1;
};

// Has to be called in the coroutine right after its co_await, since it reads the thread, phase and
// frame of the moment. It also needs a live runtime.
void Record(Resumed& at) {
  at.resumed = true;
  at.thread = std::this_thread::get_id();
  at.phase = Runtime::Current().CurrentPhase();
  at.frame = Time::FrameCount();
}

// The job of most tests: waits at the gate, then answers 42; notes when it was asked to stop.
struct GatedAnswer {
  // The pointers are borrowed: gate, flag and latch must outlive the job, which may still be
  // running on a worker when the test goes on.
  Gate* gate;
  std::atomic<bool>* sawStop;
  std::latch* started = nullptr;
  int operator()(std::stop_token stop) const {
    // Counted down before the wait, so a test that waits on the latch knows the job has left the
    // queue and is on a worker.
    if (started) started->count_down();
    gate->Wait(stop);
    if (stop.stop_requested()) *sawStop = true;
    // The answer is 42 even after a stop, so a canceled task shows that the result was dropped and
    // not that none was made.
    return 42;
  }
};

// Job and token are taken by value because a coroutine copies its parameters into its own frame; a
// reference to a caller's temporary would dangle after the first suspension. When the await
// throws, Record is skipped and the caller's Resumed stays untouched.
Task<int> AwaitAnswer(GatedAnswer job, CancellationToken token, Resumed* at) {
  const int answer = co_await Tasks::RunInBackground(job, token);
  Record(*at);
  co_return answer;
}

// Most of these jobs wait at a gate while frames go on, as they do in a window's real time; the
// virtual clock, whose frames wait for them, has tests of its own at the end.
struct Fixture : ::testing::Test {
  Fixture() { stepper.Runtime().System<AwaitedAnswers>().SetIsRealTime(true); }
  // Declared before jobs, which refers into its runtime. A test's own gates and flags die before
  // this member does, so each test has to see its jobs end before it returns.
  Testkit::Stepper stepper;
  BackgroundJobs& jobs = stepper.Runtime().System<BackgroundJobs>();
  AsyncTest::UnobservedCapture unobserved;

  // Waits for the workers only; tasks still need a frame afterwards. A failed ASSERT leaves just
  // this helper, so the test body would go on after it.
  void Idle() { ASSERT_TRUE(jobs.WaitIdle(30s)); }
};

using BackgroundJobsTest = Fixture;

}  // namespace

TEST_F(BackgroundJobsTest, TheResultArrivesOnTheMainThreadInTheUpdatePhaseAfterTheJobEnds) {
  Gate gate;
  std::thread::id jobThread;
  Resumed at;
  // The lambda captures nothing and gets pointers as arguments. Captures live in the closure, a
  // temporary that is gone after this statement, while parameters live on in the coroutine's frame
  // across the await.
  Task<int> task = [](Gate* g, std::thread::id* where, Resumed* r) -> Task<int> {
    const int answer = co_await Tasks::RunInBackground([g, where] {
      *where = std::this_thread::get_id();
      g->Wait();
      return 42;
    });
    Record(*r);
    co_return answer;
  }(&gate, &jobThread, &at);

  stepper.Frames(3);
  EXPECT_EQ(task.Status(), TaskStatus::Pending) << "the job is still at its gate";
  gate.Open();
  Idle();
  EXPECT_EQ(task.Status(), TaskStatus::Pending) << "a finished job waits for the next frame";
  // The count includes a job that has ended but whose result is not handed over yet; it falls to 0
  // with the frame that delivers.
  EXPECT_EQ(jobs.PendingCount(), 1u);
  // Taken before the step, so it names the one frame in which the task is allowed to go on.
  const int frame = Time::FrameCount() + 1;
  stepper.Frames(1);
  ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(task.Result(), 42);
  EXPECT_EQ(at.thread, std::this_thread::get_id());
  EXPECT_NE(jobThread, std::this_thread::get_id());
  EXPECT_EQ(at.phase, FramePhase::Update);
  EXPECT_EQ(at.frame, frame);
  EXPECT_EQ(jobs.PendingCount(), 0u);
}

TEST_F(BackgroundJobsTest, MoveOnlyAndEmptyResultsArrive) {
  // A unique_ptr cannot be copied, so this works only if the result is moved the whole way from
  // the worker to the awaiting code.
  Task<std::unique_ptr<std::string>> text =
      Tasks::RunInBackground([] { return std::make_unique<std::string>("solved"); });
  std::atomic<int> runs{0};
  // A job may take a stop token or leave it out; this one takes it, the one above does not.
  Task<void> nothing = Tasks::RunInBackground([&runs](std::stop_token) { ++runs; });
  Idle();
  stepper.Frames(1);
  ASSERT_EQ(text.Status(), TaskStatus::Succeeded);
  // The awaited task has already succeeded, so this coroutine runs to its end without suspending,
  // and Result can be read with no further frame.
  Task<std::string> taken = [](Task<std::unique_ptr<std::string>> t) -> Task<std::string> {
    co_return *(co_await std::move(t));
  }(std::move(text));
  EXPECT_EQ(taken.Result(), "solved");
  EXPECT_EQ(nothing.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(runs.load(), 1);
}

TEST_F(BackgroundJobsTest, AJobCanceledBeforeItStartsNeverRuns) {
  // With a single worker held at the gate, whatever is asked for next has to stay in the queue.
  jobs.SetWorkerCount(1);
  Gate gate;
  std::atomic<bool> sawStop{false};
  Resumed first;
  Task<int> busy = AwaitAnswer({&gate, &sawStop}, {}, &first);  // holds the only worker

  std::atomic<int> runs{0};
  auto counted = [&runs] { return ++runs; };
  Task<int> canceledFirst = Tasks::RunInBackground(counted, CancellationToken::Canceled());
  EXPECT_EQ(canceledFirst.Status(), TaskStatus::Canceled) << "a token canceled already ends the task at once";

  CancellationTokenSource source;
  // Canceled while queued, unlike the job above, whose token was canceled before it was asked for.
  // Here the task ends only with a frame.
  Task<int> waiting = Tasks::RunInBackground(counted, source.Token());
  stepper.Frames(1);
  source.Cancel();
  EXPECT_EQ(waiting.Status(), TaskStatus::Pending) << "the task ends in the update phase, not in the cancel";
  stepper.Frames(1);
  EXPECT_EQ(waiting.Status(), TaskStatus::Canceled);
  EXPECT_EQ(jobs.PendingCount(), 1u) << "only the busy job";

  gate.Open();
  Idle();
  stepper.Frames(2);
  EXPECT_EQ(busy.Result(), 42);
  // Checked after the worker was free again and idle, so 0 means the canceled jobs were dropped
  // and not merely late.
  EXPECT_EQ(runs.load(), 0);
  EXPECT_TRUE(unobserved.errors.empty()) << "cancellation is no error";
}

TEST_F(BackgroundJobsTest, CancelingARunningJobStopsItAndThrowsItsResultAway) {
  Gate gate;
  std::atomic<bool> sawStop{false};
  std::latch started(1);
  Resumed at;
  CancellationTokenSource source;
  Task<int> task = [](Gate* g, std::atomic<bool>* stopped, std::latch* s, CancellationToken token,
                      Resumed* r) -> Task<int> {
    const int answer = co_await Tasks::RunInBackground(
        [g, stopped, s](std::stop_token stop) {
          // Wait returns false on a stop but also when its long limit passes; asking the token as
          // well tells the two apart.
          s->count_down();
          *stopped = !g->Wait(stop) && stop.stop_requested();
          return 42;
        },
        token);
    Record(*r);
    co_return answer;
  }(&gate, &sawStop, &started, source.Token(), &at);

  // Without this the cancel could reach the job while it is still queued, which is a different
  // case.
  started.wait();
  stepper.Frames(2);
  source.Cancel();
  Idle();  // returns only because the job saw its stop: the gate stays shut
  EXPECT_TRUE(sawStop);
  stepper.Frames(3);
  EXPECT_EQ(task.Status(), TaskStatus::Canceled);
  EXPECT_FALSE(at.resumed) << "the job's 42 never reached the task";
  EXPECT_EQ(jobs.PendingCount(), 0u);
}

TEST_F(BackgroundJobsTest, DestroyingTheOwnerCancelsItsJob) {
  SceneObject* screen = SceneObject::Create("solver screen");
  auto* owner = screen->AddComponent<AsyncTest::Probe>();
  Gate gate;
  std::atomic<bool> sawStop{false};
  // Counts both jobs. It reaches zero only if they run at the same time, as neither gets past the
  // shut gate; with one worker this test would hang.
  std::latch started(2);
  Resumed at;
  jobs.SetWorkerCount(2);  // both run at once
  Task<int> task = AwaitAnswer({&gate, &sawStop, &started}, GetDestroyCancellationToken(*owner), &at);
  Task<int> unrelated = AwaitAnswer({&gate, &sawStop, &started}, {}, &at);
  started.wait();

  SceneObject::Destroy(screen);
  stepper.Frames(1);  // the destroy takes effect at the end of this frame
  EXPECT_EQ(task.Status(), TaskStatus::Pending);
  // The destroy at the end of the frame before canceled the token; the task learns of it in this
  // frame's update phase.
  stepper.Frames(1);
  EXPECT_EQ(task.Status(), TaskStatus::Canceled);
  EXPECT_EQ(unrelated.Status(), TaskStatus::Pending) << "other jobs go on";

  gate.Open();
  Idle();
  stepper.Frames(1);
  EXPECT_EQ(unrelated.Result(), 42);
  EXPECT_EQ(task.Status(), TaskStatus::Canceled);
  // The flag is shared, but the unrelated job has no token that is canceled and leaves through the
  // opened gate, so only the canceled one can have set it.
  EXPECT_TRUE(sawStop) << "the canceled job was asked to stop";
}

namespace {
struct ThrowCase {
  const char* name;
  std::function<int()> job;
  TaskStatus status;
  // Empty for the cancellation case, which is expected to pass by the handler for
  // std::runtime_error.
  const char* caught;  // what the awaiting task caught, if it was an error
};
}  // namespace

TEST_F(BackgroundJobsTest, AnExceptionOfTheJobIsRethrownInTheAwaitingTask) {
  const ThrowCase cases[] = {
      {"error", [] () -> int { throw std::runtime_error("no solution"); }, TaskStatus::Faulted, "no solution"},
      {"cancellation", [] () -> int { throw OperationCanceledException(); }, TaskStatus::Canceled, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string caught;
    Task<int> task = [](std::function<int()> job, std::string* seen) -> Task<int> {
      try {
        co_return co_await Tasks::RunInBackground(job);
      } catch (const std::runtime_error& e) {
        *seen = e.what();
        // Passes the error on, so the outer task ends as faulted too and Result throws it a second
        // time.
        throw;
      }
    }(c.job, &caught);
    Idle();
    stepper.Frames(1);
    EXPECT_EQ(task.Status(), c.status);
    EXPECT_EQ(caught, c.caught);
    if (c.status == TaskStatus::Faulted) {
      EXPECT_THROW(task.Result(), std::runtime_error);
    }
  }
}

// Uses no fixture because the runtime has to end in the middle of the test. Whatever the jobs
// touch is declared outside the inner block, so it is still there while the stepper's destructor
// stops the workers, and the tasks can be asked for their status afterwards.
TEST(BackgroundJobs, TheRuntimesEndDropsQueuedJobsStopsTheRunningOneAndCancelsTheirTasks) {
  Gate gate;  // never opened: only the stop ends the running job
  std::atomic<bool> sawStop{false};
  std::latch started(1);
  std::atomic<int> queuedRuns{0};
  Task<int> running;
  std::vector<Task<int>> queued;
  {
    Testkit::Stepper stepper;
    stepper.Runtime().System<AwaitedAnswers>().SetIsRealTime(true);
    stepper.Runtime().System<BackgroundJobs>().SetWorkerCount(1);
    running = Tasks::RunInBackground([&](std::stop_token stop) {
      started.count_down();
      sawStop = !gate.Wait(stop) && stop.stop_requested();
      return 1;
    });
    for (int i = 0; i < 5; ++i) queued.push_back(Tasks::RunInBackground([&queuedRuns] { return ++queuedRuns; }));
    // Makes sure the first job is running when the block ends; otherwise it could be dropped from
    // the queue like the other five.
    started.wait();
    stepper.Frames(1);
  }
  EXPECT_TRUE(sawStop) << "the running job was stopped, not waited out";
  EXPECT_EQ(queuedRuns.load(), 0);
  EXPECT_EQ(running.Status(), TaskStatus::Canceled);
  for (auto& t : queued) EXPECT_EQ(t.Status(), TaskStatus::Canceled);
}

TEST(BackgroundJobs, TheWorkerCountIsSetBeforeTheFirstJob) {
  Testkit::Stepper stepper;
  auto& jobs = BackgroundJobs::Current();
  EXPECT_THROW(jobs.SetWorkerCount(0), std::invalid_argument);
  jobs.SetWorkerCount(2);
  Task<int> t = Tasks::RunInBackground([] { return 1; });
  // Once a job has been asked for, the number of workers is fixed, and even a valid count is
  // refused.
  EXPECT_THROW(jobs.SetWorkerCount(3), std::logic_error);
  ASSERT_TRUE(jobs.WaitIdle(30s));
  stepper.Frames(1);
  EXPECT_EQ(t.Result(), 1);
}

namespace {

// A job asked for in a frame's phase, answering after `jobMs` of wall time, while the main
// thread spends `frameMs` more in that frame.
struct FrameExactCase {
  const char* name;
  bool duringAFrame;  // asked in the Start phase of a frame, else between frames
  std::chrono::milliseconds job;
  std::chrono::milliseconds frame;
};

// The body runs inside the call up to the co_await, so the job is asked for in the caller's frame
// and phase. The lambda copies the wait time, as it is used on another thread.
Task<int> AnswerAfter(std::chrono::milliseconds wait, Resumed* at) {
  const int answer = co_await Tasks::RunInBackground([wait] {
    std::this_thread::sleep_for(wait);
    return 42;
  });
  Record(*at);
  co_return answer;
}

}  // namespace

TEST(BackgroundJobsOnTheVirtualClock, AJobIsSeenInTheFrameAfterTheOneThatAskedHoweverLongItTakes) {
  const FrameExactCase cases[] = {
      {"between frames, at once", false, 0ms, 0ms},
      {"between frames, slow", false, 300ms, 0ms},
      {"in a frame, done before the frame's update phase", true, 0ms, 100ms},
      {"in a frame, slower than the frame", true, 250ms, 0ms},
  };
  for (const FrameExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new runtime for each case, so frame numbers and phase handlers do not carry over.
    Testkit::Stepper stepper;
    stepper.Frames(3);
    Resumed at;
    Task<int> task;
    int asked = -1;
    bool once = false;  // the handler reads it in every later frame
    if (c.duringAFrame) {
      stepper.Runtime().AddPhaseHandler(FramePhase::Start, [&] {
        if (std::exchange(once, true)) return;
        asked = Time::FrameCount();
        task = AnswerAfter(c.job, &at);
        // Holds the main thread inside the asking frame. With a job of 0 ms and 100 ms here the
        // answer is ready early, yet it must not be seen before the next frame.
        std::this_thread::sleep_for(c.frame);
      });
    } else {
      asked = Time::FrameCount();
      task = AnswerAfter(c.job, &at);
    }
    // A request made between frames is asked at frame 3 and seen in 4; one made in a phase is
    // asked in frame 4 and seen in 5. Four more frames cover both.
    stepper.Frames(4);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(at.frame, asked + 1);
    EXPECT_EQ(at.phase, FramePhase::Update);
  }
}

TEST(BackgroundJobsOnTheVirtualClock, EachJobOfAChainComesOneFrameLater) {
  Testkit::Stepper stepper;
  std::vector<int> frames;
  Task<void> chain = [](std::vector<int>* seen) -> Task<void> {
    for (int i = 0; i < 4; ++i) {
      // The jobs sleep 0, 20, 40 and 60 ms. Each is asked for in the update phase that delivered
      // the one before, so the frames seen are 1, 2, 3 and 4 whatever the sleep.
      co_await Tasks::RunInBackground([i] { std::this_thread::sleep_for(std::chrono::milliseconds(20 * i)); });
      seen->push_back(Time::FrameCount());
    }
  }(&frames);
  stepper.Frames(6);
  ASSERT_EQ(chain.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));
}

TEST(BackgroundJobsOnTheVirtualClock, AJobPastTheCapIsGivenUpAndItsLateResultStillArrives) {
  Testkit::Stepper stepper;
  stepper.Runtime().System<AwaitedAnswers>().SetCap(100ms);
  Gate gate;
  std::atomic<bool> sawStop{false};
  Resumed at;
  Task<int> task = AwaitAnswer({&gate, &sawStop}, {}, &at);
  // Only the first frame waits for the job, up to the cap. The two after it go on without it, so
  // the count of jobs given up is 1 and not 3.
  stepper.Frames(3);
  EXPECT_EQ(task.Status(), TaskStatus::Pending);
  EXPECT_TRUE(stepper.GetHasMessage(LogType::Warning, "frame 1 starts without a background job: no answer after 100 ms"));
  EXPECT_EQ(stepper.Runtime().System<AwaitedAnswers>().GivenUpCount(), 1u);
  gate.Open();
  // The gate dies before the stepper, so the job has to be done with it before the test returns.
  ASSERT_TRUE(BackgroundJobs::Current().WaitIdle(30s));
  const int next = Time::FrameCount() + 1;
  stepper.Frames(1);
  EXPECT_EQ(task.Result(), 42);
  EXPECT_EQ(at.frame, next);
}

TEST(BackgroundJobsOnTheVirtualClock, ACanceledJobIsNotWaitedFor) {
  Testkit::Stepper stepper;
  auto& answers = stepper.Runtime().System<AwaitedAnswers>();
  Gate gate;
  std::atomic<bool> sawStop{false};
  Resumed at;
  CancellationTokenSource source;
  Task<int> task = AwaitAnswer({&gate, &sawStop}, source.Token(), &at);
  EXPECT_EQ(answers.OutstandingCount(), 1u);
  source.Cancel();
  // The cancel itself takes the job off the list, before any frame runs, so the step below has
  // nothing to wait for although the gate is still shut.
  EXPECT_EQ(answers.OutstandingCount(), 0u) << "its result is thrown away: no frame waits for it";
  stepper.Frames(1);
  EXPECT_EQ(task.Status(), TaskStatus::Canceled);
  EXPECT_EQ(answers.GivenUpCount(), 0u);
  gate.Open();
  ASSERT_TRUE(BackgroundJobs::Current().WaitIdle(30s));
}
