#pragma once
// The authored data of one view transition: its style, delay, duration, the edge a move uses,
// the scale direction and the easing.
#include <nlohmann/json_fwd.hpp>

#include "engine/tween/Ease.h"
#include "game/UI/MoveDirection.h"
#include "game/UI/ScaleDirection.h"
#include "game/UI/TransitionStyles.h"

namespace Engine::Authoring {
class ReadContext;
}

namespace UI {

struct TransitionState {
  TransitionStyles transitionStyle = TransitionStyles::Fade;
  float delay = 0;
  float duration = 0.5f;
  UI::MoveDirection moveDirection = UI::MoveDirection::Left;
  UI::ScaleDirection scaleDirection = UI::ScaleDirection::Up;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutBack;

  TransitionStyles TransitionStyle() const { return transitionStyle; }
  float Delay() const { return delay; }
  float Duration() const { return duration; }
  UI::MoveDirection MoveDirection() const { return moveDirection; }
  UI::ScaleDirection ScaleDirection() const { return scaleDirection; }
  Engine::Tweening::Ease Easing() const { return easing; }

  // {"transitionStyle": "Move", "delay": 0, "duration": 0.5, "moveDirection": "Top",
  //  "scaleDirection": "Up", "easing": "OutBack"}; enumerations by name or number.
  static void Read(Engine::Authoring::ReadContext& ctx, const nlohmann::json& data, const char* key,
                   TransitionState& out);
};

}  // namespace UI
