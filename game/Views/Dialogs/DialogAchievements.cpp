#include "game/Views/Dialogs/DialogAchievements.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogAchievements, "Views.DialogAchievements");

namespace Views {

Engine::LayoutRect* DialogAchievements::Content() const {
  const Engine::UI::ScrollRect* scroll = scrollRect.Get();
  return scroll ? scroll->Content() : nullptr;
}

void DialogAchievements::SetCount(int count, int total) {
  Engine::UI::Label* target = label.Get();
  if (!target) return;
  Engine::Text::LocalizationParams params;
  params.SetParameterValue("COUNT", std::to_string(count));
  params.SetParameterValue("TOTAL", std::to_string(total));
  if (const auto text = Engine::Text::Localization::Current().GetTranslation(CountTerm, &params)) {
    target->SetText(*text);
  } else {
    target->SetText(Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:0} / {1:0}", count, total));
  }
}

void DialogAchievements::ShowBullets(int pages) {
  const UI::HorizontalScrollSnap* snap = horizontalScrollSnap.Get();
  Engine::SceneObject* bullets = snap ? snap->Pagination() : nullptr;
  if (!bullets) return;
  for (int i = 0; i < bullets->ChildCount(); ++i) bullets->GetChild(i)->SetActive(i < pages);
}

void DialogAchievements::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "scrollRect", scrollRect);
  ctx.ReadRef(data, "nextButtonContainer", nextButtonContainer);
  ctx.ReadRef(data, "prevButtonContainer", prevButtonContainer);
  ctx.ReadRef(data, "label", label);
  ctx.ReadRef(data, "horizontalScrollSnap", horizontalScrollSnap);
}

}  // namespace Views
