// The scene's achievement rules: the level's counters with the totals already stored. Totals count
// distinct items, and the time is the time really played in every time mode.
#include "game/Controllers/Scene.h"
#include "game/Game/GameManager.h"
#include "game/Game/Item.h"
#include "game/Game/Scene.h"
#include "game/Game/SceneAchievementChecks.h"
#include "game/Player/PlayerProgress.h"

namespace Controllers {

namespace Checks = Game::SceneAchievementChecks;

// Builds the table that ties each achievement key to a check on this controller. The checks fall
// into two groups: some judge the level in hand (completion, time, accuracy), the others compare a
// running total or the stored score with a threshold. Each lambda reads the counters when it is
// called, not when the table is built, so one table gives fresh answers as play goes on. The
// lambdas capture `this`, so the table must not be used after the controller is gone. The keys are
// plain strings: renaming a method does not rename its key.
Achievements::AchievementRules Scene::GetAchievementRules() {
  Achievements::AchievementRules rules("Controllers.Scene", this);
  rules.Add("CheckCompletedUnder2Minutes", [this] { return CheckCompletedUnder2Minutes(); });
  rules.Add("Check100PercentAccuracy", [this] { return Check100PercentAccuracy(); });
  rules.Add("CheckFound500Items", [this] { return CheckFound500Items(); });
  rules.Add("CheckFound800Items", [this] { return CheckFound800Items(); });
  rules.Add("CheckFound20SpecialItems", [this] { return CheckFound20SpecialItems(); });
  rules.Add("CheckFound40SpecialItems", [this] { return CheckFound40SpecialItems(); });
  rules.Add("CheckFound80SpecialItems", [this] { return CheckFound80SpecialItems(); });
  rules.Add("CheckFound20BonusItems", [this] { return CheckFound20BonusItems(); });
  rules.Add("CheckFound40BonusItems", [this] { return CheckFound40BonusItems(); });
  rules.Add("CheckFound80BonusItems", [this] { return CheckFound80BonusItems(); });
  rules.Add("CheckScoreOver1Million", [this] { return CheckScoreOver1Million(); });
  rules.Add("CheckScoreOver5Million", [this] { return CheckScoreOver5Million(); });
  rules.Add("CheckScoreOver10Million", [this] { return CheckScoreOver10Million(); });
  rules.Add("CheckScoreOver20Million", [this] { return CheckScoreOver20Million(); });
  rules.Add("CheckFoundAllNinja", [this] { return CheckFoundAllNinja(); });
  rules.Add("CheckFoundAllBear", [this] { return CheckFoundAllBear(); });
  rules.Add("CheckFoundAllZubbo", [this] { return CheckFoundAllZubbo(); });
  return rules;
}
// The completion flag goes in with the time because a low time alone also describes a level that
// has just begun.
bool Scene::CheckCompletedUnder2Minutes() const { return Checks::CompletedUnder2Minutes(IsCompleted(), GetLevelTime()); }
// Hint and super-hint use are judged beside the accuracy. `accuracy` is a stored field that starts
// at 0 and is not worked out here, so it must be current before this runs.
bool Scene::Check100PercentAccuracy() const { return Checks::PerfectAccuracy(session.HintCount(), session.GetIsSuperHintUsed(), accuracy); }
// The threshold itself counts: 500 passes, 499 does not.
bool Scene::CheckFound500Items() const { return GetTotalItemsFound() >= 500; }
bool Scene::CheckFound800Items() const { return GetTotalItemsFound() >= 800; }
// The tiers share one count, so a total of 40 satisfies this rule and the next but not the one for
// 80.
bool Scene::CheckFound20SpecialItems() const { return GetTotalSpecialItemsFound() >= 20; }
bool Scene::CheckFound40SpecialItems() const { return GetTotalSpecialItemsFound() >= 40; }
bool Scene::CheckFound80SpecialItems() const { return GetTotalSpecialItemsFound() >= 80; }
bool Scene::CheckFound20BonusItems() const { return GetTotalBonusItemsFound() >= 20; }
bool Scene::CheckFound40BonusItems() const { return GetTotalBonusItemsFound() >= 40; }
bool Scene::CheckFound80BonusItems() const { return GetTotalBonusItemsFound() >= 80; }
// Reads the stored total alone; this level's `score` is not added, so it counts only once progress
// holds it. No progress means false.
bool Scene::CheckScoreOver1Million() const { return playerProgress && Checks::ScoreOver(playerProgress->TotalScore(), 1); }
bool Scene::CheckScoreOver5Million() const { return playerProgress && Checks::ScoreOver(playerProgress->TotalScore(), 5); }
bool Scene::CheckScoreOver10Million() const { return playerProgress && Checks::ScoreOver(playerProgress->TotalScore(), 10); }
bool Scene::CheckScoreOver20Million() const { return playerProgress && Checks::ScoreOver(playerProgress->TotalScore(), 20); }
bool Scene::CheckFoundAllNinja() const { return CheckFoundAllHiddenItem("ninja", playerProgress ? playerProgress->GetNinjaCount() : 0); }
bool Scene::CheckFoundAllBear() const { return CheckFoundAllHiddenItem("bear", playerProgress ? playerProgress->GetBearCount() : 0); }
bool Scene::CheckFoundAllZubbo() const { return CheckFoundAllHiddenItem("zubbo", playerProgress ? playerProgress->GetZubboCount() : 0); }

// The stored totals hold this location's ids as last saved; the working copies hold them with
// this level's finds, so a re-found item is not counted again.
int Scene::GetTotalItemsFound() const {
  // With no stored progress, the working copy is the whole total.
  if (!playerProgress) return static_cast<int>(playerItemCount.size());
  // Takes the stored total, this location's stored share and its working count. With 495 stored,
  // 40 of them from here, and 46 now in the working copy, the distinct total is 501, not 541.
  return Checks::RunningTotal(playerProgress->GetTotalItemCount(),
                              static_cast<int>(playerProgress->GetPlayerItemCount(SceneName(), Player::PlayerItemCount::Items).size()),
                              static_cast<int>(playerItemCount.size()));
}

int Scene::GetTotalSpecialItemsFound() const {
  if (!playerProgress) return static_cast<int>(playerSpecialItemCount.size());
  return Checks::RunningTotal(playerProgress->GetSpecialItemCount(), playerProgress->GetSpecialItemCount(SceneName()),
                              static_cast<int>(playerSpecialItemCount.size()));
}

int Scene::GetTotalBonusItemsFound() const {
  if (!playerProgress) return static_cast<int>(playerBonusItemCount.size());
  return Checks::RunningTotal(playerProgress->GetBonusItemCount(), playerProgress->GetBonusItemCount(SceneName()),
                              static_cast<int>(playerBonusItemCount.size()));
}

// `totalCount` is the kind's stored count over every location, this one included as last saved.
bool Scene::CheckFoundAllHiddenItem(const std::string& hiddenItemName, int totalCount) const {
  // Stored finds alone never pass: `hiddenItemFound` must contain the kind's name. The match is by
  // substring and case-sensitive.
  if (hiddenItemFound.empty() || hiddenItemFound.find(hiddenItemName) == std::string::npos) return false;
  int storedHere = 0;
  if (playerProgress) storedHere = Checks::CountOfKind(playerProgress->GetPlayerItemCountForHiddenItems(SceneName()), hiddenItemName);
  int foundHere = 0;
  // Counts through the layout, since the working copy mixes the kinds: an id must both name this
  // kind and be in the copy.
  if (scene)
    for (const Game::HiddenItem* item : scene->HiddenItems())
      if (item->Id().find(hiddenItemName) != std::string::npos && playerHiddenItemCount.Contains(item->Id())) ++foundHere;
  const int distinct = Checks::RunningTotal(totalCount, storedHere, foundHere);
  // `true` stands for the find already confirmed at the top. The limits come from the game
  // manager, so without one the rule fails.
  return gameManager && Checks::FoundAllOfKind(true, distinct, gameManager->MaxTotalHiddenItems(), gameManager->MaxHiddenItemsInScene());
}

}  // namespace Controllers
