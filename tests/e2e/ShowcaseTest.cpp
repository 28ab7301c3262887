#include <gtest/gtest.h>

#include <sstream>

#include "PngCompare.h"
#include "RunBinary.h"
#include "testkit/ParamName.h"

namespace {

// A scripted session on the widget showcase: a button click, a fling of the scroll view, typing
// into the input field, a toggle and a slider drag. Positions are for 1280 x 800 and scale.
std::string Script(int scale, const std::string& shot) {
  struct Step {
    const char* time;
    const char* verb;
    std::vector<int> xy;
    const char* rest;
  };
  const Step steps[] = {{"0.5", "click", {940, 200}, ""},
                        {"1.0", "drag", {340, 560, 340, 300}, " 0.15"},
                        {"2.5", "click", {940, 320}, ""},
                        {"2.7", "text", {}, " hello"},
                        {"2.9", "key", {}, " Return"},
                        {"3.2", "click", {1010, 440}, ""},
                        {"3.6", "drag", {860, 560, 1020, 560}, " 0.3"}};
  std::ostringstream s;
  for (const Step& st : steps) {
    s << st.time << ' ' << st.verb;
    for (int v : st.xy) s << ' ' << v * scale;
    s << st.rest << '\n';
  }
  s << "4.5 screenshot " << shot << "\n4.6 quit\n";
  return s.str();
}

class Showcase : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(Showcase, ScriptedWidgetsAnswerAndTheFrameMatchesItsGolden) {
  const int scale = GetParam();
  const int w = 1280 * scale, h = 800 * scale;
  const auto data = E2e::FreshFolder("showcase");
  const auto shot = data / "showcase.png";
  E2e::RunOptions o;
  // 20 frames a second keep the large software-rendered size quick.
  o.args = {"--offscreen", "--fixed-dt", "0.05", "--scene", "ui_showcase", "-screen-width", std::to_string(w), "-screen-height",
            std::to_string(h)};
  o.dataDir = data;
  o.inputScript = Script(scale, shot.string());
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* line : {"showcase: button clicked", "showcase: input 'hello'", "showcase: toggle on",
                           "showcase: scroll settled at 0.00"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  // Dragged from a quarter to about three quarters (the drag starts past the press threshold).
  const auto at = r.out.find("showcase: slider 0.");
  ASSERT_NE(at, std::string::npos) << r.output;
  const double slider = std::stod(r.out.substr(at + 18, 4));
  EXPECT_GT(slider, 0.65);
  EXPECT_LT(slider, 0.8);
  // Text edges may move a little between font and SDL versions.
  const auto cmp = E2e::CompareToGolden(shot, "ui_showcase-" + std::to_string(w) + "x" + std::to_string(h), {24, 0.01});
  EXPECT_TRUE(cmp.match) << cmp.why;
}

INSTANTIATE_TEST_SUITE_P(Sizes, Showcase, ::testing::Values(1, 2),
                                          Testkit::NameBy([](int scale) { return "scale" + std::to_string(scale); }));
