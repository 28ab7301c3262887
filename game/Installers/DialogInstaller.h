#pragma once
// The dialog controller assets, each bound as an existing instance when its field is set and
// queued for injection, so the shared asset gets its services (dialog stack, canvas, player data,
// sound) before it is first loaded, and again in every scene context that runs this installer,
// where it gets that screen's dialog stack and canvas.
//
// Extension point: each dialog controller adds its field here as it comes, in the binding order
// of the dialogs (privacy, menu, help, scene complete, scene enter, first find, match-three goal,
// mini-game complete, notification, confirmation, skip, credits, options, settings, languages,
// audio, video, difficulty and its two sets, restart-or-map, select player, new player, all
// shields found, all robots found, restart levels, levels completed, high scores, achievement
// unlocked, achievements, and last the achievement badge), read in Deserialize and bound with
// BindInstance.
#include <memory>

#include "engine/di/AssetInstaller.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"

namespace Controllers {
class BadgeAchievementUnlocked;
class DialogAchievementUnlocked;
class DialogAchievements;
class DialogConfirmation;
class DialogCredits;
class DialogHelp;
class DialogHighScores;
class DialogMenu;
class DialogNotification;
class DialogOptions;
class DialogPrivacy;
class DialogSettings;
class DialogSettingsAudio;
class DialogSettingsLanguages;
class DialogSettingsVideo;
class DialogSettingsDifficulty;
class DialogSettingsDifficultySet1;
class DialogSettingsDifficultySet2;
class DialogRestartOrMap;
class DialogSelectPlayer;
class DialogNewPlayer;
class DialogRestartSceneLevels;
class DialogSceneLevelsCompleted;
class DialogSkip;
}

namespace Installers {

class DialogInstaller : public Engine::Di::AssetInstaller {
 public:
  // Authored resource paths of the controller assets; an unset one is not offered.
  Controllers::DialogPrivacy* dialogPrivacy = nullptr;
  Controllers::DialogMenu* dialogMenu = nullptr;
  Controllers::DialogHelp* dialogHelp = nullptr;
  Controllers::DialogNotification* dialogNotification = nullptr;
  Controllers::DialogConfirmation* dialogConfirmation = nullptr;
  Controllers::DialogSkip* dialogSkip = nullptr;
  Controllers::DialogCredits* dialogCredits = nullptr;
  Controllers::DialogOptions* dialogOptions = nullptr;
  Controllers::DialogSettings* dialogSettings = nullptr;
  Controllers::DialogSettingsLanguages* dialogSettingsLanguages = nullptr;
  Controllers::DialogSettingsAudio* dialogSettingsAudio = nullptr;
  Controllers::DialogSettingsVideo* dialogSettingsVideo = nullptr;
  Controllers::DialogSettingsDifficulty* dialogSettingsDifficulty = nullptr;
  Controllers::DialogSettingsDifficultySet1* dialogSettingsDifficultySet1 = nullptr;
  Controllers::DialogSettingsDifficultySet2* dialogSettingsDifficultySet2 = nullptr;
  Controllers::DialogRestartOrMap* dialogRestartOrMap = nullptr;
  Controllers::DialogSelectPlayer* dialogSelectPlayer = nullptr;
  Controllers::DialogNewPlayer* dialogNewPlayer = nullptr;
  Controllers::DialogRestartSceneLevels* dialogRestartSceneLevels = nullptr;
  Controllers::DialogSceneLevelsCompleted* dialogSceneLevelsCompleted = nullptr;
  Controllers::DialogHighScores* dialogHighScores = nullptr;
  Controllers::DialogAchievementUnlocked* dialogAchievementUnlocked = nullptr;
  Controllers::DialogAchievements* dialogAchievements = nullptr;
  Controllers::BadgeAchievementUnlocked* badgeAchievementUnlocked = nullptr;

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
  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogInstaller");
};

}  // namespace Installers
