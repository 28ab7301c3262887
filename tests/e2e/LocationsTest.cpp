// Each demo location opened through the binary, offscreen: it loads without a warning, draws its
// picture with its items, names the sets it lists in one log line, and a tap on a listed item
// plays that item's found animation to its end while a tap on an item it does not list finds
// nothing. The level's rules, run in process with the run's seed, say which sets it lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/PngCompare.h"
#include "tests/e2e/LevelPlan.h"
#include "tests/e2e/RunBinary.h"

namespace {

const std::filesystem::path kContent = SEEKSCAPE_CONTENT_DIR;
constexpr std::uint32_t kSeed = 16;

struct Target {
  std::string name;
  float x = 0, y = 0;  // screen pixels from the top left
};

// Where a 1280 x 800 screen shows each item of the layout: the camera shows the 16 units of the
// picture's height, 50 pixels a unit.
std::map<std::string, Target> Items(const std::string& location) {
  std::ifstream in(kContent / "Resources" / "Scenes" / (location + ".json"));
  const auto layout = nlohmann::json::parse(in);
  std::map<std::string, Target> items;
  for (const auto& child : layout.at("$template").at("children"))
    if (child.at("name") == "Items")
      for (const auto& item : child.at("children")) {
        const auto& position = item.at("components").at(0).at("position");
        const std::string name = item.at("name");
        items[name] = {name, 640 + position.at(0).get<float>() * 50, 400 - position.at(1).get<float>() * 50};
      }
  return items;
}

using E2e::SelectedItems;

E2e::RunOptions Options(const std::string& location, const std::string& run) {
  E2e::RunOptions o;
  o.args = {"--offscreen", "--fixed-dt", "0.1", "--seed", std::to_string(kSeed), "--scene", location, "--seconds", "5"};
  // A fresh folder each run: a new profile, no help opened yet.
  o.dataDir = E2e::FreshFolder("location_" + location + "_" + run);
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  return o;
}

std::string Click(const Target& t, float at) {
  return std::to_string(at) + " click " + std::to_string(std::lround(t.x)) + " " + std::to_string(std::lround(t.y)) + "\n";
}

// Every location of the pack's list, in map order.
std::vector<std::string> PackLocations() {
  std::ifstream in(kContent / "Resources" / "Levels.SE" / "Scenes" / "scene_infos.json");
  const nlohmann::json infos = nlohmann::json::parse(in);
  std::vector<std::string> names;
  for (const auto& info : infos.at("sceneInfos")) names.push_back(info.at("name"));
  return names;
}

class Locations : public ::testing::TestWithParam<std::string> {};

TEST_P(Locations, OpensDrawsItsItemsAndATapFindsAListedOne) {
  const std::string& location = GetParam();
  const auto items = Items(location);
  ASSERT_FALSE(items.empty());

  const std::vector<std::string> selected = SelectedItems(E2e::ChoicesLog(kContent, location, kSeed));
  ASSERT_FALSE(selected.empty());

  // The first-run help shows first: its close button, the picture, then a tap on every listed
  // item's centre (some outlines leave their centre empty) and on one item the level does not list.
  E2e::RunOptions o = Options(location, "play");
  const auto shot = o.dataDir / "shot.png";
  o.inputScript = "2.0 click 1112 96\n2.9 screenshot " + shot.string() + "\n";
  float at = 3.0f;
  for (const std::string& name : selected) o.inputScript += Click(items.at(name), at += 0.1f);
  std::string unlisted;
  for (const auto& [name, target] : items)
    if (std::find(selected.begin(), selected.end(), name) == selected.end() && name.rfind("sc_", 0) != 0 &&
        name.find('_') == std::string::npos) {
      unlisted = name;
      o.inputScript += Click(target, at += 0.1f);
      break;
    }
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  // The only warnings: items, shields, robots and characters the display's bars cover (the level
  // leaves the items out; the others stay where they were authored).
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("[WRN]") == std::string::npos) continue;
    const bool isArea = line.find("Scene ► item ") != std::string::npos || line.find(" is not within bounds") != std::string::npos;
    EXPECT_TRUE(isArea) << line;
  }
  EXPECT_EQ(SelectedItems(r.output), selected) << "the same seed lists the same sets";
  int found = 0;
  for (const std::string& name : selected) found += r.GetHasOutput("item found '" + name + "'");
  EXPECT_GT(found, 0) << r.output;
  if (!unlisted.empty()) {
    EXPECT_FALSE(r.GetHasOutput("item found '" + unlisted + "'")) << unlisted;
  }

  E2e::Image image;
  std::string error;
  ASSERT_TRUE(E2e::LoadPng(shot, image, &error)) << error;
  EXPECT_EQ(image.width, 1280);
  EXPECT_EQ(image.height, 800);
  // A drawn picture, not a blank screen: many colours.
  std::set<unsigned> colours;
  for (int y = 0; y < image.height; y += 4)
    for (int x = 0; x < image.width; x += 4) {
      const auto* p = image.At(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  EXPECT_GT(colours.size(), 400u);
}

INSTANTIATE_TEST_SUITE_P(Demo, Locations, ::testing::ValuesIn(PackLocations()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
