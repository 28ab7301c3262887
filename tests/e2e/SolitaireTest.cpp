// The card games through the binary. A solitaire level opened with --scene is played from its deal
// (its seed, read from the level file) along its stored solution, the hint naming the first step and
// an undo taken back and played again, to the win with the reserve bonus: the stored total is the
// solver's score. A pair game level likewise, along an order of pairs that clears its deal, with a
// tap that selects and deselects a card. At 1280 x 800 and 2560 x 1600 with the mouse and at 1280 x
// 800 by touch, with screenshots of play and of the win (SEEKSCAPE_SHOTS_DIR keeps copies in
// DIR/cards/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "MiniGameRun.h"
#include "RunBinary.h"
#include "game/MiniGames/Solitaire/Rules.h"
#include "game/MiniGames/Solitaire/Solver/Solver.h"
#include "game/MiniGames/SolitaireBase/LevelJson.h"
#include "game/MiniGames/SolitaireMatch/Solver/Solver.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
namespace SB = MiniGames::SolitaireBase;

struct Size {
  int width;
  int height;
  bool isTouch = false;  // the phone and tablet variant, played by touch
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height) + (isTouch ? "_touch" : ""); }
  const char* Press() const { return isTouch ? "tap" : "click"; }
  float Scale() const { return height / 1600.0f; }
  // A point of the board (its centre 40 units above the screen's, y up) in screenshot pixels.
  std::pair<int, int> Board(float x, float y) const {
    return {static_cast<int>(width / 2.0f + x * Scale()), static_cast<int>(height / 2.0f - (40 + y) * Scale())};
  }
  // A point of the bottom bar, from its left or right end.
  std::pair<int, int> Bottom(float fromLeft, float up) const {
    const float x = fromLeft >= 0 ? fromLeft * Scale() : width + fromLeft * Scale();
    return {static_cast<int>(x), static_cast<int>(height - up * Scale())};
  }
  std::pair<int, int> Middle(float down) const { return {width / 2, static_cast<int>(height / 2.0f + down * Scale())}; }
};

Json ReadJson(const fs::path& relative) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources" / relative);
  return Json::parse(in);
}

// The scene's view entry: where its reserve and waste pile lie.
Json ViewOf(const std::string& scene) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Scenes" / (scene + ".json"));
  const Json file = Json::parse(in);
  for (const Json& c : file["objects"][0]["children"][0]["components"])
    if (c.contains("board")) return c;
  return {};
}

void ExpectAPicture(const fs::path& shot, const Size& size) { E2e::ExpectAPicture(shot, size.width, size.height, "cards"); }

// The win dialog's close led back once, as a completed level.
void ExpectOneCompletedReturn(const E2e::RunResult& run) {
  EXPECT_EQ(E2e::CountOf(run.output, "leave the level"), 1u);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True"));
}

E2e::RunResult RunScene(const std::string& scene, const fs::path& data, const Size& size, const std::string& script) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", scene, "--seed", "3", "--log-level", "Debug", "-screen-width", std::to_string(size.width),
            "-screen-height", std::to_string(size.height)};
  if (size.isTouch) o.args.push_back("--mobile");
  o.inputScript = script;
  return E2e::Run(o);
}

class SolitaireRun : public ::testing::TestWithParam<Size> {};

TEST_P(SolitaireRun, TheStoredSolutionPlaysToTheWinAndTheScoreIsStored) {
  const Size size = GetParam();
  const MiniGames::Solitaire::Level level = SB::ReadSolitaireLevel(ReadJson("Levels.SE/Main/solitaire/solitaire_level_1.json"));
  ASSERT_FALSE(level.steps.empty());
  // The solver finds the stored steps again from the level's seed: its score is what the game counts.
  MiniGames::Solitaire::Level unsolved = level;
  unsolved.steps.clear();
  const auto solution = MiniGames::Solitaire::Solver::GetSolution(unsolved, SB::StandardSuits());
  ASSERT_TRUE(solution);
  ASSERT_EQ(solution->steps, level.steps);
  const MiniGames::Solitaire::Rules deal(level, {});
  const Json view = ViewOf("solitaire");
  const float reserveX = view["reservePosition"][0], reserveY = view["reservePosition"][1], spacing = view["reserveSpacing"];

  const fs::path shots = E2e::FreshFolder("solitaire-shots-" + size.Name());
  const fs::path playShot = shots / ("solitaire_play_" + size.Name() + ".png");
  const fs::path winShot = shots / ("solitaire_win_" + size.Name() + ".png");
  std::ostringstream script;
  const auto at = [&](float t, std::pair<int, int> p) { script << t << " " << size.Press() << " " << p.first << " " << p.second << "\n"; };
  const auto stepAt = [&](const MiniGames::Solitaire::SolutionStep& step) {
    if (step.isTableau) {
      const auto& slot = level.layout[static_cast<std::size_t>(step.index)];
      return size.Board(slot.x, slot.y);
    }
    return size.Board(reserveX - spacing * static_cast<float>(step.index), reserveY);
  };
  // A face-up card at the start that does not play on the foundation card.
  int refused = -1;
  {
    MiniGames::Solitaire::Rules probe(level, {});
    for (int slot : probe.Start()) {
      MiniGames::Solitaire::Rules tried = probe;
      if (tried.Play(slot).outcome == MiniGames::Solitaire::Rules::Outcome::Invalid) {
        refused = slot;
        break;
      }
    }
  }
  ASSERT_GE(refused, 0) << "the deal shows a card that does not play at the start";
  // The first-run help of a screen opened on its own and the goal notice, closed as a player closes
  // them; the card that does not play, refused with its notice, closed too; then the hint (the
  // first stored step), the first step, its undo and again.
  script << "3.9 key Escape\n";
  at(7.0f, size.Middle(274));
  at(9.0f, size.Board(level.layout[static_cast<std::size_t>(refused)].x, level.layout[static_cast<std::size_t>(refused)].y));
  at(10.6f, size.Middle(274));
  at(11.6f, size.Bottom(110, 95));
  float t = 12.3f;
  at(t, stepAt(level.steps[0]));
  at(t += 0.7f, size.Bottom(-850, 85));
  t += 0.7f;
  for (std::size_t i = 0; i < level.steps.size(); ++i) {
    at(t, stepAt(level.steps[i]));
    t += 0.6f;
    if (i == 12) script << t - 0.1f << " screenshot " << playShot.string() << "\n";
  }
  script << t + 3.5f << " screenshot " << winShot.string() << "\n";
  at(t + 4.0f, size.Middle(300));
  script << t + 6.0f << " quit\n";

  const fs::path data = E2e::FreshFolder("solitaire-play-" + size.Name());
  const E2e::RunResult run = RunScene("solitaire", data, size, script.str());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const MiniGames::Solitaire::CardRef first{
      level.steps[0].isTableau ? MiniGames::Solitaire::CardRef::Pile::Tableau : MiniGames::Solitaire::CardRef::Pile::Reserve,
      level.steps[0].index};
  EXPECT_TRUE(run.GetHasOutput("hint " + deal.CardAt(first).ToString())) << run.output;
  EXPECT_EQ(E2e::CountOf(run.output, "undo "), 1u);
  // The refused card showed its notice once and was not played: the plays logged are the steps'.
  EXPECT_EQ(E2e::StoredDialogCount(data, "solitaire_invalid"), 1);
  std::size_t plays = 0;
  for (const auto& step : level.steps) plays += step.isTableau ? 1 : 0;
  const bool firstIsPlay = level.steps[0].isTableau;
  EXPECT_EQ(E2e::CountOf(run.output, "] Solitaire ► play "), plays + (firstIsPlay ? 1 : 0)) << run.output;
  // The score from the logged moves: a play scores the match score and the combo bonus, which grows
  // with each play and starts again after a draw (an undo leaves it); an undo takes back what its
  // move scored; each reserve card left when the table is clear adds its bonus.
  const Json screen = E2e::SceneComponent("solitaire", "Controllers.Solitaire");
  const int matchScore = screen["matchScore"], comboInc = screen["comboBonusInc"], remainScore = screen["remainScore"];
  int expected = 0, combo = 0, reserveLeft = static_cast<int>(level.reserve.size());
  std::vector<std::pair<int, bool>> moves;  // points, is a draw
  const std::regex move(R"(\] Solitaire ► (play|draw|undo) )");
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), move), end; it != end; ++it) {
    const std::string kind = (*it)[1];
    if (kind == "play") {
      moves.push_back({matchScore + combo, false});
      expected += matchScore + combo;
      combo += comboInc;
    } else if (kind == "draw") {
      moves.push_back({0, true});
      combo = 0;
      --reserveLeft;
    } else {
      ASSERT_FALSE(moves.empty());
      expected -= moves.back().first;
      if (moves.back().second) ++reserveLeft;
      moves.pop_back();
    }
  }
  expected += reserveLeft * remainScore;
  EXPECT_EQ(expected, solution->score) << "the solver counts the stored steps the same";
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), expected);
  EXPECT_EQ(E2e::StoredTotalScore(data), expected);
  // The win follows the count of the reserve cards left.
  EXPECT_TRUE(E2e::InOrder(run.output, {"cleared score " + std::to_string(expected), "completed score " + std::to_string(expected)}));
  ExpectOneCompletedReturn(run);
  ExpectAPicture(playShot, size);
  ExpectAPicture(winShot, size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SolitaireRun, ::testing::Values(Size{1280, 800}, Size{2560, 1600}, Size{1280, 800, true}),
                         [](const ::testing::TestParamInfo<Size>& info) { return "At" + info.param.Name(); });

class SolitaireMatchRun : public ::testing::TestWithParam<Size> {};

TEST_P(SolitaireMatchRun, AClearingOrderOfPairsPlaysToTheWinAndTheScoreIsStored) {
  const Size size = GetParam();
  const MiniGames::SolitaireMatch::Level level =
      SB::ReadSolitaireMatchLevel(ReadJson("Levels.SE/Main/solitairematch/solitairematch_level_1.json"));
  const auto order = MiniGames::SolitaireMatch::Solver::FindClearingOrder(level);
  ASSERT_TRUE(order) << "the demo deal can be cleared";
  const fs::path shots = E2e::FreshFolder("pairs-shots-" + size.Name());
  const fs::path playShot = shots / ("solitairematch_play_" + size.Name() + ".png");
  const fs::path winShot = shots / ("solitairematch_win_" + size.Name() + ".png");
  std::ostringstream script;
  const auto tap = [&](float t, int slot) {
    const auto& info = level.layout[static_cast<std::size_t>(slot)];
    const auto [x, y] = size.Board(info.x, info.y);
    script << t << " " << size.Press() << " " << x << " " << y << "\n";
  };
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "2.9 key Escape\n";
  float t = 3.8f;
  // The first card selected, deselected, selected again.
  tap(t, order->front().first);
  tap(t += 0.3f, order->front().first);
  tap(t += 0.3f, order->front().first);
  const auto [hx, hy] = size.Bottom(110, 95);
  script << (t += 0.3f) << " " << size.Press() << " " << hx << " " << hy << "\n";
  t += 0.4f;
  for (std::size_t i = 0; i < order->size(); ++i) {
    if (i > 0) tap(t, (*order)[i].first);
    tap(t += 0.3f, (*order)[i].second);
    t += 0.6f;
    if (i == 2) script << t - 0.1f << " screenshot " << playShot.string() << "\n";
  }
  script << t + 2.5f << " screenshot " << winShot.string() << "\n";
  const auto [okX, okY] = size.Middle(300);
  script << t + 3.0f << " " << size.Press() << " " << okX << " " << okY << "\n";
  script << t + 5.0f << " quit\n";

  const fs::path data = E2e::FreshFolder("pairs-play-" + size.Name());
  const E2e::RunResult run = RunScene("solitairematch", data, size, script.str());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(E2e::CountOf(run.output, "match! "), order->size()) << run.output;
  EXPECT_TRUE(run.GetHasOutput("hint ")) << run.output;
  // Each pair scores the match score for each of its two cards.
  const int expected = 2 * E2e::SceneComponent("solitairematch", "Controllers.SolitaireMatch")["matchScore"].get<int>() *
                       static_cast<int>(order->size());
  EXPECT_TRUE(run.GetHasOutput("completed score " + std::to_string(expected) + " previous -1")) << run.output;
  EXPECT_EQ(E2e::StoredTotalScore(data), expected);
  ExpectOneCompletedReturn(run);
  ExpectAPicture(playShot, size);
  ExpectAPicture(winShot, size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SolitaireMatchRun, ::testing::Values(Size{1280, 800}, Size{2560, 1600}, Size{1280, 800, true}),
                         [](const ::testing::TestParamInfo<Size>& info) { return "At" + info.param.Name(); });

}  // namespace
