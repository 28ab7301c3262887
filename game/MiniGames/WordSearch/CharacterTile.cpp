/*
 * Holds the letter of one cell along with its pictures and a debug label that mirrors its state.
 * SetLetter and SetIsWordTile keep the label's text and colour in step with the private fields, so
 * changes should go through them. The scene references are tested before use, and a tile without a
 * label still keeps its letter.
 */
#include "game/MiniGames/WordSearch/CharacterTile.h"

#include <fmt/format.h>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::WordSearch::CharacterTile, "MiniGames.WordSearch.CharacterTile");

namespace MiniGames::WordSearch {

namespace {
constexpr Engine::Color Magenta{1, 0, 1, 1};
}

void CharacterTile::SetLetter(char letter) {
  letter_ = letter;
  // Letter 0 means an empty cell and gives an empty text, not a string holding a null character.
  if (Engine::UI::Label* label = debug.Get()) label->SetText(letter ? std::string(1, letter) : std::string());
}

void CharacterTile::SetIsWordTile(bool isWordTile) {
  isWordTile_ = isWordTile;
  if (Engine::UI::Label* label = debug.Get()) label->SetColor(isWordTile ? Magenta : Engine::Color::White());
}

Engine::Vector2 CharacterTile::Position() {
  Engine::LayoutRect* rect = RectTransform();
  return rect ? rect->AnchoredPosition() : Engine::Vector2{};
}

// Resets the position, the highlight and the word mark, but leaves the letter and the pictures as
// they were.
void CharacterTile::Setup(Engine::Vector2 position) {
  if (Engine::LayoutRect* rect = RectTransform()) rect->SetAnchoredPosition(position);
  ClearHighlight();
  SetIsWordTile(false);
}

void CharacterTile::SetCharacter(Engine::Sprite* characterSprite, Engine::Sprite* highlightSprite) {
  if (Engine::UI::Image* image = character.Get()) image->SetSprite(characterSprite);
  // The highlight image is inherited, which is why Deserialize below does not read it itself.
  if (Engine::UI::Image* image = highlight.Get()) image->SetSprite(highlightSprite);
}

void CharacterTile::ShowDebug(bool isShown) {
  if (Engine::UI::Label* label = debug.Get()) label->Owner()->SetActive(isShown);
}

std::string CharacterTile::ToString() const {
  // A word tile "A" in row 2, column 3 reads 'A':true r:2, c:3.
  return fmt::format("'{}':{} r:{}, c:{}", letter_ ? std::string(1, letter_) : std::string(), isWordTile_, Row, Col);
}

void CharacterTile::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  TileBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "character", character);
  ctx.ReadRef(data, "debug", debug);
}

}  // namespace MiniGames::WordSearch
