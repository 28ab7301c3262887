#include "game/Achievements/AchievementsManager.h"

#include <algorithm>
#include <exception>

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Core/App.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProgress.h"

SEEKSCAPE_REGISTER_COMPONENT(Achievements::AchievementsManager, "AchievementsManager");

namespace Achievements {

const std::shared_ptr<Loomlog::ILog> AchievementsManager::log = Loomlog::LogManager::GetLogger("AchievementsManager");

namespace {
constexpr bool kSupported = Core::App::IsAchievementsSupported;
}

void AchievementsManager::Inject(Engine::Di::Container& container) {
  playerProgress_ = container.TryResolve<Player::PlayerProgress>();
}

Engine::Task<void> AchievementsManager::Init() { return Engine::Tasks::CompletedTask(); }

void AchievementsManager::Register() {
  if (!kSupported || registered_) return;
  registered_ = true;
  log->Debug("assembly {AssemblyFullName}", AssemblyFullName);
  for (const AchievementDeclaration& declaration : AchievementDeclarations()) {
    const AchievementAttribute& attribute = declaration.attribute;
    log->Debug("found {AttributeId} on method {MethodInfoName} in class {TypeName}", attribute.Id(),
               declaration.methodName, declaration.typeName);
    if (Find(attribute.Id())) continue;
    achievements_.push_back(std::make_unique<Achievement>(attribute.GetAchievement()));
  }
}

Achievement* AchievementsManager::Find(std::string_view achievementId) const {
  for (const auto& achievement : achievements_)
    if (achievement->Id() == achievementId) return achievement.get();
  return nullptr;
}

std::vector<const Achievement*> AchievementsManager::Achievements() const {
  std::vector<const Achievement*> out;
  out.reserve(achievements_.size());
  for (const auto& achievement : achievements_) out.push_back(achievement.get());
  return out;
}

const Achievement* AchievementsManager::GetAchievement(std::string_view achievementId) const {
  return Find(achievementId);
}

std::vector<const AchievementDeclaration*> AchievementsManager::GetMethods(std::string_view typeName) {
  std::vector<const AchievementDeclaration*> out;
  for (const AchievementDeclaration& declaration : AchievementDeclarations())
    if (declaration.typeName == typeName) out.push_back(&declaration);
  return out;
}

void AchievementsManager::AddRules(const AchievementRules& rules) {
  if (!kSupported) return;
  Register();
  // The rules of the screen before capture that screen's controller: let them go with it.
  for (Achievement* achievement : cachedAchievements_) achievement->SetRule({});
  cachedAchievements_.clear();
  std::vector<std::string_view> used;
  for (const std::string& typeName : rules.TypeNames()) {
    for (const AchievementDeclaration* declaration : GetMethods(typeName)) {
      const std::string& id = declaration->attribute.Id();
      log->Debug("found {AttributeId} on method {MethodInfoName} in class {TypeName}", id, declaration->methodName,
                 rules.TypeName());
      Achievement* achievement = Find(id);
      const AchievementRules::RuleFunction* rule = rules.Find(declaration->methodName);
      if (!achievement) continue;
      if (!rule || !*rule) {
        log->Warning("{TypeName} has no rule {MethodName}", rules.TypeName(), declaration->methodName);
        continue;
      }
      used.push_back(declaration->methodName);
      if (std::find(cachedAchievements_.begin(), cachedAchievements_.end(), achievement) == cachedAchievements_.end())
        cachedAchievements_.push_back(achievement);
      achievement->SetRule(*rule);
    }
  }
  for (const auto& [name, rule] : rules.Rules())
    if (std::find(used.begin(), used.end(), name) == used.end())
      log->Warning("{TypeName} has a rule {MethodName} that declares no achievement", rules.TypeName(), name);
  boundType_ = rules.TypeName();
  rulesOwner_ = rules.Owner();
  hasRulesOwner_ = rules.Owner() != nullptr;
  badges_ = {};
  unlocked_.clear();
}

std::vector<const Achievement*> AchievementsManager::GetAvailableAchievements() const {
  std::vector<const Achievement*> out;
  if (!kSupported || GetIsBoundOwnerGone()) return out;
  for (const Achievement* achievement : cachedAchievements_)
    if (!GetIsUnlocked(achievement->Id())) out.push_back(achievement);
  return out;
}

void AchievementsManager::CheckAchievementRules() {
  if (!kSupported) return;
  for (const Achievement* achievement : GetAvailableAchievements()) {
    bool earned = false;
    try {
      earned = achievement->Rule() && achievement->Rule()();
    } catch (...) {
      // One broken rule must not cost the player the others of this check.
      log->Error(std::current_exception(), "the rule of {AchievementId} in {TypeName} failed", achievement->Id(),
                 boundType_);
      continue;
    }
    if (!earned) continue;
    log->Information("unlocked {AchievementId}", achievement->Id());
    unlocked_.push_back(achievement->Id());
    badges_.push(achievement);
  }
}

void AchievementsManager::ShowBadges(const std::function<void(BadgeQueue&)>& showBadge) {
  if (!kSupported || !showBadge) return;
  showBadge(badges_);
}

void AchievementsManager::SetAchievements() {
  if (!kSupported) return;
  if (!playerProgress_) {
    if (!unlocked_.empty()) log->Warning("no player progress: {Count} unlocks are not recorded", static_cast<int>(unlocked_.size()));
  } else {
    for (const std::string& id : unlocked_) playerProgress_->SetIsAchievementUnlocked(id, false);
  }
  unlocked_.clear();
}

bool AchievementsManager::GetIsUnlocked(std::string_view achievementId) const {
  if (std::find(unlocked_.begin(), unlocked_.end(), achievementId) != unlocked_.end()) return true;
  bool isRewarded = false;
  return playerProgress_ && playerProgress_->GetIsAchievementUnlocked(achievementId, isRewarded);
}

std::vector<const Achievement*> AchievementsManager::GetAchievementsToUnlock() const {
  std::vector<const Achievement*> out;
  if (!kSupported || !playerProgress_) return out;
  for (const auto& achievement : achievements_) {
    bool isRewarded = false;
    if (playerProgress_->GetIsAchievementUnlocked(achievement->Id(), isRewarded) && !isRewarded)
      out.push_back(achievement.get());
  }
  return out;
}

bool AchievementsManager::GetIsAchievementUnlocked() const { return !GetAchievementsToUnlock().empty(); }

}  // namespace Achievements
