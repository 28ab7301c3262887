/*
 * Fills the goal dialog's two labels and reads them and the target panels from the template. An
 * empty text switches off the label's whole object.
 */
#include "game/Views/Dialogs/DialogMatchThreeGoal.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogMatchThreeGoal, "Views.DialogMatchThreeGoal");

namespace Views {

void DialogMatchThreeGoal::SetTexts(const std::string& topText, const std::string& bottomText, bool centreTop) {
  if (Engine::UI::Label* label = top.Get()) {
    label->Owner()->SetActive(!topText.empty());
    label->SetText(topText);
    if (centreTop)
      if (auto* rect = label->Owner()->GetComponent<Engine::LayoutRect>()) {
        // Stretched across the parent's width and anchored to its middle line, so the zero y below
        // centres it vertically. The authored x offset is kept.
        rect->SetAnchors({0, 0.5f}, {1, 0.5f});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
      }
  }
  if (Engine::UI::Label* label = bottom.Get()) {
    label->Owner()->SetActive(!bottomText.empty());
    label->SetText(bottomText);
  }
}

void DialogMatchThreeGoal::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "top", top);
  ctx.ReadRef(data, "bottom", bottom);
  ctx.ReadRefList(data, "targetPanels", targetPanels);
}

}  // namespace Views
