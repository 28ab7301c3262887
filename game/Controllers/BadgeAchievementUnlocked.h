#pragma once
// The notice of a newly unlocked achievement. It closes itself holdDuration seconds after it has
// fully opened.
#include <string>

#include "game/Achievements/AchievementsManager.h"

#include "game/UI/BadgeBase.h"
#include "game/Views/BadgeAchievementUnlocked.h"

namespace Achievements {
class Achievement;
}

namespace Controllers {

class BadgeAchievementUnlocked : public UI::BadgeBase<BadgeAchievementUnlocked, Views::BadgeAchievementUnlocked> {
 public:
  // The localized text of the achievement's unlocked term and its icon; the hold starts when the
  // notice has opened.
  void Setup(const Achievements::Achievement& achievement);
  // The same from a term and an icon resource of one's own.
  void Setup(const std::string& unlockedTerm, const std::string& iconResource);

  // Shows the queue's achievements one notice after the other; nothing while a notice is open.
  void ShowQueued(Achievements::AchievementsManager::BadgeQueue& queue);
};

}  // namespace Controllers
