#pragma once
// The view of a message that only has to be acknowledged: its title (every stacked label), a
// rich-text body and the caption of its one button, which closes the view by itself.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIMultiTextGroup.h"

namespace Views {

class DialogNotification : public Dialog {
 public:
  UI::UIMultiTextGroup* TitleGroup() const { return titleGroup.Get(); }
  Engine::UI::Label* Body() const { return body.Get(); }
  Engine::UI::Label* Button() const { return button.Get(); }
  // The caller's caption replaces the template's; its term stops following language changes, or
  // the next change would bring the template's caption back.
  void SetButtonCaption(const std::string& caption);

  Engine::Ref<UI::UIMultiTextGroup> titleGroup;
  Engine::Ref<Engine::UI::Label> body;
  Engine::Ref<Engine::UI::Label> button;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
