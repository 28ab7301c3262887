#include "game/Controllers/Dialogs/DialogAchievementUnlocked.h"

#include "engine/authoring/Registry.h"
#include "game/Loomlog/ILog.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogAchievementUnlocked, "Controllers.DialogAchievementUnlocked");

namespace Controllers {

DialogAchievementUnlocked& DialogAchievementUnlocked::Setup(const std::string& text, const std::string& iconResourcePath) {
  log->Method("Setup");
  if (Views::DialogAchievementUnlocked* view = DialogView()) view->Setup(text, iconResourcePath);
  return *this;
}

}  // namespace Controllers
