#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "testkit/ParamName.h"

using namespace Engine;
using AsyncTest::DestroyCounter;
using AsyncTest::Probe;
using AsyncTest::UnobservedCapture;

namespace {

using Log = std::vector<std::string>;

std::string Frame(const std::string& what) { return what + " " + std::to_string(Time::FrameCount()); }

Routine Steps(Log& log) {
  log.push_back(Frame("first"));
  co_yield nullptr;
  log.push_back(Frame("second"));
  co_yield WaitNextFrame{};
  log.push_back(Frame("third"));
}

Routine Counting(int& steps, int& destroyed) {
  DestroyCounter guard(destroyed);
  for (;;) {
    ++steps;
    co_yield nullptr;
  }
}

Routine AfterSeconds(float seconds, bool realtime, int& frame) {
  if (realtime) {
    co_yield WaitForSecondsRealtime{seconds};
  } else {
    co_yield WaitForSeconds{seconds};
  }
  frame = Time::FrameCount();
}

Routine Child(Log& log, bool fail) {
  log.push_back(Frame("child first"));
  co_yield nullptr;
  if (fail) throw std::runtime_error("child failed");
  log.push_back(Frame("child end"));
}

Routine Parent(Log& log, bool childFails) {
  log.push_back(Frame("parent first"));
  try {
    co_yield Child(log, childFails);
  } catch (const std::runtime_error& e) {
    log.push_back(Frame(std::string("parent caught ") + e.what()));
  }
  log.push_back(Frame("parent after child"));
  co_yield nullptr;
  log.push_back(Frame("parent end"));
}

Routine Failing(Log& log) {
  log.push_back("before");
  co_yield nullptr;
  throw std::runtime_error("bad frame");
}

Routine AwaitTask(Task<int> task, Log& log) {
  try {
    co_yield task;
    log.push_back(Frame("task gave " + std::to_string(task.Result())));
  } catch (const std::exception& e) {
    log.push_back(Frame(std::string("task failed: ") + e.what()));
  }
}

Routine AtEndOfFrame(Log& log) {
  co_yield WaitForEndOfFrame{};
  log.push_back(Frame("end of frame"));
  co_yield WaitForEndOfFrame{};
  log.push_back(Frame("end of frame"));
}

Routine EachFixedStep(int& steps, bool& inFixedPhase) {
  for (;;) {
    co_yield WaitForFixedUpdate{};
    ++steps;
    inFixedPhase = Runtime::Current().CurrentPhase() == FramePhase::FixedStep;
  }
}

Routine UntilOpen(bool& open, Log& log) {
  co_yield WaitUntil{[&open] { return open; }};
  log.push_back(Frame("opened"));
  co_yield WaitWhile{[&open] { return open; }};
  log.push_back(Frame("closed"));
}

Routine StopsItself(RoutineHandle& self, Log& log) {
  co_yield nullptr;
  StopRoutine(self);
  log.push_back("runs to its next yield");
  co_yield nullptr;
  log.push_back("never");
}

struct Fixture : ::testing::Test {
  Runtime rt;
  SceneObject* obj = SceneObject::Create("owner");
  Probe* owner = obj->AddComponent<Probe>();
};

using Routines = Fixture;

}  // namespace

TEST_F(Routines, FirstStepRunsInsideStartThenOnePerFrameAfterUpdate) {
  Log log;
  rt.AddPhaseHandler(FramePhase::Update, [&] { log.push_back(Frame("update")); });
  RoutineHandle h = StartRoutine(*owner, Steps(log));
  EXPECT_EQ(log, (Log{"first 0"}));
  EXPECT_TRUE(GetIsRoutineRunning(h));
  rt.StepFrames(3, 0.1f);
  EXPECT_EQ(log, (Log{"first 0", "update 1", "second 1", "update 2", "third 2", "update 3"}));
  EXPECT_FALSE(GetIsRoutineRunning(h));
}

struct SecondsCase {
  float seconds;
  bool realtime;
  float timeScale;
  int frame;  // -1: not within 10 frames
};

class RoutineSeconds : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(RoutineSeconds, WaitsOnTheRightClock) {
  const SecondsCase c = GetParam();
  Runtime rt;
  Probe* owner = SceneObject::Create("owner")->AddComponent<Probe>();
  Time::SetTimeScale(c.timeScale);
  int frame = -1;
  StartRoutine(*owner, AfterSeconds(c.seconds, c.realtime, frame));
  rt.StepFrames(10, 0.1f);
  EXPECT_EQ(frame, c.frame);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineSeconds,
                         ::testing::Values(SecondsCase{0.25f, false, 1, 3}, SecondsCase{0, false, 1, 1},
                                           SecondsCase{0.3f, false, 1, 3}, SecondsCase{0.2f, false, 0.5f, 4},
                                           SecondsCase{0.2f, false, 0, -1}, SecondsCase{0.2f, true, 0, 2}),
                         Testkit::NameBy([](const SecondsCase& c) {
                           return fmt::format("{}s_{}_scale{}", c.seconds, c.realtime ? "realtime" : "scaled",
                                              c.timeScale);
                         }));

TEST_F(Routines, StopByHandleEndsItAndFreesItsFrame) {
  int steps = 0, destroyed = 0;
  RoutineHandle h = StartRoutine(*owner, Counting(steps, destroyed));
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(steps, 3);
  StopRoutine(h);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(GetIsRoutineRunning(h));
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(steps, 3);
  StopRoutine(h);  // a second stop and an empty handle do nothing
  StopRoutine(RoutineHandle{});
}

TEST_F(Routines, StopAllStopsOnlyThatOwnersRoutines) {
  Probe* other = SceneObject::Create("other")->AddComponent<Probe>();
  int a = 0, b = 0, c = 0, destroyed = 0;
  StartRoutine(*owner, Counting(a, destroyed));
  StartRoutine(*owner, Counting(b, destroyed));
  RoutineHandle kept = StartRoutine(*other, Counting(c, destroyed));
  rt.Step(0.1f);
  StopAllRoutines(*owner);
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 4);
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(GetIsRoutineRunning(kept));
  StopAllRoutines(*other);  // its frame refers to this test's counters
  EXPECT_EQ(destroyed, 3);
}

TEST_F(Routines, StopWhenTheOwnerIsDestroyed) {
  int steps = 0, destroyed = 0;
  RoutineHandle h = StartRoutine(*owner, Counting(steps, destroyed));
  SceneObject::Destroy(obj);  // at the end of frame 1
  rt.Step(0.1f);
  EXPECT_EQ(steps, 2);
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(GetIsRoutineRunning(h));
}

TEST_F(Routines, StopWhenTheOwnerBecomesInactiveInTheHierarchy) {
  SceneObject* child = SceneObject::Create("child", obj);
  Probe* childOwner = child->AddComponent<Probe>();
  int self = 0, underParent = 0, destroyed = 0;
  RoutineHandle a = StartRoutine(*owner, Counting(self, destroyed));
  RoutineHandle b = StartRoutine(*childOwner, Counting(underParent, destroyed));
  rt.Step(0.1f);
  obj->SetActive(false);
  rt.Step(0.1f);
  obj->SetActive(true);  // a stopped routine does not come back
  rt.Step(0.1f);
  EXPECT_EQ(self, 2);
  EXPECT_EQ(underParent, 2);
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(GetIsRoutineRunning(a));
  EXPECT_FALSE(GetIsRoutineRunning(b));
}

TEST_F(Routines, AnInactiveOwnerCannotStartOne) {
  obj->SetActive(false);
  int steps = 0, destroyed = 0;
  RoutineHandle h = StartRoutine(*owner, Counting(steps, destroyed));
  EXPECT_FALSE(h);
  rt.Step(0.1f);
  EXPECT_EQ(steps, 0);
}

TEST_F(Routines, NestedRoutineRunsToItsEndWithItsFirstStepAtOnce) {
  Log log;
  StartRoutine(*owner, Parent(log, false));
  EXPECT_EQ(log, (Log{"parent first 0", "child first 0"}));
  rt.StepFrames(3, 0.1f);
  EXPECT_EQ(log, (Log{"parent first 0", "child first 0", "child end 1", "parent after child 1", "parent end 2"}));
}

TEST_F(Routines, NestedFailureIsRethrownAtTheParentsYield) {
  UnobservedCapture unobserved;
  Log log;
  StartRoutine(*owner, Parent(log, true));
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(log, (Log{"parent first 0", "child first 0", "parent caught child failed 1", "parent after child 1",
                      "parent end 2"}));
  EXPECT_TRUE(unobserved.errors.empty());
}

TEST_F(Routines, AnEscapingExceptionEndsTheRoutineAndIsReported) {
  UnobservedCapture unobserved;
  Log log;
  RoutineHandle h = StartRoutine(*owner, Failing(log));
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(log, (Log{"before"}));
  EXPECT_EQ(unobserved.errors, (std::vector<std::string>{"bad frame"}));
  EXPECT_FALSE(GetIsRoutineRunning(h));
}

TEST_F(Routines, YieldedTaskIsWaitedForAndItsFailureRethrown) {
  UnobservedCapture unobserved;
  Log log;
  CompletionSource<int> value, broken;
  StartRoutine(*owner, AwaitTask(value.GetTask(), log));
  StartRoutine(*owner, AwaitTask(broken.GetTask(), log));
  rt.Step(0.1f);
  value.SetResult(5);
  broken.SetException(std::make_exception_ptr(std::runtime_error("no save")));
  EXPECT_TRUE(log.empty());  // checked by the loop, not resumed inside SetResult
  rt.Step(0.1f);
  EXPECT_EQ(log, (Log{"task gave 5 2", "task failed: no save 2"}));
  EXPECT_TRUE(unobserved.errors.empty());
}

TEST_F(Routines, WaitForEndOfFrameRunsAfterRendering) {
  Log log;
  rt.AddPhaseHandler(FramePhase::Render, [&] { log.push_back(Frame("render")); });
  StartRoutine(*owner, AtEndOfFrame(log));
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(log, (Log{"render 1", "end of frame 1", "render 2", "end of frame 2"}));
}

TEST_F(Routines, WaitForFixedUpdateResumesAfterEachFixedStep) {
  int steps = 0;
  bool inFixedPhase = false;
  RoutineHandle h = StartRoutine(*owner, EachFixedStep(steps, inFixedPhase));
  rt.Step(0.05f);  // two fixed steps of 0.02 s
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(inFixedPhase);
  rt.Step(0.01f);  // game time 0.06: one more
  EXPECT_EQ(steps, 3);
  StopRoutine(h);
}

TEST_F(Routines, WaitUntilAndWhileCheckEachFrame) {
  Log log;
  bool open = false;
  StartRoutine(*owner, UntilOpen(open, log));
  rt.StepFrames(2, 0.1f);
  open = true;
  rt.Step(0.1f);
  open = false;
  rt.StepFrames(2, 0.1f);
  EXPECT_EQ(log, (Log{"opened 3", "closed 4"}));
}

TEST_F(Routines, ARoutineStoppingItselfEndsAtItsNextYield) {
  Log log;
  RoutineHandle self;
  self = StartRoutine(*owner, StopsItself(self, log));
  rt.StepFrames(3, 0.1f);
  EXPECT_EQ(log, (Log{"runs to its next yield"}));
  EXPECT_FALSE(GetIsRoutineRunning(self));
}

TEST(RoutineTeardown, EndingTheRuntimeFreesRunningRoutines) {
  int steps = 0, destroyed = 0;
  {
    Runtime rt;
    Probe* owner = SceneObject::Create("owner")->AddComponent<Probe>();
    StartRoutine(*owner, Counting(steps, destroyed));
    rt.Step(0.1f);
  }
  EXPECT_EQ(destroyed, 1);
}
