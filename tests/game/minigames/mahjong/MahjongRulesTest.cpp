// Mahjong's rules as the screen drives them: selecting, deselecting, replacing and matching free
// tiles, the win, the hint walking the available pairs best first and wrapping, and the reshuffle.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/MiniGames/Mahjong/Rules.h"
#include "game/Playkit/Random.h"

namespace MiniGames::Mahjong {
namespace {

// The default sets, each scoring ten points more than the one before.
std::vector<SetInfo> Catalogue() {
  std::vector<SetInfo> catalogue = DefaultCatalogue();
  for (std::size_t slot = 0; slot < catalogue.size(); ++slot) catalogue[slot].scoring = 10 * static_cast<int>(slot + 1);
  return catalogue;
}

// Eight tiles in a row of two layers' worth: four pairs saved outside in.
Level Row(std::vector<TileSetType> types) {
  Level level;
  for (int i = 0; i < 8; ++i) level.layout.push_back({0, 2 * i, 0});
  level.tileSetTypes = std::move(types);
  const int n = level.tileSetTypes == std::vector<TileSetType>{TileSetType::Flower} ? 1 : 4;
  level.pairIndices = {n, 7, 0, n, 6, 1, n, 5, 2, n, 4, 3};
  return level;
}

using Kind = Rules::Selection::Kind;

TEST(MahjongRules, SelectDeselectAndBlockedTiles) {
  Playkit::Random random(1);
  Rules rules(Row({TileSetType::Dragon}), Catalogue(), random);
  rules.UpdateFreeTiles();
  EXPECT_EQ(rules.Select(3).kind, Kind::Ignored);  // blocked on both sides
  EXPECT_EQ(rules.Select(0).kind, Kind::First);
  EXPECT_EQ(rules.SelectedTile(), 0);
  EXPECT_EQ(rules.Select(0).kind, Kind::Deselected);
  EXPECT_FALSE(rules.SelectedTile());
  EXPECT_EQ(rules.Count(), 8);
}

TEST(MahjongRules, AMatchTakesBothOffAndScoresTheSetAMismatchReplaces) {
  Playkit::Random random(2);
  Rules rules(Row({TileSetType::Flower, TileSetType::Circle}), Catalogue(), random);
  rules.UpdateFreeTiles();
  // The outer pair was dealt from one pool: it matches.
  EXPECT_EQ(rules.Select(0).kind, Kind::First);
  const Rules::Selection match = rules.Select(7);
  ASSERT_EQ(match.kind, Kind::Matched);
  EXPECT_EQ(match.other, 0);
  EXPECT_EQ(match.points, rules.SetOf(7).scoring);
  EXPECT_FALSE(rules.GetIsOnBoard(0));
  EXPECT_FALSE(rules.GetIsOnBoard(7));
  EXPECT_EQ(rules.Count(), 6);
  rules.UpdateFreeTiles();
  EXPECT_TRUE(rules.GetIsFree(1));
  EXPECT_TRUE(rules.GetIsFree(6));
}

TEST(MahjongRules, AnyTwoFlowersMatchButTwoSuitsOfOneNumberDoNot) {
  Level level;
  level.layout = {{0, 0, 0}, {0, 4, 0}, {0, 8, 0}, {0, 12, 0}};
  level.tileSetTypes = {TileSetType::Flower};
  level.pairIndices = {1, 0, 1, 1, 2, 3};
  for (int seed : {1, 2, 3}) {
    Playkit::Random random(seed);
    Rules rules(level, Catalogue(), random);
    rules.UpdateFreeTiles();
    // Tiles 0 and 2 come from different saved pairs, so their faces may differ: still a match.
    rules.Select(0);
    EXPECT_EQ(rules.Select(2).kind, Kind::Matched) << seed;
  }
  Level suits = level;
  suits.tileSetTypes = {TileSetType::Circle, TileSetType::Bamboo};
  suits.pairIndices = {4, 0, 1, 4, 2, 3};
  for (int seed = 1; seed < 40; ++seed) {
    Playkit::Random random(seed);
    Rules rules(suits, Catalogue(), random);
    rules.UpdateFreeTiles();
    const bool sameSet = rules.Tiles()[0].face.set == rules.Tiles()[2].face.set;
    const bool sameValue = rules.ValueOf(0) == rules.ValueOf(2);
    if (sameSet || !sameValue) continue;
    // The same number in two suits: the first is replaced by the second.
    rules.Select(0);
    const Rules::Selection s = rules.Select(2);
    EXPECT_EQ(s.kind, Kind::Replaced);
    EXPECT_EQ(s.other, 0);
    EXPECT_EQ(rules.SelectedTile(), 2);
    return;
  }
  FAIL() << "no seed dealt one number in both suits";
}

TEST(MahjongRules, ClearingTheRowInTheSavedOrderWins) {
  Playkit::Random random(4);
  const Level level = Row({TileSetType::Wind});
  Rules rules(level, Catalogue(), random);
  for (std::size_t k = 0; k < level.pairIndices.size(); k += 3) {
    rules.UpdateFreeTiles();
    rules.UpdateAvailableMatches();
    EXPECT_FALSE(rules.GetIsDeadEnd());
    rules.Select(level.pairIndices[k + 1]);
    ASSERT_EQ(rules.Select(level.pairIndices[k + 2]).kind, Kind::Matched) << k / 3;
  }
  EXPECT_TRUE(rules.GetIsWon());
  rules.UpdateAvailableMatches();
  EXPECT_FALSE(rules.GetIsDeadEnd());
}

TEST(MahjongRules, TheHintWalksThePairsBestFirstAndWraps) {
  // Two stacks on layer 1 (weighting 2) and a pair on layer 0, all free: the stack tops first.
  Level level;
  level.layout = {{0, 0, 0}, {0, 20, 0}, {4, 0, 0}, {4, 20, 0}, {0, 10, 1}, {4, 10, 1}, {10, 0, 0}, {10, 10, 0}};
  level.tileSetTypes = {TileSetType::Circle, TileSetType::Bamboo, TileSetType::Number};
  level.pairIndices = {4, 4, 5, 4, 6, 7, 4, 0, 1, 4, 2, 3};
  Playkit::Random random(5);
  Rules rules(level, Catalogue(), random);
  rules.UpdateFreeTiles();
  rules.UpdateAvailableMatches();
  const std::vector<TilePair> pairs = rules.MatchingPairs();
  ASSERT_GE(pairs.size(), 2u);
  for (std::size_t i = 1; i < pairs.size(); ++i) EXPECT_GE(pairs[i - 1].Weighting(), pairs[i].Weighting());
  EXPECT_EQ(pairs[0].Weighting(), 2);
  std::vector<TilePair> shown;
  for (std::size_t i = 0; i < pairs.size() + 1; ++i) {
    const auto hint = rules.GetHintPair();
    ASSERT_TRUE(hint);
    shown.push_back(hint->pair);
  }
  for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_TRUE(shown[i].Contains(pairs[i].First(), pairs[i].Second())) << i;
  EXPECT_TRUE(shown.back().Contains(pairs[0].First(), pairs[0].Second())) << "wraps round to the best pair";
  // A selected tile with a partner: its pair, and the cursor stays.
  rules.UpdateAvailableMatches();
  rules.Select(pairs[1].First());
  const auto withSelection = rules.GetHintPair();
  ASSERT_TRUE(withSelection);
  EXPECT_TRUE(withSelection->pair.Contains(pairs[1].First()));
  EXPECT_FALSE(withSelection->deselected);
  EXPECT_EQ(rules.SelectedTile(), pairs[1].First());
}

TEST(MahjongRules, AHintForASelectedTileWithoutPartnerDropsItAndShowsTheNextPair) {
  // Tile 1 lies on tile 0; when the pairs (1, 2) and (0, 3) get one face, three copies of it are
  // free and the pairing leaves one of them out.
  Level level;
  level.layout = {{0, 0, 0}, {0, 0, 1}, {0, 6, 0}, {0, 12, 0}, {0, 18, 0}, {0, 24, 0}};
  level.tileSetTypes = {TileSetType::Dragon};
  level.pairIndices = {4, 1, 2, 4, 0, 3, 4, 4, 5};
  for (int seed = 1; seed < 200; ++seed) {
    Playkit::Random random(seed);
    Rules rules(level, Catalogue(), random);
    if (!(rules.Tiles()[1].face == rules.Tiles()[0].face)) continue;
    rules.UpdateFreeTiles();
    rules.UpdateAvailableMatches();
    int loner = -1;
    for (int t : {1, 2, 3}) {
      bool paired = false;
      for (const TilePair& pair : rules.MatchingPairs()) paired = paired || pair.Contains(t);
      if (!paired) loner = t;
    }
    ASSERT_GE(loner, 0) << seed;
    rules.Select(loner);
    const auto hint = rules.GetHintPair();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->deselected, loner);
    EXPECT_FALSE(rules.SelectedTile());
    EXPECT_FALSE(hint->pair.Contains(loner));
    EXPECT_TRUE(hint->pair.Contains(rules.MatchingPairs()[0].First(), rules.MatchingPairs()[0].Second()));
    return;
  }
  FAIL() << "no seed dealt one face to both stacked pairs";
}

// One tile on another and two beside them; when both saved pairs got one face, taking the two side
// tiles first leaves the stack: a dead end that no re-deal can clear.
std::unique_ptr<Rules> DeadEnd(Playkit::Random& random) {
  Level level;
  level.layout = {{4, 4, 0}, {4, 4, 1}, {4, 12, 0}, {4, 20, 0}};
  level.tileSetTypes = {TileSetType::Dragon};
  level.pairIndices = {4, 1, 2, 4, 0, 3};
  for (int seed = 1; seed < 500; ++seed) {
    random = Playkit::Random(seed);
    auto rules = std::make_unique<Rules>(level, Catalogue(), random);
    if (!(rules->Tiles()[0].face == rules->Tiles()[1].face)) continue;
    rules->UpdateFreeTiles();
    rules->Select(2);
    if (rules->Select(3).kind != Kind::Matched) return nullptr;
    rules->UpdateFreeTiles();
    rules->UpdateAvailableMatches();
    return rules;
  }
  return nullptr;
}

TEST(MahjongRules, ADeadEndHasNoHint) {
  Playkit::Random random(1);
  const std::unique_ptr<Rules> rules = DeadEnd(random);
  ASSERT_TRUE(rules);
  EXPECT_TRUE(rules->GetIsDeadEnd());
  EXPECT_FALSE(rules->GetIsWon());
  EXPECT_FALSE(rules->GetHintPair());
}

TEST(MahjongRules, AReshuffleKeepsTheFacesWhenNoReDealClearsAndTheSelectionGoes) {
  Playkit::Random random(1);
  const std::unique_ptr<Rules> rules = DeadEnd(random);
  ASSERT_TRUE(rules);
  const std::vector<BoardTile> before = rules->Tiles();
  rules->Select(1);
  const AttemptResult result = rules->Reshuffle(4);
  EXPECT_FALSE(result.isSolvable);
  EXPECT_EQ(result.checks, 4);
  EXPECT_EQ(result.failed, 4);
  EXPECT_FALSE(rules->SelectedTile());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(rules->Tiles()[i].face, before[i].face) << i;
}

TEST(MahjongRules, AnInvalidLevelIsRefused) {
  Playkit::Random random(8);
  EXPECT_THROW(Rules(Level{}, Catalogue(), random), std::invalid_argument);
}

}  // namespace
}  // namespace MiniGames::Mahjong
