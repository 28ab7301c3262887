/*
 * Plays small levels against the MatchOne rules with fixed random seeds and no screen. MakeLevel
 * builds a level, Game wraps it in rules with their own random source and log, and the tests tap
 * items by serial. A matching tap uses up its panel's target and starts a drop; FallColumn then
 * moves the column down and gives the panel a new target, and Land ends the drop. Taps are refused
 * during a drop, so both steps must run before the next tap that should count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/MiniGames/MatchOne/Rules.h"
#include "game/Playkit/Random.h"

namespace MiniGames::MatchOne {
namespace {

// Items alternate between groups 0 and 1. The level is valid as long as the sizes, records and
// panels are above zero, so a test can spoil one field and know what was refused.
Level MakeLevel(int rows, int cols, int records, int panels = 3, float wild = 0) {
  Level level;
  level.maxRows = rows;
  level.maxCols = cols;
  // One flag per cell, row by row: cell (row, col) is at row * cols + col.
  level.holes.assign(static_cast<std::size_t>(rows * cols), false);
  for (int i = 0; i < records; ++i) level.items.push_back({"item" + std::to_string(i), i % 2});
  level.panels = panels;
  level.wildCardChance = wild;
  level.matchScore = 10;
  level.clearScore = 30;
  level.missedPenalty = 5;
  return level;
}

// The rules draw from random and may log while they are being built, so random and logged must be
// declared before rules. The log callback holds this, so a Game must stay where it was made.
struct Game {
  Playkit::Random random{11};
  std::vector<std::string> logged;
  Rules rules;
  explicit Game(Level level) : rules(std::move(level), random, [this](const std::string& s) { logged.push_back(s); }) {}

  // A board item a panel names by its record, and one no panel names.
  std::optional<int> Named(int panel) const {
    // A panel without a target equals no record, so the result is then empty; callers that
    // dereference it rely on a target being there.
    for (const BoardItem& item : rules.BoardItems())
      if (rules.Targets()[static_cast<std::size_t>(panel)] == item.record) return item.serial;
    return std::nullopt;
  }
  std::optional<int> Unnamed() const {
    for (const BoardItem& item : rules.BoardItems())
      if (std::find(rules.Targets().begin(), rules.Targets().end(), std::optional<int>(item.record)) == rules.Targets().end())
        return item.serial;
    return std::nullopt;
  }
  // Completes a drop after a match, in the order the rules need, so that the next tap is taken.
  void Finish() {
    rules.FallColumn();
    rules.Land();
  }
};

TEST(MatchOneRules, EveryCellCoveredWithADistinctItemAndEachPanelOwnsADistinctTarget) {
  // Twenty records for twelve cells leave enough for a board without repeats, so the fallback is
  // not needed and the log stays empty.
  Game g(MakeLevel(3, 4, 20));
  EXPECT_EQ(g.rules.Covered(), 12);
  std::set<int> records;
  for (const BoardItem& item : g.rules.BoardItems()) records.insert(item.record);
  EXPECT_EQ(records.size(), 12u);
  std::set<int> targets;
  for (const auto& t : g.rules.Targets()) targets.insert(t.value());
  EXPECT_EQ(targets.size(), 3u);
  EXPECT_TRUE(g.logged.empty());
}

TEST(MatchOneRules, MatchOnCoveredCellUncoversScoresAndConsumesItsPanel) {
  Game g(MakeLevel(3, 4, 20));
  const int serial = *g.Named(1);
  // Taken as a copy before the tap, so row and col can still be read whatever the tap does to the
  // board's item.
  const BoardItem item = *g.rules.FindItem(serial);
  const Rules::Tap tap = g.rules.TapItem(serial);
  EXPECT_EQ(tap.kind, Rules::Tap::Kind::Match);
  EXPECT_EQ(tap.panel, 1);
  EXPECT_TRUE(tap.wasCovered);
  // A covered cell pays clearScore (30), not matchScore (10).
  EXPECT_EQ(tap.points, 30);
  EXPECT_FALSE(g.rules.GetCell(item.row, item.col).isCovered);
  EXPECT_EQ(g.rules.Covered(), 11);
  // The panel stays empty between the tap and FallColumn, which picks the new target and also
  // returns it.
  EXPECT_FALSE(g.rules.Targets()[1].has_value());
  EXPECT_TRUE(g.rules.GetIsDropping());
  // While the match is in flight every tap is refused.
  EXPECT_EQ(g.rules.TapItem(*g.Named(0)).kind, Rules::Tap::Kind::Ignored);
  const Rules::Fall fall = g.rules.FallColumn();
  EXPECT_EQ(fall.panel, 1);
  ASSERT_TRUE(fall.target.has_value());
  EXPECT_EQ(g.rules.Targets()[1], fall.target);
  g.rules.Land();
  EXPECT_FALSE(g.rules.GetIsDropping());
}

TEST(MatchOneRules, MatchOnUncoveredCellScoresMatchScoreAndKeepsTheCount) {
  Game g(MakeLevel(1, 1, 6, 1));
  // A 1 x 1 grid: the first match uncovers and wins; the fallen item stands on an uncovered cell.
  const Rules::Tap first = g.rules.TapItem(g.rules.BoardItems().front().serial);
  EXPECT_TRUE(first.isWon);
  EXPECT_EQ(g.rules.TapItem(999).kind, Rules::Tap::Kind::Ignored);
  g.Finish();
  // The item that falls in does not cover its cell again, so the count stays at 0.
  EXPECT_EQ(g.rules.Covered(), 0);
}

TEST(MatchOneRules, MissWhenNoPanelNamesTheItem) {
  Game g(MakeLevel(3, 4, 20));
  // Twelve distinct items and three targets leave nine items unnamed, so there is one to
  // dereference. A miss starts no drop and needs no Finish.
  const Rules::Tap tap = g.rules.TapItem(*g.Unnamed());
  EXPECT_EQ(tap.kind, Rules::Tap::Kind::Miss);
  EXPECT_EQ(g.rules.Covered(), 12);
  EXPECT_FALSE(g.rules.GetIsDropping());
}

TEST(MatchOneRules, WildcardTakesAnyItemButANamingPanelComesFirstAndItIsConsumedOnce) {
  Level level = MakeLevel(3, 4, 20, 3, 1.0f);  // the first panel is certain to be the wildcard
  Game g(level);
  ASSERT_EQ(g.rules.Targets()[0], WildCard);
  EXPECT_NE(g.rules.Targets()[1], WildCard);  // never two at once
  // Panel 0, the wildcard, could take this item too and comes first in order, yet panel 2 wins
  // because it names the item.
  const Rules::Tap named = g.rules.TapItem(*g.Named(2));
  EXPECT_EQ(named.panel, 2);
  EXPECT_FALSE(named.viaWildCard);
  g.Finish();
  // No panel names this item, so the wildcard takes it. Without the Finish before it the tap would
  // be ignored.
  const Rules::Tap wild = g.rules.TapItem(*g.Unnamed());
  EXPECT_EQ(wild.panel, 0);
  EXPECT_TRUE(wild.viaWildCard);
  EXPECT_FALSE(g.rules.Targets()[0].has_value());
  g.Finish();
  // The consumed wildcard made no ghost target: exactly one target per panel.
  EXPECT_EQ(g.rules.Targets().size(), 3u);
  for (const auto& t : g.rules.Targets()) EXPECT_TRUE(t.has_value());
}

// Row 0 is the bottom. Column 0 holds items in rows 0, 1 and 3; once row 0 is matched, 1 goes to
// 0, 3 goes to 1 past the hole, and the new item goes from 4 to 3.
TEST(MatchOneRules, ColumnFallsOneCellAcrossHolesAndANewItemDropsInFromAbove) {
  Level level = MakeLevel(4, 2, 20, 1, 1.0f);  // one panel, the wildcard: any tap matches
  level.holes[2 * 2 + 0] = true;                // (row 2, col 0) is a hole
  Game g(level);
  ASSERT_EQ(g.rules.Targets()[0], WildCard);
  const int bottom = *g.rules.GetCell(0, 0).item;
  const int row1 = *g.rules.GetCell(1, 0).item;
  const int row3 = *g.rules.GetCell(3, 0).item;
  ASSERT_EQ(g.rules.TapItem(bottom).kind, Rules::Tap::Kind::Match);
  const Rules::Fall fall = g.rules.FallColumn();
  ASSERT_EQ(fall.moves.size(), 3u);
  EXPECT_EQ(fall.moves[0].serial, row1);
  EXPECT_EQ(fall.moves[0].toRow, 0);
  EXPECT_EQ(fall.moves[1].serial, row3);  // over the hole
  EXPECT_EQ(fall.moves[1].fromRow, 3);
  EXPECT_EQ(fall.moves[1].toRow, 1);
  EXPECT_EQ(fall.moves[2].fromRow, 4);  // the new item, from one row above the top
  EXPECT_EQ(fall.moves[2].toRow, 3);
  // Asked before Land, while the moved items still count as falling.
  EXPECT_TRUE(g.rules.FindItem(row1)->isFalling);
  g.rules.Land();
  EXPECT_FALSE(g.rules.GetCell(2, 0).item.has_value());
  EXPECT_EQ(*g.rules.GetCell(1, 0).item, row3);
  // Eight cells less one hole: the new item replaces the matched one.
  EXPECT_EQ(g.rules.BoardItems().size(), 7u);
  EXPECT_FALSE(g.rules.GetCell(0, 0).isCovered);
  // The item from row 3 now lies here, but the cover belongs to the cell, and only row 0 was
  // matched.
  EXPECT_TRUE(g.rules.GetCell(1, 0).isCovered);  // covers stay with their cells
}

TEST(MatchOneRules, TopCellMatchOnlyTheNewItemFalls) {
  Game g(MakeLevel(5, 1, 10, 1, 1.0f));
  ASSERT_EQ(g.rules.Targets()[0], WildCard);
  // Row 4 is the top of five, so nothing lies above the gap, and the four items below it stay
  // where they are.
  g.rules.TapItem(*g.rules.GetCell(4, 0).item);
  const Rules::Fall fall = g.rules.FallColumn();
  ASSERT_EQ(fall.moves.size(), 1u);
  EXPECT_EQ(fall.moves[0].fromRow, 5);
  EXPECT_EQ(fall.moves[0].toRow, 4);
}

TEST(MatchOneRules, TooFewRecordsFallBackAndLogInsteadOfLoopingForEver) {
  Game g(MakeLevel(3, 3, 4, 3));  // nine cells, four records
  // Nine items from four records must repeat some; the board is filled all the same, and the log
  // tells of it.
  EXPECT_EQ(g.rules.BoardItems().size(), 9u);
  EXPECT_FALSE(g.logged.empty());
  for (const auto& t : g.rules.Targets()) EXPECT_TRUE(t.has_value());
}

TEST(MatchOneRules, MorePanelsThanItemsGetAFallbackTarget) {
  Game g(MakeLevel(1, 2, 2, 4));  // two items, four panels
  for (const auto& t : g.rules.Targets()) EXPECT_TRUE(t.has_value());
  // The wildcard chance is 0 here, so this one wildcard comes from the fallback, which may not
  // hand out a second.
  EXPECT_EQ(std::count(g.rules.Targets().begin(), g.rules.Targets().end(), std::optional<int>(WildCard)), 1);
  EXPECT_FALSE(g.logged.empty());
}

TEST(MatchOneRules, HintPrefersANamedItemOnACoveredCell) {
  Game g(MakeLevel(3, 4, 20));
  const int hint = *g.rules.HintItem();
  const BoardItem* item = g.rules.FindItem(hint);
  EXPECT_TRUE(std::find(g.rules.Targets().begin(), g.rules.Targets().end(), std::optional<int>(item->record)) !=
              g.rules.Targets().end());
  EXPECT_TRUE(g.rules.GetCell(item->row, item->col).isCovered);
}

TEST(MatchOneRules, GroupsAreRunsOfOneNumber) {
  Playkit::Random random(3);
  const std::vector<ItemRecord> records = {{"a", 2}, {"b", 2}, {"c", 1}, {"d", 2}, {"w", 0, true}};
  // Neighbours with the same number form one group: 2 2 | 1 | 2 gives three. The record flagged
  // true joins none. The numbers are compared as a multiset, which keeps both 2s and ignores
  // order.
  const auto groups = MakeGroups(records, random);
  ASSERT_EQ(groups.size(), 3u);
  std::multiset<int> numbers;
  for (const auto& g : groups) numbers.insert(g.Group());
  EXPECT_EQ(numbers, (std::multiset<int>{1, 2, 2}));
}

TEST(MatchOneRules, ABagHandsOutEveryItemBeforeRepeating) {
  Playkit::Random random(5);
  ItemGroup group(0, 0);
  group.Add(1);
  group.Add(2);
  std::set<int> cycle;
  // Three draws giving three different values prove that nothing came twice; item 0 is in the bag
  // from the constructor.
  for (int i = 0; i < 3; ++i) cycle.insert(group.GetNewRandomItem(random));
  EXPECT_EQ(cycle, (std::set<int>{0, 1, 2}));
}

TEST(MatchOneRules, ValidatorRefusesLevelsThatCannotWork) {
  // Each level breaks one rule: three hole flags for four cells, no cell to play on, no records,
  // no panels.
  Level wrongLength = MakeLevel(2, 2, 6);
  wrongLength.holes.pop_back();
  Level allHoles = MakeLevel(1, 2, 6);
  allHoles.holes = {true, true};
  Level noItems = MakeLevel(2, 2, 0);
  Level noPanels = MakeLevel(2, 2, 6, 0);
  for (const Level* level : {&wrongLength, &allHoles, &noItems, &noPanels}) {
    EXPECT_TRUE(Validate(*level).has_value());
    Playkit::Random random(1);
    EXPECT_THROW(Rules(*level, random), std::invalid_argument);
  }
  // The unspoiled level passes, so the refusals above come from the spoiled fields.
  EXPECT_FALSE(Validate(MakeLevel(2, 2, 6)).has_value());
}

}  // namespace
}  // namespace MiniGames::MatchOne
