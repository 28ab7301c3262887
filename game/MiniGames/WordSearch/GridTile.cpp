/*
 * Handles the pointer and the found mark for one grid cell, and lets its shadow and highlight be
 * drawn in separate layers. Setup must come first: it places the cell, stores the callbacks and
 * remembers the found image's authored alpha before hiding it. The ReParent calls then copy that
 * position, and SetFound fades back to that alpha. Pointer events go to the callbacks with the
 * linked letter cell, while hovering drives the highlight inherited from TileBase. Whether the
 * cell is interactive or found is read from the images themselves, not from separate flags.
 */
#include "game/MiniGames/WordSearch/GridTile.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Core/App.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/WordSearch/CharacterTile.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::WordSearch::GridTile, "MiniGames.WordSearch.GridTile");

namespace MiniGames::WordSearch {

const std::shared_ptr<Loomlog::ILog> GridTile::log = Loomlog::LogManager::GetLogger("WordSearch.GridTile");

void GridTile::Setup(Engine::Vector2 position, Action onMouseDown, Action onMouseUp, Action onMouseEnter) {
  onMouseDownAction_ = std::move(onMouseDown);
  onMouseUpAction_ = std::move(onMouseUp);
  onMouseEnterAction_ = std::move(onMouseEnter);
  if (Engine::LayoutRect* rect = RectTransform()) rect->SetAnchoredPosition(position);
  ClearHighlight();
  if (Engine::UI::Image* image = found.Get()) {
    // The target SetFound fades to. Calling Setup again during that fade would store a half-faded
    // value as the target.
    foundAlpha_ = image->GetAlpha();
    image->Owner()->SetActive(false);
  }
}

// The image is moved without keeping its world position, then given the cell's anchored position,
// so the cell must be placed before this runs. A missing image or parent leaves everything as it
// is.
void GridTile::MoveUnder(Engine::UI::Image* image, Engine::SceneObject* parent) {
  if (!image || !parent) return;
  Engine::LayoutRect* rect = RectTransform();
  image->Owner()->SetParent(parent, false);
  // The layers share the grid's origin, so the cell's place is the same in each.
  if (auto* moved = image->Owner()->GetComponent<Engine::LayoutRect>(); moved && rect) moved->SetAnchoredPosition(rect->AnchoredPosition());
}

void GridTile::ReParentShadow(Engine::SceneObject* parent) { MoveUnder(shadow.Get(), parent); }
void GridTile::ReParentHighlight(Engine::SceneObject* parent) { MoveUnder(highlight.Get(), parent); }

void GridTile::SetIsInteractable(bool isInteractable) {
  if (Engine::UI::Image* image = hitArea.Get()) image->SetRaycastTarget(isInteractable);
}

// Without a hit area the cell counts as not interactive.
bool GridTile::GetIsInteractable() const {
  const Engine::UI::Image* image = hitArea.Get();
  return image && image->RaycastTarget();
}

void GridTile::SetFound() {
  Engine::UI::Image* image = found.Get();
  if (!image) return;
  image->Owner()->SetActive(true);
  // Starts from transparent, so the mark fades in instead of appearing at full strength for a
  // frame.
  image->SetAlpha(0);
  Engine::Tweening::DoFade(image, foundAlpha_, fadeDuration).SetTarget(this);
}

// True as soon as SetFound has activated the mark, before its fade ends; without a found image it
// stays false.
bool GridTile::GetIsFound() const {
  const Engine::UI::Image* image = found.Get();
  return image && image->Owner()->ActiveSelf();
}

void GridTile::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
  // The press is dropped unless both the callback and the letter cell are set, since the callback
  // takes a reference.
  if (onMouseDownAction_ && characterTile) onMouseDownAction_(*characterTile);
}

void GridTile::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
  if (onMouseUpAction_ && characterTile) onMouseUpAction_(*characterTile);
}

void GridTile::OnPointerEnter(Engine::UI::PointerEventData& /*eventData*/) {
  if (onMouseEnterAction_ && characterTile) onMouseEnterAction_(*characterTile);
  // A finger has no hover: the mark would stay where it lifted.
  if (!Core::App::IsMobilePlatform()) ShowHighlight();
}

void GridTile::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
  // On mobile a highlight turned on through ShowHighlight stays until ClearHighlight is called
  // explicitly.
  if (!Core::App::IsMobilePlatform()) ClearHighlight();
}

void GridTile::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  // The highlight and both durations are read by the base; characterTile is not read here and has
  // to be linked in code.
  TileBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "hitArea", hitArea);
  ctx.ReadRef(data, "shadow", shadow);
  ctx.ReadRef(data, "found", found);
}

}  // namespace MiniGames::WordSearch
