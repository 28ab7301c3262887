// The card screens on the frame stepper with the content pack: a card that lands while a dialog is
// open is judged once the dialog closes (the win is never lost), an undo before a card lands, the
// one-time notice of a refused tap, the solitaire countdown standing still while the game is
// paused, and the points both games float over their plays, pairs and undos.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/di/ProjectContext.h"
#include "engine/resources/Resources.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogRestartOrMap.h"
#include "game/Controllers/Solitaire.h"
#include "game/Core/App.h"
#include "game/Controllers/SolitaireMatch.h"
#include "game/Game/GameManager.h"
#include "game/MiniGames/Solitaire/SolitaireLayout.h"
#include "game/Game/PlaySession.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogBaseCore.h"
#include "testkit/ParamName.h"
#include "testkit/SandboxRun.h"
#include "testkit/ScoreFloats.h"

namespace {

using Controllers::Solitaire;
using MiniGames::Solitaire::CardRef;

class CardScreens : public Testkit::SandboxRun {
 protected:
  void SetUp() override {
    MakeFolders("seekscape-cards");
    if (HasFatalFailure()) return;
    InstallServices(SEEKSCAPE_CONTENT_DIR);
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), SEEKSCAPE_CONTENT_DIR);
    Engine::Di::ProjectContext::Install(stepper.Runtime());
    // A screen opened on its own shows its help at the first visit; these tests play past it, with
    // the player's settings as the start-up has loaded them.
    if (auto* app = Project().TryResolve<Core::App>()) {
      Engine::Task<void> init = app->Init();
      ASSERT_TRUE(StepUntil([&] { return init.GetIsCompleted(); }, 600));
    }
    if (auto* settings = Project().TryResolve<Player::PlayerSettings>())
      settings->SetCurrentHelpAndTooltipsMode(Player::PlayerSettings::HelpAndTooltipsMode::None);
  }

  // Opens a card screen on a level and steps until play runs (the goal notice closed).
  template <class Screen = Solitaire>
  Screen& Open(const std::string& level, const std::string& scene = "solitaire") {
    if (auto* game = Project().TryResolve<Game::GameManager>()) game->SetResourcePath(level);
    stepper.Runtime().Scenes().LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
    Screen* found = nullptr;
    EXPECT_TRUE(StepUntil(
        [&] {
          const Engine::Scene* active = stepper.Runtime().Scenes().GetActiveScene();
          if (!active) return false;
          for (Engine::SceneObject* root : active->GetRootObjects())
            if (auto* s = root->GetComponentInChildren<Screen>()) found = s;
          return found && found->GetRules();
        },
        600));
    // The goal notice's button, then the cards turn up.
    EXPECT_TRUE(StepUntil(
        [&] {
          stepper.Click(640, 537);
          return found->GetIsPlaying();
        },
        900));
    stepper.Seconds(1.5f);
    return *found;
  }

  // The floats shown now, after the earlier ones have gone.
  std::vector<std::string> Floats() { return Testkit::FloatTexts(*stepper.Runtime().Scenes().GetActiveScene()); }

  void Play(Solitaire& game, const MiniGames::Solitaire::SolutionStep& step) {
    const CardRef ref{step.isTableau ? CardRef::Pile::Tableau : CardRef::Pile::Reserve, step.index};
    Solitaire::Card* card = game.CardOf(ref);
    ASSERT_NE(card, nullptr);
    card->Finish();
    game.OnCardSelected(*card);
  }
};

TEST_F(CardScreens, TheLastCardLandingUnderTheMenuWinsWhenTheMenuCloses) {
  Solitaire& game = Open("Levels.SE/Main/solitaire/solitaire_level_1");
  const auto& steps = game.Layout()->steps;
  ASSERT_FALSE(steps.empty());
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    Play(game, steps[i]);
    stepper.Frames(2);
  }
  Play(game, steps.back());
  ASSERT_TRUE(game.GetRules()->GetIsComplete());
  // The menu opens while the last card is still on its way.
  game.OnMenuButtonClicked();
  stepper.Seconds(2);
  EXPECT_FALSE(game.GetIsCompleted());
  auto* menu = Project().TryResolve<Controllers::DialogMenu>();
  ASSERT_NE(menu, nullptr);
  menu->Close(false);
  EXPECT_TRUE(StepUntil([&] { return game.GetIsCompleted(); }, 120));
  // The reserve cards left count one by one after the win.
  const int expected = game.GetRules()->Score() + game.GetRules()->RemainBonus();
  EXPECT_TRUE(StepUntil([&] { return game.Score() == expected; }, 240)) << game.Score() << " of " << expected;
}

TEST_F(CardScreens, AnUndoWhileThePlayedCardIsStillFlyingBringsItBackToItsSlot) {
  Solitaire& game = Open("Levels.SE/Main/solitaire/solitaire_level_1");
  // The stored steps up to the first play of a tableau card.
  const auto& steps = game.Layout()->steps;
  std::size_t at = 0;
  for (; at < steps.size() && !steps[at].isTableau; ++at) {
    Play(game, steps[at]);
    stepper.Seconds(0.5f);
  }
  ASSERT_LT(at, steps.size());
  const auto& first = steps[at];
  const int before = game.Score();
  Solitaire::Card* card = game.CardOf({CardRef::Pile::Tableau, first.index});
  Play(game, first);
  ASSERT_EQ(game.MovesInFlight(), 1);
  // The covered cards it uncovered are already face up in the rules; the undo comes before it lands.
  game.OnUndoButtonClicked();
  stepper.Seconds(1);
  const auto& slot = game.Layout()->layout[static_cast<std::size_t>(first.index)];
  EXPECT_FLOAT_EQ(card->RectTransform()->AnchoredPosition().x, slot.x);
  EXPECT_FLOAT_EQ(card->RectTransform()->AnchoredPosition().y, slot.y);
  EXPECT_EQ(game.MovesInFlight(), 0);
  EXPECT_TRUE(game.GetRules()->Table().GetIsPlayable(first.index));
  EXPECT_EQ(game.Score(), before);
  // Every card covered again is face down at once and refuses a tap.
  for (int i = 0; i < game.GetRules()->Table().Size(); ++i) {
    if (!game.GetRules()->Table().GetIsFree(i)) {
      EXPECT_FALSE(game.GetRules()->Table().Card(i).isFaceUp) << i;
      EXPECT_FALSE(game.CardOf({CardRef::Pile::Tableau, i})->IsFaceUp()) << i;
    }
  }
}

TEST_F(CardScreens, TheFirstRefusedTapExplainsTheRuleOnceAndLaterOnesOnlyShake) {
  Solitaire& game = Open("Levels.SE/Main/solitaire/solitaire_level_1");
  const auto& rules = *game.GetRules();
  const auto foundation = rules.FaceAt(rules.FoundationCard());
  int refused = -1;
  for (int slot : rules.Table().GetFaceUpCards())
    if (!MiniGames::SolitaireBase::GetIsMatch(rules.GetLevel().matchRule, foundation, rules.Table().Card(slot).Face())) refused = slot;
  ASSERT_GE(refused, 0) << "the deal has a free card that does not play";
  auto* progress = Project().TryResolve<Player::PlayerProgress>();
  ASSERT_NE(progress, nullptr);
  ASSERT_EQ(progress->GetDialogOpenedCount(Solitaire::InvalidNotice), 0);
  Solitaire::Card* card = game.CardOf({CardRef::Pile::Tableau, refused});
  game.OnCardSelected(*card);
  stepper.Frames(2);
  EXPECT_FALSE(game.GetIsPlaying());  // the notice is open
  auto* notice = Project().TryResolve<Controllers::DialogNotification>();
  ASSERT_NE(notice, nullptr);
  notice->Close(false);
  ASSERT_TRUE(StepUntil([&] { return game.GetIsPlaying(); }, 120));
  EXPECT_EQ(progress->GetDialogOpenedCount(Solitaire::InvalidNotice), 1);
  game.OnCardSelected(*card);
  stepper.Frames(2);
  EXPECT_TRUE(game.GetIsPlaying());
  EXPECT_EQ(rules.Table().Count(), rules.Table().Size());
}

TEST_F(CardScreens, TheCountdownStandsStillWhileTheGameIsPaused) {
  Solitaire& game = Open("Levels.SE/Main/solitaire/solitaire_level_2");
  ASSERT_GT(game.Layout()->timeLimit, 0);
  const float before = game.TimeLeft();
  stepper.Seconds(2);
  const float running = game.TimeLeft();
  // Two seconds off, less what the frame-by-frame subtractions round away near 300.
  EXPECT_NEAR(running, before - 2, 0.002f);
  game.OnMenuButtonClicked();
  stepper.Seconds(5);
  EXPECT_FLOAT_EQ(game.TimeLeft(), running);
  Project().TryResolve<Controllers::DialogMenu>()->Close(false);
  stepper.Seconds(2);
  EXPECT_LT(game.TimeLeft(), running - 1);
}

// The clock reaching 00:00 ends the deal there and then: the restart-or-map choice opens in that
// frame though a card is still on its way, and no tap or draw is taken after it, so the last card
// of the table can no longer be played and nothing is stored as won.
TEST_F(CardScreens, TheDealEndsTheMomentTheClockRunsOutEvenWithACardInFlight) {
  const std::string path = "Levels.SE/Main/solitaire/solitaire_level_2";
  auto* level = Engine::Resources::Load<MiniGames::Solitaire::SolitaireLayout>(path);
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->goal & MiniGames::SolitaireBase::GoalFlag::WithinTime, 0);
  level->timeLimit = 6;
  Solitaire& game = Open(path);
  const auto& steps = game.Layout()->steps;
  for (std::size_t i = 0; i + 2 < steps.size(); ++i) {
    Play(game, steps[i]);
    stepper.Frames(1);
  }
  auto* choice = Project().TryResolve<Controllers::DialogRestartOrMap>();
  ASSERT_NE(choice, nullptr);
  // The last but one card leaves just before the clock runs out and is still flying at 00:00.
  ASSERT_TRUE(StepUntil([&] { return game.TimeLeft() <= 0.1f; }, 600));
  ASSERT_GT(game.TimeLeft(), 0.0f);
  Play(game, steps[steps.size() - 2]);
  ASSERT_TRUE(StepUntil([&] { return game.TimeLeft() <= 0; }, 30));
  EXPECT_GT(game.MovesInFlight(), 0);
  EXPECT_NE(choice->State(), UI::DialogBaseCore::States::None);
  EXPECT_NE(choice->State(), UI::DialogBaseCore::States::Closed);
  // The last card is refused: the table stays, and the deal is not won.
  Play(game, steps.back());
  stepper.Seconds(1);
  EXPECT_FALSE(game.GetRules()->GetIsComplete());
  EXPECT_FALSE(game.GetIsCompleted());
  choice->SetResult(Controllers::DialogRestartOrMap::DialogResult::Map);
  choice->Close(false);
  ASSERT_TRUE(StepUntil([&] { return game.Session()->GetIsReturning(); }, 120));
  auto* progress = Project().TryResolve<Player::PlayerProgress>();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->TotalScore(), 0) << "a deal that ran out of time adds nothing";
}

// A run of the level's stored steps, then one more step or an undo, and the floats that last move
// shows. The screen scores 500 a play, 50 more for each play in a row, 250 a reserve card left.
struct SolitaireFloatCase {
  const char* name;
  int stepsBefore;  // negative: all but the last
  bool isUndo;
  float wait;
  std::vector<std::string> floats;
};

class SolitaireFloats : public CardScreens, public ::testing::WithParamInterface<SolitaireFloatCase> {};

TEST_P(SolitaireFloats, TheLastMoveFloatsItsPoints) {
  const SolitaireFloatCase& c = GetParam();
  Solitaire& game = Open("Levels.SE/Main/solitaire/solitaire_level_1");
  const auto& steps = game.Layout()->steps;
  const std::size_t before = c.stepsBefore < 0 ? steps.size() - 1 : static_cast<std::size_t>(c.stepsBefore);
  ASSERT_LT(before, steps.size());
  for (std::size_t i = 0; i < before; ++i) {
    Play(game, steps[i]);
    stepper.Frames(2);
  }
  stepper.Seconds(3);
  ASSERT_TRUE(Floats().empty());
  if (c.isUndo) game.OnUndoButtonClicked();
  else Play(game, steps[before]);
  stepper.Seconds(c.wait);
  EXPECT_EQ(Floats(), c.floats);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolitaireFloats,
    ::testing::Values(SolitaireFloatCase{"ADrawFloatsNothing", 0, false, 0.3f, {}},
                      SolitaireFloatCase{"APlayFloatsItsPoints", 1, false, 0.3f, {"+500"}},
                      SolitaireFloatCase{"APlayInARowFloatsItsComboBonusBeside", 2, false, 0.3f, {"+500", "+50"}},
                      SolitaireFloatCase{"UndoingAPlayFloatsThePointsTakenBack", 3, true, 0.3f, {"-550"}},
                      SolitaireFloatCase{"UndoingADrawFloatsNothing", 1, true, 0.3f, {}},
                      SolitaireFloatCase{"TheWinFloatsEachReserveCardLeft", -1, false, 1.6f, {"+500", "+250", "+250", "+250", "+250", "+250"}}),
    Testkit::NameBy([](const SolitaireFloatCase& c) { return std::string(c.name); }));

// The pair game: a pair floats 2 x 100 once, at its second card; an undo takes it back at the box.
struct PairFloatCase {
  const char* name;
  int cardsTapped;  // of the first matching pair: 1 selects, 2 match
  bool undo;
  std::vector<std::string> floats;
};

class PairFloats : public CardScreens, public ::testing::WithParamInterface<PairFloatCase> {};

TEST_P(PairFloats, TheLastMoveFloatsItsPoints) {
  const PairFloatCase& c = GetParam();
  auto& game = Open<Controllers::SolitaireMatch>("Levels.SE/Main/solitairematch/solitairematch_level_1", "solitairematch");
  const auto hints = game.GetRules()->GetHints();
  ASSERT_FALSE(hints.empty());
  const auto tap = [&](int slot) {
    auto* card = game.Cards()[static_cast<std::size_t>(slot)];
    card->Finish();
    game.OnCardSelected(*card);
  };
  tap(hints[0].First());
  if (c.cardsTapped > 1) tap(hints[0].Second());
  if (c.undo) {
    stepper.Seconds(3);
    ASSERT_TRUE(Floats().empty());
    game.OnUndoButtonClicked();
  }
  stepper.Seconds(0.3f);
  EXPECT_EQ(Floats(), c.floats);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairFloats,
                         ::testing::Values(PairFloatCase{"OneCardFloatsNothing", 1, false, {}},
                                           PairFloatCase{"APairFloatsItsPointsOnce", 2, false, {"+200"}},
                                           PairFloatCase{"UndoingAPairFloatsThePointsTakenBack", 2, true, {"-200"}}),
                         Testkit::NameBy([](const PairFloatCase& c) { return std::string(c.name); }));

}  // namespace
