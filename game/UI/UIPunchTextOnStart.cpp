#include "game/UI/UIPunchTextOnStart.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIPunchTextOnStart, "UI.UIPunchTextOnStart");

namespace UI {

void UIPunchTextOnStart::Start() {
  if (onStart) DoPunchScale();
}

void UIPunchTextOnStart::DoPunchScale() {
  sequence_.Kill();
  punchCount_ = 0;
  sequence_ = Engine::Tweening::NewSequence();
  sequence_.SetTarget(this).AppendInterval(delay);
  for (auto& ref : targets) {
    Engine::UI::Label* label = ref.Get();
    if (!label) continue;
    const int count = label->CharacterCount();
    for (int i = 0; i < count; ++i) {
      if (!label->GetCharacterInfo(i).isVisible) continue;
      sequence_.Append(Engine::Tweening::DoPunchCharScale(label, i, scale, duration, 1, 1));
      ++punchCount_;
    }
  }
}

void UIPunchTextOnStart::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "duration", duration);
  ctx.Read(data, "onStart", onStart);
  ctx.Read(data, "scale", scale);
  ctx.ReadRefList(data, "targets", targets);
}

}  // namespace UI
