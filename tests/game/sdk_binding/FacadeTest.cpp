// The device facade over the stand-in library: start-up, ads, promotions, events and remote
// values, with each way the library may answer (late, twice, never, failing codes).
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Core/ConnectionManager.h"
#include "game/Monetization/Impl/Tovimar/DefaultConfig.h"
#include "game/Monetization/Impl/Tovimar/RemoteConfig.h"
#include "game/Monetization/Impl/Tovimar/Runtime/TmSdkManager.h"
#include "game/sdk-binding/LibWrapperHelper.h"
#include "game/sdk-binding/RemoteConfig.h"
#include "tests/game/core/FakeConnectionPanel.h"
#include "tests/game/core/GlobalLogCapture.h"
#include "tests/game/sdk_binding/StandIn.h"
#include "tests/testkit/Stepper.h"

using Monetization::Impl::Tovimar::DefaultConfig;
using Monetization::Impl::Tovimar::RemoteConfig;
using Monetization::Impl::Tovimar::RemoteConfigValue;
using Monetization::Impl::Tovimar::TmSdkManager;
using tmsdk::ResultCode;

namespace {

// Runs the device facade against a loaded library that the tests steer by text commands, then
// checks the calls it received and the lines the facade logged. A call goes from `sdk` through the
// binding into the library; notifications come back from the library's own threads, so a test
// steps frames until the facade has picked them up. The fixture builds scene and settings before
// injecting the facade, and a test that needs a started facade calls Start() first. Log and
// ad-close targets outlive a test, so SetUp clears the one and TearDown the other.
class Facade : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLogCapture::Clear();
    Engine::SceneObject* root = Engine::SceneObject::Create("Publisher");
    panel = Engine::SceneObject::Create("Panel", root)->AddComponent<CoreTest::FakeConnectionPanel>();
    connection = root->AddComponent<Core::ConnectionManager>();
    connection->SetBlurDuration(0);
    container.Bind<Core::ConnectionManager>().FromInstance(connection);
    // The list covers the lookup's edge cases: a name given twice, where the first entry (5, not
    // 6) is the one used, a bool written with a capital letter, and a "long" whose text is no
    // number.
    remote.remoteConfigParams = {{"game_rateus_start_level", "5", "long"},
                                 {"game_rateus_start_level", "6", "long"},
                                 {"sound_on", "True", "bool"},
                                 {"greeting", "hello", "string"},
                                 {"broken", "five", "long"}};
    defaults.adsEnabled = true;
    defaults.testDevices = {"test-device"};
    sdk = Engine::SceneObject::Create("Facade")->AddComponent<TmSdkManager>();
    // Both objects are handed over by address, so they are fixture members that live as long as
    // the test body runs.
    sdk->SetRemoteConfig(&remote);
    sdk->SetDefaultConfig(&defaults);
    TmSdkManager::TmSdkConfig settings;
    // One of the four ad units is set; the other three stay empty and show up as the bare commas
    // in `ads.units=,android-rewarded,,`.
    settings.androidRewardedAdUnit = "android-rewarded";
    sdk->SetTmSdkConfig(settings);
    container.Inject(*sdk);
    stepper.Frames(1);
  }
  // The setters are static, so a target left in place would carry over into the next test, while
  // the callbacks passed to ShowAd capture locals of a finished test body by reference. Empty
  // targets cut that link before the fixture's members go away.
  void TearDown() override {
    tmsdk::LibWrapperHelper::SetOnAdClosedShowRewardedAd({});
    tmsdk::LibWrapperHelper::SetOnAdClosedShowInterstitialAd({});
  }

  // Returns false after five seconds instead of hanging. Callers wrap it in ASSERT_TRUE so that
  // they don't go on to read the result of a task that has not completed.
  template <class F>
  bool FramesUntil(F done) {
    return SdkTest::FramesUntil(stepper, done);
  }

  // Brings the facade to the started state and then empties the log, so later Logged() checks see
  // just what the test itself caused. The library's own list of calls is not emptied: `trackEvent
  // app_opened` stays its first trackEvent line. A failed ASSERT here leaves this helper, not the
  // calling test.
  void Start() {
    Engine::Task<bool> started = sdk->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return started.GetIsCompleted(); }));
    ASSERT_TRUE(started.Result());
    GlobalLogCapture::Clear();
  }

  // Joins member and message without adding a separator, so a blank between them has to come from
  // the entry itself.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& e : GlobalLogCapture::Entries("TmSdkManager")) {
      std::string text = e.member + e.message;
      if (!text.empty() && text.back() == ' ') text.pop_back();  // a trace whose text is its member name
      out.push_back(text);
    }
    return out;
  }
  // Compares whole lines, not parts of them: a test has to give the full text, member name
  // included.
  bool Logged(const std::string& text) const {
    for (const std::string& m : Messages())
      if (m == text) return true;
    return false;
  }

  // Declared first, so it is built before the other members and destroyed after them: the library
  // is loaded and reset before any of them exists, and its closing reset comes last.
  SdkTest::StandIn standIn;
  Testkit::Stepper stepper;
  Engine::Di::Container container;
  RemoteConfig remote;
  DefaultConfig defaults;
  CoreTest::FakeConnectionPanel* panel = nullptr;
  Core::ConnectionManager* connection = nullptr;
  TmSdkManager* sdk = nullptr;
};

}  // namespace

// Calls Initialize() directly instead of Start(), because Start() would clear the log lines
// checked at the end.
TEST_F(Facade, StartUpHandsTheLibraryItsSettingsAndEndsWithTheStartNotification) {
  EXPECT_FALSE(sdk->GetIsInitialized());
  Engine::Task<bool> started = sdk->Initialize();
  EXPECT_FALSE(started.GetIsCompleted()) << "the start notification comes later, from the library's thread";
  ASSERT_TRUE(FramesUntil([&] { return started.GetIsCompleted(); }));
  EXPECT_TRUE(started.Result());
  EXPECT_TRUE(sdk->GetIsInitialized());

  const auto init = standIn.Calls("initialize");
  ASSERT_EQ(init.size(), 1u);
  // The ads bytes follow the record's layout: four flags of 01, then 0a 00 00 00 for a
  // loadRetryIntervalInSeconds of 10 and 02 00 00 00 for a maxNotLoadedYetErrorsInARow of 2, low
  // byte first. The first flag is `enabled`, taken from defaults.adsEnabled.
  EXPECT_EQ(init[0],
            "initialize debugMode=1 logLevel=6 crashReporterLogLevel=5 android=\"\" ios.first=null ios.texts=null "
            "ads=01 01 01 01 0a 00 00 00 02 00 00 00 ads.units=,android-rewarded,, ads.testDevices=[test-device] "
            "notify=-cig-");
  EXPECT_EQ(standIn.Calls("trackEvent"), std::vector<std::string>{"trackEvent app_opened params=null"})
      << "app_opened goes out once the flag is set";
  EXPECT_TRUE(Logged("resultCode Success"));
  EXPECT_TRUE(Logged("OnGlobalIdUpdated"));
  // Searches inside each line, unlike Logged(), so the identifier would be found even in the
  // middle of a longer message. The log still holds everything since SetUp.
  for (const std::string& m : Messages())
    EXPECT_EQ(m.find("standin-global-id"), std::string::npos) << "a user's identifier stays out of the log: " << m;
  EXPECT_TRUE(Logged("OnInitialized TovimarSDK.getVersionVerboseString() Tovimar SDK v5.2.0 (build 8)"));
}

TEST_F(Facade, StartUpWaitsForALateAnswerAndANeverAnsweredOneLeavesItWaiting) {
  standIn.Do("answer late");
  standIn.Do("late 150");
  Engine::Task<bool> late = sdk->Initialize();
  // These frames run back to back without sleeping, so they are over before the delayed answer is
  // due; FramesUntil() below lets real time pass.
  stepper.Frames(3);
  EXPECT_FALSE(late.GetIsCompleted());
  ASSERT_TRUE(FramesUntil([&] { return late.GetIsCompleted(); }));
  EXPECT_TRUE(late.Result());

  // A second start-up repeats the sequence; with no answer it waits, and nothing else changes.
  standIn.Do("answer never");
  Engine::Task<bool> again = sdk->Initialize();
  stepper.Frames(1);
  // The flag set by the first start still holds, so the second task completes within one frame
  // although the library was told not to answer. The library is called again all the same, which
  // makes two `initialize` lines.
  EXPECT_TRUE(again.GetIsCompleted() && again.Result()) << "started before: true at its first check";
  EXPECT_EQ(standIn.Calls("initialize").size(), 2u);
}

TEST_F(Facade, AStartThatIsNeverAnsweredDoesNotComplete) {
  standIn.Do("answer never");
  Engine::Task<bool> started = sdk->Initialize();
  stepper.Frames(30);
  // Wait() lets out whatever the library has scheduled and the two frames after it would deliver
  // it. Without both, the checks below could pass merely because an answer was still under way.
  standIn.Wait();
  stepper.Frames(2);
  EXPECT_FALSE(started.GetIsCompleted());
  EXPECT_FALSE(sdk->GetIsInitialized());
  EXPECT_TRUE(standIn.Calls("trackEvent").empty()) << "no app_opened without a start";
}

TEST_F(Facade, AStartNotifiedTwiceOpensTheAppOnce) {
  standIn.Do("answer twice");
  Engine::Task<bool> started = sdk->Initialize();
  ASSERT_TRUE(FramesUntil([&] { return started.GetIsCompleted(); }));
  // The task completes on the first notification. The second one gets its chance to arrive here,
  // so the count of one shows that it was ignored and not just late.
  standIn.Wait();
  stepper.Frames(2);
  EXPECT_EQ(standIn.Calls("trackEvent").size(), 1u);
}

// Before the start the ad and support requests complete at once with false, without a frame being
// stepped, and neither callback runs. Events are still written to the log although they are not
// sent on.
TEST_F(Facade, BeforeTheStartAdsPromotionsAndEventsReachNothing) {
  Engine::Task<bool> ad = sdk->ShowAd(true, {}, [] { FAIL() << "no mute"; }, [](bool) { FAIL() << "no close"; });
  ASSERT_TRUE(ad.GetIsCompleted());
  EXPECT_FALSE(ad.Result());
  Engine::Task<bool> support = sdk->ShowCustomerSupportWall();
  ASSERT_TRUE(support.GetIsCompleted());
  EXPECT_FALSE(support.Result());
  sdk->SendEvent("hint_used", Monetization::EventParams{{"level", "2"}});
  sdk->TrackEventLevelPlayed(1, 2, true, {});
  Engine::Task<bool> enabled = sdk->GetIsAdsEnabled();
  EXPECT_TRUE(enabled.Result()) << "the authored default before the start";
  EXPECT_EQ(panel->title, "authored title") << "no panel";
  // Checks the whole list of received calls, not single names, so a call of any other kind would
  // fail the test too.
  EXPECT_TRUE(standIn.Received().empty()) << "nothing reached the library";
  EXPECT_TRUE(Logged("eventName hint_used"));
  EXPECT_TRUE(Logged("SendEvent level = 2"));
  EXPECT_TRUE(Logged("eventName level_played"));
}

// ShowAd completes with true as soon as the ad starts, having called mute once; the close report
// follows in a later frame. The reward depends on both kind and state: a rewarded ad gives true
// for state 1 and false for state 0, an interstitial gives false even for state 1.
TEST_F(Facade, AnAdThatStartsMutesAndItsCloseReportsTheReward) {
  Start();
  const struct Case {
    bool rewarded;
    int state;
    bool reward;
    const char* call;
  } cases[] = {
      {true, 1, true, "showRewardedAd rewarded_default params=[source=hint] notify=1"},
      {true, 0, false, "showRewardedAd rewarded_default params=[source=hint] notify=1"},
      {false, 1, false, "showInterstitialAd interstitial_default params=[source=hint] notify=1"},
  };
  for (const Case& c : cases) {
    standIn.Do("adstate " + std::to_string(c.state));
    int mutes = 0;
    std::vector<bool> closes;
    tmsdk::KeyValueMap params;
    params["source"] = "hint";
    Engine::Task<bool> shown = sdk->ShowAd(c.rewarded, params, [&] { ++mutes; }, [&](bool r) { closes.push_back(r); });
    ASSERT_TRUE(shown.GetIsCompleted());
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(mutes, 1);
    // The callbacks refer to this iteration's locals, so the close has to arrive before the loop
    // moves on.
    ASSERT_TRUE(FramesUntil([&] { return !closes.empty(); }));
    EXPECT_EQ(closes, std::vector<bool>{c.reward}) << c.call << " state " << c.state;
    // Received calls add up over the cases, and the first two produce the same line, so the newest
    // one is compared.
    EXPECT_EQ(standIn.Calls(c.rewarded ? "showRewardedAd" : "showInterstitialAd").back(), c.call);
  }
}

// A failed request passes through two stages: the task completes with false while the panel is up,
// and the close callback gets its false after the player presses continue. Codes 11, 3 and 10 have
// texts of their own; 9, 0 and 12 share the NO_BACKEND_SERVICES pair.
TEST_F(Facade, AFailingAdShowsThePanelOfItsCodeAndReportsNoRewardOnContinue) {
  Start();
  const struct Case {
    int code;
    const char* title;
    const char* body;
  } cases[] = {
      {11, "ADS_NO_FILL_TITLE", "ADS_NO_FILL_BODY"},
      {3, "NO_INTERNET_TITLE", "NO_INTERNET_BODY"},
      {10, "ADS_NO_LOAD_TITLE", "ADS_NO_LOAD_BODY"},
      {9, "NO_BACKEND_SERVICES_TITLE", "NO_BACKEND_SERVICES_BODY"},
      {0, "NO_BACKEND_SERVICES_TITLE", "NO_BACKEND_SERVICES_BODY"},
      {12, "NO_BACKEND_SERVICES_TITLE", "NO_BACKEND_SERVICES_BODY"},
  };
  for (const Case& c : cases) {
    standIn.Do("result showRewardedAd " + std::to_string(c.code));
    std::vector<bool> closes;
    Engine::Task<bool> shown = sdk->ShowAd(true, {}, [] { FAIL() << "a failed ad mutes nothing"; },
                                           [&](bool r) { closes.push_back(r); });
    ASSERT_TRUE(FramesUntil([&] { return shown.GetIsCompleted(); }));
    EXPECT_FALSE(shown.Result());
    EXPECT_EQ(panel->title, c.title);
    EXPECT_EQ(panel->content, c.body);
    EXPECT_EQ(panel->cancelLabel, "BTN_CONTINUE");
    // No retry is offered, so the cancel button is the way on from this panel.
    EXPECT_FALSE(panel->retryShown);
    EXPECT_TRUE(closes.empty()) << "no report until the player continues";
    panel->ClickCancel();
    ASSERT_TRUE(FramesUntil([&] { return !closes.empty(); }));
    EXPECT_EQ(closes, std::vector<bool>{false});
  }
}

TEST_F(Facade, AResultOutsideTheCodesCountsAsUnknownAndFailsTheAdRequestQuietly) {
  Start();
  standIn.Do("result showInterstitialAd 200");
  std::vector<bool> closes;
  Engine::Task<bool> shown = sdk->ShowAd(false, {}, {}, [&](bool rewarded) { closes.push_back(rewarded); });
  ASSERT_TRUE(FramesUntil([&] { return shown.GetIsCompleted(); }));
  // Checked before Result() is read, so an error raised by the odd code is reported as such.
  ASSERT_FALSE(shown.GetIsFaulted()) << "no error escapes into the awaiting flow";
  EXPECT_FALSE(shown.Result());
  EXPECT_TRUE(Logged("result code 200 is outside the enumeration: it counts as Unknown"));
  EXPECT_EQ(panel->title, "NO_BACKEND_SERVICES_TITLE");
  panel->ClickCancel();
  ASSERT_TRUE(FramesUntil([&] { return !closes.empty(); }));
  EXPECT_EQ(closes, std::vector<bool>{false});
}

// The two promotions differ in one byte. Both are level-end events (04) for chapter 50, number 50
// (32 00 00 00 twice) and level type 02; the support page sends status 02, the cross promotion
// status 01.
TEST_F(Facade, SupportPageAndCrossPromotionAskForTheirPromotionsAndShowThePanelOnFailure) {
  Start();
  Engine::Task<bool> support = sdk->ShowCustomerSupportWall();
  ASSERT_TRUE(support.GetIsCompleted());
  EXPECT_TRUE(support.Result());
  Engine::Task<void> close = sdk->CloseActiveWebView();
  EXPECT_TRUE(Logged("CloseActiveWebView webViewClosed True"));

  // The setting stays in force for later calls, so the cross promotion below fails with the same
  // code.
  standIn.Do("result enforce 5");
  Engine::Task<bool> failed = sdk->ShowCustomerSupportWall();
  ASSERT_TRUE(FramesUntil([&] { return failed.GetIsCompleted(); }));
  EXPECT_FALSE(failed.Result());
  EXPECT_EQ(panel->title, "NO_BACKEND_SERVICES_TITLE");
  EXPECT_EQ(panel->content, "NO_BACKEND_SERVICES_BODY");
  Engine::Task<bool> cross = sdk->ShowCrossPromotion();
  ASSERT_TRUE(FramesUntil([&] { return cross.GetIsCompleted(); }));
  EXPECT_FALSE(cross.Result());

  // Three lines for three requests: a refused promotion has still reached the library.
  EXPECT_EQ(standIn.Calls("enforce"), (std::vector<std::string>{"enforce bytes=04 02 32 00 00 00 32 00 00 00 02 notify=1",
                                                                 "enforce bytes=04 02 32 00 00 00 32 00 00 00 02 notify=1",
                                                                 "enforce bytes=04 01 32 00 00 00 32 00 00 00 02 notify=1"}));
}

TEST_F(Facade, TheCompanionAppIsUnavailableHereSoTheCrossPromotionShowsInstead) {
  Engine::Task<void> before = sdk->OpenTovimarFablewickApp();
  ASSERT_TRUE(before.GetIsCompleted());
  EXPECT_TRUE(before.GetIsCompletedSuccessfully()) << "a missing launch intent is no error";
  EXPECT_TRUE(standIn.Calls("enforce").empty()) << "before the start nothing is shown instead";

  Start();
  // With no companion app to open, a started facade falls back to the same promotion as
  // ShowCrossPromotion(), recognisable by status byte 01.
  Engine::Task<void> after = sdk->OpenTovimarFablewickApp();
  ASSERT_TRUE(after.GetIsCompletedSuccessfully());
  EXPECT_EQ(standIn.Calls("enforce"), std::vector<std::string>{"enforce bytes=04 01 32 00 00 00 32 00 00 00 02 notify=1"});
  // Start() emptied the log, so this covers the second call: falling back is not logged as an
  // exception.
  for (const auto& e : GlobalLogCapture::Entries("TmSdkManager")) EXPECT_FALSE(e.hasException);
}

TEST_F(Facade, EventsAfterTheStartGoToTheTrackerAndALevelEndToThePromotions) {
  Start();
  // Keys out of their sorted order reach the library in the order they were added.
  sdk->SendEvent("hint_used", Monetization::EventParams{{"mode", "timed"}, {"level", "2"}});
  // Empty parameters reach the library as a null array, hence `params=null` and not `params=[]`.
  sdk->SendEvent("tmfw_app_clicked", Monetization::EventParams{});
  // One call has two effects. The tracker gets level_played with just the given parameters, and
  // the promotions get a level end: 04 for the type, 02 for lost, 04 00 00 00 and 09 00 00 00 for
  // chapter 4 and number 9, and 01 for a story level.
  sdk->TrackEventLevelPlayed(4, 9, false, Monetization::EventParams{{"score", "1200"}, {"hints", "0"}});
  EXPECT_EQ(standIn.Calls("trackEvent"),
            (std::vector<std::string>{"trackEvent app_opened params=null", "trackEvent hint_used params=[mode=timed,level=2]",
                                      "trackEvent tmfw_app_clicked params=null",
                                      "trackEvent level_played params=[score=1200,hints=0]"}));
  EXPECT_EQ(standIn.Calls("enforce"), std::vector<std::string>{"enforce bytes=04 02 04 00 00 00 09 00 00 00 01 notify=1"});
  EXPECT_TRUE(Logged("SendEvent score = 1200"));
  for (const auto& e : GlobalLogCapture::Entries("TmSdkManager")) {
    // Here the message is compared without its member name, because the entry itself is needed for
    // its severity.
    if (e.message == "score = 1200") {
      EXPECT_EQ(e.level, Loomlog::LogSeverity::Verbose) << "parameters only at the most verbose level";
    }
  }
}

// The local list decides which names exist and what type they have; after the start the library
// may replace the value. So game_rateus_start_level goes from 5 to 8, while unknown_key stays
// without a value although the publisher has one.
TEST_F(Facade, RemoteValuesAreLocalBeforeTheStartAndThePublishersAfter) {
  EXPECT_EQ(sdk->GetRemoteConfigValue("game_rateus_start_level"), RemoteConfigValue(std::int64_t{5}));
  EXPECT_EQ(sdk->GetRemoteConfigValue("sound_on"), RemoteConfigValue(true));
  EXPECT_EQ(sdk->GetRemoteConfigValue("greeting"), RemoteConfigValue(std::string("hello")));
  EXPECT_TRUE(standIn.Received().empty()) << "the library is not asked before the start";

  Start();
  standIn.Do("remote game_rateus_start_level 8");
  // The value contains a blank, which shows that the text after the name arrives whole.
  standIn.Do("remote greeting hi there");
  standIn.Do("remote unknown_key 3");
  EXPECT_EQ(sdk->GetRemoteConfigValue("game_rateus_start_level"), RemoteConfigValue(std::int64_t{8}));
  EXPECT_EQ(sdk->GetRemoteConfigValue("greeting"), RemoteConfigValue(std::string("hi there")));
  EXPECT_EQ(sdk->GetRemoteConfigValue("sound_on"), RemoteConfigValue(true)) << "the publisher has none: the default";
  EXPECT_EQ(sdk->GetRemoteConfigValue("unknown_key"), RemoteConfigValue()) << "no local entry, no value";
  EXPECT_EQ(sdk->GetRemoteConfigValue("broken"), RemoteConfigValue()) << "a default that does not parse";
  // After the start one long lookup reaches the library, carrying the local 5 as its default.
  // "broken" is given up earlier, since "five" yields no default to pass.
  EXPECT_EQ(standIn.Calls("getLongValue"), std::vector<std::string>{"getLongValue game_rateus_start_level default=5"})
      << "the first entry of a name wins, and one that does not parse is not asked";
  EXPECT_TRUE(Logged("GetRemoteConfigValue param.Type  long"));
  EXPECT_TRUE(Logged("GetRemoteConfigValue param.Value 5"));
}

TEST_F(Facade, ARemoteTextTheLibraryAnswersWithTheCallersOwnDefaultIsCopiedInTime) {
  Start();
  // The stand-in has no value, so it answers with the pointer to the default text the binding
  // passed, which the binding frees after the call.
  const std::optional<std::string> text = tmsdk::RemoteConfig::getStringValue("greeting", std::string(200, 'x'));
  // Compared after the call has returned, when the native default is already freed. At 200
  // characters the text is longer than what std::string usually keeps inside the object.
  EXPECT_EQ(text, std::string(200, 'x'));
  EXPECT_EQ(sdk->GetRemoteConfigValue("greeting"), RemoteConfigValue(std::string("hello")));
}

// There is no Start() here: the privacy calls work before the facade is initialized.
TEST_F(Facade, ThePrivacyFormWaitsForItsDismissalThroughTheDispatcher) {
  Engine::Task<bool> required = sdk->GetIsPrivacyOptionsFormRequired();
  EXPECT_TRUE(required.Result());
  standIn.Do("privacy 0");
  EXPECT_FALSE(sdk->GetIsPrivacyOptionsFormRequired().Result());

  // The library now answers from inside the call itself. The task is still open right after it,
  // because the dismissal is queued for a later frame like one from another thread.
  standIn.Do("answer sync");
  Engine::Task<void> form = sdk->ShowPrivacyOptionsForm();
  EXPECT_FALSE(form.GetIsCompleted()) << "a dismissal sent inside the call still comes in a later frame";
  ASSERT_TRUE(FramesUntil([&] { return form.GetIsCompleted(); }));
  EXPECT_TRUE(Logged("OnPrivacyOptionsFormDismissed resultcode Success"));

  standIn.Do("answer never");
  // Without a dismissal the task stays open: there is no time limit that would complete it within
  // these frames.
  Engine::Task<void> waiting = sdk->ShowPrivacyOptionsForm();
  stepper.Frames(10);
  EXPECT_FALSE(waiting.GetIsCompleted());
}

TEST_F(Facade, AdsEnabledIsTheLibrarysAnswerOnceStarted) {
  Start();
  EXPECT_TRUE(sdk->GetIsAdsEnabled().Result()) << "started with ads on";
  // The authored default is true as well, so the log line is checked besides the value.
  EXPECT_TRUE(Logged("result True"));
}
