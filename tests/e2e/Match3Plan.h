#pragma once
// A Match-3 level of the content pack played by its own rules, the way a scripted run plays it in
// the binary: from the seed the run logs, every move is made on a settled board (the strongest
// candidate, or the tutorial's hint, or a tap on a power-up in tap mode), so the binary's board,
// stepped by frames, makes the same draws and ends the same way.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/MiniGames/Match3/Rules.h"
#include "game/Playkit/Random.h"

namespace E2e::Match3 {

namespace M3 = MiniGames::Match3;

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, true, true);
}

// The level as the screen hands it to the rules.
inline M3::Level ReadLevel(const std::filesystem::path& content, const std::string& name) {
  const std::filesystem::path resources = content / "Resources";
  const nlohmann::json file = ReadJson(resources / "Levels.SE/Main/match3" / (name + ".json"));
  const nlohmann::json goal = ReadJson(resources / (file["goal"].get<std::string>() + ".json"));
  const nlohmann::json scoring = ReadJson(resources / "MiniGames/Match3/scoring.json");
  M3::Level level;
  level.maxRows = file["maxRows"];
  level.maxCols = file["maxCols"];
  const std::vector<std::string> rows = file["gridLayout"];
  level.grid.assign(static_cast<std::size_t>(level.maxRows * level.maxCols), M3::GridTileType::Normal);
  for (int r = 0; r < level.maxRows; ++r)
    for (int c = 0; c < level.maxCols; ++c) {
      const char ch = rows[static_cast<std::size_t>(level.maxRows - 1 - r)][static_cast<std::size_t>(c)];
      level.grid[static_cast<std::size_t>(c + r * level.maxCols)] =
          ch == 'g' ? M3::GridTileType::Filled : ch == '#' ? M3::GridTileType::Block : ch == ' ' ? M3::GridTileType::Empty : M3::GridTileType::Normal;
    }
  for (const nlohmann::json& p : file["boardLayout"])
    level.boardLayout.push_back({p["row"], p["col"], p["tileType"], static_cast<M3::LockType>(p["lockType"].get<int>()),
                                 static_cast<M3::MatchType>(p["matchType"].get<int>())});
  for (const nlohmann::json& d : file["dropsLayout"]) level.drops.push_back({d["row"], d["col"]});
  level.types = file["selectedTileTypes"].get<std::vector<std::string>>();
  level.goal = *M3::GoalKindFromName(goal["kind"].get<std::string>());
  level.targets = {file["targets"]["score"], file["targets"]["moves"], file["targets"]["count"]};
  for (const nlohmann::json& t : file["tileTargetInfos"]) level.tileTargets.push_back({t["tileTypeIndex"], t["count"]});
  level.animateDropIn = file["animateDropIn"];
  level.fillEmptyPrePopulate = file["fillEmptyPrePopulate"];
  level.tutorialHint = file["tutorialHint"];
  if (level.tutorialHint) {
    level.hintA = {file["hintA"]["row"], file["hintA"]["col"]};
    level.hintB = {file["hintB"]["row"], file["hintB"]["col"]};
  }
  level.oneClickPowerUps = file["oneClickPowerUps"];
  for (const nlohmann::json& s : scoring["scoreInfos"]) level.scores[static_cast<M3::MatchType>(s["matchType"].get<int>())] = s["score"];
  return level;
}

// The screen's timings, as its scene authors them.
inline M3::Settings ReadSettings(const std::filesystem::path& content) {
  const nlohmann::json scene = ReadJson(content / "Scenes/match3.json");
  M3::Settings s;
  for (const nlohmann::json& object : scene["objects"])
    for (const nlohmann::json& c : object.value("components", nlohmann::json::array())) {
      if (c.value("type", "") != "Controllers.Match3") continue;
      s.swapTime = c["swapTime"];
      s.swapDelayTime = c["swapDelayTime"];
      s.fillTime = c["fillTime"];
      s.preFillTime = c["preFillTime"];
      s.clearDelayTime = c["clearDelayTime"];
      s.clearTime = c["clearTime"];
      s.clearingAt = c["clearingAt"];
      s.bombDelay = c["bombDelay"];
      s.bombLightingDelay = c["bombLightingDelay"];
      s.fadeOut = c["fadeOut"];
      s.popupTime = c["popupTime"];
      s.bombSize = c["bombSize"];
      s.blastWaveSize = c["blastWaveSize"];
      s.ensureNoMatches = c["ensureNoMatches"];
      s.ensureNoMatchesAttempts = c["ensureNoMatchesAttempts"];
    }
  return s;
}

struct Move {
  float at = 0;  // seconds of play
  M3::Cell from;
  M3::Cell to;   // == from for a tap
};

struct Plan {
  std::vector<Move> moves;
  M3::Rules::Outcome outcome = M3::Rules::Outcome::Playing;
  int score = 0;
  float end = 0;  // seconds of play when the level ended
};

// Plays until the level ends or `maxMoves` moves were made; each move waits `gap` seconds of play
// after its board has settled, which is looked at every `dt` seconds (a frame of the binary's).
inline Plan PlanGame(const M3::Level& level, const M3::Settings& settings, int seed, int maxMoves = 120, float gap = 1.0f,
                     float dt = 1.0f / 60) {
  Playkit::Random random(seed);
  M3::Rules rules(level, settings, random);
  rules.FillTargets(3);
  rules.Start();
  Plan plan;
  float t = 0;
  const int limit = static_cast<int>(120 / dt);
  const auto settle = [&] {
    for (int i = 0; i < limit && rules.GetOutcome() == M3::Rules::Outcome::Playing; ++i) {
      if (rules.GetIsSettled() && !rules.GetIsNoMoreMatchesRunning()) return;
      rules.Advance(dt);
      t += dt;
    }
  };
  while (rules.GetOutcome() == M3::Rules::Outcome::Playing && static_cast<int>(plan.moves.size()) < maxMoves) {
    settle();
    if (rules.GetOutcome() != M3::Rules::Outcome::Playing) break;
    rules.Advance(gap);
    t += gap;
    std::optional<M3::TilePair> pair;
    if (rules.GetIsTutorialHintShown()) pair = rules.HintPair();
    else if (!rules.AvailableMatches().empty()) pair = rules.AvailableMatches().front();
    if (!pair) break;
    const M3::Tile* a = rules.GetBoard().Find(pair->first);
    const M3::Tile* b = rules.GetBoard().Find(pair->second);
    Move move{t, {a->row, a->col}, {b->row, b->col}};
    plan.moves.push_back(move);
    rules.Press(move.from.row, move.from.col);
    if (!level.oneClickPowerUps) rules.Over(move.to.row, move.to.col);
    rules.Release();
  }
  settle();
  plan.outcome = rules.GetOutcome();
  plan.score = rules.Score();
  plan.end = t;
  return plan;
}

}  // namespace E2e::Match3
