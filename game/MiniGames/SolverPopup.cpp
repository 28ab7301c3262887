/*
 * Builds the hooks for a solver run, passing the input switch through and adding the popup hooks
 * only when a popup could be made.
 */
#include "game/MiniGames/SolverPopup.h"

#include "engine/authoring/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "game/UI/Localize.h"
#include "game/UI/PopupMiniGame.h"

namespace MiniGames {

SolverRunHooks MakeSolverRunHooks(const Engine::Template* popupTemplate, Engine::SceneObject* parent,
                                  std::function<void(bool)> setIsInteractable) {
  SolverRunHooks hooks;
  hooks.setIsInteractable = std::move(setIsInteractable);
  Engine::SceneObject* object = popupTemplate && parent ? Engine::Instantiate(*popupTemplate, parent) : nullptr;
  UI::PopupMiniGame* popup = object ? object->GetComponent<UI::PopupMiniGame>() : nullptr;
  // Leaves both popup hooks empty; RunSolverInBackground tests each before calling it.
  if (!popup) return hooks;
  // The popup may go with its screen before the run ends.
  const Engine::Ref<UI::PopupMiniGame> popupRef(popup);
  // The coroutine reads popupRef from the lambda object itself, so the hook must outlive the task
  // it returns.
  hooks.openPopup = [popupRef]() -> Engine::Task<void> {
    if (UI::PopupMiniGame* p = popupRef.Get()) co_await p->Open(UI::Localize::GetText("BLOCKSLIDE_SOLVING"));
  };
  hooks.closePopup = [popupRef] {
    if (UI::PopupMiniGame* p = popupRef.Get()) p->Close();
  };
  return hooks;
}

}  // namespace MiniGames
