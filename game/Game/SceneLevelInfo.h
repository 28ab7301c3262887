#pragma once
// One level of a location: its play mode, whether it belongs to the unlimited map, whether it takes
// part, and its settings (sets on the list, weightings, time limit, extra collectibles).
#include <nlohmann/json_fwd.hpp>

namespace Engine::Authoring {
class ReadContext;
}

namespace Game {

class GameMode;

class SceneLevelInfo {
 public:
  struct SceneModeInfo {
    int totalSets = 0;
    float altWeighting = 0;
    float splitWeighting = 0;
    float scrambleAmount = 0;
    float timeLimit = 0;
    bool specialItem = false;  // places a shield
    bool hiddenItem = false;   // places a hidden character
    bool bonusItem = false;    // places a robot

    void Read(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx);
  };

  SceneLevelInfo() = default;
  SceneLevelInfo(const GameMode* gameMode, bool isUnlimited, bool isEnabled, SceneModeInfo modeInfo)
      : gameMode_(gameMode), isUnlimited_(isUnlimited), isEnabled_(isEnabled), sceneModeInfo_(modeInfo) {}

  // The level played in another mode: the mode's two weightings, everything else the level's.
  static SceneLevelInfo WithGameMode(const SceneLevelInfo& level, const GameMode& gameMode);

  const GameMode* GetGameMode() const { return gameMode_; }
  void SetGameMode(const GameMode* value) { gameMode_ = value; }
  bool IsUnlimited() const { return isUnlimited_; }
  void SetIsUnlimited(bool value) { isUnlimited_ = value; }
  bool IsEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool value) { isEnabled_ = value; }
  const SceneModeInfo& ModeInfo() const { return sceneModeInfo_; }
  SceneModeInfo& ModeInfo() { return sceneModeInfo_; }
  void SetModeInfo(const SceneModeInfo& value) { sceneModeInfo_ = value; }

  bool GetIsAvailable(bool isUnlimitedMode) const { return isEnabled_ && isUnlimited_ == isUnlimitedMode; }

  void Read(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx);

 private:
  const GameMode* gameMode_ = nullptr;
  bool isUnlimited_ = false;
  bool isEnabled_ = true;
  SceneModeInfo sceneModeInfo_;
};

}  // namespace Game
