#pragma once
// The turn of a card on a puzzle table: after `delay` the flip sound, a narrowing to `narrow` over
// half the time, the side swapped at the middle (`atMiddle`), and a widening to `full`.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine
namespace UI {
class ISfxPlayer;
}

namespace MiniGames {

Engine::Tweening::Sequence DoCardFlip(Engine::Object* owner, Engine::Transform* transform, float duration, float delay,
                                      Engine::Vector3 narrow, Engine::Vector3 full, UI::ISfxPlayer* sfxPlayer,
                                      std::function<void()> atMiddle);

}  // namespace MiniGames
