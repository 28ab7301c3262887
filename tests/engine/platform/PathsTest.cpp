#include "engine/platform/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(Paths, DefaultPersistentFolderFollowsTheXdgRules) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Paths::DefaultPersistentDataPath(), fs::path("/xdg/data/seekscape"));
  }
  for (const char* ignored : {"", "relative/data"}) {
    ScopedEnv xdg("XDG_DATA_HOME", ignored);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Paths::DefaultPersistentDataPath(), fs::path("/home/player/.local/share/seekscape")) << ignored;
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", nullptr);
  EXPECT_TRUE(Paths::DefaultPersistentDataPath().is_absolute()) << "without HOME the user database answers";
}

TEST(Paths, CommandLineSetsTheFoldersAbsolutely) {
  Paths::Configure({"seekscape", "--data-dir", "/tmp/run-1/data", "--content", "build/content"});
  EXPECT_EQ(Paths::PersistentDataPath(), fs::path("/tmp/run-1/data"));
  EXPECT_EQ(Paths::DataPath(), fs::current_path() / "build/content");
  EXPECT_EQ(Paths::StreamingAssetsPath(), fs::current_path() / "build/content/StreamingAssets");

  Paths::Configure({"seekscape", "--headless"});  // nothing given: nothing changes
  EXPECT_EQ(Paths::PersistentDataPath(), fs::path("/tmp/run-1/data"));

  Paths::SetDataPath("/opt/seekscape/content/");
  EXPECT_EQ(Paths::StreamingAssetsPath(), fs::path("/opt/seekscape/content/StreamingAssets"));
}
