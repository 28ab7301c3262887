/*
 * Fades the list through its canvas group and passes time-outs to the OnSequenceTimeOutEvent
 * handler; either call does nothing when its target is missing.
 */
#include "game/Game/ItemList.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"

namespace Game {

void ItemList::FadeItemList(float duration, float targetAlpha) {
  if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) Engine::Tweening::DoFade(group, targetAlpha, duration);
}

void ItemList::OnSequenceTimeOut(Item* item) {
  if (OnSequenceTimeOutEvent) OnSequenceTimeOutEvent(item);
}

}  // namespace Game
