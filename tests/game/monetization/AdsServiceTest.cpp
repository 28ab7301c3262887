/*
 * Runs the ads service against a fake SDK, with real settings and a virtual clock. The fixture
 * wires the service through the container as a game would, and the two audio players record
 * whether they were muted. A test asks for an ad, ends it through the close callback the fake
 * keeps in sdk.close or by letting the time-out pass, and steps a frame so that the waiting task
 * can finish. It then looks at the task's answer, the last ad time, the audio and the requests
 * that reached the SDK.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../core/GlobalLogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "game/Monetization/Impl/Tovimar/NoticeWait.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplAds.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplCore.h"
#include "game/Player/IPlayerAudio.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "testkit/Stepper.h"
#include "tests/game/monetization/FakeSdk.h"

using Monetization::Impl::Tovimar::NoticeTimeouts;
using Monetization::Impl::Tovimar::TovimarImplAds;
using Monetization::Impl::Tovimar::TovimarImplCore;
using MonetizationTest::FakeSdk;

namespace {

// What a music or sound-effect player was told, newest last.
class RecordingAudio : public Player::IPlayerAudio {
 public:
  void SetVolumeFromUserSettings() override {}
  // The whole history is kept, not just the last state, so a test can also prove that no call came
  // at all.
  void Mute(bool isMuted) override { mutes.push_back(isMuted); }
  // A player that was told nothing counts as audible.
  bool IsMuted() const { return !mutes.empty() && mutes.back(); }
  std::vector<bool> mutes;
};

class AdsService : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log capture is global, so entries from an earlier test would otherwise show up in this
    // one.
    GlobalLogCapture::Clear();
    // Starting values for the tests: 30 seconds between ads and one hint per ad. Tests change
    // these entries midway to see the service follow.
    sdk.remote["game_min_seconds_between_ads"] = std::int64_t{30};
    sdk.remote["game_number_of_hints_per_ad"] = std::int64_t{1};
    container.Bind<Player::PlayerSettings>().FromInstance(&settings);
    container.Bind<Player::PlayerProgress>().FromInstance(&progress);
    // Both players are bound to the same interface, so the id is what tells music from sounds when
    // they are injected.
    container.Bind<Player::IPlayerAudio>().WithId(std::string(Player::PlayerProfiles::MusicPlayerId)).FromInstance(&music);
    container.Bind<Player::IPlayerAudio>().WithId(std::string(Player::PlayerProfiles::SfxPlayerId)).FromInstance(&sfx);
    profiles = Engine::SceneObject::Create("Profiles")->AddComponent<Player::PlayerProfiles>();
    container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
    core = Engine::SceneObject::Create("Core")->AddComponent<TovimarImplCore>();
    core->SetSdkManager(&sdk);
    container.Bind<Monetization::IMonetizationCore>().FromInstance(core);
    container.Bind<Monetization::Impl::Tovimar::ITmSdkManager>().FromInstance(&sdk);
    // The bindings have to be in place before the install is finished, and the profiles and the
    // ads service are injected after it. The profiles go first because the ads service reaches the
    // audio through them.
    container.FinishInstall();
    profiles->Inject(container);
    ads = Engine::SceneObject::Create("Ads")->AddComponent<TovimarImplAds>();
    ads->Inject(container);
    // The player's own settings: music off, sounds on.
    settings.SetIsMusicMuted(true);
    settings.SetIsSfxMuted(false);
  }

  // Runs the clock to `time` seconds of game time.
  void RunTo(float time) {
    while (Engine::Time::TimeSinceStart() + 1e-4f < time) stepper.Frames(1);
  }
  // One frame gives the task the chance to finish. EXPECT_TRUE does not leave the function on
  // failure, so completion is checked again before Result is read, and an unfinished task answers
  // false.
  bool Answer(Engine::Task<bool> task) {
    stepper.Frames(1);
    EXPECT_TRUE(task.GetIsCompletedSuccessfully());
    return task.GetIsCompletedSuccessfully() && task.Result();
  }
  // Music and sounds as the player's settings say.
  void ExpectSettingsApplied() {
    // The two settings differ on purpose of the check: unmuting both players, or leaving both
    // silent, would fail one of these lines.
    EXPECT_TRUE(music.IsMuted());
    EXPECT_FALSE(sfx.IsMuted());
  }

  // Members are constructed in this order and destroyed in reverse, so the stepper is there before
  // the objects that depend on its clock and outlasts them.
  Testkit::Stepper stepper;
  FakeSdk sdk;
  Engine::Di::Container container;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  RecordingAudio music;
  RecordingAudio sfx;
  Player::PlayerProfiles* profiles = nullptr;
  TovimarImplCore* core = nullptr;
  TovimarImplAds* ads = nullptr;
};

}  // namespace

TEST_F(AdsService, TheSpacingRuleOnTheVirtualClock) {
  // Half-second frames land exactly on the times used below, such as 95, 100 and 130.
  stepper.SetDeltaTime(0.5f);
  EXPECT_TRUE(Answer(ads->GetCanShowAd())) << "the first ad of a run";
  RunTo(95);
  Engine::Task<bool> ad = ads->ShowAd(true, {});
  RunTo(100);
  sdk.close(true);
  stepper.Frames(1);
  ASSERT_TRUE(ad.GetIsCompletedSuccessfully());
  EXPECT_TRUE(ad.Result());
  // The ad was requested at 95 and closed at 100. The spacing runs from the close, so a long ad
  // does not use up the waiting time. At 120 the distance is 20 seconds, at 130 it is 30.
  EXPECT_FLOAT_EQ(ads->LastAdTime(), 100);
  RunTo(120);
  EXPECT_FALSE(Answer(ads->GetCanShowAd()));
  RunTo(130);
  EXPECT_TRUE(Answer(ads->GetCanShowAd())) << "30 s after, the minimum allows it";

  // Changed while the service is running: the new minimum applies to the next question, so it must
  // not be cached from an earlier one.
  sdk.remote["game_min_seconds_between_ads"] = std::int64_t{0};
  RunTo(131);
  EXPECT_TRUE(Answer(ads->GetCanShowAd()));
}

TEST_F(AdsService, AnAdClosedWithoutRewardLeavesTheSpacing) {
  stepper.SetDeltaTime(0.5f);
  RunTo(10);
  Engine::Task<bool> ad = ads->ShowAd(true, {});
  sdk.close(false);
  stepper.Frames(1);
  EXPECT_FALSE(ad.Result());
  // The time stays at its starting value, and the next ad is allowed at once despite the 30 second
  // minimum.
  EXPECT_EQ(ads->LastAdTime(), 0);
  EXPECT_TRUE(Answer(ads->GetCanShowAd()));
}

TEST_F(AdsService, RewardedHintsByAdsAndTheHintCount) {
  const struct Case {
    bool adsEnabled;
    std::int64_t hints;
    const char* gameId;
    bool supported;
  } cases[] = {{true, 1, "", true}, {true, 2, "", true}, {true, 1, "harbor", false}, {true, 0, "", false},
               {false, 1, "", false}};
  // One service answers all the rows, while the SDK's switches change between them. An answer
  // remembered from an earlier row would fail here.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.adsEnabled << " " << c.hints << " '" << c.gameId << "'");
    sdk.isAdsEnabled = c.adsEnabled;
    sdk.remote["game_number_of_hints_per_ad"] = c.hints;
    EXPECT_EQ(Answer(ads->GetIsRewardedHintsSupported(c.gameId)), c.supported);
  }
  sdk.remote.clear();
  sdk.isAdsEnabled = true;
  EXPECT_FALSE(Answer(ads->GetIsRewardedHintsSupported(""))) << "no local entry reads as 0 hints";
}

TEST_F(AdsService, TheAudioIsMutedDuringTheAdAndRestoredFromTheSettingsInEveryEnding) {
  stepper.SetDeltaTime(0.5f);
  const struct Case {
    const char* ending;
    std::function<void()> end;  // ends the ad that is up
    bool rewarded;
  } cases[] = {
      {"closed", [&] { sdk.close(false); }, false},
      {"rewarded", [&] { sdk.close(true); }, true},
      {"timed out", [&] { stepper.Seconds(NoticeTimeouts::Ad + 1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    // Both players start out opposite to the settings. Restoring the state from before the ad
    // would therefore be noticed: the service has to apply the settings instead.
    music.Mute(false);
    sfx.Mute(true);
    Engine::Task<bool> ad = ads->ShowAd(true, {{"placement", "hint"}, {"level", "3"}});
    // Checked before any frame passes, so the muting happens inside ShowAd itself.
    EXPECT_TRUE(music.IsMuted() && sfx.IsMuted()) << "silent while the ad plays";
    EXPECT_TRUE(ads->GetIsAdOpen());
    c.end();
    // The ending merely signals the waiting task; it takes a frame to resume, restore the audio
    // and complete.
    stepper.Frames(1);
    ASSERT_TRUE(ad.GetIsCompletedSuccessfully());
    EXPECT_EQ(ad.Result(), c.rewarded);
    EXPECT_FALSE(ads->GetIsAdOpen());
    ExpectSettingsApplied();
  }
  EXPECT_EQ(sdk.lastAdParams, (tmsdk::KeyValueMap{{"placement", "hint"}, {"level", "3"}})) << "copied in its order";
}

TEST_F(AdsService, AnAdThatFailsOrDoesNotStartEndsWithNoRewardAndTheAudioAsSet) {
  sdk.adFails = true;
  Engine::Task<bool> failed = ads->ShowAd(true, {});
  EXPECT_FALSE(Answer(failed));
  // A failure inside the SDK does not reach the caller as an exception. It is logged with the
  // exception, and the task answers that there was no reward.
  EXPECT_EQ(GlobalLogCapture::Entries("TovimarImplAds").back().hasException, true);

  sdk.adFails = false;
  sdk.adStarts = false;
  // Drops the mutes recorded for the failed ad, so the check for an empty list covers the refused
  // one alone.
  music.mutes.clear();
  Engine::Task<bool> refused = ads->ShowAd(true, {});
  ASSERT_TRUE(refused.GetIsCompletedSuccessfully()) << "no wait for a close that a panel will send later";
  EXPECT_FALSE(refused.Result());
  EXPECT_TRUE(music.mutes.empty()) << "never silenced";
  sdk.close(false);  // the error panel's continue button, later
  EXPECT_FALSE(ads->GetIsAdOpen());
}

TEST_F(AdsService, ARequestWhileAnAdIsOpenIsRefused) {
  Engine::Task<bool> first = ads->ShowAd(true, {});
  // Keeping a copy ties this callback to the first request, whatever the second one does to
  // sdk.close.
  std::function<void(bool)> firstClose = sdk.close;
  Engine::Task<bool> second = ads->ShowAd(true, {});
  ASSERT_TRUE(second.GetIsCompletedSuccessfully());
  EXPECT_FALSE(second.Result());
  EXPECT_EQ(sdk.adRequests, 1) << "the second request never reached the SDK";
  firstClose(true);
  stepper.Frames(1);
  EXPECT_TRUE(first.Result()) << "the first close rewards the first request";
}

TEST_F(AdsService, ALateCloseOfATimedOutAdChangesNothing) {
  stepper.SetDeltaTime(1.0f);
  Engine::Task<bool> first = ads->ShowAd(true, {});
  // The next request puts its own callback into sdk.close, so the first ad's callback must be
  // saved now to be fired late.
  std::function<void(bool)> lateClose = sdk.close;
  stepper.Seconds(NoticeTimeouts::Ad + 2);
  ASSERT_TRUE(first.GetIsCompletedSuccessfully());
  Engine::Task<bool> second = ads->ShowAd(true, {});
  // The late callback even reports a reward. It must not complete the second request, set the ad
  // time or unmute the audio, so a callback may act just for the request it was made for.
  lateClose(true);
  stepper.Frames(2);
  EXPECT_FALSE(second.GetIsCompleted());
  EXPECT_EQ(ads->LastAdTime(), 0);
  EXPECT_TRUE(music.IsMuted() && sfx.IsMuted()) << "the second ad still plays";
  // This is now the second ad's own callback, and it does end the second request.
  sdk.close(false);
  stepper.Frames(1);
  EXPECT_FALSE(second.Result());
}

TEST_F(AdsService, InterstitialsShowNothing) {
  // The task is complete on return, so a caller that waits for the interstitial goes on without
  // delay. The log line spells booleans as True and False.
  const Engine::Task<void> shown = ads->ShowInterstitialAd("postcard", {}, false);
  EXPECT_TRUE(shown.GetIsCompletedSuccessfully());
  EXPECT_EQ(sdk.adRequests, 0);
  EXPECT_EQ(GlobalLogCapture::Messages("TovimarImplAds").back(),
            "sceneName postcard isBonusMap False canShowInterstitialAd False");
}
