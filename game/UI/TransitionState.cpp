#include "game/UI/TransitionState.h"

#include "game/UI/AuthoredValues.h"

namespace UI {

void TransitionState::Read(Engine::Authoring::ReadContext& ctx, const nlohmann::json& data, const char* key,
                           TransitionState& out) {
  auto it = data.find(key);
  if (it == data.end()) return;
  if (!it->is_object()) {
    ctx.Warning(data, key, "a transition is an object");
    return;
  }
  static const char* const styles[] = {"Fade", "Scale", "Move"};
  static const char* const directions[] = {"Left",       "Right",        "Top",         "Bottom",     "TopLeft",
                                           "TopCenter",  "TopRight",     "MiddleLeft",  "MiddleCenter",
                                           "MiddleRight", "BottomLeft",  "BottomCenter", "BottomRight",
                                           "CustomPosition"};
  static const char* const scales[] = {"Down", "Up"};
  const nlohmann::json& t = *it;
  ReadEnum(ctx, t, "transitionStyle", out.transitionStyle, styles);
  ctx.Read(t, "delay", out.delay);
  ctx.Read(t, "duration", out.duration);
  ReadEnum(ctx, t, "moveDirection", out.moveDirection, directions);
  ReadEnum(ctx, t, "scaleDirection", out.scaleDirection, scales);
  ReadEase(ctx, t, "easing", out.easing);
}

}  // namespace UI
