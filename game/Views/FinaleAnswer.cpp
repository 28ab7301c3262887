/*
 * Holds the state of one answer button between questions: Setup replaces the term and the
 * correctness, and AnimIn grows the button afresh. Whether the mark is shown is kept only as the
 * active flag of the mark's own object.
 */
#include "game/Views/FinaleAnswer.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/tween/Shortcuts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::FinaleAnswer, "Views.FinaleAnswer");

namespace Views {

void FinaleAnswer::Setup(const std::string& term, bool isCorrect) {
  isCorrect_ = isCorrect;
  if (UI::UIButtonContainer* container = buttonContainer.Get()) container->SetTerm(term);
  // Takes away the mark left from the previous question.
  ShowMark(false);
}

void FinaleAnswer::ShowMark(bool isShown) {
  if (Engine::UI::Image* image = mark.Get()) image->Owner()->SetActive(isShown);
}

bool FinaleAnswer::GetIsMarkShown() const { return mark && mark->Owner()->ActiveSelf(); }

Engine::Tweening::Tween FinaleAnswer::AnimIn(float duration) {
  sequence_.Kill();
  Engine::LayoutRect* rect = RectTransform();
  // Without a rectangle the caller gets an empty tween.
  if (!rect) return {};
  rect->SetLocalScale({0, 0, 1});
  // The handle is kept as well as returned, so a later AnimIn or OnDestroy can stop the scaling.
  sequence_ = Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, duration).SetTarget(this);
  return sequence_;
}

void FinaleAnswer::OnDestroy() { sequence_.Kill(); }

void FinaleAnswer::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "buttonContainer", buttonContainer);
  ctx.ReadRef(data, "mark", mark);
}

}  // namespace Views
