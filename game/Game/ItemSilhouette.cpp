/*
 * Drives one picture through its fades: for a new item the old picture fades out first, and the
 * sprite is swapped at zero alpha. sequence_ holds that change while it runs, so a later call or
 * the component's destruction can stop it.
 */
#include "game/Game/ItemSilhouette.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Game/Item.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ItemSilhouette, "Game.ItemSilhouette");

namespace Game {

namespace Tw = Engine::Tweening;

void ItemSilhouette::Setup(Item* item) {
  Engine::UI::Image* picture = image.Get();
  if (!picture || !item) return;
  const auto& sprites = item->SilhouetteSprites();
  // An item without silhouettes clears the sprite, so the picture of the item before does not
  // stay.
  picture->SetSprite(sprites.empty() ? nullptr : sprites.front());
  picture->SetPreserveAspect(true);
}

void ItemSilhouette::ShowNextItem(Item* item) {
  Engine::UI::Image* picture = image.Get();
  sequence_.Kill();
  if (!picture) return;
  // The swap runs after this call has returned, so the item is kept as a Ref and asked for again
  // then; if it gives none, Setup leaves the old sprite.
  const Engine::Ref<Item> next(item);
  sequence_ = Tw::NewSequence().SetTarget(this);
  sequence_.Append(Tw::DoFade(picture, 0, fadeOutDuration).OnComplete([this, next] { Setup(next.Get()); }));
  sequence_.Append(Tw::DoFade(picture, 1, fadeInDuration));
}

void ItemSilhouette::ShowSetComplete() {
  sequence_.Kill();
  if (Engine::UI::Image* picture = image.Get()) Tw::DoFade(picture, 0, fadeOutDuration);
}

void ItemSilhouette::SetVisibility(float percentVisible) {
  if (Engine::UI::Image* picture = image.Get()) picture->SetAlpha(percentVisible);
}

void ItemSilhouette::OnDestroy() { sequence_.Kill(); }

void ItemSilhouette::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  ctx.ReadRef(data, "image", image);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  ctx.Read(data, "fadeOutDuration", fadeOutDuration);
}

}  // namespace Game
