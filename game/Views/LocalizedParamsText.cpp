/*
 * Keeps a label's text in step with its term, its parameters and the current language. A new term,
 * a new parameter, enabling and the language event all lead to OnLocalize, which builds the whole
 * text again. The event is followed only while the component is enabled, and the rebuild on
 * enabling catches a language change missed in between.
 */
#include "game/Views/LocalizedParamsText.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::LocalizedParamsText, "Views.LocalizedParamsText");

namespace Views {

void LocalizedParamsText::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize();
}

void LocalizedParamsText::SetParameterValue(std::string name, std::string value) {
  // Each call rebuilds the text, so setting two parameters in turn briefly leaves the label with
  // the first one new and the second one old.
  params_.SetParameterValue(std::move(name), std::move(value));
  OnLocalize();
}

std::optional<std::string> LocalizedParamsText::GetParameterValue(std::string_view name) const {
  return params_.GetParameterValue(name);
}

std::string LocalizedParamsText::Text() const {
  const Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  if (auto text = localization.GetTranslation(term_, this)) return *text;
  // An untranslated term still has its parameters filled in: "{[VALUE]} of {[TOTAL]}" with 3 and
  // 10 becomes "3 of 10".
  return localization.ApplyParameters(term_, this);
}

Engine::UI::Label* LocalizedParamsText::Target() const {
  // An authored label wins; otherwise the one on the same object is looked up at each call.
  if (label_) return label_.Get();
  return GetComponent<Engine::UI::Label>();
}

void LocalizedParamsText::OnLocalize() {
  // An empty term leaves the label's present text alone, so setting one does not clear the label.
  if (term_.empty()) return;
  if (Engine::UI::Label* label = Target()) label->SetText(Text());
}

void LocalizedParamsText::OnEnable() {
  const Engine::Ref<LocalizedParamsText> self(this);
  subscription_ = Engine::Text::Localization::Current().Relocalize.Add([self] {
    if (self) self->OnLocalize();
  });
  OnLocalize();
}

void LocalizedParamsText::OnDisable() {
  if (subscription_) Engine::Text::Localization::Current().Relocalize.Remove(*subscription_);
  // Forgetting the id keeps a second disable from removing the handler again.
  subscription_.reset();
}

void LocalizedParamsText::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "term", term_);
  ctx.ReadRef(data, "label", label_);
}

}  // namespace Views
