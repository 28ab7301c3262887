// The scene dialogs through the real binary on their showcase scene, at 1280 x 800, 1920 x 1080
// and 2560 x 1600, in English and then German: the scene entry skipped, the word level's entry
// with the 50/50 variant chosen and played, the tally after a replay and after a first play, the
// two all-found notices and the first finds of a shield and of Zubbo, with a screenshot of each.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "DialogRun.h"
#include "RunBinary.h"

namespace {

using Size = E2e::ScreenSize;

const std::vector<std::string> kShots = {"enter",    "enter_word",       "complete",    "complete_first",
                                         "all_robots", "all_shields",    "first_shield", "first_character"};

// A script for a window of `size`: the canvas matches the height of its 2560 x 1600 reference, and
// a dialog sits at the centre, so a point of a dialog's layout lands at the centre plus its
// reference offset (y up) times the scale.
class Script {
 public:
  explicit Script(Size size) : size_(size), scale_(size.height / 1600.0) {}
  std::string Text() const { return text_; }
  double Time() const { return time_; }
  void Key(double after, const std::string& key) { Line(after, "key " + key); }
  void Shot(double after, const std::filesystem::path& file) { Line(after, "screenshot " + file.string()); }
  void Click(double after, double x, double y) {
    Line(after, "click " + std::to_string(std::lround(size_.width / 2.0 + x * scale_)) + " " +
                    std::to_string(std::lround(size_.height / 2.0 - y * scale_)));
  }
  void Quit(double after) { Line(after, "quit"); }

 private:
  void Line(double after, const std::string& command) {
    time_ += after;
    text_ += std::to_string(time_) + " " + command + "\n";
  }
  Size size_;
  double scale_;
  double time_ = 0;
  std::string text_;
};

// Dialog-layout points (reference pixels from the dialog's centre) of the buttons pressed.
constexpr double kSkipX = -330, kPlayX = 330, kButtonsY = -590;
constexpr double k5050X = 440, k5050Y = -30;

std::string MakeScript(Size size, const std::filesystem::path& shots) {
  Script s(size);
  for (const std::string language : {"en", "de"}) {
    auto shot = [&](double after, const std::string& name) { s.Shot(after, shots / (name + "_" + language + ".png")); };
    auto show = [&](const char* key, const std::string& name, double wait) {
      s.Key(1.0, key);
      shot(wait, name);
      s.Key(0.2, "Escape");
    };
    if (language == "de") s.Key(0.4, "F9");
    s.Key(1.0, "Alpha1");
    shot(1.2, "enter");
    s.Click(0.2, kSkipX, kButtonsY);
    s.Key(1.4, "Alpha2");
    s.Click(1.2, k5050X, k5050Y);
    shot(0.6, "enter_word");
    s.Click(0.2, kPlayX, kButtonsY);
    // The tally counts its rows one after the other for about 6.5 s.
    show("Alpha3", "complete", 8.0);
    show("Alpha4", "complete_first", 7.0);
    show("Alpha5", "all_robots", 1.2);
    show("Alpha6", "all_shields", 1.2);
    show("Alpha7", "first_shield", 1.2);
    show("Alpha8", "first_character", 1.2);
  }
  s.Quit(1.0);
  return s.Text();
}

class DialogsScene : public ::testing::TestWithParam<Size> {};

TEST_P(DialogsScene, EveryDialogOpensAnswersAndShowsInBothLanguages) {
  const Size size = GetParam();
  const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
  const auto data = E2e::FreshFolder("dialogs-scene");
  const auto shots = E2e::ShotsFolder(data);
  E2e::ShowcaseRun run{"dialogs_scene", 1, 0.2, 400};
  run.width = size.width;
  run.height = size.height;
  const auto r = E2e::RunShowcase(run, data, MakeScript(size, shots));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* line : {"scene showcase ready", "scene entry skipped", "scene entry play 5050", "scene complete closed",
                           "all robots closed", "all shields closed", "first find closed", "showcase: language de"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("scene entry play word")) << "the chosen variant is played\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[WRN]")) << r.output;

  std::vector<std::string> files;
  for (const std::string& shot : kShots)
    for (const char* language : {"_en.png", "_de.png"}) files.push_back(shot + language);
  E2e::CheckShots(shots, files, "scene", name);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsScene, ::testing::Values(Size{1280, 800}, Size{1920, 1080}, Size{2560, 1600}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return "w" + std::to_string(info.param.width) + "h" + std::to_string(info.param.height);
                         });

}  // namespace
