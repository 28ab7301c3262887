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
#include "game/Controllers/DialogSceneLevelsCompleted.h"
#include "game/Controllers/DialogSettings.h"
#include "game/Controllers/DialogSettingsAudio.h"
#include "game/Controllers/DialogSettingsLanguages.h"
#include "game/Controllers/DialogSettingsVideo.h"
#include "game/Controllers/DialogSettingsDifficulty.h"
#include "game/Controllers/DialogSettingsDifficultySet1.h"
#include "game/Controllers/DialogSettingsDifficultySet2.h"
#include "game/Controllers/DialogSkip.h"

SEEKSCAPE_REGISTER_ASSET(Installers::DialogInstaller, "Installers.DialogInstaller");

namespace Installers {

void DialogInstaller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadAsset(data, "dialogPrivacy", dialogPrivacy);
  ctx.ReadAsset(data, "dialogMenu", dialogMenu);
  ctx.ReadAsset(data, "dialogHelp", dialogHelp);
  ctx.ReadAsset(data, "dialogNotification", dialogNotification);
  ctx.ReadAsset(data, "dialogConfirmation", dialogConfirmation);
  ctx.ReadAsset(data, "dialogSkip", dialogSkip);
  ctx.ReadAsset(data, "dialogCredits", dialogCredits);
  ctx.ReadAsset(data, "dialogOptions", dialogOptions);
  ctx.ReadAsset(data, "dialogSettings", dialogSettings);
  ctx.ReadAsset(data, "dialogSettingsLanguages", dialogSettingsLanguages);
  ctx.ReadAsset(data, "dialogSettingsAudio", dialogSettingsAudio);
  ctx.ReadAsset(data, "dialogSettingsVideo", dialogSettingsVideo);
  ctx.ReadAsset(data, "dialogSettingsDifficulty", dialogSettingsDifficulty);
  ctx.ReadAsset(data, "dialogSettingsDifficultySet1", dialogSettingsDifficultySet1);
  ctx.ReadAsset(data, "dialogSettingsDifficultySet2", dialogSettingsDifficultySet2);
  ctx.ReadAsset(data, "dialogRestartOrMap", dialogRestartOrMap);
  ctx.ReadAsset(data, "dialogSelectPlayer", dialogSelectPlayer);
  ctx.ReadAsset(data, "dialogNewPlayer", dialogNewPlayer);
  ctx.ReadAsset(data, "dialogRestartSceneLevels", dialogRestartSceneLevels);
  ctx.ReadAsset(data, "dialogSceneLevelsCompleted", dialogSceneLevelsCompleted);
  ctx.ReadAsset(data, "dialogHighScores", dialogHighScores);
  ctx.ReadAsset(data, "dialogAchievementUnlocked", dialogAchievementUnlocked);
  ctx.ReadAsset(data, "dialogAchievements", dialogAchievements);
  ctx.ReadAsset(data, "badgeAchievementUnlocked", badgeAchievementUnlocked);
}

void DialogInstaller::InstallBindings(Engine::Di::Container& container) {
  log->Method("InstallBindings");
  // Extension point: the dialog controllers' fields, in their order, before the badge.
  BindInstance(container, dialogPrivacy);
  BindInstance(container, dialogMenu);
  BindInstance(container, dialogHelp);
  BindInstance(container, dialogNotification);
  BindInstance(container, dialogConfirmation);
  BindInstance(container, dialogSkip);
  BindInstance(container, dialogCredits);
  BindInstance(container, dialogOptions);
  BindInstance(container, dialogSettings);
  BindInstance(container, dialogSettingsLanguages);
  BindInstance(container, dialogSettingsAudio);
  BindInstance(container, dialogSettingsVideo);
  BindInstance(container, dialogSettingsDifficulty);
  BindInstance(container, dialogSettingsDifficultySet1);
  BindInstance(container, dialogSettingsDifficultySet2);
  BindInstance(container, dialogRestartOrMap);
  BindInstance(container, dialogSelectPlayer);
  BindInstance(container, dialogNewPlayer);
  BindInstance(container, dialogRestartSceneLevels);
  BindInstance(container, dialogSceneLevelsCompleted);
  BindInstance(container, dialogHighScores);
  BindInstance(container, dialogAchievementUnlocked);
  BindInstance(container, dialogAchievements);
  BindInstance(container, badgeAchievementUnlocked);
}

}  // namespace Installers
