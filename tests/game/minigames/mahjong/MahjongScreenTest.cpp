// The Mahjong screen of the pack, loaded as the binary loads it, on the frame stepper: the faces of
// a fly-in board fade in as each tile lands, a leaving tile takes no second press, the hint walks
// the pairs and the menu hides its shine, the reshuffle button re-deals and gives the board back,
// a dead end with no clearable re-deal holds the board under its notice and ends the level, a
// cleared board is judged a second after its last pair and its win dialog follows after the
// screen's completed delay, and a pair floats its points, after the speed bonus when it came soon
// after the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/core/Scene.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Mahjong.h"
#include "game/MiniGames/Mahjong/Tile.h"
#include "game/MiniGames/Mahjong/TileLayout.h"
#include "game/Playkit/Random.h"
#include "game/Views/Mahjong.h"
#include "testkit/ParamName.h"
#include "testkit/ScoreFloats.h"
#include "testkit/TestLog.h"
#include "tests/game/minigames/base/PackScreen.h"

namespace {

namespace Mj = MiniGames::Mahjong;

class MahjongScreen : public MiniGameTest::PackScreen<Controllers::Mahjong> {
 protected:
  // The screen loaded and its board taking presses; `before` changes the controller before its
  // start runs.
  void Load(const std::function<void(Controllers::Mahjong&)>& before = nullptr) {
    LoadScreen("mahjong", before);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 400 && !screen->GetIsBoardInteractable(); ++i) stepper.Frames(1);
    ASSERT_TRUE(screen->GetIsBoardInteractable());
  }

  const Mj::Rules& Rules() const { return *screen->GetRules(); }
  Mj::Tile& TileOf(int index) const { return *screen->TileAt(index); }
  static float FaceAlpha(const Mj::Tile& tile) { return tile.face->GetColor().a; }

  // A level made here outlives the screen that plays it.
  std::unique_ptr<Mj::TileLayout> trap;
};

TEST_F(MahjongScreen, WithTheFlyInEveryFaceFadesInWhenItsTileHasLanded) {
  Load([](Controllers::Mahjong& c) { c.animateIn = true; });
  stepper.Seconds(1.0f);
  for (int i = 0; i < static_cast<int>(Rules().Tiles().size()); ++i) {
    const Mj::Tile& tile = TileOf(i);
    EXPECT_TRUE(tile.isActive) << i;
    EXPECT_FLOAT_EQ(FaceAlpha(tile), 1.0f) << i;
    EXPECT_EQ(tile.Owner()->GetLayoutRect()->AnchoredPosition(), tile.gridPosition) << i;
  }
}

TEST_F(MahjongScreen, WithoutTheFlyInTheFacesFadeInAndTheFreeTilesAreUnveiled) {
  Load([](Controllers::Mahjong& c) { c.animateIn = false; });
  stepper.Seconds(0.5f);
  for (int i = 0; i < static_cast<int>(Rules().Tiles().size()); ++i) {
    EXPECT_FLOAT_EQ(FaceAlpha(TileOf(i)), 1.0f) << i;
    EXPECT_EQ(TileOf(i).isFree, Rules().GetIsFree(i)) << i;
    EXPECT_EQ(TileOf(i).GetIsVeiled(), !Rules().GetIsFree(i)) << i;
  }
}

TEST_F(MahjongScreen, APairLeavesOnceAndALeavingTileTakesNoSecondPress) {
  Load();
  const std::vector<int> pairs = screen->Level()->pairIndices;
  const int a = pairs[1], b = pairs[2];
  // The first pair: the higher scoring of its two tiles' sets, and no speed bonus.
  const int points = std::max(Rules().SetOf(a).scoring, Rules().SetOf(b).scoring);
  TileOf(a).Press();
  EXPECT_TRUE(TileOf(a).isSelected);
  EXPECT_TRUE(screen->mahjongView->selectedTile1->GetIsShown() || !screen->mahjongView->selectedTile1->Owner()->ActiveSelf());
  TileOf(b).Press();
  EXPECT_FALSE(Rules().GetIsOnBoard(a));
  const int scored = screen->Score();
  EXPECT_EQ(scored, points);
  // Pressed again while it fades out: no selection, no second match.
  TileOf(a).Press();
  TileOf(b).Press();
  EXPECT_FALSE(Rules().SelectedTile());
  EXPECT_EQ(screen->Score(), scored);
  stepper.Seconds(1.0f);
  EXPECT_EQ(screen->TileAt(a), nullptr);
  EXPECT_EQ(Rules().Count(), static_cast<int>(Rules().Tiles().size()) - 2);
}

TEST_F(MahjongScreen, ABlockedTileShakesOnceAtATime) {
  Load();
  int blocked = -1;
  for (int i = 0; i < static_cast<int>(Rules().Tiles().size()) && blocked < 0; ++i)
    if (!Rules().GetIsFree(i)) blocked = i;
  ASSERT_GE(blocked, 0);
  Mj::Tile& tile = TileOf(blocked);
  tile.Press();
  EXPECT_TRUE(tile.GetIsShaking());
  EXPECT_FALSE(tile.isSelected);
  EXPECT_FALSE(Rules().SelectedTile());
  stepper.Seconds(1.2f);
  EXPECT_FALSE(tile.GetIsShaking());
  EXPECT_EQ(tile.Owner()->GetLayoutRect()->AnchoredPosition(), tile.gridPosition);
}

TEST_F(MahjongScreen, AClearedBoardIsJudgedASecondAfterItsLastPairAndItsWinDialogFollowsItsDelay) {
  Testkit::ClearLog();
  Load();
  const std::vector<int> pairs = screen->Level()->pairIndices;
  // The level's clearing order: (set, tile, tile) for each pair.
  for (std::size_t k = 0; k + 2 < pairs.size(); k += 3) {
    TileOf(pairs[k + 1]).Press();
    TileOf(pairs[k + 2]).Press();
    ASSERT_FALSE(Rules().GetIsOnBoard(pairs[k + 2])) << k;
  }
  ASSERT_TRUE(Rules().GetIsWon());
  const auto winAskedFor = [] { return Testkit::CountLogEntries("MiniGameBase", "completed score"); };
  // Two of the screen's frames either side of each moment.
  const float margin = 0.1f;
  stepper.Seconds(1.0f - margin);
  EXPECT_FALSE(screen->GetIsCompleted());
  stepper.Seconds(2 * margin);
  EXPECT_TRUE(screen->GetIsCompleted());
  EXPECT_EQ(winAskedFor(), 0);
  stepper.Seconds(screen->completedDelay - 2 * margin);
  EXPECT_EQ(winAskedFor(), 0);
  stepper.Seconds(2 * margin);
  EXPECT_EQ(winAskedFor(), 1);
}

TEST_F(MahjongScreen, TheHintShinesOnAPairAndThePauseHidesTheShine) {
  Load();
  screen->OnHintButtonClicked();
  const auto hint = screen->HintPair();
  ASSERT_TRUE(hint);
  EXPECT_TRUE(TileOf(hint->First()).GetIsHintShown());
  EXPECT_TRUE(TileOf(hint->Second()).GetIsHintShown());
  screen->OnMenuButtonClicked();
  stepper.Seconds(1.5f);
  EXPECT_FALSE(TileOf(hint->First()).GetIsHintShown());
  auto* menu = Engine::Resources::Load<Controllers::DialogMenu>("Dialogs/dialog_menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->State(), UI::DialogBaseCore::States::Open);
  menu->Close(false);
  stepper.Seconds(1.0f);
  EXPECT_TRUE(TileOf(hint->First()).GetIsHintShown());
  // A selection toggle clears the hint.
  TileOf(hint->First()).Press();
  EXPECT_FALSE(screen->HintPair());
  EXPECT_FALSE(TileOf(hint->Second()).GetIsHintShown());
}

TEST_F(MahjongScreen, TheReshuffleButtonReDealsShowsTheNewFacesAndGivesTheBoardBack) {
  Load();
  UI::UIButton* button = screen->mahjongView->ReshuffleButton();
  ASSERT_NE(button, nullptr);
  screen->OnReshuffleButtonClicked();
  EXPECT_TRUE(screen->GetIsBoardHeld());
  EXPECT_FALSE(screen->GetIsBoardInteractable());
  // A second press while the first runs starts nothing.
  screen->OnReshuffleButtonClicked();
  stepper.Seconds(2.0f);
  EXPECT_FALSE(screen->GetIsBoardHeld());
  EXPECT_TRUE(screen->GetIsBoardInteractable());
  for (int tile : Rules().Board().GetAll()) {
    const Mj::Tile& t = TileOf(tile);
    EXPECT_EQ(t.value, Rules().ValueOf(tile)) << tile;
    EXPECT_EQ(t.Owner()->GetLayoutRect()->AnchoredPosition(), t.gridPosition) << tile;
  }
  EXPECT_FALSE(Rules().MatchingPairs().empty());
}

// Four tiles: one on another, and two beside them. When both saved pairs got one face, taking the
// two side tiles leaves the stack, which no re-deal can clear.
TEST_F(MahjongScreen, ADeadEndWithoutAClearableReDealHoldsTheBoardUnderItsNoticeAndEndsTheLevel) {
  trap = std::make_unique<Mj::TileLayout>();
  trap->layout = {{4, 4, 0}, {4, 4, 1}, {4, 12, 0}, {4, 20, 0}};
  trap->tileSetTypes = {Mj::TileSetType::Dragon};
  trap->pairIndices = {4, 1, 2, 4, 0, 3};
  std::vector<Mj::SetInfo> catalogue;
  int seed = 0;
  Load([&](Controllers::Mahjong& c) {
    catalogue = c.tileSets->GetCatalogue();
    for (seed = 1; seed < 500; ++seed) {
      Playkit::Random random(seed);
      Mj::Rules rules(trap->GetLevel(), catalogue, random);
      if (rules.Tiles()[0].face == rules.Tiles()[1].face) break;
    }
    c.tileLayout = trap.get();
    c.random = Playkit::Random(seed);
  });
  ASSERT_EQ(Rules().Count(), 4);
  TileOf(2).Press();
  TileOf(3).Press();
  ASSERT_EQ(Rules().Count(), 2);
  stepper.Seconds(1.0f);
  auto* notice = Engine::Resources::Load<Controllers::DialogNotification>("Dialogs/dialog_notification");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->State(), UI::DialogBaseCore::States::Open);
  EXPECT_EQ(notice->DialogView()->Body()->GetText(), Term("NO_MORE_MOVES"));
  EXPECT_TRUE(screen->GetIsBoardHeld());
  EXPECT_FALSE(screen->GetIsBoardInteractable());
  screen->OnReshuffleButtonClicked();
  TileOf(1).Press();
  EXPECT_FALSE(TileOf(1).isSelected);
  notice->Close(false);
  stepper.Seconds(1.0f);
  EXPECT_TRUE(screen->Session()->GetIsReturning());
}

// Two stacks and four single tiles: when each stack's tiles share a face with two of the singles,
// taking the singles first leaves two stacks with different tops. The notice says a reshuffle
// follows; after it the tiles gather, change faces and come back, and play goes on.
TEST_F(MahjongScreen, ADeadEndWithAClearableReDealReshufflesAfterItsNoticeAndPlayGoesOn) {
  trap = std::make_unique<Mj::TileLayout>();
  trap->layout = {{4, 4, 0}, {4, 4, 1}, {4, 12, 0}, {4, 12, 1}, {4, 20, 0}, {4, 24, 0}, {4, 28, 0}, {4, 32, 0}};
  trap->tileSetTypes = {Mj::TileSetType::Dragon};
  trap->pairIndices = {4, 1, 4, 4, 3, 6, 4, 0, 5, 4, 2, 7};
  int seed = 0;
  Load([&](Controllers::Mahjong& c) {
    const std::vector<Mj::SetInfo> catalogue = c.tileSets->GetCatalogue();
    for (seed = 1; seed < 2000; ++seed) {
      Playkit::Random random(seed);
      Mj::Rules rules(trap->GetLevel(), catalogue, random);
      const auto& t = rules.Tiles();
      if (!(t[0].face == t[1].face) || !(t[2].face == t[3].face) || t[1].face == t[3].face) continue;
      rules.UpdateFreeTiles();
      for (int tile : {4, 5, 6, 7}) rules.Select(tile);
      // The same draws the screen makes: the re-deal must be one the check accepts.
      if (rules.Reshuffle(c.numAttempts).isSolvable) break;
    }
    c.tileLayout = trap.get();
    c.random = Playkit::Random(seed);
  });
  for (int tile : {4, 5, 6, 7}) TileOf(tile).Press();
  ASSERT_EQ(Rules().Count(), 4);
  stepper.Seconds(1.0f);
  auto* notice = Engine::Resources::Load<Controllers::DialogNotification>("Dialogs/dialog_notification");
  ASSERT_NE(notice, nullptr);
  ASSERT_EQ(notice->State(), UI::DialogBaseCore::States::Open);
  EXPECT_EQ(notice->DialogView()->Body()->GetText(), Term("RESHUFFLE_CONTINUE"));
  EXPECT_EQ(notice->DialogView()->Button()->GetText(), Term("RESHUFFLE"));
  EXPECT_TRUE(screen->GetIsBoardHeld());
  EXPECT_FALSE(screen->GetIsBoardInteractable());
  notice->Close(false);
  stepper.Seconds(2.0f);
  EXPECT_FALSE(screen->GetIsBoardHeld());
  EXPECT_TRUE(screen->GetIsBoardInteractable());
  EXPECT_FALSE(Rules().GetIsDeadEnd());
  for (int tile : Rules().Board().GetAll()) EXPECT_EQ(TileOf(tile).value, Rules().ValueOf(tile)) << tile;
  EXPECT_FALSE(screen->Session()->GetIsReturning());
}

// Two free tiles on the board that match, or none.
std::optional<std::pair<int, int>> FreePair(const Mj::Rules& rules) {
  const auto& tiles = rules.Tiles();
  for (int a = 0; a < static_cast<int>(tiles.size()); ++a)
    for (int b = a + 1; b < static_cast<int>(tiles.size()); ++b)
      if (rules.GetIsFree(a) && rules.GetIsFree(b) && Mj::GetIsMatch(tiles[static_cast<std::size_t>(a)].face, tiles[static_cast<std::size_t>(b)].face))
        return std::pair{a, b};
  return std::nullopt;
}

struct PairFloatCase {
  const char* name;
  float secondsBetween;  // before the second pair; none when negative
  bool speedBonus;
};

class MahjongFloats : public MahjongScreen, public ::testing::WithParamInterface<PairFloatCase> {};

TEST_P(MahjongFloats, APairFloatsItsPointsAfterTheSpeedBonusItEarned) {
  const PairFloatCase& c = GetParam();
  Load();
  const auto take = [&] {
    const auto pair = FreePair(Rules());
    EXPECT_TRUE(pair.has_value());
    if (!pair) return 0;
    const int points = std::max(Rules().SetOf(pair->first).scoring, Rules().SetOf(pair->second).scoring);
    TileOf(pair->first).Press();
    TileOf(pair->second).Press();
    return points;
  };
  int points = take();
  if (c.secondsBetween >= 0) {
    stepper.Seconds(c.secondsBetween);
    // Only the floats the second pair adds.
    const std::vector<std::string> before = Testkit::FloatTexts(*screen->Owner()->GetScene());
    points = take();
    std::vector<std::string> after = Testkit::FloatTexts(*screen->Owner()->GetScene());
    ASSERT_GE(after.size(), before.size());
    ASSERT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size()));
    std::vector<std::string> expected;
    if (c.speedBonus) expected.push_back(Term("SPEEDBONUS") + "\n+" + std::to_string(screen->speedBonus));
    expected.push_back("+" + std::to_string(points));
    EXPECT_EQ(after, expected);
    return;
  }
  EXPECT_GT(points, 0);
  EXPECT_EQ(Testkit::FloatTexts(*screen->Owner()->GetScene()), std::vector<std::string>{"+" + std::to_string(points)});
}

INSTANTIATE_TEST_SUITE_P(Cases, MahjongFloats,
                         ::testing::Values(PairFloatCase{"TheFirstPair", -1, false}, PairFloatCase{"ASecondPairSoonAfter", 0.5f, true},
                                           PairFloatCase{"ASecondPairLongAfter", 4, false}),
                         Testkit::NameBy([](const PairFloatCase& c) { return std::string(c.name); }));

}  // namespace
