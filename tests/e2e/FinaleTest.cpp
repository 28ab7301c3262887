// The finale quiz through the binary: the main menu of a player who has unlocked it opens it, the
// quiz is played from the deals its seeds make (read from a first run's log) with a wrong answer,
// a hint and the right answers to its end, the notice is closed and the main menu is back; the
// stored total holds the quiz score once. At 1280 x 800 and 2560 x 1600, in English and German,
// with screenshots of a question, the popup, the hint and the end (SEEKSCAPE_SHOTS_DIR keeps
// copies in DIR/finale/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "PngCompare.h"
#include "MiniGameRun.h"
#include "RunBinary.h"
#include "game/Game/FinaleQuiz.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using Size = E2e::ScreenSize;

constexpr int kStartTotal = 1234567;
constexpr float kFinaleClick = 6.5f;

fs::path ProfileFolder(const fs::path& data) {
  for (const fs::directory_entry& entry : fs::directory_iterator(data))
    if (entry.is_directory() && fs::exists(entry.path() / "player_progress.json")) return entry.path();
  return {};
}

Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

// A player made by a first run, with the finale unlocked, a total score and a language.
void MakePlayer(const fs::path& data, const std::string& language) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "mainMenu", "--seconds", "3", "-screen-width", "320", "-screen-height", "200"};
  const E2e::RunResult first = E2e::Run(o);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const fs::path profile = ProfileFolder(data);
  ASSERT_FALSE(profile.empty()) << first.output;
  Json progress = ReadJson(profile / "player_progress.json");
  progress["isFinaleUnlocked"] = true;
  progress["totalScore"] = kStartTotal;
  std::ofstream(profile / "player_progress.json") << progress.dump(2);
  Json settings = ReadJson(profile / "player_settings.json");
  settings["languageCode"] = language;
  std::ofstream(profile / "player_settings.json") << settings.dump(2);
}

E2e::RunResult RunMenu(const fs::path& data, const Size& size, const std::string& script) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "mainMenu", "--seed", "7", "--log-level", "Debug", "-screen-width",
            std::to_string(size.width), "-screen-height", std::to_string(size.height)};
  o.inputScript = script;
  return E2e::Run(o);
}

std::vector<Game::FinaleQuizQuestion> PackQuestions() {
  const Json file = ReadJson(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Finale/finale_questions.json");
  std::vector<Game::FinaleQuizQuestion> questions;
  for (const Json& entry : file["questions"])
    questions.push_back({entry["question"], entry["answers"].get<std::vector<std::string>>(), static_cast<int>(questions.size())});
  return questions;
}

void ExpectAPicture(const fs::path& shot, const Size& size) {
  E2e::ExpectAPicture(shot, size.width, size.height, "finale");
}

class FinaleRun : public ::testing::TestWithParam<std::tuple<Size, std::string>> {};

TEST_P(FinaleRun, TheQuizIsPlayedFromTheMainMenuToItsEndAndItsScoreIsStoredOnce) {
  const auto& [size, language] = GetParam();
  const std::string tag = size.Name() + "-" + language;
  const float scale = size.height / 1600.0f;
  const auto px = [&](float canvasX, float canvasYFromCentre) {
    std::ostringstream at;
    at << static_cast<int>(size.width / 2.0f + canvasX * scale) << " "
       << static_cast<int>(size.height / 2.0f - canvasYFromCentre * scale);
    return at.str();
  };
  // The main menu's finale button, right of the middle of the feature row.
  const std::string finaleButton = px(640, -350);
  const std::string hintButton = std::to_string(static_cast<int>(110 * scale)) + " " + std::to_string(static_cast<int>(size.height - 95 * scale));
  const auto answer = [&](int slot) { return px(620.0f * (slot - 1), -290); };

  // The seeds of this run's two generators, from a first run along the same road.
  const fs::path seedData = E2e::FreshFolder("finale-seed-" + tag);
  MakePlayer(seedData, language);
  if (HasFatalFailure()) return;
  std::ostringstream open;
  open << kFinaleClick << " click " << finaleButton << "\n" << kFinaleClick + 1.5f << " quit\n";
  const E2e::RunResult seedRun = RunMenu(seedData, size, open.str());
  ASSERT_EQ(seedRun.exitCode, 0) << seedRun.output;
  std::smatch seeds;
  ASSERT_TRUE(std::regex_search(seedRun.output, seeds, std::regex(R"(Finale ► seeds (\d+) (\d+))"))) << seedRun.output;
  Game::FinaleQuiz quiz(PackQuestions(), {3, 100, -50}, std::stoi(seeds[1]), std::stoi(seeds[2]));
  const std::string questions = std::to_string(PackQuestions().size());

  const fs::path shots = E2e::FreshFolder("finale-shots-" + tag);
  const auto shot = [&](const std::string& what) { return shots / ("finale_" + what + "_" + tag + ".png"); };
  std::ostringstream script;
  script << kFinaleClick << " click " << finaleButton << "\n";
  float t = kFinaleClick + 3.0f;
  script << t - 0.2f << " screenshot " << shot("question").string() << "\n";
  int question = 0;
  while (quiz.NextQuestion()) {
    const auto& slots = quiz.Slots();
    const int right = static_cast<int>(std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s.isCorrect; }) - slots.begin());
    if (question == 0) {
      // A wrong answer first: it costs nothing at a score of 0, and the popup says so.
      const int wrong = right == 0 ? 1 : 0;
      ASSERT_TRUE(quiz.Choose(wrong));
      script << t << " click " << answer(wrong) << "\n" << t + 0.5f << " screenshot " << shot("popup").string() << "\n";
      t += 1.8f;
    } else if (question == 1) {
      // The hint takes one wrong answer away; the binary draws it from the same generator.
      ASSERT_TRUE(quiz.RemoveInCorrectAnswer());
      script << t << " click " << hintButton << "\n" << t + 0.3f << " screenshot " << shot("hint").string() << "\n";
      t += 0.6f;
    }
    ASSERT_TRUE(quiz.Choose(right));
    script << t << " click " << answer(right) << "\n";
    t += 2.6f;
    ++question;
  }
  script << t << " screenshot " << shot("end").string() << "\n";
  // The notice's button closes it; the main menu comes back.
  script << t + 0.5f << " click " << px(0, -300) << "\n";
  script << t + 4.0f << " screenshot " << shot("menu").string() << "\n" << t + 4.3f << " quit\n";

  const fs::path data = E2e::FreshFolder("finale-play-" + tag);
  MakePlayer(data, language);
  if (HasFatalFailure()) return;
  const E2e::RunResult run = RunMenu(data, size, script.str());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.GetHasOutput("Finale ► seeds " + std::string(seeds[1]) + " " + std::string(seeds[2]))) << run.output;
  EXPECT_TRUE(E2e::InOrder(run.output, {"leave mainMenu for finale", "FINALE COMPLETE!",
                                        "finale score " + std::to_string(quiz.Score()) + " correct " + questions + " of " + questions,
                                        "leave finale for mainMenu", "App ► sceneLoaded mainMenu"}))
      << run.output;
  EXPECT_FALSE(run.GetHasOutput("[ERR]")) << run.output;
  const Json stored = ReadJson(ProfileFolder(data) / "player_progress.json");
  EXPECT_EQ(stored.value("totalScore", -1), kStartTotal + quiz.Score());
  for (const char* what : {"question", "popup", "hint", "end", "menu"}) ExpectAPicture(shot(what), size);
}

INSTANTIATE_TEST_SUITE_P(Screens, FinaleRun,
                         ::testing::Combine(::testing::Values(Size{1280, 800}, Size{2560, 1600}),
                                            ::testing::Values(std::string("en-US"), std::string("de"))),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).Name() + "_" + std::get<1>(info.param);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
