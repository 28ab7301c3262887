#pragma once
// The notice of a newly unlocked achievement. It closes itself holdDuration seconds after it has
// fully opened.
#include <string>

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
};

}  // namespace Controllers
