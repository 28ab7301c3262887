#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DialogRun.h"
#include "testkit/ParamName.h"

namespace {

const std::vector<std::string> kShots = {"hub", "audio", "languages", "video"};

// The settings showcase through the binary, positions for 1280 x 800 (scaled with the screen):
// each dialog opened by its key and shot in English, then F9 and the same in German, where the
// hub's help switch is flipped and applied, and the language dialog turns to German and applies.
std::string Script(int scale, const std::filesystem::path& shots) {
  E2e::DialogScript s(scale, shots);
  s.Wait(1.0);
  for (const char* language : {"en", "de"}) {
    if (std::string(language) == "de") {
      s.Key(0, "F9");
      s.Wait(0.5);
    }
    for (std::size_t i = 0; i < kShots.size(); ++i) {
      // Each dialog two seconds after the last one opened, or a second after its last click.
      s.Key(0, "Alpha" + std::to_string(i + 1));
      s.Shot(1.2, kShots[i] + "_" + language + ".png");
      if (std::string(language) == "de" && kShots[i] == "hub") {
        s.Click(0.1, 440, 520);  // the help switch
        s.Click(0.3, 775, 655);  // apply
        s.Wait(1.0);
      } else if (std::string(language) == "de" && kShots[i] == "languages") {
        s.Click(0.1, 940, 370);  // the next page: German
        s.Click(0.2, 775, 585);  // apply
        s.Wait(1.0);
      } else {
        s.Key(0.1, "Escape");
        s.Wait(0.7);
      }
    }
  }
  s.Quit(0);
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

class DialogsSettings : public ::testing::TestWithParam<int> {};

TEST_P(DialogsSettings, EachDialogOpensClosesAndStoresOnlyOnApplyInBothLanguages) {
  const int scale = GetParam();
  const auto data = E2e::FreshFolder("dialogs-settings");
  const auto shots = E2e::ShotsFolder(data);
  // Ten frames a second keep the large software-rendered size quick.
  const auto r = E2e::RunShowcase({"dialogs_settings", scale, 0.1, 300}, data, Script(scale, shots));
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

  std::vector<std::string> files;
  for (const std::string& name : kShots)
    for (const char* language : {"_en.png", "_de.png"}) files.push_back(name + language);
  E2e::CheckShots(shots, files, "settings", E2e::SizeName(scale));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsSettings, ::testing::Values(1, 2),
                                                 Testkit::NameBy([](int scale) {
                                                   return "scale" + std::to_string(scale);
                                                 }));

}  // namespace
