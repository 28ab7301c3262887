#pragma once
// Tasks over the engine's own operations: scene loads and tweens.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

namespace Engine::Tasks {

// Ends in the update phase of the frame after the operation finished (failed or not: the caller
// reads the operation).
Task<void> ToTask(std::shared_ptr<SceneOperation> op);

// Ends when the tween completes (true) or dies first (false).
Task<bool> ToTask(const Tweening::Tween& tween);
Task<bool> ToTask(const Tweening::Sequence& sequence);

}  // namespace Engine::Tasks
