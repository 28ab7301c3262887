// The scene's achievement rules. (Placeholder bodies until the rules land.)
#include "game/Controllers/Scene.h"

namespace Controllers {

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
bool Scene::CheckCompletedUnder2Minutes() const { return false; }
bool Scene::Check100PercentAccuracy() const { return false; }
bool Scene::CheckFound500Items() const { return false; }
bool Scene::CheckFound800Items() const { return false; }
bool Scene::CheckFound20SpecialItems() const { return false; }
bool Scene::CheckFound40SpecialItems() const { return false; }
bool Scene::CheckFound80SpecialItems() const { return false; }
bool Scene::CheckFound20BonusItems() const { return false; }
bool Scene::CheckFound40BonusItems() const { return false; }
bool Scene::CheckFound80BonusItems() const { return false; }
bool Scene::CheckScoreOver1Million() const { return false; }
bool Scene::CheckScoreOver5Million() const { return false; }
bool Scene::CheckScoreOver10Million() const { return false; }
bool Scene::CheckScoreOver20Million() const { return false; }
bool Scene::CheckFoundAllNinja() const { return false; }
bool Scene::CheckFoundAllBear() const { return false; }
bool Scene::CheckFoundAllZubbo() const { return false; }
int Scene::GetTotalItemsFound() const { return 0; }
int Scene::GetTotalSpecialItemsFound() const { return 0; }
int Scene::GetTotalBonusItemsFound() const { return 0; }
bool Scene::CheckFoundAllHiddenItem(const std::string&, int) const { return false; }

}  // namespace Controllers
