#include "game/UI/CanvasCameraHelper.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::CanvasCameraHelper, "UI.CanvasCameraHelper");

namespace UI {

void CanvasCameraHelper::Awake() {
  auto* canvas = GetComponent<Engine::UI::Canvas>();
  if (canvas && !canvas->WorldCamera()) canvas->SetWorldCamera(Engine::Camera::Main());
}

}  // namespace UI
