// Window tests on a virtual X display. They run where xvfb-run (and so Xvfb) is installed, as in
// CI, and skip elsewhere.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlVideo.h"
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

  static Engine::SdlBackends Window(int w, int h) {
    Engine::SdlBackendConfig c;
    c.width = w;
    c.height = h;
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
