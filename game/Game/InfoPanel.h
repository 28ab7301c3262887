/*
 * Hands out its buttons and leaves the meaning of a click to the code that fetches them, as this
 * class attaches no handlers itself.
 */
#pragma once
// A text panel with close, previous and next buttons.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Game {

class InfoPanel : public Panekit::UIBehaviour {
 public:
  void SetText(const std::string& titleText, const std::string& bodyText);

  // Null when the reference is unset, so check it before use.
  Engine::UI::Button* CloseButton() const { return closeButton.Get(); }
  Engine::UI::Button* PrevButton() const { return prevButton.Get(); }
  Engine::UI::Button* NextButton() const { return nextButton.Get(); }

  Engine::Ref<Engine::UI::Button> closeButton;
  Engine::Ref<Engine::UI::Button> prevButton;
  Engine::Ref<Engine::UI::Button> nextButton;
  Engine::Ref<Engine::UI::Label> title;
  Engine::Ref<Engine::UI::Label> body;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // The text changes only on a call to SetText, so no per-frame update is needed.
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace Game
