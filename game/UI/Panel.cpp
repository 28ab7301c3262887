#include "game/UI/Panel.h"

#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::Panel, "UI.Panel");

namespace UI {

Engine::Tweening::Tween Panel::DoMoveIn() {
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return {};
  return CreateMove(Engine::Tweening::AnchoredPosition3D(*rect), AnimationType::In);
}

Engine::Tweening::Tween Panel::DoMoveOut() {
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return {};
  return CreateMove(Engine::Tweening::AnchoredPosition3D(*rect), AnimationType::Out);
}

}  // namespace UI
