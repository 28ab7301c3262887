/*
 * Fills a play mode from its authored JSON, turns the mode enums into text, and recognises
 * particular modes by asset name. Deserialize reads the fields first and then forces the numeric
 * ones into range, so code that reads them afterwards need not check again. The GameModeEx tests
 * look only at the name, not at the fields read here, so renaming an asset changes their answers.
 */
#include "game/Game/GameMode.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Sprite.h"
#include "game/HelpInfo/HelpMenu.h"

SEEKSCAPE_REGISTER_ASSET(Game::GameMode, "Game.GameMode");

namespace Game {

// PuzzleGame and MiniGame share the value 1, so both come out as "PuzzleGame".
std::string_view ToString(GameModeType type) { return type == GameModeType::Scene ? "Scene" : "PuzzleGame"; }

std::string_view ToString(SceneMode mode) {
  switch (mode) {
    case SceneMode::None: return "None";
    case SceneMode::Word: return "Word";
    case SceneMode::Scramble: return "Scramble";
    case SceneMode::MissingLetters: return "MissingLetters";
    case SceneMode::Silhouette: return "Silhouette";
    case SceneMode::AlphaSort: return "AlphaSort";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

void GameMode::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "gameModeType", gameModeType);
  ctx.Read(data, "sceneMode", sceneMode);
  ctx.ReadAsset(data, "thumbnail", thumbnail);
  ctx.Read(data, "isNightMode", isNightMode);
  ctx.ReadAsset(data, "helpMenu", helpMenu);
  ctx.Read(data, "textId", textId);
  ctx.Read(data, "levelScene", levelScene);
  ctx.Read(data, "resourceType", resourceType);
  ctx.Read(data, "editorTypes", editorTypes);
  ctx.Read(data, "splitWeighting", splitWeighting);
  ctx.Read(data, "altWeighting", altWeighting);
  ctx.Read(data, "maxCount", maxCount);
  // Clamping must follow the reads: an authored weighting of 1.4 becomes 1.0, and a maxCount of 0
  // becomes 1 or 9 becomes 5.
  splitWeighting = std::clamp(splitWeighting, 0.0f, 1.0f);
  altWeighting = std::clamp(altWeighting, 0.0f, 1.0f);
  maxCount = std::clamp(maxCount, 1, 5);
}

namespace {
std::string_view NameOf(const GameMode* mode) { return mode ? std::string_view(mode->Name()) : std::string_view(); }
}  // namespace

bool GameModeEx::GetIsWord(const GameMode* gameMode) { return gameMode && NameOf(gameMode) == "word"; }
// The unlimited map's sequence mode plays as one too: its title and help page are the sequence's.
bool GameModeEx::GetIsSequence(const GameMode* gameMode) {
  // Whole-name match, unlike the substring tests below: "sequence_unlimited" passes both this test
  // and GetIsUnlimited.
  return gameMode && (NameOf(gameMode) == "sequence" || NameOf(gameMode) == "sequence_unlimited");
}
bool GameModeEx::GetIsUnlimited(const GameMode* gameMode) {
  return gameMode && NameOf(gameMode).find("unlimited") != std::string_view::npos;
}
bool GameModeEx::GetIs5050(const GameMode* gameMode) {
  return gameMode && NameOf(gameMode).find("5050") != std::string_view::npos;
}
bool GameModeEx::GetIsRiddle(const GameMode* gameMode) {
  // Matches "riddle" anywhere in the name, case-sensitively; a null mode gives false.
  return gameMode && NameOf(gameMode).find("riddle") != std::string_view::npos;
}

}  // namespace Game
