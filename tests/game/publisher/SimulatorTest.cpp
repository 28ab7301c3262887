// The development simulator of the SDK on its authored template from the content pack: its
// overlay's pages, the simulated ad's count-down and its answers, the remote values of the local
// entries and the events it only logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Label.h"
#include "game/Core/ConnectionManager.h"
#include "game/Monetization/Impl/Tovimar/DefaultConfig.h"
#include "game/Monetization/Impl/Tovimar/InEditor/Sandbox.h"
#include "game/Monetization/Impl/Tovimar/InEditor/TmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplCore.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplEvents.h"
#include "game/UI/UIButton.h"
#include "testkit/DialogSceneFixture.h"
#include "tests/game/core/FakeConnectionPanel.h"

using Monetization::Impl::Tovimar::RemoteConfigValue;
using Monetization::Impl::Tovimar::InEditor::Sandbox;
using Monetization::Impl::Tovimar::InEditor::TmSdkManager;
using tmsdk::ResultCode;

namespace {

constexpr const char* kTemplate = "Monetization/Impl/tmsdk_manager_sandbox";

class Simulator : public Testkit::DialogSceneFixture {
 protected:
  Simulator() : DialogSceneFixture(SEEKSCAPE_CONTENT_DIR, 0.05f) {}

  void SetUp() override {
    DialogSceneFixture::SetUp();
    BuildScreen();
    connection = Engine::SceneObject::Create("Connection")->AddComponent<Core::ConnectionManager>();
    connection->SetPanel(&panel);
    connection->SetBlurDuration(0.2f);
    container.Bind<Core::ConnectionManager>().FromInstance(connection);
    FinishScreen();
    const auto* authored = Engine::Resources::Load<Engine::Template>(kTemplate);
    ASSERT_NE(authored, nullptr);
    Engine::SceneObject* root = container.InstantiatePrefab(*authored, nullptr);
    ASSERT_NE(root, nullptr);
    sdk = root->GetComponent<TmSdkManager>();
    ASSERT_NE(sdk, nullptr);
    sandbox = sdk->sandbox.Get();
    ASSERT_NE(sandbox, nullptr);
    stepper.Frames(1);
    Testkit::ClearLog();
  }

  std::string Countdown() const { return sandbox->countdownLabel->GetText(); }
  bool Shown(const Engine::Ref<Engine::SceneObject>& page) const { return page && page->ActiveInHierarchy(); }
  // A simulated ad that records how it closed.
  Engine::Task<bool> Ad(bool showRewarded) {
    tmsdk::KeyValueMap params;
    params.emplace("placement", "hint");
    return sdk->ShowAd(showRewarded, params, [this] { ++mutes; }, [this](bool rewarded) { closes.push_back(rewarded); });
  }

  CoreTest::FakeConnectionPanel panel;
  Core::ConnectionManager* connection = nullptr;
  TmSdkManager* sdk = nullptr;
  Sandbox* sandbox = nullptr;
  int mutes = 0;
  std::vector<bool> closes;
};

}  // namespace

TEST_F(Simulator, TheOverlayStartsHiddenAndTheFacadeKeepsItsObject) {
  EXPECT_FALSE(sandbox->GetIsShowing());
  for (const auto* page : {&sandbox->sandboxAd, &sandbox->sandboxCustomerSupport, &sandbox->sandboxTMFWApp,
                           &sandbox->sandboxPromotion})
    EXPECT_FALSE(Shown(*page));
  EXPECT_EQ(sdk->Owner()->Name(), "TmSdkManager");
}

TEST_F(Simulator, ACloseBeforeTheCountDownEndsPaysNoRewardAndWaitingPaysIt) {
  sandbox->countDown = 2;
  Engine::Task<bool> first = Ad(true);
  ASSERT_TRUE(first.GetIsCompletedSuccessfully());
  EXPECT_TRUE(first.Result()) << "the ad started";
  EXPECT_EQ(mutes, 1);
  stepper.Seconds(1);
  EXPECT_TRUE(Shown(sandbox->sandboxAd));
  EXPECT_TRUE(Shown(sandbox->rewardAd));
  EXPECT_FALSE(Shown(sandbox->intersitualAd));
  Press(sandbox->closeButton.Get());
  stepper.Frames(2);
  EXPECT_FALSE(sandbox->GetIsShowing());
  EXPECT_EQ(closes, (std::vector<bool>{false}));

  Engine::Task<bool> second = Ad(true);
  stepper.Seconds(1.5f);
  EXPECT_TRUE(Shown(sandbox->sandboxAd)) << "the first ad's count-down must not end this one";
  EXPECT_EQ(closes.size(), 1u);
  stepper.Seconds(1.0f);
  EXPECT_FALSE(sandbox->GetIsShowing());
  EXPECT_EQ(closes, (std::vector<bool>{false, true}));
  EXPECT_EQ(Countdown(), "0.0");
}

TEST_F(Simulator, TheCountDownStepsInTenthsAndStopsAtZero) {
  sandbox->countDown = 0.25f;  // 0.25, 0.15, 0.05, then just below 0
  (void)Ad(false);
  std::vector<std::string> shown;
  for (int i = 0; i < 20 && closes.empty(); ++i) {
    stepper.Frames(1);
    if (shown.empty() || shown.back() != Countdown()) shown.push_back(Countdown());
  }
  EXPECT_EQ(shown.back(), "0.0") << "never -0.1";
  for (const std::string& text : shown) EXPECT_EQ(text.find('-'), std::string::npos) << text;
  EXPECT_EQ(closes, (std::vector<bool>{true})) << "an interstitial that runs out pays as a rewarded one does";
}

TEST_F(Simulator, ACountDownOfZeroPaysAtOnceAfterTheGameIsMuted) {
  sandbox->countDown = 0;
  (void)Ad(true);
  EXPECT_EQ(mutes, 1);
  EXPECT_TRUE(closes.empty()) << "no close before the facade has answered and muted";
  stepper.Frames(2);
  EXPECT_EQ(closes, (std::vector<bool>{true}));
  EXPECT_EQ(Countdown(), "0.0");
}

TEST_F(Simulator, KeysPressTheCloseButton) {
  (void)Ad(true);
  stepper.Seconds(0.5f);
  stepper.Key(Engine::KeyCode::Return);
  stepper.Frames(2);
  EXPECT_FALSE(sandbox->GetIsShowing());
  EXPECT_EQ(closes, (std::vector<bool>{false}));
}

TEST_F(Simulator, NoFillWithNoFillPlayOnPaysWithoutAPage) {
  Monetization::Impl::Tovimar::DefaultConfig config;
  config.adsEnabled = true;
  config.canPlayWithNoFillAd = true;
  sdk->defaultConfig = &config;
  sandbox->resultCode = ResultCode::NoFill;
  Engine::Task<bool> ad = Ad(true);
  EXPECT_TRUE(ad.Result());
  EXPECT_EQ(mutes, 1);
  EXPECT_EQ(closes, (std::vector<bool>{true}));
  EXPECT_FALSE(sandbox->GetIsShowing());
  EXPECT_EQ(Testkit::CountLogEntries("TmSdkManager", "AdManager.canPlayWithNoFill() True"), 1);
}

TEST_F(Simulator, AFailureCodeShowsTheErrorPanelAndContinuePaysNoReward) {
  const struct Case {
    ResultCode code;
    const char* title;
    const char* body;
  } cases[] = {{ResultCode::NetworkError, "NO_INTERNET_TITLE", "NO_INTERNET_BODY"},
               {ResultCode::NoFill, "ADS_NO_FILL_TITLE", "ADS_NO_FILL_BODY"},
               {ResultCode::CapReached, "NO_BACKEND_SERVICES_TITLE", "NO_BACKEND_SERVICES_BODY"},
               {static_cast<ResultCode>(200), "NO_BACKEND_SERVICES_TITLE", "NO_BACKEND_SERVICES_BODY"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    closes.clear();
    sandbox->resultCode = c.code;
    Engine::Task<bool> ad = Ad(true);
    stepper.Seconds(0.5f);
    ASSERT_TRUE(ad.GetIsCompletedSuccessfully()) << "it answers once the panel is up";
    EXPECT_FALSE(ad.Result());
    EXPECT_EQ(panel.title, c.title);
    EXPECT_EQ(panel.content, c.body);
    EXPECT_EQ(panel.cancelLabel, "BTN_CONTINUE");
    EXPECT_TRUE(closes.empty());
    panel.ClickCancel();
    stepper.Seconds(0.5f);
    EXPECT_EQ(closes, (std::vector<bool>{false}));
  }
  EXPECT_EQ(mutes, 0);
  EXPECT_EQ(Testkit::CountLogEntries("TmSdkManager", "result code 200 is outside the enumeration: it counts as Unknown",
                            Engine::Log::LogLevel::Warning),
            1);
}

TEST_F(Simulator, TheSupportPageWaitsForItsCloseAndAnswersFalse) {
  Engine::Task<bool> support = sdk->ShowCustomerSupportWall();
  stepper.Seconds(1);
  EXPECT_TRUE(Shown(sandbox->sandboxCustomerSupport));
  EXPECT_FALSE(support.GetIsCompleted());
  Press(sandbox->closeButton.Get());
  stepper.Frames(2);
  ASSERT_TRUE(support.GetIsCompletedSuccessfully());
  EXPECT_FALSE(support.Result());
  EXPECT_FALSE(sandbox->GetIsShowing());
}

TEST_F(Simulator, ClosingTheWebViewEndsTheSupportPagesWait) {
  Engine::Task<bool> support = sdk->ShowCustomerSupportWall();
  stepper.Seconds(0.5f);
  (void)sdk->CloseActiveWebView();
  stepper.Frames(1);
  EXPECT_FALSE(sandbox->GetIsShowing());
  EXPECT_TRUE(support.GetIsCompletedSuccessfully()) << "the page has gone: nothing is left to click";
}

TEST_F(Simulator, TheCompanionAppPageOpensAtOnceAndItsCloseHidesIt) {
  EXPECT_TRUE(sdk->OpenTovimarFablewickApp().GetIsCompletedSuccessfully());
  stepper.Frames(1);
  EXPECT_TRUE(Shown(sandbox->sandboxTMFWApp));
  Press(sandbox->closeButton.Get());
  stepper.Frames(2);
  EXPECT_FALSE(sandbox->GetIsShowing());
  EXPECT_FALSE(Shown(sandbox->sandboxTMFWApp));
}

TEST_F(Simulator, ItStartsAtOnceAndAlwaysAsksForThePrivacyForm) {
  EXPECT_FALSE(sdk->GetIsInitialized());
  const Engine::Task<bool> started = sdk->Initialize();
  EXPECT_TRUE(started.Result());
  EXPECT_TRUE(sdk->GetIsInitialized());
  EXPECT_TRUE(sdk->GetIsPrivacyOptionsFormRequired().Result());
  EXPECT_TRUE(sdk->ShowPrivacyOptionsForm().GetIsCompletedSuccessfully());
  EXPECT_TRUE(sdk->GetIsAdsEnabled().Result()) << "the demo pack's default";
}

TEST_F(Simulator, RemoteValuesComeFromTheLocalEntriesThroughTheTypedGetter) {
  EXPECT_EQ(sdk->GetRemoteConfigValue("game_min_seconds_between_ads"), RemoteConfigValue(std::int64_t{30}));
  EXPECT_EQ(sdk->GetRemoteConfigValue("no_such_key"), RemoteConfigValue());
  auto* core = Engine::SceneObject::Create("Core")->AddComponent<Monetization::Impl::Tovimar::TovimarImplCore>();
  core->SetSdkManager(sdk);
  EXPECT_EQ(core->GetRemoteConfigValue<std::int64_t>("game_number_of_hints_per_ad").Result(), 1);
  EXPECT_EQ(core->GetRemoteConfigValue<std::int64_t>("no_such_key").Result(), 0);
  EXPECT_FALSE(core->GetRemoteConfigValue<bool>("game_min_seconds_between_ads").Result()) << "a long read as bool";
  EXPECT_EQ(core->GetRemoteConfigValue<std::string>("no_such_key").Result(), "");
  EXPECT_EQ(Testkit::CountLogEntries("TovimarImplCore", "paramName game_number_of_hints_per_ad result 1"), 1);
}


TEST_F(Simulator, EventsAreOnlyLoggedAndTheirParametersOnlyAtTheMostVerboseLevel) {
  auto* events = Engine::SceneObject::Create("Events")->AddComponent<Monetization::Impl::Tovimar::TovimarImplEvents>();
  events->SetSdkManager(sdk);
  (void)sdk->Initialize();
  Testkit::ClearLog();
  events->LevelStarted({{"location_name", "harbor"}, {"total_levels_completed", "3"}});
  events->LevelPlayed(1, 2, true, {{"level_score", "4200"}});
  std::vector<std::string> verbose;
  for (const Testkit::LogEntry& e : Testkit::LogEntries()) {
    if (e.source != "TmSdkManager") continue;
    EXPECT_EQ(e.level, Engine::Log::LogLevel::Verbose) << e.member << e.message;
    verbose.push_back(e.member + (e.message.empty() ? "" : ": " + e.message));
  }
  EXPECT_EQ(verbose, (std::vector<std::string>{"eventName level_started", "SendEvent: location_name = harbor",
                                               "SendEvent: total_levels_completed = 3", "eventName level_played",
                                               "SendEvent: level_score = 4200"}));
}
