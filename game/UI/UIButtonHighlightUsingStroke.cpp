#include "game/UI/UIButtonHighlightUsingStroke.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonHighlightUsingStroke, "UI.UIButtonHighlightUsingStroke");

namespace UI {

namespace {
void Show(Engine::UI::Image* image, bool shown) {
  if (image) image->SetEnabled(shown);
}
}  // namespace

void UIButtonHighlightUsingStroke::Awake() {
  for (Engine::UI::Image* image : {highlight.Get(), stroke.Get()}) {
    if (!image) continue;
    image->SetFillAmount(0);
    Show(image, false);
  }
}

void UIButtonHighlightUsingStroke::SetHighlight(bool isEnabled) {
  sequence_.Kill();
  Engine::UI::Image* h = highlight.Get();
  Engine::UI::Image* s = stroke.Get();
  if (!h || !s) return;
  const float half = duration / 2;
  sequence_ = Engine::Tweening::NewSequence();
  sequence_.SetTarget(this);
  if (isEnabled) {
    Show(h, true);
    Show(s, true);
    sequence_.Append(Engine::Tweening::DoFillAmount(h, 1, half)).Append(Engine::Tweening::DoFillAmount(s, 1, half));
  } else {
    const Engine::Ref<Engine::UI::Image> hr(h), sr(s);
    sequence_.Append(Engine::Tweening::DoFillAmount(s, 0, half))
        .Append(Engine::Tweening::DoFillAmount(h, 0, half))
        .OnComplete([hr, sr] {
          Show(hr.Get(), false);
          Show(sr.Get(), false);
        });
  }
}

void UIButtonHighlightUsingStroke::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "duration", duration);
  ctx.ReadRef(data, "highlight", highlight);
  ctx.ReadRef(data, "stroke", stroke);
}

}  // namespace UI
