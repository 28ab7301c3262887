/*
 * Plays out the end of a find and reports it. ShowFound starts the authored clip, whose animation
 * events call back into this object by name, or a fade when there is no such clip. Both ways, and
 * the drag puzzle's direct call, meet in Complete, which sets the found flag, runs the callback
 * and may hide the object.
 */
#include "game/Game/ItemBase.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/SpriteTweens.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ItemBase, "Game.ItemBase");

namespace Game {

const std::shared_ptr<Loomlog::ILog> ItemBase::log = Loomlog::LogManager::GetLogger("ItemBase");

ItemBase::ItemBase() : itemFoundAnim_(Engine::Animator::StringToHash(FoundClip)) {
  // These names must match the events authored in the clip, since the clip ends the find through
  // them.
  RegisterAnimationEvent("OnFoundComplete", [this](const Engine::AnimationEvent&) { OnFoundComplete(); });
  RegisterAnimationEvent("OnFoundCompleteInteractive",
                         [this](const Engine::AnimationEvent&) { OnFoundCompleteInteractive(); });
}

ItemBase::~ItemBase() = default;

Engine::Animator* ItemBase::Anim() {
  if (!anim_) anim_ = Owner()->GetComponent<Engine::Animator>();
  return anim_.Get();
}

void ItemBase::MoveToFrontLayer() {
  if (auto* sprite = Owner()->GetComponent<Engine::SpriteRenderer>()) sprite->SetSortingOrder(sortingOrder_);
}

void ItemBase::ShowFound() {
  MoveToFrontLayer();
  Engine::Animator* animator = Anim();
  if (animator && animator->FindClip(FoundClip)) {
    // The animator may be disabled while the item waits, so it is enabled before playing.
    animator->SetEnabled(true);
    animator->Play(itemFoundAnim_);
    return;
  }
  // No authored clip: a fade ending in the same call.
  auto* sprite = Owner()->GetComponent<Engine::SpriteRenderer>();
  // With nothing to fade, the find completes at once and the callback runs before ShowFound
  // returns.
  if (!sprite) {
    OnFoundComplete();
    return;
  }
  fallback_ = Engine::Tweening::DoFade(sprite, 0, FallbackDuration).OnComplete([this] { OnFoundComplete(); });
}

void ItemBase::Pause(bool isPaused) {
  if (Engine::Animator* animator = Anim()) animator->SetEnabled(!isPaused);
  if (fallback_.GetIsActive()) {
    if (isPaused) fallback_.Pause();
    else fallback_.Play();
  }
}

void ItemBase::Complete(bool deactivate) {
  log->Information("item found '{ItemName}'", Owner()->Name());
  // The flag is set before the callback, so a listener asking IsFound gets true. The object is
  // hidden last and is still active while the listener runs.
  isFound_ = true;
  if (onFoundCompleteAction_) onFoundCompleteAction_(*this);
  if (deactivate) Owner()->SetActive(false);
}

void ItemBase::OnFoundComplete() { Complete(true); }

void ItemBase::OnFoundCompleteInteractive() { Complete(false); }

// The fade's callback uses this object, so the fade must end with it.
void ItemBase::OnDestroy() { fallback_.Kill(); }

void ItemBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  ctx.Read(data, "brightness", brightness_);
  ctx.Read(data, "colorSaturation", colorSaturation_);
  ctx.Read(data, "sortingOrder", sortingOrder_);
  // Values outside the range are pulled to its edge: 3 becomes 2. The sorting order is taken as
  // authored.
  brightness_ = std::clamp(brightness_, -2.0f, 2.0f);
  colorSaturation_ = std::clamp(colorSaturation_, -2.0f, 2.0f);
}

}  // namespace Game
