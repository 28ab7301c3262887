/*
 * Drives the startup component frame by frame against the fake SDK, with a busy indicator built in
 * the scene. Init asks the SDK to start and waits on its task; the tests finish that task through
 * sdk.started or let the wait time out. In both cases Init completes successfully, so what differs
 * is the log, the indicator and the number of Initialize calls.
 */
#include <gtest/gtest.h>

#include "../core/GlobalLogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/Monetization/Impl/Tovimar/NoticeWait.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplStartup.h"
#include "game/UI/BusyIndicator.h"
#include "testkit/Stepper.h"
#include "tests/game/monetization/FakeSdk.h"

using Monetization::Impl::Tovimar::NoticeTimeouts;
using Monetization::Impl::Tovimar::TovimarImplStartup;
using MonetizationTest::FakeSdk;

namespace {

class StartupService : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log capture is global, so entries left by an earlier test would otherwise be taken for
    // this one's.
    GlobalLogCapture::Clear();
    Engine::SceneObject* busyObject = Engine::SceneObject::Create("Busy");
    busy = busyObject->AddComponent<UI::BusyIndicator>();
    Engine::SceneObject* spinner = Engine::SceneObject::Create("Spinner");
    spinner->SetParent(busyObject, false);
    busy->indicator = spinner->AddComponent<Engine::UI::Image>();
    // Begins hidden, so that an enabled indicator after Init shows that Init turned it on.
    busyObject->SetActive(false);
    startup = Engine::SceneObject::Create("Startup")->AddComponent<TovimarImplStartup>();
    startup->SetSdkManager(&sdk);
    startup->SetBusyIndicator(busy);
  }

  Testkit::Stepper stepper;
  FakeSdk sdk;
  UI::BusyIndicator* busy = nullptr;
  TovimarImplStartup* startup = nullptr;
};

}  // namespace

// The indicator is shown by Init but not hidden by it. Once the SDK reports itself initialized, a
// further Init completes at once and neither calls Initialize nor shows the indicator.
TEST_F(StartupService, InitStartsTheSdkBehindTheBusyIndicatorAndLeavesItShown) {
  const Engine::Task<void> init = startup->Init();
  EXPECT_TRUE(busy->IsEnabled());
  EXPECT_EQ(sdk.initializeCalls, 1);
  stepper.Seconds(1);
  EXPECT_FALSE(init.GetIsCompleted()) << "it waits for the SDK's start";
  // Set before the result is delivered, because the fake does not raise it on its own and the
  // second Init below relies on it.
  sdk.isInitialized = true;
  sdk.started->SetResult(true);
  stepper.Frames(1);
  EXPECT_TRUE(init.GetIsCompletedSuccessfully());
  EXPECT_TRUE(busy->IsEnabled()) << "the calling screen hides it";

  busy->ShowBusy(false);
  stepper.Seconds(1);
  const Engine::Task<void> again = startup->Init();
  EXPECT_TRUE(again.GetIsCompletedSuccessfully()) << "started already";
  EXPECT_EQ(sdk.initializeCalls, 1);
  EXPECT_FALSE(busy->IsEnabled()) << "not touched once started";
}

// Both tasks wait on one start, so a single SetResult finishes both. A second Initialize would
// replace sdk.started and leave the first task with nothing to complete it.
TEST_F(StartupService, ASecondInitWhileTheFirstWaitsSharesIt) {
  const Engine::Task<void> first = startup->Init();
  stepper.Frames(2);
  const Engine::Task<void> second = startup->Init();
  EXPECT_EQ(sdk.initializeCalls, 1) << "the attribution service must not start twice";
  sdk.isInitialized = true;
  sdk.started->SetResult(true);
  stepper.Frames(1);
  EXPECT_TRUE(first.GetIsCompletedSuccessfully());
  EXPECT_TRUE(second.GetIsCompletedSuccessfully());
}

// Timing out ends the wait, not the start: the first Init finishes with a warning, and the next
// one waits on the same pending task. That is why sdk.started still reaches the later Init.
TEST_F(StartupService, AStartThatNeverReportsTimesOutAndIsWaitedForAgainLater) {
  // Half-second frames keep the number of steps small while running past the whole time-out.
  stepper.SetDeltaTime(0.5f);
  const Engine::Task<void> first = startup->Init();
  stepper.Seconds(NoticeTimeouts::Startup + 1);
  EXPECT_TRUE(first.GetIsCompletedSuccessfully()) << "the game goes on without the SDK";
  EXPECT_EQ(GlobalLogCapture::Entries("TovimarImplStartup").back().level, Loomlog::LogSeverity::Warning);

  const Engine::Task<void> later = startup->Init();
  EXPECT_EQ(sdk.initializeCalls, 1) << "the start under way is waited for, not asked for again";
  sdk.isInitialized = true;
  sdk.started->SetResult(true);
  stepper.Frames(1);
  EXPECT_TRUE(later.GetIsCompletedSuccessfully());
}

// Showing the indicator beforehand must not keep Init from starting the SDK, nor make it toggle
// the indicator off.
TEST_F(StartupService, AnAlreadyShownIndicatorIsLeftAsItIs) {
  busy->ShowBusy(true);
  stepper.Seconds(0.1f);
  (void)startup->Init();
  EXPECT_TRUE(busy->IsEnabled());
  EXPECT_EQ(sdk.initializeCalls, 1);
}

// Goes through three cases in turn: no form needed, which completes at once and leaves the
// indicator alone; a form the player dismisses, during which the indicator goes away; and a form
// that stays silent until the time-out.
TEST_F(StartupService, ThePrivacyOptionsFormWhenRequiredWithATimeOut) {
  stepper.SetDeltaTime(0.5f);
  sdk.isFormRequired = false;
  busy->ShowBusy(true);
  EXPECT_TRUE(startup->ShowPrivacyOptionsForm().GetIsCompletedSuccessfully());
  EXPECT_EQ(sdk.formShown, 0);
  EXPECT_TRUE(busy->IsEnabled()) << "left as it was";

  sdk.isFormRequired = true;
  const Engine::Task<void> shown = startup->ShowPrivacyOptionsForm();
  EXPECT_EQ(sdk.formShown, 1);
  stepper.Seconds(1);
  EXPECT_FALSE(busy->IsEnabled());
  EXPECT_FALSE(shown.GetIsCompleted());
  sdk.formDismissed->SetResult();
  stepper.Frames(1);
  EXPECT_TRUE(shown.GetIsCompletedSuccessfully());

  // This call gives formDismissed a fresh source that is left unfinished, so just the time-out can
  // complete the task.
  const Engine::Task<void> lost = startup->ShowPrivacyOptionsForm();
  stepper.Seconds(NoticeTimeouts::PrivacyForm + 1);
  EXPECT_TRUE(lost.GetIsCompletedSuccessfully()) << "a form that never reports counts as dismissed";
}

// A null facade reads as not initialized, and Init completes at once instead of waiting for a
// start that cannot come.
TEST_F(StartupService, WithoutAFacadeNothingStarts) {
  startup->SetSdkManager(nullptr);
  const Engine::Task<bool> initialized = startup->GetIsInitialized();
  EXPECT_FALSE(initialized.Result());
  EXPECT_TRUE(startup->Init().GetIsCompletedSuccessfully());
}
