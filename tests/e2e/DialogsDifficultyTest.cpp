// The difficulty dialogs through the real binary on their showcase scene: the two pages chosen
// and applied, the presets applied and page 1 left with Escape at 1280 x 800, and every dialog at
// 2560 x 1600, with a screenshot of each in English and in German at both sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <iomanip>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "RunBinary.h"

namespace {

const std::vector<std::string> kShots = {"difficulty_page1", "difficulty_page2", "difficulty_presets"};

// Positions are for 1280 x 800 and scale. Each dialog is shot in both languages while it is open;
// with `choose` the run also picks values on both pages and a preset, applies them, and leaves
// page 1 with Escape. (The blurred backdrop is slow to draw in debug and
// sanitizer builds: the runs stay short and step 0.1 s frames.)
std::string Script(int scale, const std::filesystem::path& folder, bool choose) {
  std::ostringstream s;
  double t = 0;
  // Every event half a frame off the 0.1 s frame edges, so each lands in a frame of its own; a
  // click releases in the frame after it presses, so clicks are two frames apart.
  auto at = [&s, &t](double dt) -> std::ostringstream& {
    t += dt;
    s << std::fixed << std::setprecision(2) << t << ' ';
    return s;
  };
  auto click = [&](double dt, int x, int y) { at(dt) << "click " << x * scale << ' ' << y * scale << '\n'; };
  auto shot = [&](double dt, const std::string& name) { at(dt) << "screenshot " << (folder / name).string() << '\n'; };

  at(0.45) << "key Alpha1\n";
  shot(1.1, "difficulty_page1_en.png");
  at(0.1) << "key F9\n";
  shot(0.1, "difficulty_page1_de.png");
  if (choose) {
    click(0.2, 930, 270);  // timed
    click(0.2, 930, 392);  // no hints
    click(0.2, 785, 515);  // no super hint
  }
  click(0.2, 790, 635);  // continue
  shot(1.6, "difficulty_page2_de.png");
  at(0.1) << "key F9\n";
  shot(0.1, "difficulty_page2_en.png");
  if (choose) {
    click(0.2, 495, 270);  // no miss-click penalty
    click(0.2, 965, 392);  // hard sequences
    click(0.2, 930, 515);  // riddle
    click(0.2, 790, 635);  // apply
  } else {
    at(0.1) << "key Escape\n";
  }
  at(0.7) << "key Alpha2\n";
  shot(1.0, "difficulty_presets_en.png");
  at(0.1) << "key F9\n";
  shot(0.1, "difficulty_presets_de.png");
  if (choose) {
    click(0.2, 855, 452);  // pro
    click(0.2, 790, 600);  // apply
    at(0.7) << "key Alpha1\n";
    at(1.0) << "key Escape\n";
    at(0.7) << "quit\n";
  } else {
    at(0.1) << "quit\n";
  }
  return s.str();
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
  const auto shots = data / "shots";
  std::filesystem::create_directories(shots);
  E2e::RunOptions o;
  o.args = {"--offscreen", "--fixed-dt", "0.1", "--scene", "dialogs_difficulty", "-screen-width",
            std::to_string(1280 * scale), "-screen-height", std::to_string(800 * scale)};
  o.dataDir = data;
  o.inputScript = Script(scale, shots, choose);
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  o.timeoutSeconds = 300;
  return E2e::Run(o);
}

// Every dialog's two screenshots exist; a copy goes to /work/shots for people to look at.
void CheckAndKeepShots(const std::filesystem::path& data, const std::string& size) {
  const std::filesystem::path keep = std::filesystem::path("/work/shots/difficulty") / size;
  std::error_code ec;
  std::filesystem::create_directories(keep, ec);
  for (const std::string& name : kShots)
    for (const char* language : {"_en.png", "_de.png"}) {
      const auto file = data / "shots" / (name + language);
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
      // The checks do not depend on the copy.
      if (!ec) std::filesystem::copy_file(file, keep / file.filename(), std::filesystem::copy_options::overwrite_existing, ec);
    }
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
  CheckAndKeepShots(data, "1280x800");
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
  CheckAndKeepShots(data, "2560x1600");
}
