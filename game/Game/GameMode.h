#pragma once
// A play mode: an authored data asset whose asset name is the mode's id ("GameModes/word"). It
// says whether a level is a hidden-object scene or a mini-game with its own engine scene, how a
// hidden-object level lists its items, its help menu, title and picture, and the weightings a
// level takes when the mode is chosen in place of the level's own.
#include <string>
#include <string_view>

#include "engine/resources/DataAsset.h"

namespace Engine {
class Sprite;
}
namespace HelpInfo {
class HelpMenu;
}

namespace Game {

enum class GameModeType { Scene = 0, PuzzleGame = 1, MiniGame = 1 };

enum class SceneMode { None = 0, Word = 1, Scramble = 2, MissingLetters = 3, Silhouette = 4, AlphaSort = 5 };

std::string_view ToString(GameModeType type);
std::string_view ToString(SceneMode mode);

class GameMode : public Engine::DataAsset {
 public:
  enum class EditorTypes { None = 0, ResourcePathEditor = 1, SceneModeInfoEditor = 2 };

  static constexpr std::string_view ResourceFolder = "GameModes/";

  // The mode's id is the asset's name (Object::Name): "GameModes/5050" is "5050".

  GameModeType GetGameModeType() const { return gameModeType; }
  SceneMode GetSceneMode() const { return sceneMode; }
  Engine::Sprite* Thumbnail() const { return thumbnail; }
  bool IsNightMode() const { return isNightMode; }
  HelpInfo::HelpMenu* GetHelpMenu() const { return helpMenu; }
  const std::string& TextId() const { return textId; }
  const std::string& LevelScene() const { return levelScene; }
  const std::string& ResourceType() const { return resourceType; }
  EditorTypes EditorType() const { return editorTypes; }
  float SplitWeighting() const { return splitWeighting; }
  float AltWeighting() const { return altWeighting; }
  int MaxCount() const { return maxCount; }

  // Authored fields, in their authored order.
  GameModeType gameModeType = GameModeType::Scene;
  SceneMode sceneMode = SceneMode::None;
  Engine::Sprite* thumbnail = nullptr;
  bool isNightMode = false;
  HelpInfo::HelpMenu* helpMenu = nullptr;
  std::string textId;
  std::string levelScene;
  std::string resourceType;
  EditorTypes editorTypes = EditorTypes::None;
  float splitWeighting = 0;
  float altWeighting = 0;
  int maxCount = 1;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

// Tests that recognise particular modes by their id (ordinal comparison). None is no mode.
class GameModeEx {
 public:
  static bool GetIsWord(const GameMode* gameMode);
  static bool GetIsSequence(const GameMode* gameMode);
  static bool GetIsUnlimited(const GameMode* gameMode);
  static bool GetIs5050(const GameMode* gameMode);
  static bool GetIsRiddle(const GameMode* gameMode);
};

}  // namespace Game
