// The scene dialogs in a real level through the binary: the harbor's authored level played with a
// fixed seed, its shield tapped first (the first-find dialog, closed with its button), then every
// item of the sets the run selected (dragged onto its target where the set is one), up to the
// result tally, at 1280 x 800, 1920 x 1080 and 2560 x 1600, with a screenshot of both dialogs. The level's rules, run in process with the seed, name the
// sets and the placed shield; the taps come from the location picture's list of what it has drawn in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DialogRun.h"
#include "LevelPlan.h"
#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;

using Size = E2e::ScreenSize;

// A seed whose shield lies clear of the display on every window shape: the shield order takes no
// account of the display, and a shield at the picture's top edge sits under a 16:9 top bar.
constexpr const char* kSeed = "4";

// The text after `marker` up to the end of its line.
std::string After(const std::string& log, const std::string& marker) {
  const auto at = log.find(marker);
  if (at == std::string::npos) return {};
  return log.substr(at + marker.size(), log.find('\n', at) - at - marker.size());
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The screen point of each thing drawn into the location's 2560 x 1600 picture (pixels from its
// bottom left), which the camera centres and scales to fill the window (a wider window shows its
// whole width).
std::map<std::string, std::string> ScreenPoints(const std::string& location, Size size) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources" / "Locations" / location / "picture.png.json");
  const nlohmann::json sidecar = nlohmann::json::parse(in);
  const double scale = std::max(size.width / 2560.0, size.height / 1600.0);
  std::map<std::string, std::string> points;
  for (const nlohmann::json& item : sidecar.at("items")) {
    const double x = size.width / 2.0 + (item["center"][0].get<double>() - 1280) * scale;
    const double y = size.height / 2.0 - (item["center"][1].get<double>() - 800) * scale;
    points[item.at("name")] = std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
  }
  return points;
}

// The drag-to-target sets of the location's layout: each start item and the item it goes onto.
std::map<std::string, std::string> DragTargets(const std::string& location) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources" / "Scenes" / (location + ".json"));
  const nlohmann::json layout = nlohmann::json::parse(in);
  std::map<std::string, std::string> targets;
  std::vector<const nlohmann::json*> open = {&layout.at("$template")};
  while (!open.empty()) {
    const nlohmann::json& node = *open.back();
    open.pop_back();
    if (!node.contains("children")) continue;
    for (const nlohmann::json& child : node.at("children")) {
      if (child.contains("components"))
        for (const nlohmann::json& component : child.at("components"))
          if (component.value("type", "") == "Game.InteractiveStartItem")
            targets[child.at("name")] = component.value("endItemId", "");
      open.push_back(&child);
    }
  }
  return targets;
}

class SceneDialogsInLevel : public ::testing::TestWithParam<Size> {
 protected:
  E2e::RunResult Run(const std::string& name, const std::string& script) {
    const auto data = E2e::FreshFolder(name);
    E2e::ShowcaseRun run{"harbor", 1, 0.1, 300};
    run.width = GetParam().width;
    run.height = GetParam().height;
    run.gameArgs = {"--seed", kSeed};
    return E2e::RunShowcase(run, data, script);
  }
};

TEST_P(SceneDialogsInLevel, TheFirstShieldAndTheResultTallyShowInALevelPlayedToItsEnd) {
  const Size size = GetParam();
  const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
  const std::string choices = E2e::ChoicesLog(SEEKSCAPE_CONTENT_DIR, "harbor", std::stoul(kSeed));
  std::vector<std::string> items;
  for (const std::string& set : Split(After(choices, "selected sets "), ' '))
    for (const std::string& item : Split(set.substr(set.find('=') + 1), ',')) items.push_back(item);
  const std::vector<std::string> placed = Split(After(choices, "Scene \u25BA placed "), ' ');
  ASSERT_FALSE(items.empty()) << choices;
  ASSERT_FALSE(placed.empty()) << "the authored level holds a shield\n" << choices;
  ASSERT_NE(placed.front().find("specialitem"), std::string::npos) << placed.front();

  const auto points = ScreenPoints("harbor", size);
  const fs::path shots = E2e::ShotsFolder(E2e::FreshFolder("scene-level-shots"));
  // The first run's help comes first (Escape); the first-find dialog closes with its OK button,
  // which sits 380 reference pixels below the centre.
  std::ostringstream script;
  script << "2.0 key Escape\n3.0 click " << points.at(placed.front()) << "\n";
  script << "5.4 screenshot " << (shots / "first_find.png").string() << "\n";
  script << "5.5 click " << size.width / 2 << " " << std::lround(size.height / 2.0 + 380 * size.height / 1600.0) << "\n";
  const auto drags = DragTargets("harbor");
  double t = 6.5;
  for (const std::string& item : items) {
    ASSERT_TRUE(points.count(item)) << item;
    if (const auto drag = drags.find(item); drag != drags.end()) {
      ASSERT_TRUE(points.count(drag->second)) << drag->second;
      script << t << " drag " << points.at(item) << " " << points.at(drag->second) << " 0.4\n";
      t += 0.6;
    } else {
      script << t << " click " << points.at(item) << "\n";
    }
    t += 0.7;
  }
  // The tally counts its rows for a few seconds once the last find's effects have played.
  script << t + 9 << " screenshot " << (shots / "tally.png").string() << "\n";
  script << t + 9.2 << " key Escape\n" << t + 11 << " quit\n";
  const E2e::RunResult played = Run("scene-level", script.str());
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_TRUE(played.GetHasOutput("Open DialogFirstTimeItemFound")) << played.output;
  EXPECT_TRUE(played.GetHasOutput("Close DialogFirstTimeItemFound")) << "its OK button closed it\n" << played.output;
  EXPECT_TRUE(played.GetHasOutput("level complete")) << played.output;
  EXPECT_TRUE(played.GetHasOutput("Open DialogSceneComplete")) << played.output;
  EXPECT_TRUE(played.GetHasOutput("after the level (Completed)")) << "the tally's close returns\n" << played.output;
  EXPECT_FALSE(played.GetHasOutput("[ERR]")) << played.output;
  E2e::CheckShots(shots, {"first_find.png", "tally.png"}, "scene-level", name);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SceneDialogsInLevel,
                         ::testing::Values(Size{1280, 800}, Size{1920, 1080}, Size{2560, 1600}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return "w" + std::to_string(info.param.width) + "h" + std::to_string(info.param.height);
                         });

}  // namespace
