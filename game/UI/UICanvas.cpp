#include "game/UI/UICanvas.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/ui/EventSystem.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UICanvas, "UI.UICanvas");

namespace UI {

namespace {
const std::shared_ptr<Loomlog::ILog>& Log() {
  static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("UICanvas");
  return log;
}
}  // namespace

void UICanvas::Inject(Engine::Di::Container& container) {
  if (auto* factory = container.TryResolve<Views::Dialog::Factory>()) dialogFactory_ = factory;
}

void UICanvas::Awake() {
  // Pointer events need the event system; the engine makes it on first use, and a screen with a
  // root canvas is where the game first needs it.
  Engine::UI::EventSystem::Current();
}

Engine::Rect UICanvas::Rect() const {
  const Engine::LayoutRect* rect = GetLayoutRect();
  return rect ? rect->GetRect() : Engine::Rect{};
}

Engine::SceneObject* UICanvas::LoadDialogObject(const Engine::Template* dialogTemplate) {
  if (!dialogTemplate || !Owner()) return nullptr;
  Engine::SceneObject* view = nullptr;
  if (dialogFactory_) {
    view = dialogFactory_->CreateObject(*dialogTemplate, Owner());
  } else {
    // No factory bound: the scene's own container still injects the view.
    Log()->Warning("no dialog factory: {Template} is made with the scene's container", dialogTemplate->Path());
    view = Engine::Di::ContainerFor(*Owner()).InstantiatePrefab(*dialogTemplate, Owner());
  }
  if (!view) return nullptr;
  view->SetActive(true);
  if (view->Parent() != Owner()) view->SetParent(Owner(), false);
  return view;
}

void UICanvas::DropView(Engine::SceneObject* view) {
  Log()->Warning("the view {View} has not the component the dialog asks for", view->Name());
  Engine::SceneObject::DestroyImmediate(view);
}

}  // namespace UI
