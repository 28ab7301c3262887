#pragma once
// The hooks a slide puzzle gives its background solver run: its own input switch, and the
// "Solving…" popup made from the screen's template under `parent` (none when there is no template).
#include <functional>

#include "game/MiniGames/SolverRun.h"

namespace Engine {
class SceneObject;
class Template;
}  // namespace Engine

namespace MiniGames {

SolverRunHooks MakeSolverRunHooks(const Engine::Template* popupTemplate, Engine::SceneObject* parent,
                                  std::function<void(bool)> setIsInteractable);

}  // namespace MiniGames
