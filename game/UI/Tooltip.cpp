#include "game/UI/Tooltip.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/text/Unicode.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Tweens.h"
#include "game/Panekit/RectTransformEx.h"
#include "game/UI/Localize.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::Tooltip, "UI.Tooltip");

namespace UI {

void Tooltip::SetText(const std::string& content, const std::string& header) {
  std::string headerText;
  if (Engine::UI::Label* h = headerField.Get()) {
    const bool hasHeader = !header.empty();
    if (hasHeader) {
      headerText = Localize::GetText(header);
      h->SetText(headerText);
    }
    if (h->Owner()) h->Owner()->SetActive(hasHeader);
  }
  const std::string contentText = Localize::GetText(content);
  if (Engine::UI::Label* c = contentField.Get()) c->SetText(contentText);
  if (Engine::UI::LayoutElement* layout = layoutElement.Get()) {
    const std::size_t limit = characterWrapLimit < 0 ? 0 : static_cast<std::size_t>(characterWrapLimit);
    // Lengths as the texts' own (UTF-16) length counts them.
    layout->SetEnabled(Engine::Text::Utf16Length(headerText) > limit || Engine::Text::Utf16Length(contentText) > limit);
  }
}

void Tooltip::Open() {
  Engine::UI::CanvasGroup* group = CanvasGroup();
  Engine::LayoutRect* rect = RectTransform();
  const TransitionState& s = openTransitionState;
  switch (s.transitionStyle) {
    case TransitionStyles::Scale: {
      if (group) group->SetAlpha(1);
      if (!rect) return;
      rect->SetLocalScale({0, 0, 0});
      Engine::Tweening::Tween t = Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, s.duration);
      t.SetDelay(s.delay).SetEase(s.easing);
      tween_.Set(t);
      return;
    }
    case TransitionStyles::Fade: {
      if (!group) return;
      group->SetAlpha(0);
      Engine::Tweening::Tween t = Engine::Tweening::DoFade(group, 1.0f, s.duration);
      t.SetDelay(s.delay).SetEase(s.easing);
      tween_.Set(t);
      return;
    }
    case TransitionStyles::Move:
      return;
  }
}

void Tooltip::Close() {
  if (!Owner() || !Owner()->ActiveInHierarchy()) return;
  const TransitionState& s = closeTransitionState;
  const Engine::Ref<Engine::SceneObject> object(Owner());
  auto hide = [object] {
    if (object) object->SetActive(false);
  };
  Engine::Tweening::Tween t;
  if (s.transitionStyle == TransitionStyles::Scale) {
    if (Engine::LayoutRect* rect = RectTransform()) t = Engine::Tweening::DoScale(rect, Engine::Vector3{0, 0, 0}, s.duration);
  } else if (s.transitionStyle == TransitionStyles::Fade) {
    if (Engine::UI::CanvasGroup* group = CanvasGroup()) t = Engine::Tweening::DoFade(group, 0.0f, s.duration);
  } else {
    return;
  }
  t.SetDelay(s.delay).SetEase(s.easing).OnComplete(hide);
  tween_.Set(t);
}

void Tooltip::Follow(Engine::Vector2 pointer, Engine::Vector2 screen) {
  Engine::LayoutRect* rect = RectTransform();
  if (!rect || screen.x <= 0 || screen.y <= 0) return;
  rect->SetPivot({pointer.x / screen.x, pointer.y / screen.y});
  // The canvas's world space is screen pixels.
  rect->SetPosition({pointer.x, pointer.y, rect->Position().z});
}

void Tooltip::Update() { Follow(Engine::Input::MousePosition(), Panekit::RectTransformEx::ScreenSize()); }

void Tooltip::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "headerField", headerField);
  ctx.ReadRef(data, "contentField", contentField);
  ctx.ReadRef(data, "layoutElement", layoutElement);
  ctx.Read(data, "characterWrapLimit", characterWrapLimit);
  TransitionState::Read(ctx, data, "openTransitionState", openTransitionState);
  TransitionState::Read(ctx, data, "closeTransitionState", closeTransitionState);
}

}  // namespace UI
