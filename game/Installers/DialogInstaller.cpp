#include "game/Installers/DialogInstaller.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"
#include "game/Controllers/DialogAchievementUnlocked.h"
#include "game/Controllers/DialogAchievements.h"
#include "game/Controllers/DialogConfirmation.h"
#include "game/Controllers/DialogCredits.h"
#include "game/Controllers/DialogHelp.h"
#include "game/Controllers/DialogHighScores.h"
#include "game/Controllers/DialogMenu.h"
#include "game/Controllers/DialogNotification.h"
#include "game/Controllers/DialogOptions.h"
#include "game/Controllers/DialogPrivacy.h"
#include "game/Controllers/DialogRestartOrMap.h"
#include "game/Controllers/DialogSelectPlayer.h"
#include "game/Controllers/DialogNewPlayer.h"
#include "game/Controllers/DialogRestartSceneLevels.h"
#include "game/Controllers/DialogFirstTimeItemFound.h"
#include "game/Controllers/DialogSceneAllBonusItemsFound.h"
#include "game/Controllers/DialogSceneAllSpecialItemsFound.h"
#include "game/Controllers/DialogSceneComplete.h"
#include "game/Controllers/DialogMiniGameComplete.h"
#include "game/Controllers/DialogSceneEnter.h"
#include "game/Controllers/DialogSceneLevelsCompleted.h"
#include "game/Controllers/DialogSettings.h"
#include "game/Controllers/DialogSettingsAudio.h"
#include "game/Controllers/DialogSettingsLanguages.h"
#include "game/Controllers/DialogSettingsVideo.h"
#include "game/Controllers/DialogSettingsDifficulty.h"
#include "game/Controllers/DialogSettingsDifficultySet1.h"
#include "game/Controllers/DialogSettingsDifficultySet2.h"
#include "game/Controllers/DialogSkip.h"
#include "game/Controllers/DialogMatchThreeGoal.h"

SEEKSCAPE_REGISTER_ASSET(Installers::DialogInstaller, "Installers.DialogInstaller");

namespace Installers {

void DialogInstaller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
#define SEEKSCAPE_DIALOG_READ(Type, field) ctx.ReadAsset(data, #field, field);
  SEEKSCAPE_DIALOG_CONTROLLERS(SEEKSCAPE_DIALOG_READ)
#undef SEEKSCAPE_DIALOG_READ
}

void DialogInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
#define SEEKSCAPE_DIALOG_BIND(Type, field) BindInstance(container, field);
  SEEKSCAPE_DIALOG_CONTROLLERS(SEEKSCAPE_DIALOG_BIND)
#undef SEEKSCAPE_DIALOG_BIND
}

}  // namespace Installers
