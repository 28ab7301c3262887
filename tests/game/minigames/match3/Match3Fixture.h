#pragma once
// Small Match-3 boards drawn as text, top row first: a letter is a piece of that type, '.' a free
// cell without a piece, '#' a Block cell, ' ' an Empty cell; a grey picture of the same shape marks
// Filled cells with 'g'.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/MiniGames/Match3/Rules.h"
#include "game/Playkit/Random.h"

namespace MiniGames::Match3::Testing {

inline Level Draw(std::vector<std::string> rows, std::vector<std::string> grey = {}) {
  Level level;
  level.maxRows = static_cast<int>(rows.size());
  level.maxCols = static_cast<int>(rows.front().size());
  level.grid.assign(static_cast<std::size_t>(level.maxRows * level.maxCols), GridTileType::Normal);
  level.types = {"a", "b", "c", "d", "e"};
  // A goal no test reaches by chance.
  level.goal = GoalKind::MinScoreGoal;
  level.targets.score = 1000000;
  for (int r = 0; r < level.maxRows; ++r) {
    const std::string& line = rows[static_cast<std::size_t>(level.maxRows - 1 - r)];
    for (int c = 0; c < level.maxCols; ++c) {
      const char ch = line[static_cast<std::size_t>(c)];
      GridTileType& cell = level.grid[static_cast<std::size_t>(c + r * level.maxCols)];
      if (ch == '#') cell = GridTileType::Block;
      else if (ch == ' ') cell = GridTileType::Empty;
      else if (ch != '.') level.boardLayout.push_back({r, c, std::string(1, ch)});
      if (!grey.empty() && grey[static_cast<std::size_t>(level.maxRows - 1 - r)][static_cast<std::size_t>(c)] == 'g')
        cell = GridTileType::Filled;
    }
  }
  level.scores = {{MatchType::None, 0}, {MatchType::MatchSingle, 10}, {MatchType::Match3, 50}, {MatchType::MatchV, 100},
                  {MatchType::MatchH, 100}, {MatchType::MatchAll, 150}, {MatchType::MatchBomb, 150}, {MatchType::MatchShock, 200}};
  return level;
}

inline void DropsOnTop(Level& level) {
  for (int c = 0; c < level.maxCols; ++c) level.drops.push_back({level.maxRows, c});
}

inline PlacedTile* At(Level& level, int row, int col) {
  for (PlacedTile& p : level.boardLayout)
    if (p.row == row && p.col == col) return &p;
  return nullptr;
}

struct Play {
  Playkit::Random random;
  std::vector<std::string> said;
  std::vector<Event> events;
  std::unique_ptr<Rules> rules;

  explicit Play(Level level, Settings settings = {}, int seed = 3) : random(seed) {
    rules = std::make_unique<Rules>(std::move(level), settings, random, [this](const std::string& s) { said.push_back(s); });
    rules->FillTargets(3);
  }
  Rules& operator*() { return *rules; }
  Rules* operator->() { return rules.get(); }
  const Tile* TileAt(int row, int col) const { return rules->GetBoard().GetTileAtChecked(row, col); }
  std::string IdAt(int row, int col) const {
    const Tile* t = TileAt(row, col);
    return t ? t->id : std::string(".");
  }
  void Run(float seconds, float step = 0.02f) {
    for (float t = 0; t < seconds; t += step) {
      rules->Advance(step);
      for (Event& e : rules->TakeEvents()) events.push_back(std::move(e));
    }
  }
  // Plays on until the board has settled (false when it has not within `limit` seconds). A board
  // left without a swap counts as settled when its notice opens, unless `withSwaps`.
  bool Settle(float limit = 30, bool withSwaps = false) {
    for (float t = 0; t < limit; t += 0.02f) {
      Run(0.02f);
      if (rules->GetIsSettled() && (!withSwaps || !rules->GetIsNoMoreMatchesRunning())) return true;
    }
    return false;
  }
  void Swap(int r0, int c0, int r1, int c1) {
    rules->Press(r0, c0);
    rules->Over(r1, c1);
    rules->Release();
  }
  int Sounds(const std::string& name) const {
    int n = 0;
    for (const Event& e : events) n += e.kind == Event::Kind::Sound && e.name == name ? 1 : 0;
    return n;
  }
  bool Said(const std::string& part) const {
    for (const std::string& s : said)
      if (s.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace MiniGames::Match3::Testing
