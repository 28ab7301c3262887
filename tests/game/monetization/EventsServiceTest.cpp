/*
 * Tests the service that reports game events and shows promotions. Events go to a fake SDK, which
 * records name and parameters in the order sent. Promotions go through a replaceable function: the
 * fixture's version notes the type, keeps the close notice and returns the result code the test
 * has chosen. From there a promotion either answers at once, because it was not shown, or stays
 * open until its notice is called or the time-out passes on the stepped clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../core/GlobalLogCapture.h"
#include "engine/core/SceneObject.h"
#include "game/Monetization/Impl/Tovimar/NoticeWait.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplEvents.h"
#include "testkit/Stepper.h"
#include "tests/game/monetization/FakeSdk.h"

using Monetization::Impl::Tovimar::NoticeTimeouts;
using Monetization::Impl::Tovimar::TovimarImplEvents;
using MonetizationTest::FakeSdk;
using PromotionType = tmsdk::PromotionEvent::PromotionEventType;

namespace {

class EventsService : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLogCapture::Clear();
    events = Engine::SceneObject::Create("Events")->AddComponent<TovimarImplEvents>();
    events->SetSdkManager(&sdk);
    // The lambda reads promotionResult through this at the moment of the call, so a test can
    // change the code after SetUp. With each call closeNotice is overwritten, which means it
    // belongs to the latest promotion.
    events->SetEnforcePromotion([this](const tmsdk::PromotionEvent& e, tmsdk::OnPromotionClosed onClosed) {
      enforced.push_back(e.Type());
      closeNotice = std::move(onClosed);
      return promotionResult;
    });
  }

  // Declared first, so it exists before SetUp creates the scene object and is destroyed last.
  Testkit::Stepper stepper;
  FakeSdk sdk;
  TovimarImplEvents* events = nullptr;
  // By default a promotion counts as shown and stays open until a test closes it.
  tmsdk::ResultCode promotionResult = tmsdk::ResultCode::Success;
  std::vector<PromotionType> enforced;
  tmsdk::OnPromotionClosed closeNotice;
};

}  // namespace

TEST_F(EventsService, EachMomentSendsItsEventWithItsParameters) {
  // Not in key order: the services pass a set on as it was built.
  const Monetization::EventParams level{{"location_name", "harbor"}, {"game_mode", "regular_scene"}, {"level", "2"}};
  const struct Case {
    const char* moment;
    std::function<void()> call;
    const char* name;
    Monetization::EventParams params;
  } cases[] = {
      {"quit", [&] { events->AppClosed(); }, "app_opened", {}},
      {"level loads", [&] { events->LevelStarted(level); }, "level_started", level},
      {"level ends", [&] { events->LevelPlayed(2, 5, true, level); }, "level_played", level},
      {"help shown", [&] { events->HelpShown(); }, "how_to_play", {}},
      {"credits shown", [&] { events->CreditsShown(); }, "credits_shown", {}},
      {"language set", [&] { events->SetLanguage("de-DE", "en-US"); }, "set_language", {{"new", "de-DE"}, {"old", "en-US"}}},
      {"language set from the menu", [&] { events->SetLanguage("fr-FR", ""); }, "set_language", {{"new", "fr-FR"}, {"old", ""}}},
      {"more games", [&] { events->SendEvent("tmfw_app_clicked", {}); }, "tmfw_app_clicked", {}},
  };
  // The record of sent events is emptied for each row, so every moment must send exactly one
  // event: none missing and none doubled.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    sdk.sent.clear();
    c.call();
    ASSERT_EQ(sdk.sent.size(), 1u);
    EXPECT_EQ(sdk.sent[0].name, c.name);
    EXPECT_EQ(sdk.sent[0].params, c.params);
  }
  // This list is not emptied between rows, so a single entry after the whole table also proves
  // that no other moment is tracked as a played level.
  ASSERT_EQ(sdk.levelsPlayed.size(), 1u) << "a level's end goes through the level-played tracking";
  EXPECT_EQ(sdk.levelsPlayed[0].episodeIndex, 2);
  EXPECT_EQ(sdk.levelsPlayed[0].levelIndex, 5);
  EXPECT_TRUE(sdk.levelsPlayed[0].completed);
}

TEST_F(EventsService, TheApplicationsQuitSendsTheSessionEvent) {
  stepper.Frames(1);  // the service has started
  // Here the engine announces the quit and the test never calls AppClosed, so the service must
  // listen for it by itself.
  stepper.Runtime().NotifyApplicationQuit();
  ASSERT_EQ(sdk.sent.size(), 1u);
  EXPECT_EQ(sdk.sent[0], (FakeSdk::Sent{"app_opened", {}}));
}

TEST_F(EventsService, EachLocationTriggersItsPromotion) {
  // With a code for not shown, each task is complete on return, and its result can be read without
  // stepping the clock.
  promotionResult = tmsdk::ResultCode::NotInitialized;
  // Just "map" has a promotion type of its own. The other locations, including one with no type
  // such as "postcard", fall back to the main menu's.
  for (const char* location : {"map", "main_menu", "", "postcard"}) (void)events->ShowPromotion(location).Result();
  EXPECT_EQ(enforced,
            (std::vector<PromotionType>{PromotionType::MapScene, PromotionType::MainMenu, PromotionType::MainMenu,
                                        PromotionType::MainMenu}));
}

TEST_F(EventsService, APromotionNotShownAnswersFalseAtOnce) {
  // The value 200 has no enumerator, yet the service must cope with it as an SDK could return it.
  // It stands last because the log check after the loop looks at the newest message.
  for (tmsdk::ResultCode code : {tmsdk::ResultCode::NotInitialized, tmsdk::ResultCode::NetworkError,
                                 tmsdk::ResultCode::PromotionNotAvailable, static_cast<tmsdk::ResultCode>(200)}) {
    SCOPED_TRACE(static_cast<int>(code));
    promotionResult = code;
    const Engine::Task<bool> shown = events->ShowPromotion("map");
    ASSERT_TRUE(shown.GetIsCompletedSuccessfully());
    EXPECT_FALSE(shown.Result());
  }
  EXPECT_EQ(GlobalLogCapture::Messages("TovimarImplEvents").back(),
            "promotion result 200 is outside the enumeration: it counts as Unknown");
}

TEST_F(EventsService, AShownPromotionCompletesWhenItCloses) {
  const Engine::Task<bool> shown = events->ShowPromotion("main_menu");
  // Two seconds with no close notice: being shown successfully is not enough to complete the task.
  stepper.Seconds(2);
  EXPECT_FALSE(shown.GetIsCompleted()) << "the promotion is still up";
  closeNotice();
  // The notice marks the wait as over; the task resumes on the next frame.
  stepper.Frames(1);
  ASSERT_TRUE(shown.GetIsCompletedSuccessfully());
  EXPECT_TRUE(shown.Result());
}

TEST_F(EventsService, APromotionThatNeverClosesTimesOutAsClosed) {
  stepper.SetDeltaTime(0.5f);
  const Engine::Task<bool> first = events->ShowPromotion("map");
  // Saved now, because showing the second promotion replaces closeNotice.
  tmsdk::OnPromotionClosed lateNotice = closeNotice;
  // One second before the limit the task is still open. The two seconds that follow carry the
  // clock one second past it.
  stepper.Seconds(NoticeTimeouts::Promotion - 1);
  EXPECT_FALSE(first.GetIsCompleted());
  stepper.Seconds(2);
  ASSERT_TRUE(first.GetIsCompletedSuccessfully());
  // A timed-out promotion answers true, since the answer tells whether it was shown. An ad that
  // times out answers false, because there the answer is the reward.
  EXPECT_TRUE(first.Result()) << "it was shown";

  const Engine::Task<bool> second = events->ShowPromotion("map");
  // The old notice arrives while the second promotion is up. Two frames pass without completing
  // it, so each notice has to be bound to its own wait and not to whichever promotion is open.
  lateNotice();
  stepper.Frames(2);
  EXPECT_FALSE(second.GetIsCompleted()) << "the first promotion's late close is not the second's";
  closeNotice();
  stepper.Frames(1);
  EXPECT_TRUE(second.GetIsCompletedSuccessfully());
}
