#pragma once
// The dialog controller assets, each bound as an existing instance when its field is set and
// queued for injection, so the shared asset gets its services (dialog stack, canvas, player data,
// sound) before it is first loaded, and again in every scene context that runs this installer,
// where it gets that screen's dialog stack and canvas.
//
// Extension point: a dialog controller is one line of SEEKSCAPE_DIALOG_CONTROLLERS, in the binding
// order of the dialogs (the achievement badge last); its authored key is its field's name.
#include <memory>

#include "engine/di/AssetInstaller.h"
#include "engine/di/Container.h"
#include "game/Loomlog/ILogFwd.h"

// The dialog controllers: type in Controllers and field (= authored key), in binding order.
#define SEEKSCAPE_DIALOG_CONTROLLERS(X)                          \
  X(DialogPrivacy, dialogPrivacy)                                \
  X(DialogMenu, dialogMenu)                                      \
  X(DialogHelp, dialogHelp)                                      \
  X(DialogNotification, dialogNotification)                      \
  X(DialogConfirmation, dialogConfirmation)                      \
  X(DialogSkip, dialogSkip)                                      \
  X(DialogCredits, dialogCredits)                                \
  X(DialogOptions, dialogOptions)                                \
  X(DialogSettings, dialogSettings)                              \
  X(DialogSettingsLanguages, dialogSettingsLanguages)            \
  X(DialogSettingsAudio, dialogSettingsAudio)                    \
  X(DialogSettingsVideo, dialogSettingsVideo)                    \
  X(DialogSettingsDifficulty, dialogSettingsDifficulty)          \
  X(DialogSettingsDifficultySet1, dialogSettingsDifficultySet1)  \
  X(DialogSettingsDifficultySet2, dialogSettingsDifficultySet2)  \
  X(DialogRestartOrMap, dialogRestartOrMap)                      \
  X(DialogSelectPlayer, dialogSelectPlayer)                      \
  X(DialogNewPlayer, dialogNewPlayer)                            \
  X(DialogRestartSceneLevels, dialogRestartSceneLevels)          \
  X(DialogSceneLevelsCompleted, dialogSceneLevelsCompleted)      \
  X(DialogSceneEnter, dialogSceneEnter)                          \
  X(DialogSceneComplete, dialogSceneComplete)                    \
  X(DialogMiniGameComplete, dialogMiniGameComplete)              \
  X(DialogSceneAllBonusItemsFound, dialogSceneAllBonusItemsFound) \
  X(DialogSceneAllSpecialItemsFound, dialogSceneAllSpecialItemsFound) \
  X(DialogFirstTimeItemFound, dialogFirstTimeItemFound)          \
  X(DialogHighScores, dialogHighScores)                          \
  X(DialogAchievementUnlocked, dialogAchievementUnlocked)        \
  X(DialogAchievements, dialogAchievements)                      \
  X(BadgeAchievementUnlocked, badgeAchievementUnlocked)        \
  X(DialogMatchThreeGoal, dialogMatchThreeGoal)

namespace Controllers {
#define SEEKSCAPE_DIALOG_DECLARE(Type, field) class Type;
SEEKSCAPE_DIALOG_CONTROLLERS(SEEKSCAPE_DIALOG_DECLARE)
#undef SEEKSCAPE_DIALOG_DECLARE
}

namespace Installers {

class DialogInstaller : public Engine::Di::AssetInstaller {
 public:
  // Authored resource paths of the controller assets; an unset one is not offered.
#define SEEKSCAPE_DIALOG_FIELD(Type, field) Controllers::Type* field = nullptr;
  SEEKSCAPE_DIALOG_CONTROLLERS(SEEKSCAPE_DIALOG_FIELD)
#undef SEEKSCAPE_DIALOG_FIELD

  void InstallBindings(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // Binds an authored asset as itself and queues it for injection; none binds nothing.
  template <class T>
  static void BindInstance(Engine::Di::Container& container, T* asset) {
    if (!asset) return;
    container.Bind<T>().FromInstance(asset);
    container.QueueForInject(asset);
  }

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Installers
