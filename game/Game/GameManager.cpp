#include "game/Game/GameManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/async/Waits.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweening.h"
#include "game/Core/App.h"
#include "game/Game/GameMode.h"
#include "game/Game/SceneConfig.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/SceneLevels.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Player/PlayerProfile.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/Saturating.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::GameManager, "GameManager");

namespace Game {

const std::shared_ptr<Loomlog::ILog> GameManager::log = Loomlog::LogManager::GetLogger("GameManager");

namespace {

Engine::Preferences* CurrentPreferences() {
  return Engine::Preferences::GetHasCurrent() ? &Engine::Preferences::Current() : nullptr;
}

// Parameter values in the invariant form, whatever the player's language.
std::string Text(int value) { return std::to_string(value); }
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// The three "level_played" sets share these runs of keys; each set lists them in its own order.
void AddScores(Monetization::EventParams& params, int levelScore, int totalScore, float levelTime) {
  params.insert_or_assign({{"level_score", Text(levelScore)}, {"total_score", Text(totalScore)}, {"level_time", Text(levelTime)}});
}

void AddEnd(Monetization::EventParams& params, bool alreadyPlayed, bool isCompleted) {
  params.insert_or_assign({{"was_level_already_played", Text(alreadyPlayed)}, {"is_level_completed", Text(isCompleted)}});
}

void AddLocation(Monetization::EventParams& params, const std::string& locationName, int locationIndex,
                 int locationLevel, int totalLevelsCompleted) {
  params.insert_or_assign({{"location_name", locationName},
                           {"location_index", Text(locationIndex)},
                           {"location_level", Text(locationLevel)},
                           {"total_levels_completed", Text(totalLevelsCompleted)}});
}

template <class T>
Engine::Task<T*> LoadAssetAsync(std::string path) {
  auto request = Engine::Resources::LoadAsync<T>(path);
  // Named, not a temporary of the co_await expression (g++ 12 destroys those twice).
  std::function<bool()> loaded = [request] { return request->GetIsDone(); };
  auto wait = Engine::Tasks::WaitUntil(loaded);
  co_await wait;
  co_return request->Asset();
}

}  // namespace

void GameManager::Inject(Engine::Di::Container& container) {
  app_ = container.TryResolve<Core::App>();
  playerProgress_ = container.TryResolve<Player::PlayerProgress>();
  playerProfiles_ = container.TryResolve<Player::PlayerProfiles>();
  monetizationEvents_ = container.TryResolve<Monetization::IMonetizationEvents>();
}

std::string GameManager::LevelsFolder() const {
  return "Levels." + (app_ && !app_->Levels().empty() ? app_->Levels() : std::string(Core::App::DefaultLevels));
}

Engine::Task<void> GameManager::Init() {
  log->Method("Init");
  if (sceneConfig_ && sceneInfos_) co_return;
  const std::string folder = LevelsFolder();
  if (!sceneConfig_) {
    Engine::Task<SceneConfig*> load = LoadAssetAsync<SceneConfig>(folder + "/Scenes/scene_config");
    SceneConfig* config = co_await load;
    if (config) SetSceneConfig(config);
    else log->Warning("no scene configuration in {Folder}: nothing unlocks until it loads", folder);
  }
  if (!sceneInfos_) {
    Engine::Task<SceneInfos*> load = LoadAssetAsync<SceneInfos>(folder + "/Scenes/scene_infos");
    SceneInfos* infos = co_await load;
    if (infos) sceneInfos_ = infos;
    else log->Warning("no location list in {Folder}", folder);
  }
}

void GameManager::SetSceneConfig(const SceneConfig* config) {
  log->Method("SetSceneConfig");
  sceneConfig_ = config;
  Setup(TotalScenes());
}

bool GameManager::GetIsKnownLocation(const std::string& sceneName) const {
  return !sceneName.empty() && sceneInfos_ && sceneInfos_->GetMapInfo(sceneName) != nullptr;
}

void GameManager::Setup(int totalScenes) {
  log->Method("Setup");
  maxTotalSpecialItems_ = MaxSpecialItemsInScene() * totalScenes;
  maxTotalBonusItems_ = MaxBonusItemsInScene() * totalScenes;
  maxTotalHiddenItems_ = MaxHiddenItemsInScene() * totalScenes;
}

int GameManager::TotalScenes() const { return sceneConfig_ ? sceneConfig_->TotalScenes() : 0; }
int GameManager::MaxSpecialItemsInScene() const { return sceneConfig_ ? sceneConfig_->MaxSpecialItemsInScene() : 0; }
int GameManager::MaxBonusItemsInScene() const { return sceneConfig_ ? sceneConfig_->MaxBonusItemsInScene() : 0; }
int GameManager::MaxHiddenItemsInScene() const { return sceneConfig_ ? sceneConfig_->MaxHiddenItemsInScene() : 0; }

bool GameManager::GetIsUnlimitedModeUnlocked() const {
  log->Method("GetIsUnlimitedModeUnlocked");
  if (!sceneConfig_ || !playerProgress_ || playerProgress_->IsUnlimitedModeUnlocked()) return false;
  return playerProgress_->GetSpecialItemCount() >= MaxTotalSpecialItems();
}

bool GameManager::GetIsBonusGamesModeUnlocked() const {
  log->Method("GetIsBonusGamesModeUnlocked");
  if (!sceneConfig_ || !playerProgress_ || playerProgress_->IsBonusMiniGamesUnlocked()) return false;
  return playerProgress_->GetBonusItemCount() >= MaxTotalBonusItems();
}

bool GameManager::GetIsFinaleUnlocked(int totalScenes, bool checkIfAlreadyUnlocked) const {
  log->Method("GetIsFinaleUnlocked");
  if (!sceneConfig_ || !playerProgress_) return false;
  if (checkIfAlreadyUnlocked && playerProgress_->IsFinaleUnlocked()) return false;
  return playerProgress_->GetSceneLevelsCompleteCount(true) >= totalScenes;
}

StateInfo GameManager::GetCardStateInfo() const {
  if (!currentStateInfo_.StateName().empty()) return currentStateInfo_;
  if (sceneInfos_) {
    for (const SceneInfo& info : sceneInfos_->Scenes()) {
      if (!info.IsEnabled()) continue;
      const auto* levels = Engine::Resources::Load<SceneLevels>(LevelsFolder() + "/Scenes/" + info.Name() + "_levels");
      if (!levels || levels->GetStateInfo().StateName().empty()) continue;
      log->Information("no current state: the card shows {StateName}, of {SceneName}", levels->GetStateInfo().StateName(),
                       info.Name());
      return levels->GetStateInfo();
    }
  }
  log->Warning("no current state and no location to show one of");
  return currentStateInfo_;
}

void GameManager::StartLoad(std::string sceneName) {
  if (!app_) {
    log->Warning("no application service: {SceneName} is not loaded", sceneName);
    return;
  }
  // Not awaited: a failed load (a screen that does not exist yet) is logged as unobserved.
  app_->LoadSceneAsync(std::move(sceneName), Engine::LoadSceneMode::Additive).Forget();
}

void GameManager::LoadGreetings(const std::string& sceneName, const SceneLevelInfo& sceneLevelInfo,
                                const StateInfo& stateInfo) {
  log->Method("LoadGreetings");
  if (playerProgress_) {
    playerProgress_->SetCurrentSceneName(sceneName);
    if (playerProfiles_ && playerProfiles_->Current()) playerProgress_->Save(playerProfiles_->GetPlayerProfileDataPath());
  }
  currentStateInfo_ = stateInfo;
  currentSceneLevelInfo_ = sceneLevelInfo;
  currentGameMode_ = sceneLevelInfo.GetGameMode();
  if (monetizationEvents_) {
    const bool isPuzzleGame = currentGameMode_ && currentGameMode_->GetGameModeType() != GameModeType::Scene;
    monetizationEvents_->LevelStarted(GetLevelStartedParams(isPuzzleGame, currentGameMode_ ? currentGameMode_->Name() : "",
                                                            sceneName, currentSceneIndex_ + 1, currentLevelIndex_ + 1));
  }
  StartLoad(std::string(GreetingsSceneName));
}

Engine::Task<void> GameManager::LoadGreetings(const GameMode* gameMode, StateInfo stateInfo, int levelIndex) {
  log->Method("LoadGreetings");
  if (playerProgress_) playerProgress_->SetCurrentSceneName({});
  currentStateInfo_ = stateInfo;
  currentGameMode_ = gameMode;
  if (monetizationEvents_)
    monetizationEvents_->LevelStarted(GetBonusLevelStartedParams(gameMode ? gameMode->Name() : "", levelIndex + 1));
  if (!app_) co_return;
  Engine::Task<void> load = app_->LoadSceneAsync(std::string(GreetingsSceneName), Engine::LoadSceneMode::Additive);
  co_await load;
}

Engine::Task<void> GameManager::LoadGameMode(std::function<void(float)> onLoadingAction) {
  log->Method("LoadGameMode");
  if (!currentGameMode_) throw std::logic_error("LoadGameMode: no level was started");
  if (currentGameMode_->GetGameModeType() == GameModeType::Scene) {
    Engine::Task<void> load =
        LoadScene(playerProgress_ ? playerProgress_->CurrentSceneName() : std::string(), std::move(onLoadingAction));
    co_await load;
  } else {
    Engine::Task<void> load = LoadPuzzleGame(currentGameMode_, std::move(onLoadingAction));
    co_await load;
  }
}

Engine::Task<void> GameManager::LoadScene(std::string sceneName, std::function<void(float)> onLoadingAction) {
  log->Method("LoadScene");
  // The name comes from the player's progress file: only a location of the list is a scene to load.
  if (!GetIsKnownLocation(sceneName)) throw std::invalid_argument("'" + sceneName + "' is not a location of the level set");
  if (!app_) co_return;
  Engine::Task<void> load = app_->LoadSceneAsync(std::move(sceneName), std::move(onLoadingAction),
                                                 Engine::LoadSceneMode::Additive);
  co_await load;
}

Engine::Task<void> GameManager::LoadPuzzleGame(const GameMode* gameMode, std::function<void(float)> onLoadingAction) {
  log->Method("LoadPuzzleGame");
  if (!gameMode || gameMode->LevelScene().empty()) throw std::logic_error("the play mode names no level scene");
  if (!app_) co_return;
  Engine::Task<void> load =
      app_->LoadSceneAsync(gameMode->LevelScene(), std::move(onLoadingAction), Engine::LoadSceneMode::Additive);
  co_await load;
}

void GameManager::LoadPostcard() {
  log->Method("LoadPostcard");
  Engine::Tweening::Validate();
  StartLoad(std::string(PostcardSceneName));
}

Engine::Template* GameManager::GetScenePrefabForMiniGame() const {
  log->Method("GetScenePrefabForMiniGame");
  const std::string sceneName = playerProgress_ ? playerProgress_->CurrentSceneName() : std::string();
  // Always none on the bonus map, where the current location is none.
  if (!GetIsKnownLocation(sceneName)) return nullptr;
  return Engine::Resources::Load<Engine::Template>("Scenes/" + sceneName);
}

HelpInfo::HelpMenu* GameManager::GetHelpMenu(const std::string& /*gameModeName*/) const {
  return currentGameMode_ ? currentGameMode_->GetHelpMenu() : nullptr;
}

void GameManager::ResetPlayerData(bool isBonusReset) {
  log->Method("ResetPlayerData");
  log->Information("reset player data, isBonusReset = {IsBonusReset}...", isBonusReset);
  if (!playerProgress_) return;
  const bool bonusUnlocked = playerProgress_->IsBonusMiniGamesUnlocked();
  const bool unlimitedUnlocked = playerProgress_->IsUnlimitedModeUnlocked();
  const bool finaleUnlocked = playerProgress_->IsFinaleUnlocked();

  // The folder is named by the profile's stored id: only a well-formed id names a direct child of
  // the data folder, and only the player's own two files there are removed.
  std::filesystem::path folder;
  if (playerProfiles_ && playerProfiles_->Current() && Player::PlayerProfile::GetIsValidId(playerProfiles_->Current()->Id()))
    folder = playerProfiles_->GetPlayerProfileDataPath();
  else if (playerProfiles_ && playerProfiles_->Current())
    log->Warning("the profile id is not well formed; no files are removed");
  if (!folder.empty()) {
    // A save still queued would bring a removed file back.
    playerProfiles_->WaitForSaves();
    for (const std::string_view name : {Player::PlayerSettings::FileName, Player::PlayerProgress::FileName}) {
      std::error_code error;
      std::filesystem::remove(folder / name, error);
      if (error) log->Information("{Message}", error.message());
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

bool GameManager::GetCanSkipLevel() const {
  log->Method("GetCanSkipLevel");
  if (IsBonusMap()) return false;
  if (app_ && app_->GetIsSceneWithNameLoaded(std::string(FinaleSceneName))) return false;
  if (!currentSceneLevelInfo_) return true;
  return GetCanSkipLevel(currentSceneLevelInfo_->GetGameMode(), currentSceneLevelInfo_->ModeInfo());
}

bool GameManager::GetCanSkipLevel(const GameMode* gameMode, const SceneLevelInfo::SceneModeInfo& sceneModeInfo) {
  const SceneMode sceneMode = gameMode ? gameMode->GetSceneMode() : SceneMode::None;
  log->Method("gameMode {GameMode} SceneMode {GameModeSceneMode} shields {SpecialItem}",
              gameMode ? gameMode->Name() : std::string(), std::string(ToString(sceneMode)), sceneModeInfo.specialItem,
              "GetCanSkipLevel");
  return !(sceneMode == SceneMode::Word && sceneModeInfo.specialItem);
}

Monetization::EventParams GameManager::GetLevelStartedParams(bool isPuzzleGame, const std::string& levelType,
                                                             const std::string& locationName, int locationIndex,
                                                             int locationLevel) const {
  Monetization::EventParams params{{"game_mode", isPuzzleGame ? "regular_puzzle" : "regular_scene"}, {"level_type", levelType}};
  AddLocation(params, locationName, locationIndex, locationLevel, GetPlayedLevelsCount());
  return params;
}

Monetization::EventParams GameManager::GetBonusLevelStartedParams(const std::string& levelType, int levelIndex) {
  return {{"game_mode", "bonus_puzzle"}, {"level_type", levelType}, {"level", Text(levelIndex)}};
}

Monetization::EventParams GameManager::GetSceneLevelPlayedParams(
    const std::string& levelType, bool isUnlimitedMode, const std::string& locationName, int locationIndex,
    int locationLevel, int totalLevelsCompleted, int levelScore, int totalScore, float levelTime, float timeLimit,
    float accuracy, int hintsUsed, bool isSpecialItemNotFound, bool isHiddenItemNotFound, bool isBonusItemNotFound,
    int totalSpecialItemsFound, int totalHiddenItemsFound, int totalBonusItemsFound, bool alreadyPlayed,
    bool isCompleted) {
  Monetization::EventParams params{
      {"game_mode", "regular_scene"}, {"level_type", levelType}, {"is_unlimited_mode", Text(isUnlimitedMode)}};
  AddLocation(params, locationName, locationIndex, locationLevel, totalLevelsCompleted);
  AddScores(params, levelScore, totalScore, levelTime);
  params.insert_or_assign({{"time_limit", Text(timeLimit)},
                           {"accuracy", Text(accuracy)},
                           {"hints_used", Text(hintsUsed)},
                           {"is_special_item_not_found", Text(isSpecialItemNotFound)},
                           {"is_hidden_item_not_found", Text(isHiddenItemNotFound)},
                           {"is_bonus_item_not_found", Text(isBonusItemNotFound)},
                           {"total_special_items_found", Text(totalSpecialItemsFound)},
                           {"total_hidden_items_found", Text(totalHiddenItemsFound)},
                           {"total_bonus_items_found", Text(totalBonusItemsFound)}});
  AddEnd(params, alreadyPlayed, isCompleted);
  return params;
}

Monetization::EventParams GameManager::GetMiniGameLevelPlayedParams(const std::string& levelType,
                                                                    const std::string& locationName, int locationIndex,
                                                                    int locationLevel, int totalLevelsCompleted,
                                                                    int levelScore, int totalScore, float levelTime,
                                                                    int hintsUsed, bool alreadyPlayed, bool isCompleted) {
  Monetization::EventParams params{{"game_mode", "regular_puzzle"}, {"level_type", levelType}};
  AddLocation(params, locationName, locationIndex, locationLevel, totalLevelsCompleted);
  AddScores(params, levelScore, totalScore, levelTime);
  params["hints_used"] = Text(hintsUsed);
  AddEnd(params, alreadyPlayed, isCompleted);
  return params;
}

Monetization::EventParams GameManager::GetBonusLevelPlayedParams(const std::string& levelType, int bonusLevel,
                                                                 int levelScore, int totalScore, float levelTime,
                                                                 int hintsUsed, bool alreadyPlayed, bool isCompleted) {
  Monetization::EventParams params{{"game_mode", "bonus_puzzle"}, {"level_type", levelType}, {"level", Text(bonusLevel)}};
  AddScores(params, levelScore, totalScore, levelTime);
  params["hints_used"] = Text(hintsUsed);
  AddEnd(params, alreadyPlayed, isCompleted);
  return params;
}

void GameManager::SendLevelPlayed(int episodeIndex, int levelIndex, bool completed,
                                  const Monetization::EventParams& params) {
  if (monetizationEvents_) monetizationEvents_->LevelPlayed(episodeIndex, levelIndex, completed, params);
}

void GameManager::OnLevelCompletedForScene(const std::string& levelType, bool isUnlimitedMode,
                                           const std::string& locationName, int locationIndex, int locationLevel,
                                           int levelScore, int totalScore, float levelTime, float timeLimit,
                                           float accuracy, int hintCount, bool isSpecialItemNotFound,
                                           bool isHiddenItemNotFound, bool isBonusItemNotFound,
                                           int totalSpecialItemsFound, int totalHiddenItemsFound,
                                           int totalBonusItemsFound, bool alreadyPlayed, bool isCompleted) {
  log->Method("OnLevelCompletedForScene");
  if (isCompleted) SetPlayedLevelsCount(Playkit::Saturating::Add(GetPlayedLevelsCount(), 1));
  SendLevelPlayed(locationIndex + 1, locationLevel + 1, isCompleted,
                  GetSceneLevelPlayedParams(levelType, isUnlimitedMode, locationName, locationIndex + 1,
                                            locationLevel + 1, GetPlayedLevelsCount(), levelScore, totalScore,
                                            levelTime, timeLimit, accuracy, hintCount, isSpecialItemNotFound,
                                            isHiddenItemNotFound, isBonusItemNotFound, totalSpecialItemsFound,
                                            totalHiddenItemsFound, totalBonusItemsFound, alreadyPlayed, isCompleted));
}

void GameManager::OnLevelCompletedForMiniGame(const std::string& levelType, const std::string& locationName,
                                              int locationIndex, int locationLevel, int levelScore, int totalScore,
                                              float levelTime, int hintCount, bool alreadyPlayed, bool isCompleted) {
  log->Method("OnLevelCompletedForMiniGame");
  if (isCompleted) SetPlayedLevelsCount(Playkit::Saturating::Add(GetPlayedLevelsCount(), 1));
  SendLevelPlayed(locationIndex + 1, locationLevel + 1, isCompleted,
                  GetMiniGameLevelPlayedParams(levelType, locationName, locationIndex + 1, locationLevel + 1,
                                               GetPlayedLevelsCount(), levelScore, totalScore, levelTime, hintCount,
                                               alreadyPlayed, isCompleted));
}

void GameManager::OnLevelCompletedForBonusMiniGame(const std::string& levelType, int sceneIndex, int bonusLevel,
                                                   int levelScore, int totalScore, float levelTime, int hintCount,
                                                   bool alreadyPlayed, bool isCompleted) {
  log->Method("OnLevelCompletedForBonusMiniGame");
  SendLevelPlayed(sceneIndex + 1, bonusLevel + 1, isCompleted,
                  GetBonusLevelPlayedParams(levelType, bonusLevel + 1, levelScore, totalScore, levelTime, hintCount,
                                            alreadyPlayed, isCompleted));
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
  SetPlayedLevelsCount(Playkit::Saturating::Add(GetPlayedLevelsCount(), 1));
}

void GameManager::Update() {
  if (playerProgress_) playerProgress_->SetTotalTime(playerProgress_->TotalTime() + Engine::Time::DeltaTime());
}

}  // namespace Game
