// The achievements manager: the registered table, binding a screen's rules by name, evaluation,
// the pending unlocks and their record in the progress, and the notice queue.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Player/PlayerProgress.h"
#include "game/core/GlobalLogCapture.h"
#include "testkit/Stepper.h"

namespace {

using Achievements::AchievementRules;
using Achievements::AchievementsManager;
using Strings = std::vector<std::string>;

const Strings kSceneRules{"CheckCompletedUnder2Minutes", "Check100PercentAccuracy", "CheckFound500Items",
                          "CheckFound800Items",          "CheckFound20SpecialItems", "CheckFound40SpecialItems",
                          "CheckFound80SpecialItems",    "CheckFound20BonusItems",   "CheckFound40BonusItems",
                          "CheckFound80BonusItems",      "CheckScoreOver1Million",   "CheckScoreOver5Million",
                          "CheckScoreOver10Million",     "CheckScoreOver20Million",  "CheckFoundAllNinja",
                          "CheckFoundAllBear",           "CheckFoundAllZubbo"};

Strings Ids(const std::vector<const Achievements::Achievement*>& list) {
  Strings out;
  for (const auto* a : list) out.push_back(a->Id());
  return out;
}

class AchievementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLogCapture::Clear();
    container.Bind<Player::PlayerProgress>().FromInstance(&progress);
    manager = Engine::SceneObject::Create("AchievementsManager")->AddComponent<AchievementsManager>();
    manager->Inject(container);
  }

  // The play screen's seventeen rules, each answering what `earned` says for its method (false
  // when absent) and counting its calls.
  AchievementRules SceneRules(Engine::Object* owner = nullptr) {
    AchievementRules rules(Achievements::SceneType, owner);
    for (const std::string& method : kSceneRules)
      rules.Add(method, [this, method] {
        ++calls[method];
        auto it = earned.find(method);
        return it != earned.end() && it->second;
      });
    return rules;
  }

  Testkit::Stepper stepper;
  Player::PlayerProgress progress;
  Engine::Di::Container container;
  AchievementsManager* manager = nullptr;
  std::map<std::string, bool> earned;
  std::map<std::string, int> calls;
};

TEST_F(AchievementsTest, TheTableRegistersSeventeenAchievementsTheMiniGameBaseFirst) {
  stepper.Frames(1);  // registration when the component starts
  using Row = std::tuple<std::string, int, int, int, std::string>;
  std::vector<Row> rows;
  for (const auto* a : manager->Achievements()) rows.emplace_back(a->Id(), a->Page(), a->Row(), a->Order(), a->IconResource());
  const std::vector<Row> expected{
      {"score_over_1million", 2, 0, 0, "1million"},
      {"score_over_5million", 2, 0, 1, "5million"},
      {"score_over_10million", 2, 0, 2, "10million"},
      {"score_over_20million", 2, 0, 3, "20million"},
      {"under_2_minutes", 0, 1, 0, "under_2_minutes"},
      {"100percent_accuracy", 0, 1, 1, "100percent_accuracy"},
      {"found_500_items", 0, 1, 2, "found_500_items"},
      {"found_800_items", 0, 1, 3, "found_800_items"},
      {"found_20_shields", 1, 0, 0, "found_20_shields"},
      {"found_40_shields", 1, 0, 1, "found_40_shields"},
      {"found_80_shields", 1, 0, 2, "found_80_shields"},
      {"found_20_robots", 1, 1, 3, "found_20_robots"},
      {"found_40_robots", 1, 1, 4, "found_40_robots"},
      {"found_80_robots", 1, 1, 5, "found_80_robots"},
      {"found_all_ninja", 2, 1, 0, "found_all_ninja"},
      {"found_all_bear", 2, 1, 1, "found_all_bear"},
      {"found_all_zubbo", 2, 1, 2, "found_all_zubbo"},
  };
  EXPECT_EQ(rows, expected);
  const auto* score = manager->GetAchievement("score_over_1million");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->Description(), "ACHIEVEMENT_DESC_SCORE_OVER_1MILLION");
  EXPECT_EQ(score->Unlocked(), "ACHIEVEMENT_UNLOCKED_SCORE_OVER_1MILLION");
  EXPECT_EQ(manager->GetAchievement("found_all_zubbo")->Unlocked(), "ACHIEVEMENT_UNLOCKED_FOUND_ALL_ZUBBO");
  EXPECT_EQ(score->ToString(), "score_over_1million");

  Strings methods;
  for (const auto* d : AchievementsManager::GetMethods(Achievements::SceneType)) methods.push_back(d->methodName);
  EXPECT_EQ(methods, kSceneRules);
  EXPECT_EQ(AchievementsManager::GetMethods(Achievements::MiniGameBaseType).size(), 4u);
  EXPECT_TRUE(AchievementsManager::GetMethods("Controllers.Map").empty());

  const auto log = GlobalLogCapture::Messages("AchievementsManager");
  ASSERT_EQ(log.size(), 22u) << "the module, then every declaration found";
  EXPECT_EQ(log[0], "assembly seekscape_game");
  EXPECT_EQ(log[1], "found score_over_1million on method CheckScoreOver1Million in class Controllers.MiniGameBase");
}

TEST_F(AchievementsTest, ARuleTrueWhenBoundUnlocksOnceAndIsQueuedOnce) {
  earned["CheckFound500Items"] = true;
  manager->AddRules(SceneRules());
  manager->CheckAchievementRules();
  EXPECT_EQ(manager->PendingUnlocks(), (Strings{"found_500_items"}));
  ASSERT_EQ(manager->Badges().size(), 1u);
  EXPECT_EQ(manager->Badges().front()->Id(), "found_500_items");
  EXPECT_TRUE(manager->GetIsUnlocked("found_500_items"));
  EXPECT_EQ(GlobalLogCapture::Entries("AchievementsManager").back().message, "unlocked found_500_items");

  manager->CheckAchievementRules();
  EXPECT_EQ(manager->Badges().size(), 1u) << "a pending unlock is not evaluated again";
  EXPECT_EQ(calls["CheckFound500Items"], 1);
  EXPECT_EQ(calls["CheckFound800Items"], 2);
  EXPECT_FALSE(manager->GetIsAchievementUnlocked()) << "nothing is recorded yet";
}

TEST_F(AchievementsTest, SetAchievementsRecordsThePendingUnlocksUnrewardedUntilTheMapRewardsThem) {
  earned["CheckFound500Items"] = true;
  earned["CheckScoreOver1Million"] = true;
  manager->AddRules(SceneRules());
  manager->CheckAchievementRules();
  manager->SetAchievements();
  EXPECT_TRUE(manager->PendingUnlocks().empty());
  bool rewarded = true;
  EXPECT_TRUE(progress.GetIsAchievementUnlocked("found_500_items", rewarded));
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(manager->GetIsAchievementUnlocked());
  EXPECT_EQ(Ids(manager->GetAchievementsToUnlock()), (Strings{"score_over_1million", "found_500_items"}))
      << "in registration order";

  // The map shows the reward dialogs and marks them rewarded.
  for (const auto* a : manager->GetAchievementsToUnlock()) progress.SetIsAchievementUnlocked(a->Id(), true);
  EXPECT_FALSE(manager->GetIsAchievementUnlocked());
  EXPECT_TRUE(manager->GetAchievementsToUnlock().empty());

  // Recorded, rewarded or not: never evaluated again, on any later screen.
  calls.clear();
  manager->AddRules(SceneRules());
  manager->CheckAchievementRules();
  EXPECT_EQ(calls.count("CheckFound500Items"), 0u);
  EXPECT_EQ(calls.count("CheckScoreOver1Million"), 0u);
  EXPECT_EQ(calls["CheckFound800Items"], 1);
  EXPECT_EQ(Ids(manager->GetAvailableAchievements()).size(), 15u);
}

TEST_F(AchievementsTest, AFailingRuleDoesNotStopTheOthers) {
  earned["CheckCompletedUnder2Minutes"] = true;
  earned["CheckFound800Items"] = true;
  AchievementRules rules = SceneRules();
  rules.Add("CheckFound500Items", []() -> bool { throw std::runtime_error("no item counts"); });
  rules.Add("Check100PercentAccuracy", []() -> bool { throw 42; });
  manager->AddRules(rules);
  GlobalLogCapture::Clear();
  EXPECT_NO_THROW(manager->CheckAchievementRules());
  EXPECT_EQ(manager->PendingUnlocks(), (Strings{"under_2_minutes", "found_800_items"}));
  EXPECT_EQ(manager->Badges().size(), 2u);
  EXPECT_FALSE(manager->GetIsUnlocked("found_500_items"));

  std::vector<GlobalLogCapture::Entry> errors;
  for (const auto& e : GlobalLogCapture::Entries("AchievementsManager"))
    if (e.level == Loomlog::LogSeverity::Error) errors.push_back(e);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message, "the rule of 100percent_accuracy in Controllers.Scene failed");
  EXPECT_EQ(errors[1].message, "the rule of found_500_items in Controllers.Scene failed");
  EXPECT_TRUE(errors[1].hasException);

  // A failed rule stays available: the next check asks it again.
  EXPECT_EQ(Ids(manager->GetAvailableAchievements()).size(), 15u);
}

TEST_F(AchievementsTest, NoticesAreQueuedInBindingOrderAndHandedOverAsTheQueueItself) {
  for (const char* m : {"CheckFoundAllZubbo", "CheckCompletedUnder2Minutes", "CheckFound20SpecialItems"}) earned[m] = true;
  manager->AddRules(SceneRules());
  manager->CheckAchievementRules();

  Strings shown;
  manager->ShowBadges([&](AchievementsManager::BadgeQueue& queue) {
    // The notice takes the first now and the rest after it closes; here, one at once.
    shown.push_back(queue.front()->Id());
    queue.pop();
  });
  EXPECT_EQ(shown, (Strings{"under_2_minutes"}));
  ASSERT_EQ(manager->Badges().size(), 2u) << "what the notice took is gone from the manager's queue";
  EXPECT_EQ(manager->Badges().front()->Id(), "found_20_shields");
  EXPECT_EQ(manager->Badges().back()->Id(), "found_all_zubbo");
  manager->ShowBadges({});  // no callback: nothing
  EXPECT_EQ(manager->Badges().size(), 2u);
}

TEST_F(AchievementsTest, AddRulesStartsAFreshScreen) {
  earned["CheckFound500Items"] = true;
  manager->AddRules(SceneRules());
  manager->CheckAchievementRules();
  ASSERT_EQ(manager->Badges().size(), 1u);

  // The map declares no rules: nothing bound, the pending unlock and its notice dropped.
  manager->AddRules(AchievementRules("Controllers.Map"));
  EXPECT_TRUE(manager->PendingUnlocks().empty());
  EXPECT_TRUE(manager->Badges().empty());
  EXPECT_TRUE(manager->GetAvailableAchievements().empty());
  calls.clear();
  manager->CheckAchievementRules();
  EXPECT_TRUE(calls.empty()) << "the play screen's rules are let go";
  EXPECT_TRUE(manager->PendingUnlocks().empty());
  EXPECT_EQ(manager->GetAchievement("found_500_items")->Rule(), nullptr);

  // Not recorded, so a later screen can unlock it again.
  manager->AddRules(SceneRules());
  manager->CheckAchievementRules();
  EXPECT_EQ(manager->PendingUnlocks(), (Strings{"found_500_items"}));
}

TEST_F(AchievementsTest, AMiniGameBindsTheScoreRulesItInherits) {
  progress.SetTotalScore(5000000);
  AchievementRules rules("MiniGames.Memory");
  rules.AddBaseType(Achievements::MiniGameBaseType);
  for (const char* m : {"CheckScoreOver1Million", "CheckScoreOver5Million", "CheckScoreOver10Million", "CheckScoreOver20Million"}) {
    const int threshold = std::string(m) == "CheckScoreOver1Million"   ? 999999
                          : std::string(m) == "CheckScoreOver5Million" ? 4999999
                          : std::string(m) == "CheckScoreOver10Million" ? 9999999
                                                                        : 19999999;
    rules.Add(m, [this, threshold] { return progress.TotalScore() > threshold; });
  }
  manager->AddRules(rules);
  EXPECT_EQ(Ids(manager->GetAvailableAchievements()),
            (Strings{"score_over_1million", "score_over_5million", "score_over_10million", "score_over_20million"}));
  manager->CheckAchievementRules();
  EXPECT_EQ(manager->PendingUnlocks(), (Strings{"score_over_1million", "score_over_5million"}));
}

TEST_F(AchievementsTest, RuleNamesThatDoNotMatchTheDeclarationsAreNamed) {
  AchievementRules rules(Achievements::MiniGameBaseType);
  rules.Add("CheckScoreOver1Million", [] { return false; });
  rules.Add("CheckScoreOver2Million", [] { return true; });
  GlobalLogCapture::Clear();
  manager->AddRules(rules);
  Strings warnings;
  for (const auto& e : GlobalLogCapture::Entries("AchievementsManager"))
    if (e.level == Loomlog::LogSeverity::Warning) warnings.push_back(e.message);
  EXPECT_EQ(warnings, (Strings{"Controllers.MiniGameBase has no rule CheckScoreOver5Million",
                               "Controllers.MiniGameBase has no rule CheckScoreOver10Million",
                               "Controllers.MiniGameBase has no rule CheckScoreOver20Million",
                               "Controllers.MiniGameBase has a rule CheckScoreOver2Million that declares no achievement"}));
  EXPECT_EQ(Ids(manager->GetAvailableAchievements()), (Strings{"score_over_1million"}));
}

TEST_F(AchievementsTest, TheRulesOfADestroyedControllerAreNotRun) {
  Engine::SceneObject* controller = Engine::SceneObject::Create("Scene");
  earned["CheckFound500Items"] = true;
  manager->AddRules(SceneRules(controller));
  Engine::SceneObject::DestroyImmediate(controller);
  manager->CheckAchievementRules();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(manager->PendingUnlocks().empty());
}

TEST_F(AchievementsTest, InitIsAlreadyComplete) {
  Engine::Task<void> init = manager->Init();
  EXPECT_TRUE(init.GetIsCompletedSuccessfully());
}

}  // namespace
