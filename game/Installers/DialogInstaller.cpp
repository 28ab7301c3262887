/*
 * Reads the dialog controller assets and binds those that are set, with both steps generated from
 * the one list in the header. Deserialize fills a pointer field per list entry, and
 * InstallBindings later passes the same fields on in list order. Sharing the list keeps the
 * reading and the binding in step when a dialog is added.
 */
#include "game/Installers/DialogInstaller.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"
#include "game/Controllers/Dialogs/DialogAchievementUnlocked.h"
#include "game/Controllers/Dialogs/DialogAchievements.h"
#include "game/Controllers/Dialogs/DialogConfirmation.h"
#include "game/Controllers/Dialogs/DialogCredits.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogHighScores.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogOptions.h"
#include "game/Controllers/Dialogs/DialogPrivacy.h"
#include "game/Controllers/Dialogs/DialogRestartOrMap.h"
#include "game/Controllers/Dialogs/DialogSelectPlayer.h"
#include "game/Controllers/Dialogs/DialogNewPlayer.h"
#include "game/Controllers/Dialogs/DialogRestartSceneLevels.h"
#include "game/Controllers/Dialogs/DialogFirstTimeItemFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllBonusItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllSpecialItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneComplete.h"
#include "game/Controllers/Dialogs/DialogMiniGameComplete.h"
#include "game/Controllers/Dialogs/DialogSceneEnter.h"
#include "game/Controllers/Dialogs/DialogSceneLevelsCompleted.h"
#include "game/Controllers/Dialogs/DialogSettings.h"
#include "game/Controllers/Dialogs/DialogSettingsAudio.h"
#include "game/Controllers/Dialogs/DialogSettingsLanguages.h"
#include "game/Controllers/Dialogs/DialogSettingsVideo.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficulty.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet1.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet2.h"
#include "game/Controllers/Dialogs/DialogSkip.h"
#include "game/Controllers/Dialogs/DialogMatchThreeGoal.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Installers::DialogInstaller, "Installers.DialogInstaller");

namespace Installers {

const std::shared_ptr<Loomlog::ILog> DialogInstaller::log = Loomlog::LogManager::GetLogger("DialogInstaller");

void DialogInstaller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
// The # operator turns the field name into the key: the DialogMenu entry becomes
// ctx.ReadAsset(data, "dialogMenu", dialogMenu). Renaming a field therefore changes the key looked
// up in the authored data.
#define SEEKSCAPE_DIALOG_READ(Type, field) ctx.ReadAsset(data, #field, field);
  SEEKSCAPE_DIALOG_CONTROLLERS(SEEKSCAPE_DIALOG_READ)
#undef SEEKSCAPE_DIALOG_READ
}

void DialogInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
// The template type comes from the field's pointer type, so dialogMenu is bound as
// Controllers::DialogMenu. A null field returns early in BindInstance and is neither bound nor
// queued for injection.
#define SEEKSCAPE_DIALOG_BIND(Type, field) BindInstance(container, field);
  SEEKSCAPE_DIALOG_CONTROLLERS(SEEKSCAPE_DIALOG_BIND)
#undef SEEKSCAPE_DIALOG_BIND
}

}  // namespace Installers
