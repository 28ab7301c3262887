#pragma once
// The view of the yes/no question: its title (in every stacked label of the title), a rich-text
// body and the two buttons.
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIMultiTextGroup.h"

namespace Views {

class DialogConfirmation : public Dialog {
 public:
  UI::UIMultiTextGroup* TitleGroup() const { return titleGroup.Get(); }
  Engine::UI::Label* Body() const { return body.Get(); }
  UI::UIButton* NoButton() const { return noButtonContainer ? noButtonContainer->Button() : nullptr; }
  UI::UIButton* YesButton() const { return yesButtonContainer ? yesButtonContainer->Button() : nullptr; }

  Engine::Ref<UI::UIMultiTextGroup> titleGroup;
  Engine::Ref<Engine::UI::Label> body;
  Engine::Ref<UI::UIButtonContainer> noButtonContainer;
  Engine::Ref<UI::UIButtonContainer> yesButtonContainer;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
