#pragma once
// The achievements of the run. It registers every declared achievement once (from the game's
// declaration table, the first declaration of an id winning), binds the rule functions of the
// controller of the current screen (AddRules: a fresh screen, no pending unlocks, no notices),
// evaluates them when the screen asks, queues a notice for each new unlock, and records pending
// unlocks in the player's progress as not yet rewarded. The map shows the reward dialog of each
// recorded, unrewarded achievement and marks it rewarded in the progress itself.
//
// A component of the project context, bound as an existing instance by the game installer; the
// player's progress comes through Inject. Main thread only.
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/Achievements/Achievement.h"
#include "game/Achievements/AchievementDeclarations.h"
#include "game/Achievements/AchievementRules.h"
#include "game/Loomlog/ILogFwd.h"

namespace Player {
class PlayerProgress;
}

namespace Achievements {

class AchievementsManager final : public Engine::Component {
 public:
  // The notices waiting to be shown: the notice takes them out one after another.
  using BadgeQueue = std::queue<const Achievement*>;

  static const std::shared_ptr<Loomlog::ILog> log;
  // The game's code module, as the registration names it.
  static constexpr std::string_view AssemblyFullName = "seekscape_game";

  void Inject(Engine::Di::Container& container) override;

  // Already complete; the main menu and the map await it when they start.
  Engine::Task<void> Init();
  // Registers the declared achievements; the component's start does it, and so does the first
  // call that needs them, whichever comes first. Once per run.
  void Register();

  // Every registered achievement, in registration order.
  std::vector<const Achievement*> Achievements() const;
  // None for an id that is not registered.
  const Achievement* GetAchievement(std::string_view achievementId) const;

  // Binds the controller's rules to the achievements its classes declare; the rules bound before
  // are let go, and the notices and pending unlocks of the screen before are dropped.
  void AddRules(const AchievementRules& rules);
  // Runs the rule of every bound achievement not yet unlocked; a true one becomes a pending unlock
  // and is queued as a notice. A rule that fails is logged and counts as not earned; the others
  // still run.
  void CheckAchievementRules();
  // Calls `showBadge` once with the notice queue itself (not emptied here).
  void ShowBadges(const std::function<void(BadgeQueue&)>& showBadge);
  // Records the pending unlocks in the progress as unlocked and not rewarded; does not save.
  void SetAchievements();

  // Pending or recorded (rewarded or not).
  bool GetIsUnlocked(std::string_view achievementId) const;
  // The bound achievements not unlocked, in binding order.
  std::vector<const Achievement*> GetAvailableAchievements() const;
  // The registered achievements the progress records as unlocked but not rewarded, in order.
  std::vector<const Achievement*> GetAchievementsToUnlock() const;
  bool GetIsAchievementUnlocked() const;

  // The declared rule methods of a class, in declaration order.
  static std::vector<const AchievementDeclaration*> GetMethods(std::string_view typeName);

  const std::vector<std::string>& PendingUnlocks() const { return unlocked_; }
  const BadgeQueue& Badges() const { return badges_; }

 protected:
  void Start() override { Register(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  Achievement* Find(std::string_view achievementId) const;
  bool GetIsBoundOwnerGone() const { return hasRulesOwner_ && !rulesOwner_; }

  std::vector<std::unique_ptr<Achievement>> achievements_;  // registration order
  std::vector<Achievement*> cachedAchievements_;           // binding order, each once
  std::vector<std::string> unlocked_;                       // pending, each once
  BadgeQueue badges_;
  std::string boundType_;  // the class of the controller whose rules are bound
  Engine::Ref<Engine::Object> rulesOwner_;
  bool hasRulesOwner_ = false;
  Player::PlayerProgress* playerProgress_ = nullptr;
  bool registered_ = false;
};

}  // namespace Achievements
