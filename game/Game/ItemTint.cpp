/*
 * Lays a colour and a raised sorting order over the sprite on the same object and puts the stored
 * originals back on Restore.
 */
#include "game/Game/ItemTint.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/world/SpriteRenderer.h"
#include "game/Playkit/Saturating.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ItemTint, "Game.ItemTint");

namespace Game {

void ItemTint::Apply(Engine::Color color, int sortingRaise) {
  auto* sprite = Owner()->GetComponent<Engine::SpriteRenderer>();
  if (!sprite) return;
  // Only the first Apply stores the originals. Storing again would keep the tint as the original,
  // and two raises of 5 on an order of 10 would end at 20 instead of 15.
  if (!applied_) {
    original_ = sprite->GetColor();
    originalSortingOrder_ = sprite->SortingOrder();
  }
  applied_ = true;
  sprite->SetColor(color);
  sprite->SetSortingOrder(Playkit::Saturating::Add(originalSortingOrder_, sortingRaise));
}

void ItemTint::Restore() {
  auto* sprite = Owner()->GetComponent<Engine::SpriteRenderer>();
  if (sprite && applied_) {
    sprite->SetColor(original_);
    sprite->SetSortingOrder(originalSortingOrder_);
  }
  applied_ = false;
}

}  // namespace Game
