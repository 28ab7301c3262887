#include "game/Game/GameManager.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/authoring/Registry.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "game/Core/App.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::GameManager, "GameManager");

namespace Game {

namespace {

Engine::Preferences* CurrentPreferences() {
  return Engine::Preferences::GetHasCurrent() ? &Engine::Preferences::Current() : nullptr;
}

}  // namespace

void GameManager::Inject(Engine::Di::Container& container) {
  app_ = container.TryResolve<Core::App>();
  playerProgress_ = container.TryResolve<Player::PlayerProgress>();
  playerProfiles_ = container.TryResolve<Player::PlayerProfiles>();
}

void GameManager::SetSceneConfig(const SceneConfig& config) {
  log->Method("SetSceneConfig");
  sceneConfig_ = config;
  Setup(config.totalScenes);
}

void GameManager::Setup(int totalScenes) {
  log->Method("Setup");
  maxTotalSpecialItems_ = MaxSpecialItemsInScene() * totalScenes;
  maxTotalBonusItems_ = MaxBonusItemsInScene() * totalScenes;
  maxTotalHiddenItems_ = MaxHiddenItemsInScene() * totalScenes;
}

bool GameManager::GetIsUnlimitedModeUnlocked() const {
  log->Method("GetIsUnlimitedModeUnlocked");
  if (!playerProgress_ || playerProgress_->IsUnlimitedModeUnlocked()) return false;
  return playerProgress_->GetSpecialItemCount() >= MaxTotalSpecialItems();
}

bool GameManager::GetIsBonusGamesModeUnlocked() const {
  log->Method("GetIsBonusGamesModeUnlocked");
  if (!playerProgress_ || playerProgress_->IsBonusMiniGamesUnlocked()) return false;
  return playerProgress_->GetBonusItemCount() >= MaxTotalBonusItems();
}

bool GameManager::GetIsFinaleUnlocked(int totalScenes, bool checkIfAlreadyUnlocked) const {
  log->Method("GetIsFinaleUnlocked");
  if (!playerProgress_) return false;
  if (checkIfAlreadyUnlocked && playerProgress_->IsFinaleUnlocked()) return false;
  return playerProgress_->GetSceneLevelsCompleteCount(true) >= totalScenes;
}

bool GameManager::GetCanSkipLevel() const {
  log->Method("GetCanSkipLevel");
  if (IsBonusMap()) return false;
  if (app_ && app_->GetIsSceneWithNameLoaded(std::string(FinaleSceneName))) return false;
  if (!currentSceneLevelInfo_) return true;
  return GetCanSkipLevel(*currentSceneLevelInfo_);
}

bool GameManager::GetCanSkipLevel(const CurrentLevel& level) {
  log->Method("gameMode {GameMode} SceneMode {GameModeSceneMode} shields {SpecialItem}",
              level.gameMode, std::string(level.isWordSceneMode ? "Word" : "Other"), level.specialItem,
              "GetCanSkipLevel");
  return !(level.isWordSceneMode && level.specialItem);
}

int GameManager::GetPlayedLevelsCount() const {
  log->Method("GetPlayedLevelsCount");
  const Engine::Preferences* preferences = CurrentPreferences();
  return preferences ? preferences->GetInt(PlayedLevelsKey, 0) : 0;
}

void GameManager::SetPlayedLevelsCount(int count) {
  log->Method("SetPlayedLevelsCount");
  Engine::Preferences* preferences = CurrentPreferences();
  if (!preferences) return;
  preferences->SetInt(PlayedLevelsKey, count);
  preferences->Save();
}

void GameManager::IncrementPlayedLevelsCount() {
  log->Method("IncrementPlayedLevelsCount");
  SetPlayedLevelsCount(GetPlayedLevelsCount() + 1);
}

void GameManager::ResetPlayerData(bool isBonusReset) {
  log->Method("ResetPlayerData");
  log->Information("reset player data, isBonusReset = {IsBonusReset}...", isBonusReset);
  if (!playerProgress_) return;
  const bool bonusUnlocked = playerProgress_->IsBonusMiniGamesUnlocked();
  const bool unlimitedUnlocked = playerProgress_->IsUnlimitedModeUnlocked();
  const bool finaleUnlocked = playerProgress_->IsFinaleUnlocked();

  const std::filesystem::path folder =
      playerProfiles_ ? playerProfiles_->GetPlayerProfileDataPath() : std::filesystem::path();
  if (!folder.empty()) {
    // Listed first, deleted after: removing while iterating a directory is unspecified.
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (it->path().extension() == ".json") files.push_back(it->path());
    }
    if (error && error != std::errc::no_such_file_or_directory) log->Information("{Message}", error.message());
    for (const auto& file : files) {
      std::error_code removeError;
      std::filesystem::remove(file, removeError);
      if (removeError) log->Information("{Message}", removeError.message());
    }
  }

  playerProgress_->Clear();
  if (!isBonusReset) {
    playerProgress_->SetIsBonusMiniGamesUnlocked(bonusUnlocked);
    playerProgress_->SetIsUnlimitedModeUnlocked(unlimitedUnlocked);
    playerProgress_->SetIsFinaleUnlocked(finaleUnlocked);
  }
  if (!folder.empty()) playerProgress_->Save(folder);
}

void GameManager::Update() {
  if (playerProgress_) playerProgress_->SetTotalTime(playerProgress_->TotalTime() + Engine::Time::DeltaTime());
}

}  // namespace Game
