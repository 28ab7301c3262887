/*
 * Shows one board piece and hands presses on it to a callback, which is skipped when unset or
 * while isInteractable is false. Setup swaps the picture and always leaves the glow off.
 */
#include "game/MiniGames/MatchOne/Item.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::MatchOne::Item, "MiniGames.MatchOne.Item");

namespace MiniGames::MatchOne {

void Item::Setup(Engine::Sprite* sprite) {
  if (Engine::UI::Image* image = itemRenderer.Get()) image->SetSprite(sprite);
  ShowHighlight(false);
}

void Item::ShowHighlight(bool isShown) {
  if (Engine::UI::Image* glow = highlightRenderer.Get()) glow->Owner()->SetActive(isShown);
}

// The glow object's own active flag is the only record of the highlight, so without a glow image
// this stays false.
bool Item::GetIsHighlightShown() const {
  const Engine::UI::Image* glow = highlightRenderer.Get();
  return glow && glow->Owner()->ActiveSelf();
}

void Item::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
  if (isInteractable && onMouseDownAction) onMouseDownAction(*this);
}

void Item::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "itemRenderer", itemRenderer);
  ctx.ReadRef(data, "highlightRenderer", highlightRenderer);
}

}  // namespace MiniGames::MatchOne
