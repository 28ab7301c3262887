#include "game/Views/ButtonLockUnlock.h"

#include <algorithm>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::ButtonLockUnlock, "Views.ButtonLockUnlock");

namespace Views {

namespace {

void SetActive(const Engine::Ref<Engine::UI::Image>& image, bool active) {
  if (Engine::UI::Image* i = image.Get(); i && i->Owner()) i->Owner()->SetActive(active);
}

}  // namespace

void ButtonLockUnlock::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "buttonContainer", buttonContainer);
  ctx.ReadRef(data, "labelParams", labelParams);
  ctx.ReadRef(data, "label", label);
  ctx.ReadRefList(data, "locks", locks);
  ctx.ReadRefList(data, "unlocks", unlocks);
  ctx.Read(data, "fadeOutDuration", fadeOutDuration);
  ctx.Read(data, "fadeOutLocksDuration", fadeOutLocksDuration);
  ctx.Read(data, "scaleDuration", scaleDuration);
  ctx.Read(data, "waitDuration", waitDuration);
}

void ButtonLockUnlock::SetCounts(int count, int total) {
  UI::Localize* params = labelParams.Get();
  if (!params) return;
  params->SetParameterValue("VALUE", std::to_string(count));
  params->SetParameterValue("TOTAL", std::to_string(total));
}

void ButtonLockUnlock::SetInteractable(bool value) {
  if (UI::UIButtonContainer* c = buttonContainer.Get(); c && c->Button()) c->Button()->SetInteractable(value);
}

void ButtonLockUnlock::ShowFinal(bool isUnlocked) {
  for (const auto& lock : locks) {
    if (Engine::UI::Image* i = lock.Get()) i->SetAlpha(1);
    SetActive(lock, !isUnlocked);
  }
  for (const auto& unlock : unlocks) SetActive(unlock, false);
  if (Engine::UI::Label* l = label.Get()) {
    l->SetAlpha(1);
    if (l->Owner()) l->Owner()->SetActive(!isUnlocked);
  }
  SetInteractable(isUnlocked);
}

void ButtonLockUnlock::Unlock(bool isUnlocked, bool animate, std::function<void()> onAnimComplete) {
  animation_.Kill();
  if (!isUnlocked || !animate) {
    ShowFinal(isUnlocked);
    return;
  }
  // Locked until the animation has ended.
  SetInteractable(false);
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  for (std::size_t i = 0; i < std::min<std::size_t>(2, locks.size()); ++i)
    if (Engine::UI::Image* lock = locks[i].Get()) sequence.Insert(0, Engine::Tweening::DoFade(lock, 0, fadeOutLocksDuration));
  for (const auto& unlock : unlocks) SetActive(unlock, true);
  for (std::size_t i = 0; i < std::min<std::size_t>(2, unlocks.size()); ++i) {
    Engine::UI::Image* picture = unlocks[i].Get();
    if (!picture || !picture->Owner() || !picture->Owner()->GetLayoutRect()) continue;
    Engine::Transform* rect = picture->Owner()->GetLayoutRect();
    rect->SetLocalScale({0, 0, 0});
    sequence.Insert(0, Engine::Tweening::DoScale(rect, 1.0f, scaleDuration));
  }
  if (Engine::UI::Label* l = label.Get()) sequence.Append(Engine::Tweening::DoFade(l, 0, fadeOutDuration));
  for (std::size_t i = 0; i < std::min<std::size_t>(2, unlocks.size()); ++i)
    if (Engine::UI::Image* picture = unlocks[i].Get())
      sequence.Insert(waitDuration, Engine::Tweening::DoFade(picture, 0, fadeOutLocksDuration));
  sequence.OnComplete([this, onAnimComplete = std::move(onAnimComplete)] {
    for (const auto& lock : locks) SetActive(lock, false);
    for (const auto& unlock : unlocks) SetActive(unlock, false);
    if (Engine::UI::Label* l = label.Get(); l && l->Owner()) l->Owner()->SetActive(false);
    SetInteractable(true);
    if (onAnimComplete) onAnimComplete();
  });
  animation_.Set(sequence);
}

}  // namespace Views
