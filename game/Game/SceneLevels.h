#pragma once
// The levels of one location ("<location>_levels"), normal levels first and then the unlimited
// map's, with the location's state card. Index lookups count only enabled levels and wrap round.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "game/Game/SceneLevelInfo.h"
#include "game/Game/StateInfo.h"
#include "game/Loomlog/ILogFwd.h"

namespace Game {

class SceneLevels : public Engine::DataAsset {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  const std::vector<SceneLevelInfo>& Levels() const { return levelInfos; }
  StateInfo GetStateInfo() const { return stateInfo; }

  std::vector<const SceneLevelInfo*> GetEnabled() const;
  int GetCount(bool isUnlimitedMode) const;
  int GetLevelStartingIndex(bool isUnlimitedMode) const { return isUnlimitedMode ? GetCount(false) : 0; }
  // The count itself, not count - 1.
  int GetLastLevelIndex(bool isUnlimitedMode) const { return GetCount(isUnlimitedMode); }
  // Enabled level number levelIndex, wrapping round; none (and an authoring error logged) when the
  // location has no enabled level.
  const SceneLevelInfo* GetSceneLevelInfo(int levelIndex) const;
  const SceneLevelInfo* GetCurrentSceneLevelInfo(int levelIndex, bool isUnlimitedMode) const;
  int IndexOf(const SceneLevelInfo* sceneLevelInfo) const;
  bool GetIsCompleted(int levelCount, bool isUnlimitedMode) const { return levelCount >= GetCount(isUnlimitedMode); }
  // Every level of that mode, enabled or not.
  std::vector<const SceneLevelInfo*> GetOfGameMode(const GameMode* gameMode) const;
  int GetWithGameMode(const std::string& gameModeName) const;
  int GetWordOnlySceneLevelIndex(int levelIndex) const;

  std::vector<SceneLevelInfo> levelInfos;
  StateInfo stateInfo;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
