/*
 * Checks the base versions of the four monetization services, which do no work behind their
 * interfaces. A table pairs calls with the log entry they must write, and the calls themselves
 * check the default answers. This pins down what the rest of the game can count on when no SDK is
 * attached: tasks that are already complete, neutral results and one log entry per call. Error
 * display is tested apart, since it takes a callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../core/GlobalLogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/Monetization/Impl/BaseImplAds.h"
#include "game/Monetization/Impl/BaseImplCore.h"
#include "game/Monetization/Impl/BaseImplEvents.h"
#include "game/Monetization/Impl/BaseImplStartup.h"

using namespace Monetization;
using Severity = Loomlog::LogSeverity;

namespace {

// The four services with nothing behind them, reached only through their interfaces.
class BaseServices : public ::testing::Test {
 protected:
  void SetUp() override { GlobalLogCapture::Clear(); }

  // A fresh object for each call, so no two services share an owner.
  static Engine::SceneObject* Holder() { return Engine::SceneObject::Create("Monetization"); }

  // Must stay above the services. Members are initialised from top to bottom, and the initialisers
  // below already create scene objects, which need a running runtime.
  Engine::Runtime runtime;
  // AddComponent returns a pointer to the concrete class, but it is kept as a reference to the
  // interface. The tests can thus call just what game code can call. The scene object owns the
  // component, so nothing is deleted here.
  IMonetizationAds& ads = *Holder()->AddComponent<Impl::BaseImplAds>();
  IMonetizationCore& core = *Holder()->AddComponent<Impl::BaseImplCore>();
  IMonetizationEvents& events = *Holder()->AddComponent<Impl::BaseImplEvents>();
  IMonetizationStartup& startup = *Holder()->AddComponent<Impl::BaseImplStartup>();
};

// No frame is stepped before the check, so a task that finishes later fails here. For a
// Task<void>, T is void, and returning the void result is legal C++, which lets one template serve
// the operations with and without a value.
template <class T>
T Done(const Engine::Task<T>& task) {
  EXPECT_TRUE(task.GetIsCompletedSuccessfully()) << "every base operation is complete at once";
  return task.Result();
}

}  // namespace

TEST_F(BaseServices, EveryOperationLogsItsEntryAndAnswersAtOnce) {
  // Passed to several calls below, yet absent from the expected messages: the entries name simple
  // arguments such as the game id or the scene, not the parameter set.
  const EventParams params{{"level", "3"}};
  // A row holds the class name used as log source, the call, and the level, member and text of the
  // entry it must leave. The lambda compares the answer itself, because the result types differ
  // from row to row. Remote config values come back as the neutral value of the requested type,
  // such as 0 or false. A new operation on one of these services needs a row here to be covered.
  const struct Case {
    const char* source;
    std::function<void()> call;
    Severity level;
    const char* member;  // with the trace's trailing blank; empty for debug entries
    const char* message;
  } cases[] = {
      {"BaseImplAds", [&] { EXPECT_FALSE(Done(ads.GetIsRewardedHintsSupported("jigsaw"))); }, Severity::Verbose,
       "GetIsRewardedHintsSupported ", "gameId jigsaw"},
      {"BaseImplAds", [&] { EXPECT_FALSE(Done(ads.GetIsAdSupported())); }, Severity::Verbose, "GetIsAdSupported ", ""},
      {"BaseImplAds", [&] { EXPECT_FALSE(Done(ads.GetCanShowAd())); }, Severity::Verbose, "GetCanShowAd ", ""},
      {"BaseImplAds", [&] { EXPECT_FALSE(Done(ads.ShowAd(true, params))) << "no ad showed, so no reward"; },
       Severity::Verbose, "ShowAd ", "isRewarded True"},
      {"BaseImplAds", [&] { Done(ads.ShowInterstitialAd("postcard", params, true)); }, Severity::Debug, "",
       "sceneName postcard isBonusMap True"},
      {"BaseImplCore", [&] { Done(core.CloseActiveWebView()); }, Severity::Verbose, "CloseActiveWebView ", ""},
      {"BaseImplCore", [&] { Done(core.ShowMoreGames()); }, Severity::Verbose, "ShowMoreGames ", ""},
      {"BaseImplCore", [&] { Done(core.ShowSupport()); }, Severity::Verbose, "ShowSupport ", ""},
      {"BaseImplCore",
       [&] { EXPECT_EQ(Done(core.GetRemoteConfigValue<std::int64_t>("game_rateus_start_level")), 0); },
       Severity::Verbose, "GetRemoteConfigValue ", "paramName game_rateus_start_level"},
      {"BaseImplCore", [&] { EXPECT_FALSE(Done(core.GetRemoteConfigValue<bool>("ads_enabled"))); }, Severity::Verbose,
       "GetRemoteConfigValue ", "paramName ads_enabled"},
      {"BaseImplCore", [&] { EXPECT_EQ(Done(core.GetRemoteConfigValue<std::string>("store_url")), ""); },
       Severity::Verbose, "GetRemoteConfigValue ", "paramName store_url"},
      {"BaseImplEvents", [&] { events.AppClosed(); }, Severity::Verbose, "AppClosed ", ""},
      {"BaseImplEvents", [&] { events.LevelStarted(params); }, Severity::Verbose, "LevelStarted ", ""},
      {"BaseImplEvents", [&] { events.LevelPlayed(2, 5, true, params); }, Severity::Verbose, "LevelPlayed ", ""},
      {"BaseImplEvents", [&] { events.HelpShown(); }, Severity::Verbose, "HelpShown ", ""},
      {"BaseImplEvents", [&] { events.CreditsShown(); }, Severity::Verbose, "CreditsShown ", ""},
      {"BaseImplEvents", [&] { events.SetLanguage("de", "en"); }, Severity::Verbose, "SetLanguage ", ""},
      {"BaseImplEvents", [&] { events.SendEvent("tmfw_app_clicked", {}); }, Severity::Verbose, "SendEvent ", ""},
      {"BaseImplEvents", [&] { EXPECT_FALSE(Done(events.ShowPromotion("map"))) << "nothing was shown"; }, Severity::Debug,
       "", "location map"},
      {"BaseImplStartup", [&] { EXPECT_FALSE(Done(startup.GetIsInitialized())); }, Severity::Verbose,
       "GetIsInitialized ", ""},
      {"BaseImplStartup", [&] { Done(startup.Init()); }, Severity::Verbose, "Init ", ""},
      {"BaseImplStartup", [&] { Done(startup.ShowPrivacyOptionsForm()); }, Severity::Verbose,
       "ShowPrivacyOptionsForm ", ""},
      {"BaseImplStartup", [&] { Done(startup.ShowPrivacyDialog()); }, Severity::Verbose, "ShowPrivacyDialog ", ""},
  };
  for (const Case& c : cases) {
    // The trace names the row, since a failure inside the loop would otherwise point at the same
    // line for every case.
    SCOPED_TRACE(std::string(c.source) + " " + c.member + c.message);
    // Clearing before the call makes the count below belong to this row alone.
    GlobalLogCapture::Clear();
    c.call();
    const auto entries = GlobalLogCapture::Entries(c.source);
    // Exactly one entry is required: a base method that called another logging method of its class
    // would leave two. The assertion also stops the test before an empty list is indexed.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, c.level);
    EXPECT_EQ(entries[0].member, c.member);
    EXPECT_EQ(entries[0].message, c.message);
  }
}

TEST_F(BaseServices, ShowErrorLogsTheIdAndNeverCallsBack) {
  bool completed = false;
  // The callback refers to a local variable, which is fine because it would have to run within
  // this test. Since the base service drops it, code that waits for the callback to continue would
  // wait forever with this service.
  core.ShowError(11, [&completed] { completed = true; });
  EXPECT_FALSE(completed);
  const auto entries = GlobalLogCapture::Entries("BaseImplCore");
  ASSERT_EQ(entries.size(), 1u);
  // Logged at debug level, unlike the trace entries of most other operations, so the text carries
  // the error id and the entry stands in for the missing panel.
  EXPECT_EQ(entries[0].level, Severity::Debug);
  EXPECT_EQ(entries[0].message, "errorId 11");
}
