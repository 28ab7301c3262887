#include "game/Views/AchievementItem.h"

#include <functional>
#include <memory>

#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "game/UI/UIScaleOnStart.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::AchievementItem, "Views.AchievementItem");

namespace Views {

void AchievementItem::OnEnable() {
  UIBehaviour::OnEnable();
  if (wasEnabled_) return;
  wasEnabled_ = true;
  if (Engine::Transform* t = Owner() ? Owner()->GetTransform() : nullptr) t->SetLocalScale({0, 0, 0});
}

Engine::Task<void> AchievementItem::Setup(std::string text, std::string iconResourcePath, bool isUnlocked) {
  const Engine::Ref<AchievementItem> self(this);
  if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(isUnlocked ? 1.0f : alpha);
  if (Engine::UI::Label* label = description.Get()) label->SetText(text);
  auto request = Engine::Resources::LoadAsync<Engine::Sprite>("Achievements/" + iconResourcePath);
  // Named, not a temporary of the co_await expression (g++ 12 destroys those twice).
  std::function<bool()> loaded = [request] { return request->GetIsDone(); };
  auto waitForIcon = Engine::Tasks::WaitUntil(loaded);
  co_await waitForIcon;
  if (!self) co_return;  // the dialog closed meanwhile
  if (Engine::UI::Image* image = icon.Get()) image->SetSprite(request->Asset());
  if (auto* scale = GetComponent<UI::UIScaleOnStart>()) scale->DoScale(ScaleDelay);
}

void AchievementItem::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "description", description);
  ctx.ReadRef(data, "icon", icon);
  ctx.ReadRef(data, "canvasGroup", canvasGroup);
  ctx.Read(data, "alpha", alpha);
}

}  // namespace Views
