// Each demo location opened through the binary, offscreen: it loads without a warning, draws its
// picture with its items, and a tap on one of its items plays that item's found animation to
// its end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/PngCompare.h"
#include "tests/e2e/RunBinary.h"

namespace {

const std::filesystem::path kContent = SEEKSCAPE_CONTENT_DIR;

struct Target {
  std::string name;
  float x = 0, y = 0;  // screen pixels from the top left
};

// The first listed item of the layout, where a 1280 x 800 screen shows it: the camera shows the
// 16 units of the picture's height, 50 pixels a unit.
Target FirstItem(const std::string& location) {
  std::ifstream in(kContent / "Resources" / "Scenes" / (location + ".json"));
  const auto layout = nlohmann::json::parse(in);
  const auto& root = layout.at("$template");
  const std::string first = root.at("components").at(1).at("sets").at(0).at("itemsById").at(0);
  for (const auto& child : root.at("children"))
    if (child.at("name") == "Items")
      for (const auto& item : child.at("children"))
        if (item.at("name") == first) {
          const auto& position = item.at("components").at(0).at("position");
          return {first, 640 + position.at(0).get<float>() * 50, 400 - position.at(1).get<float>() * 50};
        }
  return {};
}

class Locations : public ::testing::TestWithParam<const char*> {};

TEST_P(Locations, OpensDrawsItsItemsAndATapFindsOne) {
  const std::string location = GetParam();
  const Target target = FirstItem(location);
  ASSERT_FALSE(target.name.empty());
  const auto data = E2e::FreshFolder("location_" + location);
  const auto shot = data / "shot.png";
  E2e::RunOptions o;
  o.args = {"--offscreen", "--fixed-dt", "0.1", "--scene", location, "--seconds", "2", "--screenshot", shot.string()};
  o.dataDir = data;
  o.inputScript = "0.5 click " + std::to_string(std::lround(target.x)) + " " + std::to_string(std::lround(target.y)) + "\n";
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[WRN]")) << r.output;
  EXPECT_TRUE(r.GetHasOutput("item found '" + target.name + "'")) << "tapped at " << target.x << "," << target.y << "\n"
                                                                   << r.output;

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

INSTANTIATE_TEST_SUITE_P(Demo, Locations,
                         ::testing::Values("harbor", "canyon", "bayou", "orchard", "ranch", "boardwalk", "lakeside", "keys"));

}  // namespace
