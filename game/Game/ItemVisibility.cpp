/*
 * Passes the sprite's visibility changes to one of two actions, together with the item looked up
 * in Start; while there is no item, reports are dropped.
 */
#include "game/Game/ItemVisibility.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Game/Item.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ItemVisibility, "Game.ItemVisibility");

namespace Game {

const std::shared_ptr<Loomlog::ILog> ItemVisibility::log = Loomlog::LogManager::GetLogger("ItemVisibility");

void ItemVisibility::Start() {
  item_ = Owner()->GetComponentInParent<Item>(true);
  const auto* sprite = Owner()->GetComponent<Engine::SpriteRenderer>();
  // The state at the start is reported once by hand, so the actions must be set before Start for
  // it to reach them. No sprite counts as invisible.
  Report(sprite && sprite->GetIsVisible());
}

void ItemVisibility::Report(bool visible) {
  Item* item = item_.Get();
  if (!item) return;
  const Action& action = visible ? onBecameVisibleAction_ : onBecameInvisibleAction_;
  if (action) action(*item);
}

void ItemVisibility::OnBecameVisible() {
  log->Method("item {Item}", item_ ? item_->ToString() : std::string(), "OnBecameVisible");
  Report(true);
}

void ItemVisibility::OnBecameInvisible() {
  log->Method("item {Item}", item_ ? item_->ToString() : std::string(), "OnBecameInvisible");
  Report(false);
}

}  // namespace Game
