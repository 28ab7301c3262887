/*
 * Holds a location's levels and translates between level numbers, level records and play modes.
 * Most lookups first build the list of enabled levels, and the index they take or return is a
 * position in that list, not in levelInfos. The unlimited map's levels are reached by adding the
 * count of enabled normal levels, which relies on the normal ones being authored first.
 */
#include "game/Game/SceneLevels.h"

#include <algorithm>
#include <stdexcept>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Game::SceneLevels, "Game.SceneLevels");

namespace Game {

const std::shared_ptr<Loomlog::ILog> SceneLevels::log = Loomlog::LogManager::GetLogger("SceneLevels");

// The pointers lead into levelInfos and are good only while that vector is not changed.
std::vector<const SceneLevelInfo*> SceneLevels::GetEnabled() const {
  std::vector<const SceneLevelInfo*> enabled;
  for (const SceneLevelInfo& level : levelInfos)
    if (level.IsEnabled()) enabled.push_back(&level);
  return enabled;
}

int SceneLevels::GetCount(bool isUnlimitedMode) const {
  int count = 0;
  for (const SceneLevelInfo& level : levelInfos)
    if (level.GetIsAvailable(isUnlimitedMode)) ++count;
  return count;
}

const SceneLevelInfo* SceneLevels::GetSceneLevelInfo(int levelIndex) const {
  const auto enabled = GetEnabled();
  if (enabled.empty()) {
    log->Error(std::logic_error("no enabled level"), "authoring error in {Asset}: {Problem}", Name(),
               std::string("a level lookup needs an enabled level"));
    return nullptr;
  }
  const int count = static_cast<int>(enabled.size());
  // The second addition handles negative numbers, since % keeps the sign in C++. With 3 enabled
  // levels, -1 gives -1, then 2, the last level; 3 gives 0, the first.
  const int index = ((levelIndex % count) + count) % count;
  return enabled[static_cast<std::size_t>(index)];
}

// With 4 normal and 2 unlimited levels enabled, unlimited level 1 is 1 + 4 = 5, the last one.
// Unlimited level 2 is 6, which wraps to 0, the first normal level.
const SceneLevelInfo* SceneLevels::GetCurrentSceneLevelInfo(int levelIndex, bool isUnlimitedMode) const {
  // The wrap-round of GetSceneLevelInfo on the sum, computed wide: an index at the int limit does
  // not overflow into a level of another list.
  const auto enabled = static_cast<long long>(GetEnabled().size());
  // Avoids a division by zero and leaves the error log and the null result to GetSceneLevelInfo.
  if (enabled == 0) return GetSceneLevelInfo(0);
  const long long sum = static_cast<long long>(levelIndex) + GetLevelStartingIndex(isUnlimitedMode);
  return GetSceneLevelInfo(static_cast<int>(((sum % enabled) + enabled) % enabled));
}

// Compares addresses, so a copy, such as one made by WithGameMode, is not found and gives -1.
int SceneLevels::IndexOf(const SceneLevelInfo* sceneLevelInfo) const {
  const auto enabled = GetEnabled();
  for (std::size_t i = 0; i < enabled.size(); ++i)
    if (enabled[i] == sceneLevelInfo) return static_cast<int>(i);
  return -1;
}

std::vector<const SceneLevelInfo*> SceneLevels::GetOfGameMode(const GameMode* gameMode) const {
  std::vector<const SceneLevelInfo*> levels;
  for (const SceneLevelInfo& level : levelInfos)
    if (level.GetGameMode() == gameMode) levels.push_back(&level);
  return levels;
}

int SceneLevels::GetWithGameMode(const std::string& gameModeName) const {
  const auto enabled = GetEnabled();
  for (std::size_t i = 0; i < enabled.size(); ++i)
    if (enabled[i]->GetGameMode() && enabled[i]->GetGameMode()->Name() == gameModeName) return static_cast<int>(i);
  return -1;
}

// Searches from levelIndex onward, a negative one counting as 0. It does not wrap: a start past
// the last enabled level gives -1.
int SceneLevels::GetWordOnlySceneLevelIndex(int levelIndex) const {
  const auto enabled = GetEnabled();
  for (std::size_t i = static_cast<std::size_t>(std::max(levelIndex, 0)); i < enabled.size(); ++i)
    if (GameModeEx::GetIsWord(enabled[i]->GetGameMode())) return static_cast<int>(i);
  return -1;
}

void SceneLevels::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadRecords(data, "levelInfos", "levels", levelInfos, [&ctx](const nlohmann::json& entry, SceneLevelInfo& level) {
    level.Read(entry, ctx);
    if (!level.GetGameMode()) ctx.Error(entry, "gameMode", "a level needs a play mode");
  });
  if (const auto it = data.find("stateInfo"); it != data.end() && it->is_object()) stateInfo.Read(*it, ctx);
}

}  // namespace Game
