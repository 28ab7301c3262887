/*
 * Holds the references that Deserialize fills and hands them out as raw pointers, so callers have
 * to check for null. For the buttons it reaches through the container to the button inside.
 */
#pragma once
// The view of the end-of-deal choice: title (every stacked label), body and the skip, map and
// restart buttons.
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIMultiTextGroup.h"

namespace Views {

class DialogRestartOrMap : public Dialog {
 public:
  UI::UIMultiTextGroup* TitleGroup() const { return titleGroup.Get(); }
  Engine::UI::Label* Body() const { return body.Get(); }
  // An unset container gives null here instead of being dereferenced; the two accessors below
  // follow the same rule.
  UI::UIButton* SkipButton() const { return skipButtonContainer ? skipButtonContainer->Button() : nullptr; }
  UI::UIButton* AbortButton() const { return abortButtonContainer ? abortButtonContainer->Button() : nullptr; }
  UI::UIButton* RestartButton() const { return restartButtonContainer ? restartButtonContainer->Button() : nullptr; }

  Engine::Ref<UI::UIMultiTextGroup> titleGroup;
  Engine::Ref<Engine::UI::Label> body;
  Engine::Ref<UI::UIButtonContainer> skipButtonContainer;
  Engine::Ref<UI::UIButtonContainer> abortButtonContainer;
  Engine::Ref<UI::UIButtonContainer> restartButtonContainer;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
