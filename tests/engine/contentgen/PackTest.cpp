#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "tests/engine/contentgen/TempFolder.h"
#include "tools/contentgen/core/Error.h"
#include "tools/contentgen/core/Pack.h"

extern char** environ;

namespace ContentGen {
namespace {

using Testing::ReadFile;
using Testing::TempFolder;
using Testing::WriteFile;

constexpr const char* kDescriptions = R"([
  {"panel": "UI/panel", "size": [40, 30], "radius": 6, "fill": "#ffeecc"},
  {"tone": "Audio/beep", "note": "C6", "length": 0.05}
])";

class Pack : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(root / "gen/ui.json", kDescriptions);
    WriteFile(root / "src/Main.cpp", "int main() {}\n");
    options.descriptions = root / "gen";
    options.output = root / "generated";
    options.sources = {root / "src"};
  }

  std::vector<std::string> Siblings() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(root.Path())) names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder root;
  PackOptions options;
};

TEST_F(Pack, GeneratesOnceThenSkipsUntilAnInputChanges) {
  const PackResult first = BuildPack(options);
  EXPECT_TRUE(first.generated);
  EXPECT_EQ(first.files, 3u);
  EXPECT_EQ(ReadFile(root / "generated" / kStampFile), first.stamp + "\n");
  const std::string panel = ReadFile(root / "generated/Resources/UI/panel.png");
  ASSERT_FALSE(panel.empty());

  const PackResult again = BuildPack(options);
  EXPECT_FALSE(again.generated);
  EXPECT_EQ(again.stamp, first.stamp);

  // A description, a generator source and the font all count; a README does not.
  WriteFile(root / "src/README.md", "notes\n");
  EXPECT_FALSE(BuildPack(options).generated);
  WriteFile(root / "src/Main.cpp", "int main() { return 0; }\n");
  EXPECT_TRUE(BuildPack(options).generated);
  WriteFile(root / "gen/ui.json", R"([{"panel": "UI/panel", "size": [40, 30], "radius": 6, "fill": "#ccddff"}])");
  const PackResult changed = BuildPack(options);
  EXPECT_TRUE(changed.generated);
  EXPECT_NE(ReadFile(root / "generated/Resources/UI/panel.png"), panel);
  EXPECT_FALSE(std::filesystem::exists(root / "generated/Resources/Audio/beep.wav")) << "the old folder was replaced whole";
  options.force = true;
  EXPECT_TRUE(BuildPack(options).generated);

  EXPECT_EQ(Siblings(), (std::vector<std::string>{"gen", "generated", "generated.lock", "src"}));
}

TEST_F(Pack, AFailedRunKeepsTheOldPack) {
  const PackResult first = BuildPack(options);
  WriteFile(root / "gen/bad.json", R"([{"panel": "UI/other", "fill": "nope"}])");
  EXPECT_THROW(BuildPack(options), Error);
  EXPECT_EQ(ReadFile(root / "generated" / kStampFile), first.stamp + "\n");
  EXPECT_TRUE(std::filesystem::exists(root / "generated/Resources/UI/panel.png"));
  EXPECT_EQ(Siblings(), (std::vector<std::string>{"gen", "generated", "generated.lock", "src"})) << "no temporary left";
}

TEST_F(Pack, LeftoversOfADeadRunAreCleared) {
  std::filesystem::create_directories(root / "generated.tmp-99999/Resources");
  std::filesystem::create_directories(root / "generated.old-99999");
  BuildPack(options);
  EXPECT_EQ(Siblings(), (std::vector<std::string>{"gen", "generated", "generated.lock", "src"}));
}

int Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

TEST_F(Pack, TwoBuildsAtOnceShareOneCompletePack) {
  // Two build folders run the tool at the same moment; the lock makes one wait and then skip.
  const std::vector<std::string> args = {SEEKSCAPE_CONTENTGEN, "--descriptions", options.descriptions.string(),
                                         "--out", options.output.string(), "--sources", (root / "src").string()};
  for (int round = 0; round < 3; ++round) {
    WriteFile(root / "src/Main.cpp", "// round " + std::to_string(round) + "\n");
    const int a = Spawn(args);
    const int b = Spawn(args);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int statusA = 0;
    int statusB = 0;
    waitpid(a, &statusA, 0);
    waitpid(b, &statusB, 0);
    EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << round;
    EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0) << round;
    EXPECT_EQ(ReadFile(root / "generated" / kStampFile), InputsStamp(options) + "\n");
    EXPECT_FALSE(ReadFile(root / "generated/Resources/UI/panel.png").empty());
    EXPECT_FALSE(ReadFile(root / "generated/Resources/Audio/beep.wav").empty());
    EXPECT_EQ(Siblings(), (std::vector<std::string>{"gen", "generated", "generated.lock", "src"}));
  }
}

}  // namespace
}  // namespace ContentGen
