/*
 * Plays the found animation in two sequences that share one handle. The first punches the item,
 * moves it to x 0, y 0 and then calls the registered handlers; the second fades the item into a
 * copy of an icon, flies the copy to the icon and reports the end through OnFoundComplete. The
 * first does not start the second: a handler or another caller has to, passing the icon. Pause and
 * OnDestroy act on the sequence stored last.
 */
#include "game/Game/SpecialItem.h"

#include <algorithm>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/SpriteTweens.h"
#include "game/Game/ItemBase.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::SpecialItem, "Game.SpecialItem");

namespace Game {

void SpecialItem::ShowFound() {
  ShowHintOutline(false, false);
  if (ItemBase* base = GetItemBase()) base->MoveToFrontLayer();
  // An animator left running could overwrite the scale and position that the tweens set.
  if (auto* animator = Owner()->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
  Engine::Transform* t = GetTransform();
  sequence_ = Engine::Tweening::NewSequence();
  // The move keeps the item's own z, so its depth does not change. With the default durations the
  // handlers run after 0.3 + 0.6 = 0.9 s.
  sequence_.Append(Engine::Tweening::DoPunchScale(t, punchScale, punchDuration, 1, 1))
      .Append(Engine::Tweening::DoMove(t, {0, 0, t->Position().z}, moveInDuration))
      .OnComplete([this] { RaiseShow(); });
}

void SpecialItem::RaiseShow() {
  // A copy: a handler may remove itself.
  const auto handlers = showHandlers_;
  // Handlers run in the order they were added; one removed during this round is still called from
  // the copy.
  for (const auto& [id, handler] : handlers) handler(*this);
}

void SpecialItem::ShowFound(Engine::SceneObject& icon, const Engine::Template* /*trail*/, Engine::SceneObject* parent) {
  Engine::Transform* iconTransform = icon.GetTransform();
  // Read once, so the copy flies to where the icon stood at the start even if the icon moves
  // meanwhile.
  const Engine::Vector3 iconPosition = iconTransform->Position();
  const Engine::Vector3 iconScale = iconTransform->LocalScale();
  Engine::SceneObject* copy = Engine::Instantiate(icon, parent);
  copy->SetActive(true);
  copy->SetParent(parent, false);
  copy->SetAsFirstSibling();
  if (Engine::LayoutRect* rect = copy->GetLayoutRect()) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
  }
  Engine::Transform* copyTransform = copy->GetTransform();
  copyTransform->SetLocalScale({1, 1, 1});

  // The copy may be destroyed before the sequence ends, so the callback tests this reference
  // instead of keeping a raw pointer.
  Engine::Ref<Engine::SceneObject> copyRef = copy;
  sequence_ = Engine::Tweening::NewSequence();
  // Without a sprite, an empty interval of the same length keeps the punch from starting early.
  if (auto* sprite = SpriteRenderer()) sequence_.Append(Engine::Tweening::DoFade(sprite, 0, fadeDuration));
  else sequence_.AppendInterval(fadeDuration);
  if (auto* copySprite = copy->GetComponent<Engine::SpriteRenderer>()) {
    copySprite->SetAlpha(0);
    // Inserted at 0 to run beside the item's own fade, not after it.
    sequence_.Insert(0, Engine::Tweening::DoFade(copySprite, 1, fadeDuration));
  }
  // With the defaults the punch runs from 0.3 to 0.6 s and the flight until 1.2 s. The scaling
  // starts at 0.2 + 0.3 + 0.6 - 0.3 = 0.8 s and ends at 1.1 s. The max stops a long scaleDuration
  // from giving a negative start.
  sequence_.Append(Engine::Tweening::DoPunchScale(copyTransform, punchScale, punchDuration, 1, 1))
      .Append(Engine::Tweening::DoMove(copyTransform, iconPosition, moveOutDuration))
      .Insert(std::max(0.0f, fadeOutDuration + punchDuration + moveOutDuration - scaleDuration),
              Engine::Tweening::DoScale(copyTransform, iconScale, scaleDuration))
      .OnComplete([this, copyRef] {
        if (ItemBase* base = GetItemBase()) base->OnFoundComplete();
        if (copyRef) Engine::SceneObject::Destroy(copyRef.Get());
      });
}

void SpecialItem::Pause(bool isPaused) {
  if (!sequence_.GetIsActive() || sequence_.GetIsComplete()) return;
  if (isPaused) sequence_.Pause();
  else sequence_.Play();
}

SpecialItem::EventId SpecialItem::AddShowSpecialIemEvent(ShowEvent handler) {
  showHandlers_.emplace_back(nextId_, std::move(handler));
  // Ids count up and are not reused, so removing an old id cannot hit a newer handler.
  return nextId_++;
}

void SpecialItem::RemoveShowSpecialIemEvent(EventId id) {
  std::erase_if(showHandlers_, [id](const auto& entry) { return entry.first == id; });
}

void SpecialItem::OnDestroy() {
  Item::OnDestroy();
  // The callbacks hold a raw this, so the sequence must not outlive the item.
  sequence_.Kill();
}

void SpecialItem::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Item::Deserialize(data, ctx);
  ctx.Read(data, "moveInDuration", moveInDuration);
  ctx.Read(data, "moveOutDuration", moveOutDuration);
  ctx.Read(data, "rotationDuration", rotationDuration);
  ctx.Read(data, "scaleDuration", scaleDuration);
  ctx.Read(data, "fadeDuration", fadeDuration);
  ctx.Read(data, "fadeOutDuration", fadeOutDuration);
  ctx.Read(data, "punchScale", punchScale);
  ctx.Read(data, "punchDuration", punchDuration);
  // Limits authored seconds to 0 to 2: -1 becomes 0 and 5 becomes 2.
  for (float* d : {&moveInDuration, &moveOutDuration, &rotationDuration, &scaleDuration, &fadeDuration})
    *d = std::clamp(*d, 0.0f, 2.0f);
  fadeOutDuration = std::clamp(fadeOutDuration, 0.0f, 1.0f);
  punchDuration = std::clamp(punchDuration, 0.0f, 1.0f);
}

}  // namespace Game
