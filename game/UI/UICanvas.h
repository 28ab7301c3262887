#pragma once
// The scene's root canvas: dialog views are made under it, and view transitions measure their
// screen edges against its rect. Bound by the user-interface installer.
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/resources/Template.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/Dialog.h"

namespace UI {

class UICanvas : public Panekit::UIBehaviour {
 public:
  void Inject(Engine::Di::Container& container) override;

  // The canvas area in its own units (the rect of its layout rect).
  Engine::Rect Rect() const;

  // A view made from the template by the dialog factory (injected through its container), active,
  // a child of this canvas keeping its local layout; none without a template or without a T on
  // the instance (the instance is then dropped).
  template <class T>
  T* LoadDialog(const Engine::Template* dialogTemplate) {
    Engine::SceneObject* view = LoadDialogObject(dialogTemplate);
    if (!view) return nullptr;
    std::vector<T*> found;
    view->GetComponentsInChildren<T>(found, true);
    if (found.empty()) {
      DropView(view);
      return nullptr;
    }
    return found.front();
  }
  Engine::SceneObject* LoadDialogObject(const Engine::Template* dialogTemplate);

  Views::Dialog::Factory* DialogFactory() const { return dialogFactory_; }
  void SetDialogFactory(Views::Dialog::Factory* factory) { dialogFactory_ = factory; }

 protected:
  void Awake() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void DropView(Engine::SceneObject* view);
  Views::Dialog::Factory* dialogFactory_ = nullptr;
};

}  // namespace UI
