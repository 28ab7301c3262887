#include "game/UI/UIButtonContainer.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButtonDisable.h"
#include "game/UI/UIScaleOnStart.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonContainer, "UI.UIButtonContainer");

namespace UI {

void UIButtonContainer::SetTerm(const std::string& term) {
  Engine::UI::Label* label = label_.Get();
  if (!label || !label->Owner()) return;
  auto* localize = label->Owner()->GetComponent<Localize>();
  if (!localize) localize = label->Owner()->AddComponent<Localize>();
  localize->SetTerm(term);
}

std::optional<Engine::Tweening::Tween> UIButtonContainer::DoScaleIn() {
  const auto* scaleOnStart = GetComponent<UIScaleOnStart>();
  Engine::LayoutRect* rect = RectTransform();
  if (!scaleOnStart || !rect) return std::nullopt;
  rect->SetLocalScale({0, 0, 0});
  Engine::Tweening::Tween tween = Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, scaleOnStart->Duration());
  tween.SetDelay(scaleOnStart->Delay()).SetEase(scaleOnStart->Easing());
  return tween;
}

void UIButtonContainer::SetDisabled() {
  if (UIButton* b = button_.Get())
    if (auto* disable = b->GetComponent<UIButtonDisable>()) disable->SetDisable(true, true);
}

void UIButtonContainer::ClearDisabled() {
  if (UIButton* b = button_.Get())
    if (auto* disable = b->GetComponent<UIButtonDisable>()) disable->SetDisable(false, true);
}

void UIButtonContainer::SetActive(bool active) {
  if (Owner()) Owner()->SetActive(active);
}

void UIButtonContainer::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "button", button_);
  ctx.ReadRef(data, "label", label_);
}

}  // namespace UI
