#include "game/Game/ItemTint.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/world/SpriteRenderer.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ItemTint, "Game.ItemTint");

namespace Game {

void ItemTint::Apply(Engine::Color color) {
  auto* sprite = Owner()->GetComponent<Engine::SpriteRenderer>();
  if (!sprite) return;
  if (!applied_) original_ = sprite->GetColor();
  applied_ = true;
  sprite->SetColor(color);
}

void ItemTint::Restore() {
  auto* sprite = Owner()->GetComponent<Engine::SpriteRenderer>();
  if (sprite && applied_) sprite->SetColor(original_);
  applied_ = false;
}

}  // namespace Game
