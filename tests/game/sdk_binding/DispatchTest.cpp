// The library's notifications from its own threads reach their targets on the main thread, in
// order, through the dispatcher's per-frame update.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AwaitedAnswers.h"
#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/EngineLog.h"
#include "game/sdk-binding/AdManager.h"
#include "game/sdk-binding/Dispatcher.h"
#include "game/sdk-binding/LibWrapperHelper.h"
#include "game/sdk-binding/Promotion.h"
#include "game/sdk-binding/TovimarSDK.h"
#include "tests/game/sdk_binding/StandIn.h"
#include "tests/testkit/Stepper.h"

using tmsdk::AdPresentationState;
using tmsdk::LibWrapperHelper;
using tmsdk::ResultCode;

namespace {

class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs on the thread that also runs the test body and steps the frames, so this id
    // stands for the main thread in OnMain().
    mainThread = std::this_thread::get_id();
    tmsdk::Dispatcher::initializeDispatcher();
  }
  void TearDown() override {
    // No target of this test may stay pending for the next one.
    for (auto clear : {&LibWrapperHelper::SetOnAdClosedShowAd, &LibWrapperHelper::SetOnAdClosedShowInterstitialAd,
                       &LibWrapperHelper::SetOnAdClosedShowRewardedAd})
      clear({});
    LibWrapperHelper::SetOnPromotionClosed({});
    LibWrapperHelper::SetOnInitialized({});
    LibWrapperHelper::SetOnMessageLogged({});
    LibWrapperHelper::SetOnGlobalIdUpdated({});
    LibWrapperHelper::SetOnConsentFlowFinished({});
  }

  // For tests in which the library's own threads decide when a notification arrives, so that a
  // fixed number of frames would make the result depend on timing.
  template <class F>
  bool FramesUntil(F done) {
    return SdkTest::FramesUntil(stepper, done);
  }

  bool OnMain() const { return std::this_thread::get_id() == mainThread; }

  SdkTest::StandIn standIn;
  Testkit::Stepper stepper;
  std::thread::id mainThread;
};

}  // namespace

TEST_F(Dispatch, NotificationsFromOtherThreadsRunOnTheMainThreadInTheOrderSent) {
  std::vector<std::string> order;
  bool allOnMain = true;
  LibWrapperHelper::SetOnMessageLogged([&](tmsdk::LogLevel, const std::string& tag, const std::string& message) {
    allOnMain = allOnMain && OnMain();
    order.push_back(tag + ":" + message);
  });
  std::thread library([] {
    for (int i = 0; i < 50; ++i) {
      const std::string message = std::to_string(i);
      // The string dies at the end of each pass, long before the target runs, so the texts checked
      // below can be right only if the notification copied them.
      LibWrapperHelper::_internalCOnMessageLogged(4, "lib", message.c_str());
    }
  });
  // After the join all 50 notifications have been sent, so an empty list shows that they are
  // waiting and not that the thread was slow.
  library.join();
  EXPECT_TRUE(order.empty()) << "nothing runs on the library's thread or before the next update";
  stepper.Frames(1);
  ASSERT_EQ(order.size(), 50u) << "the queue is drained whole in one update";
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], "lib:" + std::to_string(i));
  EXPECT_TRUE(allOnMain);
}

TEST_F(Dispatch, TheStartUpNotificationsComeFromTheLibrarysThreadsInTheirOrder) {
  std::vector<std::string> seen;
  bool allOnMain = true;
  tmsdk::Config config;
  config.onMessageLogged = [&](tmsdk::LogLevel, const std::string&, const std::string& message) {
    allOnMain = allOnMain && OnMain();
    seen.push_back("message " + message);
  };
  config.onConsentFlowFinished = [&](ResultCode code) {
    allOnMain = allOnMain && OnMain();
    seen.push_back("consent " + tmsdk::ToString(code));
  };
  config.onGlobalIdUpdated = [&](const std::string& id) {
    allOnMain = allOnMain && OnMain();
    seen.push_back("id " + id);
  };
  config.onInitialized = [&] {
    allOnMain = allOnMain && OnMain();
    seen.push_back("initialized");
  };
  // All four targets come in through the config here, not through the setters, and none of them
  // may run inside this call.
  tmsdk::TovimarSDK::initialize(config);
  EXPECT_TRUE(seen.empty());
  ASSERT_TRUE(FramesUntil([&] { return seen.size() == 4; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"message started", "consent Success", "id standin-global-id", "initialized"}));
  EXPECT_TRUE(allOnMain);
}

TEST_F(Dispatch, AOneShotTargetRunsOnceWhenTheLibraryNotifiesTwice) {
  standIn.Do("answer twice");
  std::vector<bool> rewards;
  tmsdk::TovimarSDK::initialize({});
  standIn.Wait();
  EXPECT_EQ(tmsdk::AdManager::showRewardedAd("rewarded_default", {}, [&](AdPresentationState state) {
              rewards.push_back(state == AdPresentationState::CompletedWithReward);
            }),
            ResultCode::Success);
  standIn.Wait();
  stepper.Frames(2);
  // A single true says two things: the target ran once, and the state it received was the one with
  // the reward.
  EXPECT_EQ(rewards, std::vector<bool>{true});
}

TEST_F(Dispatch, ManyThreadsNotifyingAtOnceTakeTheSlotOnce) {
  std::atomic<int> calls = 0;
  for (int round = 0; round < 20; ++round) {
    // The slot is filled anew for each round and four threads then compete for it. That makes 80
    // notifications over the 20 rounds, of which 20 may reach a target.
    LibWrapperHelper::SetOnAdClosedShowAd([&](AdPresentationState) { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back([] { LibWrapperHelper::_internalCOnAdClosed_showAd(0); });
    for (auto& t : threads) t.join();
    stepper.Frames(1);
  }
  EXPECT_EQ(calls.load(), 20) << "one call per request, however many threads raced for it";
}

TEST_F(Dispatch, OnlyTheLatestRequestsTargetIsPending) {
  std::vector<std::string> closed;
  tmsdk::AdManager::showRewardedAd("first", {}, [&](AdPresentationState) { closed.push_back("first"); });
  tmsdk::AdManager::showRewardedAd("second", {}, [&](AdPresentationState) { closed.push_back("second"); });
  // By now the slot holds the second request's target, so this notification takes that one. The
  // next finds no target left, and "second" is recorded once.
  LibWrapperHelper::_internalCOnAdClosed_showRewardedAd(0);  // the first ad's close
  LibWrapperHelper::_internalCOnAdClosed_showRewardedAd(0);
  stepper.Frames(1);
  EXPECT_EQ(closed, std::vector<std::string>{"second"});
}

TEST_F(Dispatch, APromotionWithoutATargetDropsItsCloseNotification) {
  int closed = 0;
  // This stands for a target left over from an earlier request, which the promotion below must not
  // inherit.
  LibWrapperHelper::SetOnPromotionClosed([&] { ++closed; });
  tmsdk::Promotion::enforce(tmsdk::PromotionEvent::MainMenu());  // no target: empties the slot
  LibWrapperHelper::_internalCOnPromotionClosed();
  stepper.Frames(1);
  EXPECT_EQ(closed, 0);
}

TEST_F(Dispatch, ANotificationSentInsideTheRequestRunsAfterItInTheNextUpdate) {
  standIn.Do("answer sync");
  tmsdk::TovimarSDK::initialize({});
  bool returned = false;
  bool closedBeforeReturn = false;
  bool closed = false;
  tmsdk::AdManager::showInterstitialAd("interstitial_default", {}, [&](AdPresentationState) {
    // The flag is still false if the target runs during the request, so this records whether the
    // caller was overtaken before it had its result.
    closedBeforeReturn = !returned;
    closed = true;
  });
  returned = true;
  EXPECT_FALSE(closed) << "the notification came on this thread, during the call, and waits";
  stepper.Frames(1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(closedBeforeReturn);
}

TEST_F(Dispatch, ItemsQueuedWhileTheQueueRunsWaitForTheNextFrame) {
  std::vector<std::string> order;
  tmsdk::TovimarSDK::dispatch([&] {
    order.push_back("a");
    tmsdk::TovimarSDK::dispatch([&] { order.push_back("queued by a"); });
  });
  tmsdk::TovimarSDK::dispatch([&] { order.push_back("b"); });
  // The update runs what was queued when it began: a, then b. The item that a adds in the meantime
  // comes after them, in the next frame.
  stepper.Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  stepper.Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "queued by a"}));
}

TEST_F(Dispatch, AnItemThatQueuesItselfRunsOnceAFrame) {
  int runs = 0;
  // The std::function is captured by reference so that the item can queue itself again; a lambda
  // has no name of its own to use for that.
  std::function<void()> again = [&] {
    ++runs;
    tmsdk::TovimarSDK::dispatch(again);
  };
  tmsdk::TovimarSDK::dispatch(again);
  // If the update ran until the queue was empty, the first of these frames would never end.
  stepper.Frames(3);
  EXPECT_EQ(runs, 3) << "the frame ends; the item waits for the next one";
}

TEST_F(Dispatch, ATargetWaitingForALibraryThreadThatNotifiesDoesNotDeadlock) {
  // As when a target's call into the library waits for the library's own thread, which is busy
  // notifying: the queue's lock is not held while targets run.
  std::vector<std::string> seen;
  LibWrapperHelper::SetOnMessageLogged(
      [&](tmsdk::LogLevel, const std::string&, const std::string& message) { seen.push_back(message); });
  tmsdk::TovimarSDK::dispatch([&] {
    std::thread library([] { LibWrapperHelper::_internalCOnMessageLogged(4, "lib", "during the run"); });
    // The main thread waits here, inside a target, until the other thread has queued its message.
    // Were the queue's lock held while targets run, that thread would wait for the lock and the
    // join would never return.
    library.join();
    seen.push_back("target done");
  });
  stepper.Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"target done"});
  stepper.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"target done", "during the run"})) << "queued meanwhile: the next frame";
}

TEST_F(Dispatch, ATargetMayCallIntoTheLibraryWhileItsThreadsNotify) {
  // A target that asks for an ad while the library answers from its own thread at once: the
  // library's thread must not wait on the queue the main thread is running.
  standIn.Do("delay 0");
  tmsdk::TovimarSDK::initialize({});
  standIn.Wait();
  int closes = 0;
  std::function<void(AdPresentationState)> again = [&](AdPresentationState) {
    // The request below asks for the first ad, and the closes numbered 1 to 4 each ask for one
    // more from inside the target, so the chain ends by itself at 5.
    if (++closes < 5) tmsdk::AdManager::showAd("placement", {}, again);
  };
  tmsdk::AdManager::showAd("placement", {}, again);
  ASSERT_TRUE(FramesUntil([&] { return closes == 5; }));
}

TEST_F(Dispatch, AFailingTargetEndsOnlyItself) {
  std::vector<std::string> ran;
  tmsdk::TovimarSDK::dispatch([&] {
    ran.push_back("throws");
    // The exception must be caught around each item and not around the whole update, or the item
    // queued next would be lost with it.
    throw std::runtime_error("target failed");
  });
  tmsdk::TovimarSDK::dispatch([&] { ran.push_back("next"); });
  stepper.Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"throws", "next"}));
  // The failure is not swallowed: its text reaches the log as an exception message.
  EXPECT_TRUE(stepper.GetHasMessage(Engine::LogType::Exception, "target failed"));
}

TEST_F(Dispatch, WithoutADispatcherANotificationIsDroppedWithAWarning) {
  // SetUp has already made a dispatcher. It is found by its component among the root objects of
  // the keep-alive scene and destroyed at once, so that the notification below meets none.
  for (Engine::SceneObject* object : stepper.Runtime().Scenes().KeepAliveScene().GetRootObjects())
    if (object->GetComponent<tmsdk::Dispatcher>()) Engine::SceneObject::DestroyImmediate(object);
  bool ran = false;
  LibWrapperHelper::SetOnInitialized([&] { ran = true; });
  std::thread library([] { LibWrapperHelper::_internalCOnInitialized(); });
  library.join();
  // No frame has been stepped yet, so the warning comes from the notification itself and not from
  // a later update.
  EXPECT_TRUE(stepper.GetHasMessage(Engine::LogType::Warning, "Dispatcher instance is null"));
  tmsdk::Dispatcher::initializeDispatcher();
  // The new dispatcher gets two frames in which a notification kept somewhere would have run.
  stepper.Frames(2);
  EXPECT_FALSE(ran) << "a dropped notification does not come back";
}

// On the virtual clock a request's notification is an awaited answer: the frame after the request
// waits for the library's thread, so the target runs in that frame however late the library sends.
TEST_F(Dispatch, ANotificationRunsInTheFrameAfterItsRequestHoweverLateTheLibrarySendsIt) {
  tmsdk::TovimarSDK::initialize({});
  standIn.Wait();
  const struct Case {
    const char* name;
    std::vector<std::string> commands;
  } cases[] = {
      {"at once", {"delay 0"}},
      {"after 60 ms", {"delay 60"}},
      {"late, after 300 ms", {"answer late", "late 300"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& command : c.commands) standIn.Do(command);
    // The start value is no real frame, so a target that never runs fails the comparison below as
    // clearly as one that runs in the wrong frame.
    int closedIn = -1;
    const int asked = Engine::Time::FrameCount();
    ASSERT_EQ(tmsdk::AdManager::showRewardedAd("rewarded_default", {},
                                                [&](AdPresentationState) { closedIn = Engine::Time::FrameCount(); }),
              ResultCode::Success);
    stepper.Frames(3);
    // The target must run in the frame right after the request, in the slowest case too: the frame
    // waits for the answer instead of starting without it and leaving it to a later one.
    EXPECT_EQ(closedIn, asked + 1);
  }
  // No answer was given up, so the 300 ms case was met by waiting and not by running into the cap.
  EXPECT_EQ(stepper.Runtime().System<Engine::AwaitedAnswers>().GivenUpCount(), 0u);
}

TEST_F(Dispatch, ARequestTheLibraryRefusesAwaitsNothing) {
  auto& answers = stepper.Runtime().System<Engine::AwaitedAnswers>();
  // Before the library's start-up it answers NotInitialized and sends no notification.
  EXPECT_EQ(tmsdk::AdManager::showInterstitialAd("interstitial_default", {}, [](AdPresentationState) {}),
            ResultCode::NotInitialized);
  // A refused request must not be left outstanding, or the next frame would wait up to the cap for
  // a notification that is not coming.
  EXPECT_EQ(answers.OutstandingCount(), 0u);
  tmsdk::TovimarSDK::initialize({});
  standIn.Wait();
  standIn.Do("result enforce 5");
  // A target is passed although it does nothing, so that there is a notification to wait for if
  // the request were accepted.
  EXPECT_EQ(tmsdk::Promotion::enforce(tmsdk::PromotionEvent::MainMenu(), [] {}), ResultCode::PromotionNotAvailable);
  EXPECT_EQ(answers.OutstandingCount(), 0u);
}

TEST_F(Dispatch, ANotificationTheLibraryNeverSendsIsGivenUpAtTheCap) {
  auto& answers = stepper.Runtime().System<Engine::AwaitedAnswers>();
  // The cap is lowered before the request, so the frame that waits in vain is held up for about
  // 100 ms at most.
  answers.SetCap(std::chrono::milliseconds(100));
  tmsdk::TovimarSDK::initialize({});
  standIn.Wait();
  standIn.Do("answer never");
  bool closed = false;
  ASSERT_EQ(tmsdk::AdManager::showRewardedAd("rewarded_default", {}, [&](AdPresentationState) { closed = true; }),
            ResultCode::Success);
  // The frame after the request is the one that waits, and the warning names it by number, so the
  // number is worked out before any frame is stepped.
  const int next = Engine::Time::FrameCount() + 1;
  stepper.Frames(3);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(stepper.GetHasMessage(Engine::LogType::Warning,
                                    "frame " + std::to_string(next) +
                                        " starts without the publisher library's OnAdClosed of showRewardedAd"));
  // Three frames ran but one answer was given up: once the cap is reached the request is no longer
  // outstanding, and the later frames do not wait for it again.
  EXPECT_EQ(answers.GivenUpCount(), 1u);
}
