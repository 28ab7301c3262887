#include "engine/platform/Platform.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cstdio>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"

#include <filesystem>
#include <iterator>

using namespace Engine;

namespace {

// Headless, but remembers what the model asked of it.
class RecordingBackend : public HeadlessPlatformBackend {
 public:
  using HeadlessPlatformBackend::HeadlessPlatformBackend;
  ScreenState ApplyScreenMode(int width, int height, FullScreenMode mode) override {
    applied.push_back({width, height, mode});
    return HeadlessPlatformBackend::ApplyScreenMode(width, height, mode);
  }
  bool OpenURL(const std::string& url) override {
    handedOver.push_back(url);
    return true;
  }
  std::vector<ScreenState> applied;
  std::vector<std::string> handedOver;
};

struct Fixture {
  explicit Fixture(HeadlessPlatformBackend::Config config = HeadlessPlatformBackend::Config::Desktop()) {
    auto b = std::make_unique<RecordingBackend>(std::move(config));
    backend = b.get();
    platform = std::make_unique<Platform>(std::move(b));
  }
  RecordingBackend* backend;
  std::unique_ptr<Platform> platform;
};

}  // namespace

TEST(HeadlessPlatform, DesktopHasTheDocumentedValues) {
  Fixture f;
  const Screen& screen = f.platform->Screen();
  EXPECT_EQ(screen.Width(), 1280);
  EXPECT_EQ(screen.Height(), 800);
  EXPECT_FALSE(screen.GetIsFullScreen());
  EXPECT_EQ(screen.FullScreenMode(), FullScreenMode::Windowed);
  EXPECT_EQ(screen.CurrentResolution(), (Resolution{2560, 1600, 60}));
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1280, 800}));
  EXPECT_TRUE(screen.Cutouts().empty());
  EXPECT_EQ(screen.Dpi(), 96);
  std::vector<std::pair<int, int>> modes;
  for (const Resolution& r : screen.Resolutions()) modes.emplace_back(r.width, r.height);
  EXPECT_EQ(modes, (std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1280, 800}, {1920, 1080}, {2560, 1600}}));

  const Application& app = f.platform->Application();
  EXPECT_EQ(app.Platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(app.GetIsMobilePlatform());
  EXPECT_EQ(f.platform->QualitySettings().LevelName(), "High");
  EXPECT_EQ(f.platform->SystemInfo().graphicsDeviceName, "Null Device");
  EXPECT_EQ(f.platform->SystemInfo().deviceType, DeviceType::Desktop);
  EXPECT_GE(f.platform->SystemInfo().processorCount, 1);
  EXPECT_GT(f.platform->SystemInfo().systemMemorySize, 0);
}

TEST(HeadlessPlatform, MobileOnlyWithTheOption) {
  EXPECT_EQ(HeadlessPlatformBackend::Config::FromCommandLine({"seekscape", "--headless"}).platform, RuntimePlatform::LinuxPlayer);
  Fixture f(HeadlessPlatformBackend::Config::FromCommandLine({"seekscape", "--headless", "--mobile"}));
  EXPECT_EQ(f.platform->Application().Platform(), RuntimePlatform::Android);
  EXPECT_TRUE(f.platform->Application().GetIsMobilePlatform());
  EXPECT_EQ(f.platform->SystemInfo().deviceType, DeviceType::Handheld);
  EXPECT_TRUE(f.platform->Screen().GetIsFullScreen());
  EXPECT_EQ(f.platform->Screen().CurrentResolution(), (Resolution{1280, 800, 60}));
}

TEST(Screen, ModesComeInRisingOrderWhateverTheBackendSays) {
  auto config = HeadlessPlatformBackend::Config::Desktop();
  // The order SDL reports them in: largest first, refresh rates mixed.
  config.monitorModes = {{1920, 1080, 60}, {1920, 1080, 144}, {1280, 720, 60}, {1280, 1024, 75}, {800, 600, 60}};
  Fixture f(config);
  std::vector<Resolution> expected{{800, 600, 60}, {1280, 720, 60}, {1280, 1024, 75}, {1920, 1080, 60}, {1920, 1080, 144}};
  EXPECT_EQ(f.platform->Screen().Resolutions(), expected);
}

TEST(Screen, ChangesWaitForTheFrameBoundaryAndTheLastRequestWins) {
  Fixture f;
  Screen& screen = f.platform->Screen();
  int changes = 0;
  screen.ResolutionChanged.Add([&] { ++changes; });

  screen.SetResolution(1920, 1080, false);
  screen.SetResolution(1600, 900, true);
  EXPECT_TRUE(screen.GetHasPendingChange());
  EXPECT_EQ(screen.Width(), 1280) << "the rest of the frame still sees the old screen";
  EXPECT_TRUE(f.backend->applied.empty());

  f.platform->ApplyPendingChanges();
  ASSERT_EQ(f.backend->applied.size(), 1u);
  EXPECT_EQ(f.backend->applied[0], (ScreenState{1600, 900, FullScreenMode::FullScreenWindow}));
  EXPECT_EQ(screen.Width(), 1600);
  EXPECT_EQ(screen.Height(), 900);
  EXPECT_TRUE(screen.GetIsFullScreen());
  EXPECT_EQ(screen.CurrentResolution(), (Resolution{1600, 900, 60}));
  EXPECT_EQ(changes, 1);

  f.platform->ApplyPendingChanges();
  EXPECT_EQ(f.backend->applied.size(), 1u) << "nothing pending, nothing applied";
  screen.SetResolution(1600, 900, true);
  f.platform->ApplyPendingChanges();
  EXPECT_EQ(changes, 1) << "the same screen again is no change";
  EXPECT_THROW(screen.SetResolution(0, 900, true), std::invalid_argument);
}

TEST(Screen, FullScreenFlagKeepsTheSizeAndAnExclusiveMode) {
  Fixture f;
  Screen& screen = f.platform->Screen();
  screen.SetResolution(1024, 768, FullScreenMode::ExclusiveFullScreen);
  f.platform->ApplyPendingChanges();
  screen.SetFullScreen(true);
  f.platform->ApplyPendingChanges();
  EXPECT_EQ(screen.FullScreenMode(), FullScreenMode::ExclusiveFullScreen);

  screen.SetFullScreen(false);
  f.platform->ApplyPendingChanges();
  EXPECT_EQ(screen.FullScreenMode(), FullScreenMode::Windowed);
  EXPECT_EQ(screen.Width(), 1024);
  EXPECT_EQ(screen.CurrentResolution(), (Resolution{2560, 1600, 60})) << "a window reports the desktop's mode";

  screen.SetFullScreen(true);
  f.platform->ApplyPendingChanges();
  EXPECT_EQ(screen.FullScreenMode(), FullScreenMode::FullScreenWindow);
}

TEST(Screen, AResizeByThePlayerIsSeenOnRefresh) {
  Fixture f;
  int changes = 0;
  f.platform->Screen().ResolutionChanged.Add([&] { ++changes; });
  f.backend->SimulateResize(1000, 700);
  EXPECT_TRUE(f.platform->Screen().Refresh());
  EXPECT_EQ(f.platform->Screen().Width(), 1000);
  EXPECT_EQ(changes, 1);
}

TEST(Application, OnlyWebAndMailLinksLeaveTheGame) {
  Fixture f;
  Application& app = f.platform->Application();
  struct Case {
    const char* url;
    bool opened;
  };
  const std::vector<Case> cases{
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"mailto:support@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"steam://run/1", false},
      {"https://example.org/\n--help", false},
      {"", false},
  };
  std::vector<std::string> asked, expectedHandedOver;
  for (const Case& c : cases) {
    EXPECT_EQ(app.OpenURL(c.url), c.opened) << c.url;
    asked.push_back(c.url);
    if (c.opened) expectedHandedOver.push_back(c.url);
  }
  EXPECT_EQ(app.OpenedUrls(), asked) << "every request is recorded";
  EXPECT_EQ(f.backend->handedOver, expectedHandedOver);
}

TEST(Application, QuitPauseAndFocus) {
  Fixture f;
  Application& app = f.platform->Application();
  std::vector<std::string> seen;
  app.PauseChanged.Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  app.FocusChanged.Add([&](bool v) { seen.push_back(v ? "focus" : "blur"); });
  EXPECT_TRUE(app.GetIsFocused());
  app.SetFocused(true);  // no change, no event
  app.SetFocused(false);
  app.SetPaused(true);
  app.SetPaused(true);
  app.SetPaused(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume"}));

  EXPECT_FALSE(app.GetIsQuitRequested());
  app.Quit(3);
  EXPECT_TRUE(app.GetIsQuitRequested());
  EXPECT_EQ(app.ExitCode(), 3);
}

TEST(QualitySettings, LevelsAreSetWithinTheList) {
  Fixture f;
  QualitySettings& quality = f.platform->QualitySettings();
  EXPECT_EQ(quality.Names().size(), 6u);
  EXPECT_TRUE(quality.SetLevel(0));
  EXPECT_EQ(quality.LevelName(), "Very Low");
  EXPECT_FALSE(quality.SetLevel(6));
  EXPECT_FALSE(quality.SetLevel(-1));
  EXPECT_EQ(quality.Level(), 0);
  EXPECT_EQ(f.backend->DefaultQualityLevel(), 0) << "the backend was told";
}

TEST(QualitySettings, EachLevelChoosesTheFilterTheBlurPassesAndTheParticleShare) {
  struct Row {
    const char* name;
    TextureFilter filter;
    int blurPasses;
    float particleShare;
  };
  const Row rows[] = {{"Very Low", TextureFilter::Nearest, 0, 0.25f}, {"Low", TextureFilter::Nearest, 1, 0.5f},
                      {"Medium", TextureFilter::Linear, 2, 0.75f},    {"High", TextureFilter::Linear, 3, 1.0f},
                      {"Very High", TextureFilter::Linear, 4, 1.0f},  {"Ultra", TextureFilter::Linear, 5, 1.0f}};
  Fixture f;
  QualitySettings& quality = f.platform->QualitySettings();
  ASSERT_EQ(quality.Levels().size(), std::size(rows));
  EXPECT_EQ(quality.Level(), DefaultQualityLevelIndex);
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(quality.SetLevel(i));
    EXPECT_EQ(quality.LevelName(), row.name);
    EXPECT_EQ(quality.Current().textureFilter, row.filter);
    EXPECT_EQ(quality.Current().blurPasses, row.blurPasses);
    EXPECT_EQ(quality.Current().particleShare, row.particleShare);
  }
}

TEST(QualitySettings, TheChosenLevelIsKeptInThePreferencesAndRestoredAtTheNextStart) {
  char folder[] = "/tmp/seekscape-quality-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  {
    Preferences prefs(folder);
    Preferences::SetCurrent(&prefs);
    Fixture f;
    EXPECT_FALSE(f.platform->QualitySettings().Restore(prefs)) << "nothing kept yet";
    EXPECT_EQ(f.platform->QualitySettings().Level(), DefaultQualityLevelIndex);
    ASSERT_TRUE(f.platform->QualitySettings().SetLevel(1));
    EXPECT_EQ(prefs.GetInt(PreferenceKeys::QualityLevel), 1);
    Preferences::SetCurrent(nullptr);
  }  // saved when the store goes
  const Preferences next(folder);
  Fixture f;
  ASSERT_TRUE(f.platform->QualitySettings().Restore(next));
  EXPECT_EQ(f.platform->QualitySettings().LevelName(), "Low");
  EXPECT_EQ(f.backend->DefaultQualityLevel(), 1) << "the backend was told";
  // A kept level the list does not have changes nothing.
  Preferences damaged(std::string(folder) + "/other");
  for (int level : {-1, 6, 99}) {
    damaged.SetInt(PreferenceKeys::QualityLevel, level);
    EXPECT_FALSE(f.platform->QualitySettings().Restore(damaged)) << level;
    EXPECT_EQ(f.platform->QualitySettings().Level(), 1) << level;
  }
  std::filesystem::remove_all(folder);
}

TEST(Platform, CurrentIsInstalledAndClearedWithIt) {
  EXPECT_FALSE(Platform::GetHasCurrent());
  EXPECT_THROW(Platform::Current(), std::logic_error);
  {
    Fixture f;
    Platform::SetCurrent(f.platform.get());
    EXPECT_EQ(&Platform::Current().Screen(), &f.platform->Screen());
  }
  EXPECT_FALSE(Platform::GetHasCurrent());
  EXPECT_THROW(Platform(nullptr), std::invalid_argument);
}

TEST(Platform, EnumerationsPrintByName) {
  EXPECT_EQ(ToString(RuntimePlatform::LinuxPlayer), "LinuxPlayer");
  EXPECT_EQ(ToString(FullScreenMode::FullScreenWindow), "FullScreenWindow");
  EXPECT_EQ(ToString(ScreenOrientation::LandscapeLeft), "LandscapeLeft");
  EXPECT_EQ(ToString(Resolution{1366, 768, 59.94}), "1366 x 768 @ 59.94Hz");
}

TEST(HostSystemInfo, LanguageComesFromTheLocaleAndTheIdHidesTheMachineId) {
  struct Case {
    const char* lang;
    const char* language;
  };
  const std::vector<Case> cases{{"de_DE.UTF-8", "German"}, {"en_GB", "English"}, {"C", "Unknown"}, {"POSIX", "Unknown"}, {"", "Unknown"}};
  const std::string savedLang = std::getenv("LANG") ? std::getenv("LANG") : "";
  const char* lcAll = std::getenv("LC_ALL");
  const char* lcMessages = std::getenv("LC_MESSAGES");
  const std::string savedAll = lcAll ? lcAll : "", savedMessages = lcMessages ? lcMessages : "";
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  for (const Case& c : cases) {
    ::setenv("LANG", c.lang, 1);
    EXPECT_EQ(QueryHostSystemInfo().systemLanguage, c.language) << c.lang;
  }
  ::setenv("LANG", savedLang.c_str(), 1);
  if (lcAll) ::setenv("LC_ALL", savedAll.c_str(), 1);
  if (lcMessages) ::setenv("LC_MESSAGES", savedMessages.c_str(), 1);

  const SystemInfo info = QueryHostSystemInfo();
  EXPECT_EQ(info.operatingSystemFamily, OperatingSystemFamily::Linux);
  EXPECT_FALSE(info.operatingSystem.empty());
  EXPECT_FALSE(info.deviceUniqueIdentifier.empty());
  // The id is derived from the machine id, never the id itself.
  std::string machineId;
  if (FILE* f = std::fopen("/etc/machine-id", "r")) {
    char buffer[64] = {};
    if (std::fgets(buffer, sizeof buffer, f)) machineId = buffer;
    std::fclose(f);
  }
  while (!machineId.empty() && std::isspace(static_cast<unsigned char>(machineId.back()))) machineId.pop_back();
  if (!machineId.empty()) {
    EXPECT_EQ(info.deviceUniqueIdentifier.size(), 32u);
    EXPECT_EQ(info.deviceUniqueIdentifier.find(machineId.substr(0, 8)), std::string::npos);
  }
}
