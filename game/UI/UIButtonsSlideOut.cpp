#include "game/UI/UIButtonsSlideOut.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/UI/AuthoredValues.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonsSlideOut, "UI.UIButtonsSlideOut");

namespace UI {

void UIButtonsSlideOut::Start() {
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return;
  startPosition_ = Engine::Tweening::AnchoredPosition3D(*rect);
  endPosition_ = {startPosition_.x, -(rect->Size().y * rect->Pivot().y), startPosition_.z};
}

void UIButtonsSlideOut::MoveTo(Engine::Vector3 position) {
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return;
  tweener_.Kill();
  Engine::Tweening::Tween tween = Engine::Tweening::DoAnchorPos3D(rect, position, duration);
  tween.SetDelay(delay).SetEase(ease);
  tweener_.Set(tween);
}

void UIButtonsSlideOut::Hide() { MoveTo(endPosition_); }
void UIButtonsSlideOut::Show() { MoveTo(startPosition_); }

void UIButtonsSlideOut::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "duration", duration);
  ReadEase(ctx, data, "ease", ease);
}

}  // namespace UI
