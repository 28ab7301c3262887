#include "game/UI/Localize.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Localization.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::Localize, "UI.Localize");

namespace UI {

std::string Localize::GetText(const std::string& term) {
  if (term.empty()) return {};
  return Engine::Text::Localization::Current().GetTranslation(term).value_or(term);
}

Engine::UI::Label* Localize::Target() const {
  if (label_) return label_.Get();
  return GetComponent<Engine::UI::Label>();
}

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize();
}

void Localize::OnLocalize() {
  if (term_.empty()) return;
  if (Engine::UI::Label* label = Target()) label->SetText(GetText(term_));
}

void Localize::OnEnable() {
  const Engine::Ref<Localize> self(this);
  subscription_ = Engine::Text::Localization::Current().Relocalize.Add([self] {
    if (self) self->OnLocalize();
  });
  OnLocalize();
}

void Localize::OnDisable() {
  if (subscription_) Engine::Text::Localization::Current().Relocalize.Remove(*subscription_);
  subscription_.reset();
}

void Localize::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "term", term_);
  ctx.ReadRef(data, "label", label_);
}

}  // namespace UI
