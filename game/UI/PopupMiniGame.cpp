#include "game/UI/PopupMiniGame.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::PopupMiniGame, "UI.PopupMiniGame");

namespace UI {

Engine::Tweening::Sequence PopupMiniGame::Open(const std::string& text) {
  if (UIMultiTextGroup* group = label.Get()) group->SetText(text);
  sequence_.Kill();
  sequence_ = Engine::Tweening::NewSequence();
  sequence_.SetTarget(this);
  if (Engine::LayoutRect* rect = RectTransform()) {
    rect->SetLocalScale({0, 0, 1});
    sequence_.Append(Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, inDuration).SetEase(Engine::Tweening::Ease::OutBack));
  }
  sequence_.AppendInterval(stayDuration);
  return sequence_;
}

void PopupMiniGame::Close() {
  sequence_.Kill();
  sequence_ = Engine::Tweening::NewSequence();
  sequence_.SetTarget(this);
  sequence_.AppendInterval(outDelay);
  if (Engine::LayoutRect* rect = RectTransform())
    sequence_.Append(Engine::Tweening::DoScale(rect, Engine::Vector3{0, 0, 1}, outDuration).SetEase(Engine::Tweening::Ease::InBack));
  sequence_.OnComplete([this] { Engine::SceneObject::Destroy(Owner()); });
}

void PopupMiniGame::OnDestroy() { sequence_.Kill(); }

void PopupMiniGame::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "label", label);
  ctx.Read(data, "inDuration", inDuration);
  ctx.Read(data, "stayDuration", stayDuration);
  ctx.Read(data, "outDelay", outDelay);
  ctx.Read(data, "outDuration", outDuration);
  for (float* d : {&inDuration, &stayDuration, &outDelay, &outDuration}) *d = std::clamp(*d, 0.f, 5.f);
}

}  // namespace UI
