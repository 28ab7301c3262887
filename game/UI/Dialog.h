#pragma once
// The base of every dialog view, with the sound player its dialog plays through, and the factory
// that makes dialog views from their templates through the injection container.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/resources/Template.h"
#include "game/UI/UICanvasGroup.h"

namespace UI {
class ISfxPlayer;
}

namespace Views {

class Dialog : public UI::UICanvasGroup {
 public:
  // Bound as a single instance by the user-interface installer; it keeps the container that
  // holds its binding, so the views it makes get that context's services.
  class Factory {
   public:
    explicit Factory(Engine::Di::Container& container) : container_(container) {}

    // The template instantiated under `parent` (none: a root of the container's scene), every
    // component injected before any wakes; its first T, or none.
    template <class T>
    T* Create(const Engine::Template& dialogTemplate, Engine::SceneObject* parent = nullptr) {
      return container_.InstantiatePrefabForComponent<T>(dialogTemplate, parent);
    }
    Engine::SceneObject* CreateObject(const Engine::Template& dialogTemplate, Engine::SceneObject* parent = nullptr) {
      return container_.InstantiatePrefab(dialogTemplate, parent);
    }

   private:
    Engine::Di::Container& container_;
  };

  void Inject(Engine::Di::Container& container) override;
  // Through the sound player when one is bound and the id is not empty.
  void PlaySfx(const std::string& sfxId);
  UI::ISfxPlayer* SfxPlayer() const { return sfxPlayer_; }

 private:
  UI::ISfxPlayer* sfxPlayer_ = nullptr;
};

}  // namespace Views
