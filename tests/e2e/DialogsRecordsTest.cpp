// The records dialogs through the real binary on their showcase scene: the achievements pages
// (and the next page), the reward notice, the high-score list, the options page with the credits
// over it, and the privacy notice, which Escape leaves open and its accept button closes; in
// English and then German, at 1280 x 800 and 2560 x 1600, with a screenshot of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DialogRun.h"
#include "testkit/ParamName.h"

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
  E2e::DialogScript s(scale, folder);
  for (const char* language : {"en", "de"}) {
    auto shot = [&](const char* name) { return std::string(name) + '_' + language + ".png"; };
    if (std::string(language) == "de") s.Key(0.2, "F9");
    s.Key(0.2, "Alpha1");
    s.Shot(1.0, shot("achievements"));
    s.Click(0.1, 1155, 400);
    s.Shot(1.6, shot("achievements_page2"));
    s.Key(0.1, "Escape");
    s.Key(0.7, "Alpha2");
    s.Shot(1.0, shot("reward"));
    s.Key(0.1, "Escape");
    s.Key(0.7, "Alpha3");
    s.Shot(1.0, shot("high_scores"));
    s.Key(0.1, "Escape");
    s.Key(0.7, "Alpha4");
    s.Shot(1.0, shot("options"));
    s.Click(0.1, 640, 465);
    s.Shot(1.1, shot("credits"));
    s.Key(0.1, "Escape");
    s.Key(0.8, "Escape");
    s.Key(0.8, "Alpha6");
    s.Shot(1.0, shot("privacy"));
    s.Key(0.1, "Escape");
    s.Click(0.5, 640, 645);
    s.Wait(0.8);
  }
  s.Quit(0.2);
  return s.Text();
}

class DialogsRecords : public ::testing::TestWithParam<int> {};

TEST_P(DialogsRecords, EveryDialogShowsInBothLanguagesAndOnlyAcceptingClosesThePrivacyNotice) {
  const int scale = GetParam();
  const auto data = E2e::FreshFolder("dialogs-records");
  const auto shots = E2e::ShotsFolder(data);
  const auto r = E2e::RunShowcase({"dialogs_records", scale, 0.1, 240}, data, Script(scale, shots));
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

  std::vector<std::string> files;
  for (const std::string& shot : kShots)
    for (const char* language : {"_en.png", "_de.png"}) files.push_back(shot + language);
  E2e::CheckShots(shots, files, "records", E2e::SizeName(scale));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsRecords, ::testing::Values(1, 2),
                                                Testkit::NameBy([](int scale) {
                                                  return "scale" + std::to_string(scale);
                                                }));

}  // namespace
