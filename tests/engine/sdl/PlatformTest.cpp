#include <gtest/gtest.h>

#include <cstdlib>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/platform/Platform.h"

using Engine::FullScreenMode;
using Engine::Resolution;
using SdlTest::Offscreen;

TEST(SdlMonitorModes, ComeOnceEachFromTheSmallestToTheLargest) {
  struct Case {
    const char* what;
    std::vector<Resolution> in;
    std::vector<Resolution> out;
  };
  const std::vector<Case> cases = {
      {"empty", {}, {}},
      {"one mode per pixel format",
       {{1920, 1080, 60}, {1920, 1080, 60}, {1280, 720, 60}, {1280, 720, 60}},
       {{1280, 720, 60}, {1920, 1080, 60}}},
      {"largest first as SDL lists them",
       {{2560, 1440, 144}, {2560, 1440, 60}, {1920, 1200, 60}, {1920, 1080, 60}, {800, 600, 75}},
       {{800, 600, 75}, {1920, 1080, 60}, {1920, 1200, 60}, {2560, 1440, 60}, {2560, 1440, 144}}},
      {"width before height", {{1024, 768, 0}, {800, 1280, 0}}, {{800, 1280, 0}, {1024, 768, 0}}},
      {"nonsense sizes dropped", {{0, 0, 60}, {-1, 600, 60}, {640, 480, 60}}, {{640, 480, 60}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::NormalizeMonitorModes(c.in), c.out) << c.what;
}

TEST(SdlPlatform, MonitorModesFromTheSystemAreNormalized) {
  Engine::SdlBackendConfig config;
  config.offscreen = true;
  config.platform.modeSource = [] {
    return std::vector<Resolution>{{1920, 1080, 60}, {1280, 800, 60}, {1920, 1080, 60}};
  };
  auto made = Engine::CreateSdlBackends(config);
  ASSERT_TRUE(made.platform);
  Engine::Platform platform(std::move(made.platform));
  EXPECT_EQ(platform.Screen().Resolutions(), (std::vector<Resolution>{{1280, 800, 60}, {1920, 1080, 60}}));
}

TEST(SdlPlatform, OffscreenTheMonitorIsTheVirtualOneAndEverySizeIsGranted) {
  Offscreen o(320, 200);
  auto& backend = o.Backend();
  Engine::Platform platform(std::move(o.Made().platform));
  auto& screen = platform.Screen();
  EXPECT_EQ(screen.Width(), 320);
  EXPECT_EQ(screen.Height(), 200);
  EXPECT_FALSE(screen.GetIsFullScreen());
  EXPECT_EQ(screen.CurrentResolution(), (Resolution{2560, 1600, 60}));
  ASSERT_FALSE(screen.Resolutions().empty());
  EXPECT_EQ(screen.Resolutions().back(), (Resolution{2560, 1600, 60}));
  EXPECT_EQ(screen.SafeArea(), (Engine::Rect{0, 0, 320, 200}));
  EXPECT_EQ(platform.Application().Platform(), Engine::RuntimePlatform::LinuxPlayer);

  screen.SetResolution(640, 360, FullScreenMode::ExclusiveFullScreen);
  EXPECT_EQ(screen.Width(), 320);  // not before the frame loop applies it
  EXPECT_TRUE(platform.Screen().ApplyPendingChanges());
  EXPECT_EQ(screen.FullScreenMode(), FullScreenMode::ExclusiveFullScreen);
  EXPECT_EQ(backend.ScreenSize(), (Engine::Vector2{640, 360}));
  EXPECT_EQ(screen.CurrentResolution(), (Resolution{640, 360, 60}));
  EXPECT_EQ(screen.SafeArea(), (Engine::Rect{0, 0, 640, 360}));

  // The next frame is drawn at the new size.
  ASSERT_TRUE(backend.DrawFrame(Engine::Render::DrawList{}));
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(backend.ReadFrame(px, w, h));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 360);
}

TEST(SdlPlatform, OffscreenAFrameAskedForInFullScreenStartsThereAtItsSize) {
  Engine::SdlBackendConfig config;
  config.offscreen = true;
  config.width = 1280;
  config.height = 1024;
  config.mode = FullScreenMode::FullScreenWindow;
  auto made = Engine::CreateSdlBackends(config);
  ASSERT_TRUE(made.platform);
  auto& backend = *made.backend;
  Engine::Platform platform(std::move(made.platform));
  EXPECT_EQ(platform.Screen().FullScreenMode(), FullScreenMode::FullScreenWindow);
  EXPECT_EQ(platform.Screen().Width(), 1280);
  EXPECT_EQ(platform.Screen().Height(), 1024);
  EXPECT_EQ(platform.Screen().CurrentResolution(), (Resolution{1280, 1024, 60}));
  EXPECT_EQ(backend.ScreenSize(), (Engine::Vector2{1280, 1024}));
}

TEST(SdlPlatform, MobileIsThePhonePlatformAndLinksAreOnlyRecordedOffscreen) {
  Offscreen o(200, 320, true);
  Engine::Platform platform(std::move(o.Made().platform));
  EXPECT_EQ(platform.Application().Platform(), Engine::RuntimePlatform::Android);
  EXPECT_TRUE(platform.Application().GetIsMobilePlatform());
  EXPECT_EQ(platform.SystemInfo().deviceType, Engine::DeviceType::Handheld);
  EXPECT_EQ(platform.Screen().Orientation(), Engine::ScreenOrientation::Portrait);
  EXPECT_EQ(platform.Screen().Dpi(), 160);
  EXPECT_TRUE(platform.Application().OpenURL("https://example.org/help"));
  EXPECT_EQ(platform.Application().OpenedUrls(), (std::vector<std::string>{"https://example.org/help"}));
}

TEST(SdlPlatform, SystemInfoNamesTheRenderer) {
  Offscreen o;
  Engine::Platform platform(std::move(o.Made().platform));
  EXPECT_EQ(platform.SystemInfo().graphicsDeviceType, "software");
  EXPECT_GT(platform.SystemInfo().maxTextureSize, 1024);
  EXPECT_EQ(platform.QualitySettings().LevelName(), "High");
}

TEST(SdlPlatform, WithoutADisplayNoWindowOpensAndTheErrorSaysSo) {
  // The variables SDL would find a display through, put back afterwards.
  struct Saved {
    const char* name;
    bool set;
    std::string value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(name);
    saved.push_back({name, v != nullptr, v ? v : ""});
    unsetenv(name);
  }
  auto made = Engine::CreateSdlBackends(Engine::SdlBackendConfig{});
  for (const Saved& s : saved)
    if (s.set) setenv(s.name, s.value.c_str(), 1);
  EXPECT_FALSE(made.backend);
  EXPECT_FALSE(made.platform);
  EXPECT_TRUE(made.noDisplay);
  EXPECT_NE(made.error.find("DISPLAY"), std::string::npos) << made.error;
}
