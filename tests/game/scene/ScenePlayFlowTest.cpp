// The play side of a level on the frame stepper: finds score (the desktop speed bonus included),
// sound and complete the level into the progress; touches beside every item are misses; a level
// without sets never completes; running out of time stores nothing; the two-minute rule reads the
// time really played.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "game/Game/ItemList.h"
#include "game/Player/PlayerSettings.h"
#include "testkit/SandboxRun.h"
#include "testkit/TestLog.h"
#include "tests/game/scene/SceneFixture.h"

namespace SceneTest {
namespace {

using TimeMode = Player::PlayerSettings::TimeMode;

// A list that has lost the label of every set (a multi-item set in sequence mode did so): it
// answers no, or throws as an older list did.
class LabelLessList final : public Game::ItemList {
 public:
  bool throws = false;
  int DisplayCount() const override { return 1; }
  void Setup(const Game::GameMode*, const std::string&, const std::string&, float, float, float) override {}
  void RefreshList(const std::string&, const std::string&, float) override {}
  void FillItemList(const std::vector<Game::Set*>&, const DequeueSets&, const ActiveAction&) override {}
  bool UpdateItemList(Game::Item* item, const std::vector<Game::Set*>&, const DequeueSets&, const ActiveAction&,
                      const UpdateAction& updateAction) override {
    if (throws) throw std::invalid_argument("no slot shows the set");
    updateAction(item);
    return false;
  }
  void UpdateItemVisibility(Game::Item*, float) override {}
};

class ScenePlayFlow : public SceneFixture {
 public:
  ScenePlayFlow() {
    Testkit::ClearLog();
    settings.SetCurrentTimeMode(TimeMode::Relaxed);
    settings.SetCurrentHintMode(Player::PlayerSettings::HintMode::OnePerLevel);
    settings.SetCurrentMissClickPenaltyMode(Player::PlayerSettings::MissClickPenaltyMode::On);
  }

  void WithTwoSets() {
    Add("cup", {-4, 0});
    AddSet("cup", {"cup"});
    Add("lamp", {4, 0});
    AddSet("lamp", {"lamp"});
  }

  Controllers::Scene& Play() {
    Controllers::Scene& scene = Start();
    scene.itemScore = 100;
    scene.speedBonusTime = 2;
    scene.speedBonusInc = 50;
    scene.speedBonusMax = 200;
    scene.hintBonusScore = 1000;
    scene.accuracyBonusScore = 500;
    scene.timeBonusScore = 10;
    return scene;
  }

  void Touch(Engine::InputEvent::Type type, Engine::Vector2 world) {
    Engine::InputEvent e;
    e.type = type;
    const Engine::Vector2 p = Screen(world);
    e.position = {p.x, 800 - p.y};
    stepper.Runtime().System<Engine::InputSystem>().Push(e);
    stepper.Frames(1);
  }
};

TEST_F(ScenePlayFlow, FindsScoreSoundAndCompleteTheLevelIntoTheProgress) {
  WithTwoSets();
  Controllers::Scene& scene = Play();
  Tap({-4, 0});
  stepper.Seconds(1.0f);
  EXPECT_EQ(scene.Score(), 100);
  EXPECT_FALSE(scene.IsCompleted());
  Tap({4, 0});  // a second after the first: the speed bonus
  stepper.Seconds(1.0f);
  EXPECT_EQ(sfx.Count("item_found"), 2);
  ASSERT_TRUE(scene.IsCompleted());
  // 100 + 100 + 50, then the hint bonus (2 finds of 2 sets) and the accuracy bonus.
  EXPECT_EQ(scene.Score(), 250 + 1000 + 500);
  EXPECT_FLOAT_EQ(scene.accuracy, 1.0f);
  EXPECT_EQ(progress.TotalScore(), scene.Score());
  const auto result = progress.GetPlayerLevelProgress("harbor", 0);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Score(), scene.Score());
  EXPECT_GT(result->Time(), 1.5f);
  EXPECT_EQ(progress.GetPlayerItemCount("harbor", Player::PlayerItemCount::Items).size(), 2u);
  EXPECT_TRUE(manager->IsSceneOrMiniGameCompleted()) << "the postcard is told the level was completed";
  // Stored in the player's folder, inside the test's own data folder.
  ASSERT_EQ(profiles->GetPlayerProfileDataPath().parent_path(), dataFolder.Data());
  const std::optional<std::string> saved = Testkit::ReadFile(profiles->GetPlayerProfileDataPath() / "player_progress.json");
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->find("\"totalScore\": " + std::to_string(250 + 1000 + 500)), std::string::npos) << *saved;
}

void FindsThroughALabelLessList(ScenePlayFlow& t, bool throws) {
  t.WithTwoSets();
  Controllers::Scene& scene = t.Play();
  auto* list = Engine::SceneObject::Create("list")->AddComponent<LabelLessList>();
  list->throws = throws;
  scene.itemList = list;
  t.Tap({-4, 0});
  t.stepper.Seconds(1.0f);
  t.Tap({4, 0});
  t.stepper.Seconds(1.0f);
  EXPECT_EQ(t.sfx.Count("item_found"), 2);
  EXPECT_EQ(scene.numItemFound, 2);
  EXPECT_TRUE(scene.IsCompleted());
  // As through a list with its labels: 100 + 100 + 50, the hint bonus and the accuracy bonus.
  EXPECT_EQ(scene.Score(), 250 + 1000 + 500);
  EXPECT_EQ(Testkit::CountLogEntries("Scene", throws ? "could not take the find" : "shows no label"), 2);
  scene.itemList = nullptr;
}

TEST_F(ScenePlayFlow, AFindWhoseLabelTheListLostStillScoresSoundsAndCompletes) { FindsThroughALabelLessList(*this, false); }

TEST_F(ScenePlayFlow, AFindTheListFailsOverStillScoresSoundsAndCompletes) { FindsThroughALabelLessList(*this, true); }

TEST_F(ScenePlayFlow, ItemsFoundAgainCountOnceInTheTotals) {
  WithTwoSets();
  progress.GetPlayerItemCount("harbor", Player::PlayerItemCount::Items).OnFound("cup");
  progress.GetPlayerItemCount("harbor", Player::PlayerItemCount::Items).OnFound("lamp");
  Controllers::Scene& scene = Play();
  EXPECT_EQ(scene.GetTotalItemsFound(), 2);
  Tap({-4, 0});
  stepper.Seconds(1.0f);
  EXPECT_EQ(scene.numItemFound, 1);
  EXPECT_EQ(scene.GetTotalItemsFound(), 2) << "the cup was found before";
}

TEST_F(ScenePlayFlow, AOneFingerTouchBesideEveryItemIsAMissAndAClickIsNot) {
  WithTwoSets();
  Controllers::Scene& scene = Play();
  stepper.Click(640, 700);  // the mouse: never a miss
  stepper.Frames(3);
  EXPECT_EQ(scene.numMissClicks, 0);
  Touch(Engine::InputEvent::Type::TouchBegin, {0, -6});
  Touch(Engine::InputEvent::Type::TouchEnd, {0, -6});
  stepper.Frames(3);
  EXPECT_EQ(scene.numMissClicks, 1);
  EXPECT_EQ(sfx.Count("item_missclick"), 1);
  EXPECT_EQ(scene.lastTimeClicked, 0.0f) << "a miss ends the speed bonus run";
  // The watcher then pauses for missClickTimer; a touch on an item is no miss.
  stepper.Seconds(1.5f);
  Touch(Engine::InputEvent::Type::TouchBegin, {-4, 0});
  Touch(Engine::InputEvent::Type::TouchEnd, {-4, 0});
  stepper.Frames(3);
  EXPECT_EQ(scene.numMissClicks, 1);
}

// An item of a set the level does not list is scenery: a touch on it finds nothing and, as it
// lands on a collider, is no miss either.
TEST_F(ScenePlayFlow, ATouchOnAnItemTheLevelDoesNotListIsNoMiss) {
  WithTwoSets();
  modeInfo.totalSets = 1;
  Controllers::Scene& scene = Play();
  ASSERT_EQ(scene.SelectedSets().size(), 1u);
  const bool cupListed = scene.SelectedSets().front()->Id() == "cup";
  const Engine::Vector2 unlisted = cupListed ? Engine::Vector2{4, 0} : Engine::Vector2{-4, 0};
  Touch(Engine::InputEvent::Type::TouchBegin, unlisted);
  Touch(Engine::InputEvent::Type::TouchEnd, unlisted);
  stepper.Frames(3);
  EXPECT_EQ(scene.numMissClicks, 0);
  EXPECT_EQ(scene.numItemClicks, 0) << "and no find";
  EXPECT_EQ(scene.Score(), 0);
}

TEST_F(ScenePlayFlow, ALevelWithoutSetsSaysSoAndNeverCompletes) {
  Controllers::Scene& scene = Play();
  ASSERT_TRUE(scene.SelectedSets().empty());
  stepper.Seconds(1.0f);
  scene.CheckIsSceneComplete();
  EXPECT_FALSE(scene.IsCompleted());
  EXPECT_GE(Testkit::CountLogEntries("Scene", "selected no set: it cannot be completed"), 1);
  EXPECT_FALSE(progress.GetPlayerLevelProgress("harbor", 0));
  EXPECT_EQ(progress.TotalScore(), 0);
}

TEST_F(ScenePlayFlow, OutOfTimeStoresNothingAndIsNoCompletion) {
  WithTwoSets();
  settings.SetCurrentTimeMode(TimeMode::Timed);
  modeInfo.timeLimit = 1;
  Controllers::Scene& scene = Play();
  Tap({-4, 0});
  stepper.Seconds(2.0f);
  EXPECT_TRUE(scene.IsCompleted());
  EXPECT_EQ(scene.CurrentTime(), 0.0f);
  EXPECT_FALSE(progress.GetPlayerLevelProgress("harbor", 0)) << "no result for a failed level";
  EXPECT_EQ(progress.TotalScore(), 0);
  EXPECT_FALSE(manager->IsSceneOrMiniGameCompleted());
  EXPECT_EQ(Testkit::CountLogEntries("Scene", "ReturnToMap outcome Failed"), 1);
  // Another way out after it (a back key, a closing dialog) leaves nothing more.
  scene.ReturnToMap(false);
  EXPECT_EQ(Testkit::CountLogEntries("Scene", "ReturnToMap outcome"), 1);
}

TEST_F(ScenePlayFlow, WithoutAClockTheTwoMinuteRuleReadsTheTimeReallyPlayed) {
  WithTwoSets();
  settings.SetCurrentTimeMode(TimeMode::None);
  Controllers::Scene& scene = Play();
  stepper.SetDeltaTime(0.25f);
  stepper.Seconds(121.0f);
  Tap({-4, 0});
  stepper.Seconds(1.0f);
  Tap({4, 0});
  stepper.Seconds(1.0f);
  ASSERT_TRUE(scene.IsCompleted());
  EXPECT_EQ(scene.CurrentTime(), 0.0f) << "no clock runs";
  EXPECT_GT(scene.GetLevelTime(), 120.0f);
  EXPECT_FALSE(scene.CheckCompletedUnder2Minutes());
  const auto result = progress.GetPlayerLevelProgress("harbor", 0);
  ASSERT_TRUE(result);
  EXPECT_GT(result->Time(), 120.0f) << "the stored time is the time played, not 0";
}

TEST_F(ScenePlayFlow, AQuickLevelWithoutAClockIsUnderTwoMinutes) {
  WithTwoSets();
  settings.SetCurrentTimeMode(TimeMode::None);
  Controllers::Scene& scene = Play();
  Tap({-4, 0});
  stepper.Seconds(1.0f);
  Tap({4, 0});
  stepper.Seconds(1.0f);
  ASSERT_TRUE(scene.IsCompleted());
  EXPECT_TRUE(scene.CheckCompletedUnder2Minutes());
  EXPECT_TRUE(scene.Check100PercentAccuracy());
}

}  // namespace
}  // namespace SceneTest
