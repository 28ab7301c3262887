#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunBinary.h"

namespace {

const std::vector<std::string> kShots = {"hub", "audio", "languages", "video"};

// The settings showcase through the binary, positions for 1280 x 800 (scaled with the screen):
// each dialog opened by its key and shot in English, then F9 and the same in German, where the
// hub's help switch is flipped and applied, and the language dialog turns to German and applies.
std::string Script(int scale, const std::filesystem::path& shots) {
  std::ostringstream s;
  auto click = [&](double t, int x, int y) { s << t << " click " << x * scale << ' ' << y * scale << '\n'; };
  double t = 1.0;
  for (const char* language : {"en", "de"}) {
    if (std::string(language) == "de") {
      s << t << " key F9\n";
      t += 0.5;
    }
    for (std::size_t i = 0; i < kShots.size(); ++i) {
      s << t << " key Alpha" << i + 1 << '\n';
      s << t + 1.2 << " screenshot " << (shots / (kShots[i] + "_" + language + ".png")).string() << '\n';
      if (std::string(language) == "de" && kShots[i] == "hub") {
        click(t + 1.3, 440, 520);  // the help switch
        click(t + 1.6, 775, 655);  // apply
        t += 0.6;
      } else if (std::string(language) == "de" && kShots[i] == "languages") {
        click(t + 1.3, 940, 370);  // the next page: German
        click(t + 1.5, 775, 585);  // apply
        t += 0.5;
      } else {
        s << t + 1.3 << " key Escape\n";
      }
      t += 2.0;
    }
  }
  s << t << " quit\n";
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

class DialogsSettings : public ::testing::TestWithParam<int> {};

TEST_P(DialogsSettings, EachDialogOpensClosesAndStoresOnlyOnApplyInBothLanguages) {
  const int scale = GetParam();
  const int w = 1280 * scale, h = 800 * scale;
  const auto data = E2e::FreshFolder("dialogs-settings");
  const auto shots = data / "shots";
  std::filesystem::create_directories(shots);
  E2e::RunOptions o;
  // Ten frames a second keep the large software-rendered size quick.
  o.args = {"--offscreen", "--fixed-dt", "0.1", "--scene", "dialogs_settings", "-screen-width", std::to_string(w),
            "-screen-height", std::to_string(h)};
  o.dataDir = data;
  o.inputScript = Script(scale, shots);
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  o.timeoutSeconds = 300;
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Escape stores nothing: the new player's values stand until the German hub applies.
  for (const char* line :
       {"settings showcase ready", "after audio: help ShowHelp, ShowTooltips music 70% muted False sfx 80% muted False",
        "after languages: language en-US stored en-US", "after video: language en-US stored en-US full screen False",
        "showcase: language de", "after settings: help None", "after languages: language de stored de"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[WRN]")) << r.output;

  const nlohmann::json stored = StoredSettings(data);
  ASSERT_TRUE(stored.is_object()) << stored;
  EXPECT_EQ(stored.value("helpAndTooltipsMode", -1), 0);
  EXPECT_EQ(stored.value("languageCode", std::string()), "de");

  const std::filesystem::path keep =
      std::filesystem::path("/work/shots/settings") / (std::to_string(w) + "x" + std::to_string(h));
  std::error_code ec;
  std::filesystem::create_directories(keep, ec);
  for (const std::string& name : kShots)
    for (const char* language : {"_en.png", "_de.png"}) {
      const auto file = shots / (name + language);
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
      // A copy for people to look at; the checks above do not depend on it.
      if (!ec) std::filesystem::copy_file(file, keep / file.filename(), std::filesystem::copy_options::overwrite_existing, ec);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsSettings, ::testing::Values(1, 2));

}  // namespace
