// The difficulty dialogs through the real binary on their showcase scene: the two pages chosen
// and applied, the presets applied and page 1 left with Escape at 1280 x 800, and every dialog at
// 2560 x 1600, with a screenshot of each in English and in German at both sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DialogRun.h"

namespace {

const std::vector<std::string> kShots = {"difficulty_page1", "difficulty_page2", "difficulty_presets"};

// Positions are for 1280 x 800 and scale. Each dialog is shot in both languages while it is open;
// with `choose` the run also picks values on both pages and a preset, applies them, and leaves
// page 1 with Escape. (The blurred backdrop is slow to draw in debug and
// sanitizer builds: the runs stay short and step 0.1 s frames.)
std::string Script(int scale, const std::filesystem::path& folder, bool choose) {
  // Every event half a frame off the 0.1 s frame edges, so each lands in a frame of its own; a
  // click releases in the frame after it presses, so clicks are two frames apart.
  E2e::DialogScript s(scale, folder);
  s.Key(0.45, "Alpha1");
  s.Shot(1.1, "difficulty_page1_en.png");
  s.Key(0.1, "F9");
  s.Shot(0.1, "difficulty_page1_de.png");
  if (choose) {
    s.Click(0.2, 930, 270);  // timed
    s.Click(0.2, 930, 392);  // no hints
    s.Click(0.2, 785, 515);  // no super hint
  }
  s.Click(0.2, 790, 635);  // continue
  s.Shot(1.6, "difficulty_page2_de.png");
  s.Key(0.1, "F9");
  s.Shot(0.1, "difficulty_page2_en.png");
  if (choose) {
    s.Click(0.2, 495, 270);  // no miss-click penalty
    s.Click(0.2, 965, 392);  // hard sequences
    s.Click(0.2, 930, 515);  // riddle
    s.Click(0.2, 790, 635);  // apply
  } else {
    s.Key(0.1, "Escape");
  }
  s.Key(0.7, "Alpha2");
  s.Shot(1.0, "difficulty_presets_en.png");
  s.Key(0.1, "F9");
  s.Shot(0.1, "difficulty_presets_de.png");
  if (choose) {
    s.Click(0.2, 855, 452);  // pro
    s.Click(0.2, 790, 600);  // apply
    s.Key(0.7, "Alpha1");
    s.Key(1.0, "Escape");
    s.Quit(0.7);
  } else {
    s.Quit(0.1);
  }
  return s.Text();
}

// The settings file of the run's one player.
nlohmann::json StoredSettings(const std::filesystem::path& data) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
    if (entry.path().filename() == "player_settings.json") {
      std::ifstream in(entry.path());
      return nlohmann::json::parse(in, nullptr, false);
    }
  return nullptr;
}

E2e::RunResult RunShowcase(int scale, const std::filesystem::path& data, bool choose) {
  return E2e::RunShowcase({"dialogs_difficulty", scale, 0.1, 300}, data, Script(scale, E2e::ShotsFolder(data), choose));
}

// Every dialog's two screenshots exist.
void CheckShots(const std::filesystem::path& data, const std::string& size) {
  std::vector<std::string> files;
  for (const std::string& name : kShots)
    for (const char* language : {"_en.png", "_de.png"}) files.push_back(name + language);
  E2e::CheckShots(data / "shots", files, "difficulty", size);
}

}  // namespace

TEST(DialogsDifficulty, ThePagesAndThePresetsStoreWhatWasChosen) {
  const auto data = E2e::FreshFolder("dialogs-difficulty");
  const auto r = RunShowcase(1, data, true);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // A new player plays Relaxed; page 2 keeps the overall difficulty, the presets replace it.
  for (const char* line : {"difficulty showcase ready", "difficulty page 1 closed, continue True, working copy True",
                           "after page 2: difficulty Relaxed time Timed hints None super hint Off miss-click Off",
                           "after page 2: sequence Hard word Riddle mode riddle",
                           "after presets: difficulty Hard time Timed hints None super hint Off miss-click On",
                           "after presets: sequence Hard word Riddle mode riddle",
                           "difficulty page 1 closed, continue False, working copy False", "showcase: language de",
                           "showcase: language en-US"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;

  const nlohmann::json stored = StoredSettings(data);
  ASSERT_TRUE(stored.is_object()) << stored;
  EXPECT_EQ(stored.value("difficulty", -1), 3);
  EXPECT_EQ(stored.value("timeMode", -1), 2);
  EXPECT_EQ(stored.value("hintMode", -1), 0);
  EXPECT_EQ(stored.value("missClickPenaltyMode", -1), 1);
  EXPECT_EQ(stored.value("sequenceDifficulty", -1), 3);
  EXPECT_EQ(stored.value("defaultWordMode", -1), 2);
  EXPECT_EQ(stored.value("helpAndTooltipsMode", -1), 0);
  CheckShots(data, E2e::SizeName(1));
}

TEST(DialogsDifficulty, EveryDialogShowsInBothLanguagesAtTheReferenceSize) {
  const auto data = E2e::FreshFolder("dialogs-difficulty-2x");
  const auto r = RunShowcase(2, data, false);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* line : {"difficulty page 1 closed, continue True, working copy True",
                           // Escape on page 2 stored nothing of either page.
                           "after page 2: difficulty Relaxed time Relaxed hints Unlimited super hint Off miss-click On",
                           "showcase: language de", "showcase: language en-US"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  CheckShots(data, E2e::SizeName(2));
}
