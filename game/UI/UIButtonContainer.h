#pragma once
// A button with its localized label: what views hold.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/UIButton.h"

namespace UI {

class UIButtonContainer : public Panekit::UIBehaviour {
 public:
  UIButton* Button() const { return button_.Get(); }
  Engine::UI::Label* Label() const { return label_.Get(); }
  void SetButton(UIButton* b) { button_ = b; }
  void SetLabel(Engine::UI::Label* l) { label_ = l; }

  // The label shows the term's text in the current language (and follows language changes).
  void SetTerm(const std::string& term);
  // With a scale-on-start companion on the container: the scale set to zero and a tween to one
  // with that companion's duration, delay and easing. Nothing otherwise.
  std::optional<Engine::Tweening::Tween> DoScaleIn();
  // The disabled look forced on, or off.
  void SetDisabled();
  void ClearDisabled();
  void SetActive(bool active);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Ref<UIButton> button_;
  Engine::Ref<Engine::UI::Label> label_;
};

}  // namespace UI
