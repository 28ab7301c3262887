#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "PngCompare.h"
#include "RunBinary.h"
#include "testkit/ParamName.h"

namespace {

// A scripted session on the world showcase, positions for 1280 x 800 (scaled with the screen):
// the lens over the star, a click in the star's picture but outside its outline, a click on the
// star, three clicks where the three cards overlap, and the lens left over a card's corner.
std::string Script(int scale, const std::string& shot) {
  struct Step {
    const char* time;
    const char* verb;
    int x, y;
  };
  const Step steps[] = {{"0.3", "move", 340, 450},   // the star's middle
                        {"0.6", "click", 400, 390},  // its picture's corner: the backdrop answers
                        {"0.9", "click", 340, 450},  // the star
                        {"2.0", "click", 930, 450},  // the cards' common corner, three times
                        {"2.3", "click", 930, 450},
                        {"2.6", "click", 930, 450},
                        {"2.9", "move", 950, 330}};  // the lens over the red card's corner
  std::ostringstream s;
  for (const Step& st : steps) s << st.time << ' ' << st.verb << ' ' << st.x * scale << ' ' << st.y * scale << '\n';
  s << "3.3 screenshot " << shot << "\n3.4 quit\n";
  return s.str();
}

// The reporter's lines in order, split into the lens's, those the clock drives (the particles and
// the sound) and the rest: what the pointer did.
struct Lines {
  std::vector<std::string> lens, timed, pointer, all;
};

Lines WorldLines(const std::string& out) {
  Lines l;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("world: ", 0) != 0) continue;
    line = line.substr(7);
    l.all.push_back(line);
    if (line.rfind("lens over ", 0) == 0) {
      l.lens.push_back(line.substr(10));
    } else if (line.rfind("Sparkles ", 0) == 0 || line.rfind("sound ", 0) == 0) {
      l.timed.push_back(line);
    } else {
      l.pointer.push_back(line);
    }
  }
  return l;
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  return lines.size();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "  " + l + "\n";
  return s;
}

class WorldShowcase : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(WorldShowcase, PointerFoundEffectAndLensAnswerAndTheFrameMatchesItsGolden) {
  const int scale = GetParam();
  const int w = 1280 * scale, h = 800 * scale;
  const auto data = E2e::FreshFolder("world_showcase");
  const auto shot = data / "world.png";
  E2e::RunOptions o;
  // Ten frames a second: the whole screen is a software-drawn picture, and the large size is slow.
  o.args = {"--offscreen", "--fixed-dt", "0.1", "--scene", "world_showcase", "-screen-width", std::to_string(w),
            "-screen-height", std::to_string(h)};
  o.dataDir = data;
  o.inputScript = Script(scale, shot.string());
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const Lines lines = WorldLines(r.out);
  const std::string all = Joined(lines.all) + r.err;

  // Each click answered by the topmost collider under it alone: the star's picture corner lies
  // outside its traced outline, so the backdrop takes it; where the cards overlap the top card
  // answers, then, once moved aside, the one below, then, with that one's collider off though it
  // is still drawn on top, the last. The star's found clip runs to its end event.
  const std::vector<std::string> pointer = {"ready",
                                            "down Backdrop",
                                            "click Backdrop",
                                            "down Star",
                                            "click Star",
                                            "play Found",
                                            "event OnFoundComplete at 0.80",
                                            "clip Found ended",
                                            "down CardBlue",
                                            "click CardBlue",
                                            "CardBlue moved aside",
                                            "down CardGreen",
                                            "click CardGreen",
                                            "CardGreen collider off",
                                            "down CardRed",
                                            "click CardRed"};
  EXPECT_EQ(lines.pointer, pointer) << all;

  // The end event stopped the sparkles and played the sound; both then ran out on the clock.
  const std::vector<std::string> timed = {"Sparkles stopped", "sound found started", "Sparkles faded",
                                          "sound found ended"};
  std::vector<std::string> sortedTimed = lines.timed;
  std::sort(sortedTimed.begin(), sortedTimed.end());
  std::vector<std::string> sortedExpected = timed;
  std::sort(sortedExpected.begin(), sortedExpected.end());
  EXPECT_EQ(sortedTimed, sortedExpected) << all;
  const std::size_t ended = IndexOf(lines.all, "clip Found ended");
  for (const auto& line : timed) EXPECT_GT(IndexOf(lines.all, line), ended) << line << "\n" << all;
  EXPECT_LT(IndexOf(lines.all, "Sparkles stopped"), IndexOf(lines.all, "Sparkles faded")) << all;
  EXPECT_LT(IndexOf(lines.all, "sound found started"), IndexOf(lines.all, "sound found ended")) << all;

  // The lens's camera follows the pointer: what lies in its middle is what the pointer is over,
  // a disabled collider left out.
  const std::vector<std::string> lens = {"Backdrop", "Star", "Backdrop", "Star", "CardBlue", "CardGreen", "CardRed"};
  EXPECT_EQ(lines.lens, lens) << all;
  EXPECT_LT(IndexOf(lines.all, "lens over Star"), IndexOf(lines.all, "down Backdrop")) << all;

  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[WRN]")) << r.output;

  const auto cmp = E2e::CompareToGolden(shot, "world_showcase-" + std::to_string(w) + "x" + std::to_string(h), {24, 0.01});
  EXPECT_TRUE(cmp.match) << cmp.why;
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorldShowcase, ::testing::Values(1, 2),
                                               Testkit::NameBy([](int scale) {
                                                 return "scale" + std::to_string(scale);
                                               }));
