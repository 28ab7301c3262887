#include "game/UI/PopupMiniGame.h"

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::PopupMiniGame, "UI.PopupMiniGame");

namespace UI {

void PopupMiniGame::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Panekit::UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "label", label);
  ctx.Read(data, "inDuration", inDuration);
  ctx.Read(data, "stayDuration", stayDuration);
  ctx.Read(data, "outDelay", outDelay);
  ctx.Read(data, "outDuration", outDuration);
}

void PopupMiniGame::OnDestroy() { scale_.Kill(); }

Engine::Task<void> PopupMiniGame::Open(const std::string& text) {
  if (Engine::UI::Label* l = label.Get()) l->SetText(text);
  Engine::Transform* t = Owner()->GetTransform();
  t->SetLocalScale({0, 0, 1});
  scale_.Kill();
  scale_ = Engine::Tweening::DoScale(t, Engine::Vector3{1, 1, 1}, inDuration).SetTarget(this);
  co_await Engine::Tasks::Delay(inDuration + stayDuration, Engine::GetDestroyCancellationToken(*this));
}

void PopupMiniGame::Close() {
  scale_.Kill();
  scale_ = Engine::Tweening::DoScale(Owner()->GetTransform(), Engine::Vector3{0, 0, 1}, outDuration)
               .SetDelay(outDelay)
               .SetTarget(this)
               .OnComplete([this] { Engine::SceneObject::Destroy(Owner()); });
}

}  // namespace UI
