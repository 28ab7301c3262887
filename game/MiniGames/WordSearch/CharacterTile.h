#pragma once
// The letter of one word search cell, above its clickable cell (the link is mutual).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/MiniGames/WordSearch/TileBase.h"

namespace MiniGames::WordSearch {

class GridTile;

class CharacterTile : public TileBase {
 public:
  int Row = 0;
  int Col = 0;
  GridTile* gridTile = nullptr;

  Engine::Ref<Engine::UI::Image> character;
  Engine::Ref<Engine::UI::Label> debug;

  char Letter() const { return letter_; }
  // Also writes the letter into the debug label.
  void SetLetter(char letter);
  bool IsWordTile() const { return isWordTile_; }
  void SetIsWordTile(bool isWordTile);
  bool IsEmpty() const { return letter_ == 0; }
  Engine::Vector2 Position();

  void Setup(Engine::Vector2 position);
  void SetCharacter(Engine::Sprite* characterSprite, Engine::Sprite* highlightSprite);
  void ShowDebug(bool isShown);
  void ShowHint(bool isEnabled) { isEnabled ? ShowHighlight() : ClearHighlight(); }
  std::string ToString() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  char letter_ = 0;
  bool isWordTile_ = false;
};

}  // namespace MiniGames::WordSearch
