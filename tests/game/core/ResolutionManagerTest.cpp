#include "game/Core/ResolutionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/async/Cancellation.h"
#include "engine/core/SceneObject.h"
#include "game/Core/AspectRatioUtility.h"

using Core::ResolutionManager;
using Resolution = Core::ResolutionManager::DesktopResolution;

namespace {

std::vector<Engine::Resolution> Modes(std::initializer_list<Resolution> sizes) {
  std::vector<Engine::Resolution> modes;
  for (const Resolution& r : sizes) modes.push_back({r.Width(), r.Height(), 60});
  return modes;
}

class Resolutions : public CoreFixture {
 protected:
  void SetDefaults(int width, int height) {
    preferences->SetInt(Engine::PreferenceKeys::ScreenWidthDefault, width);
    preferences->SetInt(Engine::PreferenceKeys::ScreenHeightDefault, height);
  }
  void UseScreen(Engine::ScreenState screen, std::vector<Engine::Resolution> modes) {
    auto config = Engine::HeadlessPlatformBackend::Config::Desktop();
    config.screen = screen;
    config.monitorModes = std::move(modes);
    UsePlatform(std::move(config));
  }
  ResolutionManager& Manager(std::vector<Engine::Vector2> ratios = {}) {
    auto* manager = Engine::SceneObject::Create("ResolutionManager")->AddComponent<ResolutionManager>();
    manager->SetSupportedAspectRatios(std::move(ratios));
    return *manager;
  }
};

}  // namespace

TEST_F(Resolutions, TheTableHasItsSeventyFiveSizesInOrder) {
  const auto& table = ResolutionManager::Resolutions();
  ASSERT_EQ(table.size(), 75u);
  EXPECT_EQ(table.front(), Resolution(360, 240));
  EXPECT_EQ(table[10], Resolution(320, 240));  // the 4:3 group follows the ten of 3:2
  EXPECT_EQ(table.back(), Resolution(5120, 2160));
  EXPECT_EQ(Resolution(1600, 900).ToString(), "1600 x 900 1.7777778");
}

TEST_F(Resolutions, TheWindowIsTheLargestFittingSizeOfTheDefaultRatio) {
  const struct Case {
    const char* what;
    std::vector<Engine::Resolution> modes;
    int defaultWidth, defaultHeight;
    Resolution expected;
  } cases[] = {
      {"16:9 default on a 1080p monitor: 1600x1000 fits but is 16:10", Modes({{1280, 720}, {1920, 1080}}), 1280, 720,
       {1600, 900}},
      {"16:10 default on a 1080p monitor", Modes({{1280, 720}, {1920, 1080}}), 1280, 800, {1600, 1000}},
      {"no default size: nothing matches, the largest fitting size", Modes({{1920, 1080}}), 0, 0, {1600, 1000}},
      {"16:9 default on a 2560x1600 monitor: 2560x1440 is too wide", Modes({{1920, 1080}, {2560, 1600}}), 1920, 1080,
       {2048, 1152}},
      {"modes in any order, with refresh-rate twins: the largest decides",
       {{2560, 1600, 60}, {800, 600, 60}, {1920, 1080, 75}, {1920, 1080, 60}}, 1280, 800, {2400, 1500}},
      {"a 4:3 default", Modes({{1024, 768}, {1600, 1200}}), 1024, 768, {1400, 1050}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseScreen({1280, 800, Engine::FullScreenMode::Windowed}, c.modes);
    SetDefaults(c.defaultWidth, c.defaultHeight);
    EXPECT_EQ(ResolutionManager::GetResolution(false), c.expected);
  }
}

TEST_F(Resolutions, TheWindowedChoiceIsLoggedStepByStep) {
  UseScreen({1280, 800, Engine::FullScreenMode::Windowed}, Modes({{1280, 720}, {1920, 1080}, {1920, 1080}}));
  SetDefaults(1280, 720);
  (void)ResolutionManager::GetResolution(false);
  const auto lines = GlobalLogCapture::Messages("ResolutionManager");
  ASSERT_GE(lines.size(), 80u);
  EXPECT_EQ(lines[0], "resolutions");
  EXPECT_EQ(lines[1], "360 x 240");
  EXPECT_EQ(lines[75], "5120 x 2160");
  EXPECT_EQ(lines[76], "monitor resolutions");
  EXPECT_EQ(lines[77], "1280 x 720");
  EXPECT_EQ(lines[78], "1920 x 1080");  // once: duplicates are dropped
  // The headless desktop's current resolution is its desktop mode, 2560 x 1600.
  const std::vector<std::string> rest(lines.begin() + 79, lines.end());
  const std::vector<std::string> expected{
      "defaults 1280 x 720",
      "idealAspectRation 1.7777778 vs currentAspectRatio 1.6",
      "finding resolutions below 1845 x 1005",
      "currentAspectRatio 1.6 idealAspectRation 1.7777778",
      "1600 x 1000 @ 1.6",
      "1440 x 960 @ 1.5",
      "1520 x 950 @ 1.6",
      "1600 x 900 @ 1.7777778",
  };
  EXPECT_EQ(rest, expected);
}

TEST_F(Resolutions, WithoutAnyCandidateTheDefaultOrTheCurrentWindowStays) {
  const struct Case {
    const char* what;
    std::vector<Engine::Resolution> modes;
    int defaultWidth, defaultHeight;
    Resolution expected;
  } cases[] = {
      {"no monitor modes, a default size", {}, 1280, 720, {1280, 720}},
      {"no monitor modes, no default size", {}, 0, 0, {1100, 700}},
      {"a monitor smaller than every entry", Modes({{320, 240}}), 0, 0, {1100, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseScreen({1100, 700, Engine::FullScreenMode::Windowed}, c.modes);
    SetDefaults(c.defaultWidth, c.defaultHeight);
    EXPECT_EQ(ResolutionManager::GetResolution(false), c.expected);
  }
}

TEST_F(Resolutions, FullScreenIsTheStoredSizeAndTheCommandLineKeepsTheScreensSides) {
  const struct Case {
    const char* what;
    std::vector<std::string> args;
    bool stored;
    bool isFullScreen;
    Resolution expected;
  } cases[] = {
      {"nothing stored", {"seekscape"}, false, true, {2560, 1600}},
      {"stored", {"seekscape"}, true, true, {1920, 1080}},
      {"-screen-height keeps the screen's height", {"seekscape", "-screen-height", "500"}, true, true, {1920, 700}},
      {"-screen-width with a window keeps the screen's width", {"seekscape", "-screen-width", "999"}, false, false,
       {1100, 1000}},
      {"both", {"seekscape", "-screen-width", "-screen-height"}, false, false, {1100, 700}},
      {"only the exact option counts", {"seekscape", "-screen-widths"}, false, false, {1600, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseScreen({1100, 700, Engine::FullScreenMode::Windowed}, Modes({{1920, 1080}}));
    SetDefaults(0, 0);
    preferences->DeleteKey(ResolutionManager::FullScreenWidthKey);
    preferences->DeleteKey(ResolutionManager::FullScreenHeightKey);
    if (c.stored) {
      preferences->SetInt(ResolutionManager::FullScreenWidthKey, 1920);
      preferences->SetInt(ResolutionManager::FullScreenHeightKey, 1080);
    }
    Engine::CommandLine::Set(c.args);
    EXPECT_EQ(ResolutionManager::GetResolution(c.isFullScreen), c.expected);
  }
}

TEST_F(Resolutions, SupportedRatiosAreComparedAtTwoDecimalsCutOff) {
  const std::vector<Engine::Vector2> sixteenNine{{16, 9}};
  const std::vector<Engine::Vector2> both{{16, 9}, {16, 10}};
  const struct Case {
    const char* what;
    int width, height;
    std::vector<Engine::Vector2> ratios;
    bool notSupported;
  } cases[] = {
      {"1366x768 is 1.7786: both cut to 1.77", 1366, 768, sixteenNine, false},
      {"1.6 against 16:9 only", 1280, 800, sixteenNine, true},
      {"1.6 against 16:9 and 16:10", 1280, 800, both, false},
      {"4:3", 1024, 768, both, true},
      {"1920x1080 exactly", 1920, 1080, both, false},
      {"21:9", 2560, 1080, both, true},
      {"nothing authored", 1920, 1080, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseScreen({c.width, c.height, Engine::FullScreenMode::FullScreenWindow}, Modes({{c.width, c.height}}));
    float ratio = 0;
    EXPECT_EQ(Manager(c.ratios).GetIsNotSupportedRatio(ratio), c.notSupported);
    EXPECT_FLOAT_EQ(ratio, static_cast<float>(c.width) / static_cast<float>(c.height));
  }
}

TEST_F(Resolutions, TheRatioTestTracesItselfAndEachRatioItChecks) {
  UseScreen({1280, 800, Engine::FullScreenMode::FullScreenWindow}, Modes({{1280, 800}}));
  float ratio = 0;
  EXPECT_FALSE(Manager({{16, 9}, {16, 10}, {4, 3}}).GetIsNotSupportedRatio(ratio));
  const auto entries = GlobalLogCapture::Entries("ResolutionManager");
  ASSERT_EQ(entries.size(), 3u) << "the walk stops at the first match";
  EXPECT_EQ(entries[0].level, Loomlog::LogSeverity::Verbose);
  EXPECT_EQ(entries[0].member, "GetIsNotSupportedRatio ");
  EXPECT_EQ(entries[1].message, "checking... current 1.6 target 16:9 1.7777778");
  EXPECT_EQ(entries[2].message, "checking... current 1.6 target 16:10 1.6");
}

TEST_F(Resolutions, TheFullScreenSizeIsStoredOnlyInFullScreen) {
  UseScreen({1280, 800, Engine::FullScreenMode::Windowed}, Modes({{1920, 1080}}));
  ResolutionManager::SetFullScreenResolution();
  EXPECT_FALSE(preferences->HasKey(ResolutionManager::FullScreenWidthKey));
  EXPECT_TRUE(GlobalLogCapture::Messages("ResolutionManager").empty());

  UseScreen({1366, 768, Engine::FullScreenMode::ExclusiveFullScreen}, Modes({{1366, 768}}));
  ResolutionManager::SetFullScreenResolution();
  EXPECT_EQ(preferences->GetInt(ResolutionManager::FullScreenWidthKey), 1366);
  EXPECT_EQ(preferences->GetInt(ResolutionManager::FullScreenHeightKey), 768);
  EXPECT_EQ(GlobalLogCapture::Messages("ResolutionManager"),
            std::vector<std::string>{"stored fullscreen resolution 1366 x 768"});
  EXPECT_EQ(ResolutionManager::GetResolution(true), Resolution(1366, 768));
}

TEST_F(Resolutions, SetResolutionSwitchesTheModeThenTheSizeWithFrameWaits) {
  UseScreen({1280, 800, Engine::FullScreenMode::Windowed}, Modes({{1920, 1080}}));
  ResolutionManager& manager = Manager();
  Engine::Task<void> change = manager.SetResolution(1600, 900, true, {});
  EXPECT_FALSE(change.GetIsCompleted());
  std::vector<Engine::ScreenState> seen;
  ASSERT_TRUE(StepUntil([&] {
    const auto& screen = platform->Screen();
    const Engine::ScreenState now{screen.Width(), screen.Height(), screen.FullScreenMode()};
    if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
    return change.GetIsCompleted();
  }));
  EXPECT_TRUE(change.GetIsCompletedSuccessfully());
  const std::vector<Engine::ScreenState> expected{
      {1280, 800, Engine::FullScreenMode::Windowed},
      {1280, 800, Engine::FullScreenMode::FullScreenWindow},  // the mode first, at its own size
      {1600, 900, Engine::FullScreenMode::FullScreenWindow},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(GlobalLogCapture::Messages("ResolutionManager"),
            std::vector<std::string>{"set resolution 1600 x 900 fullscreen True"});
}

TEST_F(Resolutions, ACancelledTokenEndsTheChangeBeforeTheSizeIsAskedFor) {
  UseScreen({1280, 800, Engine::FullScreenMode::Windowed}, Modes({{1920, 1080}}));
  ResolutionManager& manager = Manager();

  Engine::Task<void> early = manager.SetResolution(1600, 900, true, Engine::CancellationToken::Canceled());
  EXPECT_TRUE(early.GetIsCanceled());
  stepper.Frames(3);
  EXPECT_FALSE(platform->Screen().GetIsFullScreen()) << "nothing was asked of the screen";

  Engine::CancellationTokenSource source;
  Engine::Task<void> late = manager.SetResolution(1600, 900, true, source.Token());
  stepper.Frames(1);
  source.Cancel();
  ASSERT_TRUE(StepUntil([&] { return late.GetIsCompleted(); }));
  EXPECT_TRUE(late.GetIsCanceled());
  EXPECT_TRUE(platform->Screen().GetIsFullScreen()) << "the mode switch had happened";
  EXPECT_EQ(platform->Screen().Width(), 1280) << "the size was never asked for";
}

TEST_F(Resolutions, TheDefaultResolutionIsSetInFullScreen) {
  UseScreen({1280, 800, Engine::FullScreenMode::Windowed}, Modes({{1920, 1080}}));
  SetDefaults(1280, 720);
  Engine::Task<void> change = Manager().SetDefaultResolution({});
  ASSERT_TRUE(StepUntil([&] { return change.GetIsCompleted(); }));
  EXPECT_TRUE(change.GetIsCompletedSuccessfully());
  EXPECT_EQ(platform->Screen().Width(), 1280);
  EXPECT_EQ(platform->Screen().Height(), 720);
  EXPECT_TRUE(platform->Screen().GetIsFullScreen());
  EXPECT_EQ(GlobalLogCapture::Messages("ResolutionManager"),
            (std::vector<std::string>{"defaults 1280 x 720", "set resolution 1280 x 720 fullscreen True",
                                      "Screen 1280 x 720 full screen True"}));
}

TEST_F(Resolutions, WithoutADefaultSizeTheScreenKeepsItsSizeInsteadOfBecomingZero) {
  UseScreen({1280, 800, Engine::FullScreenMode::Windowed}, Modes({{1920, 1080}}));
  Engine::Task<void> change = Manager().SetDefaultResolution({});
  ASSERT_TRUE(StepUntil([&] { return change.GetIsCompleted(); }));
  EXPECT_EQ(platform->Screen().Width(), 1280);
  EXPECT_EQ(platform->Screen().Height(), 800);
  EXPECT_TRUE(platform->Screen().GetIsFullScreen());
}

TEST(AspectRatioUtility, TheViewIsSixteenNineWithBars) {
  const struct Case {
    const char* what;
    float width, height;
    Engine::Rect viewport;
  } cases[] = {
      {"16:9 fills the screen", 1920, 1080, {0, 0, 1, 1}},
      {"4:3: bars above and below", 1024, 768, {0, 0.125f, 1, 0.75f}},
      {"16:10: bars above and below", 1280, 800, {0, 0.05f, 1, 0.9f}},
      {"21:9: bars left and right", 2520, 1080, {0.119047619f, 0, 0.761904762f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Engine::Rect r = Core::AspectRatioUtility::GetViewportRect(c.width, c.height);
    EXPECT_NEAR(r.x, c.viewport.x, 1e-5);
    EXPECT_NEAR(r.y, c.viewport.y, 1e-5);
    EXPECT_NEAR(r.width, c.viewport.width, 1e-5);
    EXPECT_NEAR(r.height, c.viewport.height, 1e-5);
  }
}
