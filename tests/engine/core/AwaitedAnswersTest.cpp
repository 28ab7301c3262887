// The virtual clock and the answers that come from outside the frame loop: a frame starts only once
// the answers asked for before it are in, whatever they take, or once the cap has run out (one
// warning, and the answer is not waited for again); real time never waits.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AwaitedAnswers.h"
#include "engine/core/Time.h"
#include "testkit/Stepper.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> Warnings(const Testkit::Stepper& stepper) {
  std::vector<std::string> out;
  for (const auto& m : stepper.Messages())
    if (m.type == LogType::Warning) out.push_back(m.message);
  return out;
}

}  // namespace

TEST(AwaitedAnswers, AnAnswerIsSeenInTheFrameAfterTheRequestHoweverLongItTakes) {
  for (const auto delay : {0ms, 20ms, 150ms, 400ms}) {
    SCOPED_TRACE(std::to_string(delay.count()) + " ms");
    Testkit::Stepper stepper;
    stepper.Frames(2);
    // Written by the answering thread and read by the frames with no lock of their own: the
    // frame's wait is what orders the two (the threaded suite runs this under TSan).
    int answer = 0;
    int seenIn = -1;
    stepper.Runtime().AddPhaseHandler(FramePhase::Update, [&] {
      if (answer != 0 && seenIn < 0) seenIn = Time::FrameCount();
    });
    const int asked = Time::FrameCount();
    AwaitedAnswer ticket = stepper.Runtime().System<AwaitedAnswers>().Expect("a test answer");
    std::thread answering([ticket, delay, &answer]() mutable {
      std::this_thread::sleep_for(delay);
      answer = 42;
      ticket.Arrive();
    });
    ticket = {};  // the thread's copy holds the answer open on its own
    stepper.Frames(3);
    answering.join();
    EXPECT_EQ(seenIn, asked + 1);
    EXPECT_TRUE(Warnings(stepper).empty());
  }
}

TEST(AwaitedAnswers, TheLastCopyGoingCountsAsTheAnswer) {
  Testkit::Stepper stepper;
  auto& answers = stepper.Runtime().System<AwaitedAnswers>();
  AwaitedAnswer ticket = answers.Expect("a dropped job");
  AwaitedAnswer copy = ticket;
  ticket = {};
  EXPECT_TRUE(copy.GetIsOutstanding()) << "a copy keeps it open";
  EXPECT_EQ(answers.OutstandingCount(), 1u);
  std::thread dropping([copy = std::move(copy)]() mutable { copy = {}; });
  dropping.join();
  EXPECT_EQ(answers.OutstandingCount(), 0u);
  stepper.Frames(1);
  EXPECT_EQ(answers.GivenUpCount(), 0u);
}

TEST(AwaitedAnswers, AnAnswerThatNeverComesIsGivenUpAtTheCapWithOneWarning) {
  Testkit::Stepper stepper;
  auto& answers = stepper.Runtime().System<AwaitedAnswers>();
  EXPECT_EQ(answers.Cap(), 10000ms) << "the default cap";
  answers.SetCap(100ms);
  stepper.Frames(2);
  AwaitedAnswer lost = answers.Expect("a lost answer");
  AwaitedAnswer kept = answers.Expect("a kept answer");
  kept.Arrive();
  stepper.Frames(1);
  EXPECT_EQ(Warnings(stepper),
            std::vector<std::string>{"frame 3 starts without a lost answer: no answer after 100 ms of waiting on the "
                                     "virtual clock"});
  EXPECT_EQ(answers.GivenUpCount(), 1u);
  EXPECT_FALSE(lost.GetIsOutstanding());
  stepper.Frames(3);
  lost.Arrive();  // too late: nothing waits for it any more
  stepper.Frames(1);
  EXPECT_EQ(Warnings(stepper).size(), 1u) << "given up once, not at every frame";
  EXPECT_EQ(answers.GivenUpCount(), 1u);
}

TEST(AwaitedAnswers, ARealTimeRunNeverWaits) {
  Testkit::Stepper stepper;
  auto& answers = stepper.Runtime().System<AwaitedAnswers>();
  answers.SetIsRealTime(true);
  answers.SetCap(50ms);  // a wait would show as an answer given up
  AwaitedAnswer open = answers.Expect("a slow answer");
  stepper.Frames(5);
  EXPECT_TRUE(open.GetIsOutstanding());
  EXPECT_EQ(answers.GivenUpCount(), 0u);
  EXPECT_TRUE(Warnings(stepper).empty());
}
