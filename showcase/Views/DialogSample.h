#pragma once
// The view of the showcase's sample dialog: a title, a text, a close button and a button that
// opens another dialog over this one.
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"

namespace Views {

class DialogSample : public Dialog {
 public:
  Engine::Ref<Engine::UI::Label> title;
  Engine::Ref<Engine::UI::Label> body;
  Engine::Ref<UI::UIButtonContainer> closeButton;
  Engine::Ref<UI::UIButtonContainer> moreButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
