// Window tests on a virtual X display. They run where xvfb-run (and so Xvfb) is installed, as in
// CI, and skip elsewhere.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlDrawListRenderer.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/resources/Sprite.h"
#include "engine/platform/Platform.h"

using Engine::FullScreenMode;
using Engine::Resolution;

namespace {

std::filesystem::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((std::filesystem::path(dir) / name).c_str(), X_OK) == 0)
      return std::filesystem::path(dir) / name;
  return {};
}

class Xvfb : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto xvfb = FindProgram("Xvfb");
    if (FindProgram("xvfb-run").empty() || xvfb.empty()) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display number it took once it is ready.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
      char buf[16];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      StopServer();
      return;
    }
    const char* old = std::getenv("DISPLAY");
    oldDisplay_ = old ? old : "";
    hadDisplay_ = old != nullptr;
    setenv("DISPLAY", (":" + number.substr(0, number.find('\n'))).c_str(), 1);
  }
  static void TearDownTestSuite() {
    StopServer();
    if (hadDisplay_)
      setenv("DISPLAY", oldDisplay_.c_str(), 1);
    else
      unsetenv("DISPLAY");
  }
  static void StopServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  void SetUp() override {
    if (pid_ <= 0) GTEST_SKIP() << "no Xvfb: window tests run where xvfb-run is installed";
  }

  static Engine::SdlBackends Window(int w, int h, FullScreenMode mode = FullScreenMode::Windowed) {
    Engine::SdlBackendConfig c;
    c.width = w;
    c.height = h;
    c.mode = mode;
    c.vsync = false;
    auto made = Engine::CreateSdlBackends(c);
    EXPECT_TRUE(made.backend) << made.error;
    return made;
  }

  static inline pid_t pid_ = -1;
  static inline std::string oldDisplay_;
  static inline bool hadDisplay_ = false;
};

}  // namespace

TEST_F(Xvfb, AWindowOpensAtTheAskedSizeAndShowsTheFrame) {
  auto made = Window(640, 400);
  ASSERT_TRUE(made.backend);
  auto& backend = *made.backend;
  EXPECT_FALSE(backend.GetIsOffscreen());
  EXPECT_STREQ(backend.Name(), "sdl");
  EXPECT_EQ(backend.ScreenSize(), (Engine::Vector2{640, 400}));
  Engine::Render::DrawList list;
  SdlTest::AddRect(list, nullptr, 0, 0, 320, 200, Engine::Color(0, 1, 0));
  ASSERT_TRUE(backend.DrawFrame(list));
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(backend.ReadFrame(px, w, h));
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 400);
  const std::size_t bottomLeft = (static_cast<std::size_t>(399) * 640) * 4;
  EXPECT_EQ(px[bottomLeft + 1], 255);
  EXPECT_EQ(px[1], 0);  // the top-left corner stays clear
}

TEST_F(Xvfb, TheMonitorsModesRiseToTheDesktopsSize) {
  auto made = Window(640, 400);
  ASSERT_TRUE(made.platform);
  Engine::Platform platform(std::move(made.platform));
  const auto modes = platform.Screen().Resolutions();
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes, Engine::NormalizeMonitorModes(modes));
  EXPECT_EQ(modes.back().width, 1920);
  EXPECT_EQ(modes.back().height, 1080);
  EXPECT_EQ(platform.Screen().CurrentResolution().width, 1920);
  EXPECT_EQ(platform.Screen().SafeArea(), (Engine::Rect{0, 0, 640, 400}));
}

TEST_F(Xvfb, FullScreenAndBackToAWindow) {
  auto made = Window(640, 400);
  ASSERT_TRUE(made.platform);
  auto& backend = *made.backend;
  Engine::Platform platform(std::move(made.platform));
  auto& screen = platform.Screen();

  screen.SetFullScreen(true);
  screen.ApplyPendingChanges();
  EXPECT_EQ(screen.FullScreenMode(), FullScreenMode::FullScreenWindow);
  EXPECT_EQ(screen.Width(), 1920);
  EXPECT_EQ(screen.Height(), 1080);
  EXPECT_EQ(backend.ScreenSize(), (Engine::Vector2{1920, 1080}));

  screen.SetResolution(800, 600, FullScreenMode::Windowed);
  screen.ApplyPendingChanges();
  EXPECT_FALSE(screen.GetIsFullScreen());
  EXPECT_EQ(screen.Width(), 800);
  EXPECT_EQ(screen.Height(), 600);

  screen.SetResolution(1920, 1080, FullScreenMode::ExclusiveFullScreen);
  screen.ApplyPendingChanges();
  EXPECT_EQ(screen.FullScreenMode(), FullScreenMode::ExclusiveFullScreen);
  EXPECT_EQ(screen.Width(), 1920);
  EXPECT_EQ(screen.Height(), 1080);
}

TEST_F(Xvfb, AWindowAskedForInFullScreenOpensThere) {
  struct Case {
    FullScreenMode mode;
    int width, height;  // asked for
    int shownWidth, shownHeight;
  };
  // A full-screen window covers the desktop whatever the size; an exclusive mode takes the
  // monitor's mode (Xvfb has its one).
  for (const Case& c : {Case{FullScreenMode::FullScreenWindow, 1280, 800, 1920, 1080},
                        Case{FullScreenMode::ExclusiveFullScreen, 1920, 1080, 1920, 1080}}) {
    SCOPED_TRACE(std::string(Engine::ToString(c.mode)));
    auto made = Window(c.width, c.height, c.mode);
    ASSERT_TRUE(made.platform);
    auto& backend = *made.backend;
    Engine::Platform platform(std::move(made.platform));
    EXPECT_EQ(platform.Screen().FullScreenMode(), c.mode);
    EXPECT_EQ(platform.Screen().Width(), c.shownWidth);
    EXPECT_EQ(platform.Screen().Height(), c.shownHeight);
    EXPECT_EQ(backend.ScreenSize(), (Engine::Vector2{static_cast<float>(c.shownWidth), static_cast<float>(c.shownHeight)}));
  }
}

// The quality level's filter, on the window's renderer (the offscreen software one samples the
// triangles of a picture nearest whatever it is told): a 2 x 2 picture drawn 16 times as large
// keeps its four colours in hard blocks when sampled nearest, and blends them where they meet
// when sampled linearly.
TEST_F(Xvfb, TheTextureFilterChoosesHowAnEnlargedPictureIsSampled) {
  for (const Engine::TextureFilter filter : {Engine::TextureFilter::Nearest, Engine::TextureFilter::Linear}) {
    SCOPED_TRACE(std::string(Engine::ToString(filter)));
    // A picture of its own each time: an uploaded one keeps only its alpha.
    auto checker = std::make_shared<Engine::SpriteTexture>();
    checker->width = 2;
    checker->height = 2;
    checker->pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const Engine::Sprite sprite(checker, Engine::Rect(0, 0, 2, 2));
    auto made = Window(64, 64);
    ASSERT_TRUE(made.backend);
    auto& backend = *made.backend;
    backend.Renderer().SetQuality(filter, 3);
    Engine::Render::DrawList list;
    SdlTest::AddRect(list, &sprite, 0, 0, 32, 32, Engine::Color::White());
    ASSERT_TRUE(backend.DrawFrame(list));
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(backend.ReadFrame(px, w, h));
    // Rows from the top: the picture fills the bottom-left 32 x 32.
    int others = 0;
    for (int y = h - 32; y < h; ++y)
      for (int x = 0; x < 32; ++x) {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        const bool pure = (p[0] == 0 || p[0] == 255) && (p[1] == 0 || p[1] == 255) && (p[2] == 0 || p[2] == 255);
        if (!pure) ++others;
      }
    if (filter == Engine::TextureFilter::Nearest) {
      EXPECT_EQ(others, 0) << "only the picture's own colours";
    } else {
      EXPECT_GT(others, 32 * 4) << "the colours blend across both seams";
    }
  }
}
