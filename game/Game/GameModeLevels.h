#pragma once
// The level layout files of one mini-game mode ("Levels.<set>/Main/<mode>_levels"), in level
// order; levels past the last file start again at the first. PuzzleLevelInfo adds the mode, for
// the bonus map's list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "game/Loomlog/ILogFwd.h"

namespace Game {

class GameMode;

class GameModeLevels : public Engine::DataAsset {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  int Count() const { return static_cast<int>(files.size()); }
  // The resource path of the level's layout; none (and an authoring error logged) without files.
  std::optional<std::string> GetPathForLevel(int level) const;

  std::string path = "Assets/Resources";
  std::vector<std::string> files;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

class PuzzleLevelInfo : public GameModeLevels {
 public:
  const GameMode* GetGameMode() const { return gameMode; }
  void SetGameMode(const GameMode* value) { gameMode = value; }

  const GameMode* gameMode = nullptr;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
