// The start-up road of the real binary with a fresh data folder: from the first scene to the
// title screen, a second run on the same folder, and damaged player files.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunBinary.h"

namespace {

// The log lines a start-up prints, in the order the tests hand to InOrder. The splash loads in
// Single mode, main and title load Additive, so the active scene has to pass from splash to main
// before the title is loaded.
const std::vector<std::string> kRoad = {"StartUp ► Start",
                                        "BUILD MANIFEST",
                                        "App ► Init",
                                        "App ► Levels SE",
                                        "PlayerProfiles ► Setup",
                                        "App ► loading... splash mode Single",
                                        "App ► sceneLoaded splash Scenes/splash.json mode Single",
                                        "Splash ► done",
                                        "App ► sceneLoaded main Scenes/main.json mode Additive",
                                        "App ► active scene changed splash -> main",
                                        "App ► loading... title mode Additive",
                                        "App ► sceneLoaded title Scenes/title.json mode Additive"};

// The caller owns the folder, so a second call with the same one meets the files the first left
// behind. The six seconds have to cover the road up to the title scene, or the last entries of
// kRoad are missing from the output.
E2e::RunResult RunRoad(const std::filesystem::path& data) {
  return E2e::RunSeekscape({"--headless", "--seconds", "6", "--data-dir", data.string()});
}

// Gives the id of entry 0, or an empty string when there is none to read. With exceptions turned
// off, a missing or broken file parses to a discarded value, which is not an array and so ends in
// the same empty result.
std::string FirstProfileId(const std::filesystem::path& data) {
  std::ifstream in(data / "profiles.json");
  const nlohmann::json profiles = nlohmann::json::parse(in, nullptr, false);
  if (!profiles.is_array() || profiles.empty() || !profiles[0].contains("id")) return {};
  return profiles[0]["id"].get<std::string>();
}

TEST(StartUpRoad, AFreshRunGoesFromTheFirstSceneToTheTitle) {
  const auto data = E2e::FreshFolder("road-fresh");
  const auto r = RunRoad(data);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, kRoad));
  EXPECT_TRUE(r.GetHasOutput("creating new profile")) << r.output;
  const std::string id = FirstProfileId(data);
  // An empty id would make the paths below point into the data folder itself, so the test stops
  // here.
  ASSERT_FALSE(id.empty()) << r.DataFile("profiles.json");
  EXPECT_TRUE(std::filesystem::exists(data / id / "player_settings.json"));
  EXPECT_TRUE(std::filesystem::exists(data / id / "player_progress.json"));
}

TEST(StartUpRoad, ASecondRunOnTheSameFolderReloadsTheSameProfile) {
  const auto data = E2e::FreshFolder("road-again");
  const auto first = RunRoad(data);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string id = FirstProfileId(data);
  ASSERT_FALSE(id.empty());

  const auto second = RunRoad(data);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(E2e::InOrder(second.output, kRoad));
  // A run on a fresh folder logs this line, so its absence shows the stored profile was taken up.
  EXPECT_FALSE(second.GetHasOutput("creating new profile")) << second.output;
  EXPECT_TRUE(second.GetHasOutput("id " + id)) << second.output;
  EXPECT_EQ(FirstProfileId(data), id);
}

TEST(StartUpRoad, DamagedPlayerFilesDoNotStopTheRoad) {
  const auto data = E2e::FreshFolder("road-damaged");
  ASSERT_EQ(RunRoad(data).exitCode, 0);
  const std::string id = FirstProfileId(data);
  ASSERT_FALSE(id.empty());
  // Each temporary stream empties its file, writes a JSON text that breaks off, and closes at the
  // end of the statement, so the damage is on disk before the next run starts. The list of
  // profiles stays whole for now.
  std::ofstream(data / id / "player_settings.json") << "{\"difficulty\": ";
  std::ofstream(data / id / "player_progress.json") << "[[[";
  std::ofstream(data / "prefs.json") << "{\"playerId\": ";

  const auto r = RunRoad(data);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, kRoad));
  // One warning is enough here; it does not tell which of the three files caused it.
  EXPECT_TRUE(r.GetHasOutput("[WRN]")) << r.output;

  // A damaged list of profiles starts a new list, and the road goes on.
  std::ofstream(data / "profiles.json") << "[{\"id\": ";
  const auto again = RunRoad(data);
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(E2e::InOrder(again.output, kRoad));
}

}  // namespace
