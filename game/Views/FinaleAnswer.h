#pragma once
// One answer button of the finale: its label term, whether it is the right answer of the question
// shown, the mark it shows once chosen right, and its scale-in.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/UIButtonContainer.h"

namespace Views {

class FinaleAnswer : public Panekit::UIBehaviour {
 public:
  void Setup(const std::string& term, bool isCorrect);
  // Kills a running scale and grows the button from 0 to 1 over `duration`.
  Engine::Tweening::Tween AnimIn(float duration);
  bool IsCorrect() const { return isCorrect_; }
  // The right answer's mark, shown once it has been chosen until the next question.
  void ShowMark(bool isShown);
  bool GetIsMarkShown() const;
  UI::UIButton* Button() const { return buttonContainer ? buttonContainer->Button() : nullptr; }

  Engine::Ref<UI::UIButtonContainer> buttonContainer;
  Engine::Ref<Engine::UI::Image> mark;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  bool isCorrect_ = false;
  Engine::Tweening::Tween sequence_;
};

}  // namespace Views
