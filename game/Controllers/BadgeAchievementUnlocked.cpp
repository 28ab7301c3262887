#include "game/Controllers/BadgeAchievementUnlocked.h"

#include "engine/authoring/Registry.h"
#include "game/Achievements/Achievement.h"
#include "game/Loomlog/ILog.h"
#include "game/UI/Localize.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::BadgeAchievementUnlocked, "Controllers.BadgeAchievementUnlocked");

namespace Controllers {

void BadgeAchievementUnlocked::Setup(const Achievements::Achievement& achievement) {
  Setup(achievement.Unlocked(), achievement.IconResource());
}

void BadgeAchievementUnlocked::Setup(const std::string& unlockedTerm, const std::string& iconResource) {
  log->Method("unlockedTerm {UnlockedTerm}", unlockedTerm, "Setup");
  Views::BadgeAchievementUnlocked* view = BadgeView();
  if (!view) return;
  view->Setup(UI::Localize::GetText(unlockedTerm), iconResource);
  const Engine::Ref<Views::BadgeAchievementUnlocked> target(view);
  OnAfterOpen([target](BadgeAchievementUnlocked&) {
    if (target) target->Hold();
  });
}

void BadgeAchievementUnlocked::ShowQueued(Achievements::AchievementsManager::BadgeQueue& queue) {
  if (IsOpen() || queue.empty()) return;
  const Achievements::Achievement* next = queue.front();
  queue.pop();
  if (!next) return;
  Load();
  Setup(*next);
  // The queue is the achievements manager's own, which lives for the run.
  OnAfterClose([&queue](BadgeAchievementUnlocked& badge) { badge.ShowQueued(queue); });
  Open(0);
}

}  // namespace Controllers
