#include "game/UI/Localize.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Localization.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::Localize, "UI.Localize");

namespace UI {

std::string Localize::GetText(const std::string& term, const Engine::Text::ILocalizationParams* localParams) {
  if (term.empty()) return {};
  const Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  if (auto text = localization.GetTranslation(term, localParams)) return *std::move(text);
  return localization.ApplyParameters(term, localParams);
}

Engine::UI::Label* Localize::Target() const {
  if (label_) return label_.Get();
  return GetComponent<Engine::UI::Label>();
}

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize();
}

void Localize::SetParameterValue(std::string name, std::string value) {
  params_.SetParameterValue(std::move(name), std::move(value));
  OnLocalize();
}

void Localize::OnLocalize() {
  if (term_.empty()) return;
  if (Engine::UI::Label* label = Target()) label->SetText(Text());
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
  // Without one, the label on the same object.
  ctx.ReadRef(data, "label", label_, Engine::Authoring::WhenUnset::Fallback);
}

}  // namespace UI
