#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>

#include "PngCompare.h"
#include "RunBinary.h"
#include "testkit/ParamName.h"

namespace {

// The display over the harbor, as the showcase scene fills it, through the binary: desktop and
// mobile, in English, then (F9) in German; a screenshot of each.
using Param = std::tuple<bool, int, int>;  // mobile, width, height

std::string Script(int w, int h, const std::string& en, const std::string& de) {
  std::ostringstream s;
  s << "0.2 move " << w * 7 / 10 << ' ' << h * 6 / 10 << '\n'
    << "2.6 screenshot " << en << '\n'
    << "2.7 key F9\n"
    << "3.3 screenshot " << de << '\n'
    << "3.4 quit\n";
  return s.str();
}

// The mean colour of a row of the picture.
void RowMean(const E2e::Image& image, int y, double& r, double& g, double& b) {
  r = g = b = 0;
  for (int x = image.width / 4; x < image.width * 3 / 4; ++x) {
    const std::uint8_t* p = image.At(x, y);
    r += p[0];
    g += p[1];
    b += p[2];
  }
  const double n = image.width / 2;
  r /= n;
  g /= n;
  b /= n;
}

class HudShowcase : public ::testing::TestWithParam<Param> {};

}  // namespace

TEST_P(HudShowcase, TheDisplayFillsItsPartsOverTheLocationInBothLanguages) {
  const auto [mobile, w, h] = GetParam();
  const auto data = E2e::FreshFolder("hud_showcase");
  const auto en = data / "en.png";
  const auto de = data / "de.png";
  E2e::RunOptions o;
  o.args = {"--offscreen", "--fixed-dt", "0.1", "--scene", "hud_showcase", "-screen-width", std::to_string(w),
            "-screen-height", std::to_string(h)};
  if (mobile) o.args.push_back("--mobile");
  o.dataDir = data;
  o.inputScript = Script(w, h, en.string(), de.string());
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.GetHasOutput("showcase: hud filled with 25 sets")) << r.output;
  EXPECT_TRUE(r.GetHasOutput("showcase: intro over")) << r.output;
  // Two finds reported: the mobile combo is on its second step, the desktop has none.
  EXPECT_TRUE(r.GetHasOutput(mobile ? "showcase: combo x3" : "showcase: combo x1")) << r.output;
  EXPECT_TRUE(r.GetHasOutput("showcase: language de")) << r.output;
  EXPECT_EQ(r.GetHasOutput("Magnify ► scale"), !mobile) << "the lens opens on the desktop only";
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[WRN]")) << r.output;

  E2e::Image english, german;
  std::string why;
  ASSERT_TRUE(E2e::LoadPng(en, english, &why)) << why;
  ASSERT_TRUE(E2e::LoadPng(de, german, &why)) << why;
  EXPECT_EQ(english.width, w);
  EXPECT_EQ(english.height, h);
  // The bottom bar's cream runs along the bottom of the screen, under the list.
  double red = 0, green = 0, blue = 0;
  RowMean(english, h - 1 - h / 40, red, green, blue);
  EXPECT_GT(red, 200);
  EXPECT_GT(green, 190);
  EXPECT_GT(blue, 150);
  EXPECT_FALSE(E2e::ComparePng(english, german, {8, 0.001}).match) << "the German list reads otherwise";
}

INSTANTIATE_TEST_SUITE_P(Variants, HudShowcase,
                         ::testing::Values(Param{false, 1280, 800}, Param{true, 1280, 800}, Param{false, 1600, 1200},
                                           Param{true, 1920, 1080}),
                         Testkit::NameBy([](const Param& p) {
                           return std::string(std::get<0>(p) ? "mobile_" : "desktop_") + std::to_string(std::get<1>(p)) +
                                  "x" + std::to_string(std::get<2>(p));
                         }));
