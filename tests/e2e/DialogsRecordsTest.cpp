// The records dialogs through the real binary on their showcase scene: the achievements pages
// (and the next page), the reward notice, the high-score list, the options page with the credits
// over it, and the privacy notice, which Escape leaves open and its accept button closes; in
// English and then German, at 1280 x 800 and 2560 x 1600, with a screenshot of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "RunBinary.h"

namespace {

const std::vector<std::string> kShots = {"achievements", "achievements_page2", "reward", "high_scores",
                                         "options", "credits", "privacy"};

int Count(const std::string& text, const std::string& fragment) {
  int n = 0;
  for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

// Positions are for 1280 x 800 and scale: the next-page arrow of the achievements, the credits
// button of the options page and the accept button of the privacy notice.
std::string Script(int scale, const std::filesystem::path& folder) {
  std::ostringstream s;
  double t = 0;
  auto at = [&s, &t](double after) -> std::ostringstream& {
    t += after;
    s << t << ' ';
    return s;
  };
  auto click = [scale](int x, int y) { return "click " + std::to_string(x * scale) + ' ' + std::to_string(y * scale) + '\n'; };
  for (const char* language : {"en", "de"}) {
    auto shot = [&](const char* name) { return "screenshot " + (folder / (std::string(name) + '_' + language + ".png")).string() + '\n'; };
    if (std::string(language) == "de") at(0.2) << "key F9\n";
    at(0.2) << "key Alpha1\n";
    at(1.0) << shot("achievements");
    at(0.1) << click(1155, 400);
    at(1.6) << shot("achievements_page2");
    at(0.1) << "key Escape\n";
    at(0.7) << "key Alpha2\n";
    at(1.0) << shot("reward");
    at(0.1) << "key Escape\n";
    at(0.7) << "key Alpha3\n";
    at(1.0) << shot("high_scores");
    at(0.1) << "key Escape\n";
    at(0.7) << "key Alpha4\n";
    at(1.0) << shot("options");
    at(0.1) << click(640, 465);
    at(1.1) << shot("credits");
    at(0.1) << "key Escape\n";
    at(0.8) << "key Escape\n";
    at(0.8) << "key Alpha6\n";
    at(1.0) << shot("privacy");
    at(0.1) << "key Escape\n";
    at(0.5) << click(640, 645);
    t += 0.8;
  }
  at(0.2) << "quit\n";
  return s.str();
}

class DialogsRecords : public ::testing::TestWithParam<int> {};

TEST_P(DialogsRecords, EveryDialogShowsInBothLanguagesAndOnlyAcceptingClosesThePrivacyNotice) {
  const int scale = GetParam();
  const int w = 1280 * scale, h = 800 * scale;
  const auto data = E2e::FreshFolder("dialogs-records");
  const auto shots = data / "shots";
  std::filesystem::create_directories(shots);
  E2e::RunOptions o;
  // Ten frames a second: the blurred backdrop is dear to draw in software, and every wait
  // above still spans a few frames.
  o.args = {"--offscreen", "--fixed-dt", "0.1", "--scene", "dialogs_records", "-screen-width", std::to_string(w),
            "-screen-height", std::to_string(h)};
  o.dataDir = data;
  o.timeoutSeconds = 240;
  o.inputScript = Script(scale, shots);
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* line : {"records showcase ready", "opened DialogAchievements with 17 achievements on 3 pages",
                           "showcase: language de"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  for (const char* dialog : {"DialogAchievements", "DialogAchievementUnlocked", "DialogHighScores", "DialogOptions",
                             "DialogPrivacy"})
    EXPECT_EQ(Count(r.output, std::string("closed ") + dialog), 2) << dialog << "\n" << r.output;
  // The credits opened from the options page, over it.
  EXPECT_EQ(Count(r.output, "Open DialogCredits canOpenBlurPanel True canHidePreviousDialog True"), 2) << r.output;
  // The accept button was there to click after each Escape: the notice had stayed open.
  EXPECT_EQ(Count(r.output, "OnAcceptClicked"), 2) << r.output;

  const std::filesystem::path keep =
      std::filesystem::path("/work/shots/records") / (std::to_string(w) + "x" + std::to_string(h));
  std::error_code ec;
  std::filesystem::create_directories(keep, ec);
  for (const std::string& shot : kShots)
    for (const char* language : {"_en.png", "_de.png"}) {
      const auto file = shots / (shot + language);
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
      // A copy for people to look at; the checks above do not depend on it.
      if (!ec) std::filesystem::copy_file(file, keep / file.filename(), std::filesystem::copy_options::overwrite_existing, ec);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsRecords, ::testing::Values(1, 2));

}  // namespace
