#include "engine/tween/Tweening.h"

namespace Engine::Tweening {

TweenManager& Manager() { return Runtime::Current().System<TweenManager>(); }

}  // namespace Engine::Tweening
