#pragma once
// The reward notice the maps show once for each achievement recorded but not yet rewarded; a run
// of them shares one backdrop (the caller clears CanOpenBlurPanel and CanCloseBlurPanel between).
#include <string>

#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogAchievementUnlocked.h"

namespace Controllers {

class DialogAchievementUnlocked : public UI::DialogBase<DialogAchievementUnlocked, Views::DialogAchievementUnlocked> {
 public:
  // The text and the icon resource (under "Achievements/"), passed to the view; after Load.
  DialogAchievementUnlocked& Setup(const std::string& text, const std::string& iconResourcePath);

 protected:
  void Setup() override {}
};

}  // namespace Controllers
