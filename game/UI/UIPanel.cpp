#include "game/UI/UIPanel.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/UI/AuthoredValues.h"
#include "game/UI/UICanvas.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIPanel, "UI.UIPanel");

namespace UI {

void UIPanel::Inject(Engine::Di::Container& container) { uiCanvas_ = container.TryResolve<UICanvas>(); }

void UIPanel::Awake() { uiAnimController_ = std::make_unique<UIAnimController>(uiCanvas_.Get()); }

UIAnimController& UIPanel::Anim() {
  if (!uiAnimController_) uiAnimController_ = std::make_unique<UIAnimController>(uiCanvas_.Get());
  return *uiAnimController_;
}

Engine::Tweening::Tween UIPanel::CreateMove(Engine::Vector3 startPosition, AnimationType type) {
  return Anim().CreateMove(RectTransform(), startPosition, delay, duration, type, moveDirection, ease);
}

void UIPanel::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  static const char* const directions[] = {"Left",        "Right",      "Top",          "Bottom",      "TopLeft",
                                           "TopCenter",   "TopRight",   "MiddleLeft",   "MiddleCenter",
                                           "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight",
                                           "CustomPosition"};
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "duration", duration);
  ReadEnum(ctx, data, "moveDirection", moveDirection, directions);
  ReadEase(ctx, data, "ease", ease);
}

}  // namespace UI
