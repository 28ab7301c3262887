// The background map of the states through the binary, offscreen, at the reference's ratio in
// two sizes: it opens without a warning, and where the real states lie the screenshot shows the
// visited ones in full colour, the others dimmed to pastels, and the sea around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/PngCompare.h"
#include "tests/e2e/RunBinary.h"

namespace {

const std::filesystem::path kOutlines = std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content/gen/data/us_states.json";
const char* const kVisited[] = {"ME", "AZ", "LA", "WA", "TX", "NJ", "MI", "FL"};

// The darkest channel: a full colour has one well down, a dimmed pastel none.
int Darkest(const unsigned char* p) { return std::min({p[0], p[1], p[2]}); }

using Size = E2e::ScreenSize;

class MapBackShot : public ::testing::TestWithParam<Size> {};

TEST_P(MapBackShot, ShowsTheRealStatesWithTheVisitedOnesStandingOut) {
  const Size size = GetParam();
  const auto data = E2e::FreshFolder("mapback_" + std::to_string(size.width));
  const auto shot = data / "shot.png";
  E2e::RunOptions o;
  o.args = {"--offscreen", "--scene", "mapBack", "--frames", "5", "--screenshot", shot.string(),
            "-screen-width", std::to_string(size.width), "-screen-height", std::to_string(size.height)};
  o.dataDir = data;
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[WRN]")) << r.output;

  E2e::Image image;
  std::string error;
  ASSERT_TRUE(E2e::LoadPng(shot, image, &error)) << error;
  ASSERT_EQ(image.width, size.width);
  ASSERT_EQ(image.height, size.height);
  const float k = static_cast<float>(size.width) / 2560.0f;  // the layout is 2560 x 1600

  std::ifstream in(kOutlines);
  const nlohmann::json outlines = nlohmann::json::parse(in);
  int visited = 0, others = 0;
  for (const auto& state : outlines.at("states")) {
    // Below the label, within the room the state has there.
    const float room = state.at("labelRoom").get<float>();
    if (state.contains("labelOutside") || room < 40) continue;
    const float x = state.at("label")[0].get<float>(), y = state.at("label")[1].get<float>() + room * 0.6f;
    const unsigned char* p = image.At(static_cast<int>(x * k), static_cast<int>(y * k));
    const std::string code = state.at("code");
    const bool isVisited = std::find(std::begin(kVisited), std::end(kVisited), code) != std::end(kVisited);
    if (isVisited) {
      EXPECT_LT(Darkest(p), 165) << code;
      ++visited;
    } else {
      EXPECT_GT(Darkest(p), 180) << code;
      ++others;
    }
  }
  EXPECT_GE(visited, 4);
  EXPECT_GE(others, 20);
  // The sea: blue-grey, bluer than red, in the corners and in the Gulf of Mexico.
  for (const auto& [x, y] : {std::pair{40, 40}, std::pair{2500, 1560}, std::pair{1500, 1450}}) {
    const unsigned char* p = image.At(static_cast<int>(static_cast<float>(x) * k), static_cast<int>(static_cast<float>(y) * k));
    EXPECT_GT(p[2], p[0]) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapBackShot, ::testing::Values(Size{1280, 800}, Size{2560, 1600}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
