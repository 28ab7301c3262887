#pragma once
// The view of the leave-the-level question: its title (every stacked label), the skip choice in
// its own panel and the plain leave choice.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIMultiTextGroup.h"

namespace Views {

class DialogSkip : public Dialog {
 public:
  UI::UIMultiTextGroup* TitleGroup() const { return titleGroup.Get(); }
  UI::UIButton* SkipButton() const { return skipButtonContainer ? skipButtonContainer->Button() : nullptr; }
  UI::UIButton* AbortButton() const { return abortButtonContainer ? abortButtonContainer->Button() : nullptr; }
  Engine::SceneObject* SkipPanel() const { return skipPanel.Get(); }
  UI::UIButtonContainer* SkipButtonContainer() const { return skipButtonContainer.Get(); }

  Engine::Ref<UI::UIMultiTextGroup> titleGroup;
  Engine::Ref<UI::UIButtonContainer> skipButtonContainer;
  Engine::Ref<UI::UIButtonContainer> abortButtonContainer;
  Engine::Ref<Engine::SceneObject> skipPanel;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
