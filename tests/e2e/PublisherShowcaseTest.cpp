// The publisher services through the real binary on their showcase scene, over the SDK simulator:
// the title's start-up steps (the privacy notice, then the SDK's start), a level's start and end
// events in order, and the simulator's overlay driven by mouse and keys, with screenshots of its
// ad count-down, the support page and the companion-app page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogRun.h"

namespace {

// At 1280 x 800: the privacy notice's accept button and the overlay's close button.
constexpr int kAcceptX = 640, kAcceptY = 645;
constexpr int kCloseX = 640, kCloseY = 595;

std::string Script(const std::filesystem::path& shots) {
  E2e::DialogScript s(1, shots);
  s.Shot(2.5, "privacy.png");
  s.Click(0.1, kAcceptX, kAcceptY);
  s.Key(1.5, "Alpha1");         // a level starts and ends
  s.Key(1.0, "A");              // a rewarded ad, closed early with the mouse
  s.Shot(1.0, "ad.png");
  s.Click(0.2, kCloseX, kCloseY);
  s.Shot(0.5, "ad_closed.png");
  s.Key(0.3, "A");              // one watched to its end
  s.Shot(4.9, "ad_end.png");
  s.Wait(1.0);
  s.Key(0.2, "S");              // the support page, closed with Return
  s.Shot(0.8, "support.png");
  s.Key(0.2, "Return");
  s.Key(0.5, "M");              // more games: the companion-app page, closed with Escape
  s.Shot(0.8, "app.png");
  s.Key(0.2, "Escape");
  s.Shot(0.5, "after.png");
  s.Quit(0.2);
  return s.Text();
}

TEST(PublisherShowcase, TheStartUpEventsAndTheSimulatorsOverlayThroughTheBinary) {
  const auto data = E2e::FreshFolder("publisher");
  const auto shots = E2e::ShotsFolder(data);
  const auto r = E2e::RunShowcase({"publisher_showcase", 1, 0.1, 180, {"--tmsdk", "simulator"}}, data, Script(shots));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, {"MonetizationInstaller ► SDK facade: the simulator",
                                 "TovimarImplStartup ► show privacy gdpr False",
                                 "publisher showcase ready",
                                 "OnAcceptClicked",
                                 "TovimarImplStartup ► Init",
                                 "TmSdkManager ► Initialize",
                                 "the SDK simulator has started",
                                 "publisher services started True",
                                 "TovimarImplEvents ► LevelStarted",
                                 "TmSdkManager ► eventName level_started",
                                 "TmSdkManager ► SendEvent location_name = ",
                                 "TovimarImplEvents ► LevelPlayed",
                                 "TmSdkManager ► eventName level_played",
                                 "TmSdkManager ► SendEvent is_level_completed = true",
                                 "ad closed canShowAd True rewarded False",
                                 "ad closed canShowAd True rewarded True",
                                 "support closed",
                                 "TmSdkManager ► eventName tmfw_app_clicked",
                                 "TmSdkManager ► eventName app_opened"}));
  EXPECT_EQ(r.DataFile("prefs.json").find("\"gdpr\": 1") != std::string::npos ||
                r.DataFile("prefs.json").find("\"gdpr\":1") != std::string::npos,
            true)
      << r.DataFile("prefs.json");
  E2e::CheckShots(shots, {"privacy.png", "ad.png", "ad_closed.png", "ad_end.png", "support.png", "app.png", "after.png"},
                  "publisher", "");
}

}  // namespace

namespace {

TEST(PublisherShowcase, WithTheNativeLibraryBesideTheBinaryTheDeviceFacadeStartsTheSdk) {
  const auto data = E2e::FreshFolder("publisher-device");
  const auto shots = E2e::ShotsFolder(data);
  E2e::DialogScript s(1, shots);
  s.Click(2.5, kAcceptX, kAcceptY);
  s.Key(1.5, "Alpha1");
  s.Quit(1.0);
  const auto r = E2e::RunShowcase({"publisher_showcase", 1, 0.1, 120}, data, s.Text());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, {"MonetizationInstaller ► SDK facade: the device",
                                 "TovimarImplStartup ► show privacy gdpr False",
                                 "TovimarImplStartup ► Init",
                                 "TmSdkManager ► Initialize",
                                 "TmSdkManager ► OnInitialized TovimarSDK.getVersionVerboseString() Tovimar SDK v5.2.0",
                                 "TmSdkManager ► eventName app_opened",
                                 "publisher services started True",
                                 "TovimarImplEvents ► LevelStarted",
                                 "TmSdkManager ► eventName level_started",
                                 "TovimarImplEvents ► LevelPlayed",
                                 "TmSdkManager ► eventName level_played"}));
  // The demo pack's attribution key, app id and ad units stay out of the log.
  for (const char* secret : {"demo-attribution-key", "demo.app.id", "demo/interstitial/android", "demo/rewarded/android",
                             "demo/interstitial/ios", "demo/rewarded/ios"})
    EXPECT_FALSE(r.GetHasOutput(secret)) << secret;
}

}  // namespace
