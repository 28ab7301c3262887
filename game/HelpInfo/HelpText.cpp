/*
 * Puts the translation of a term into a label, on enabling, on a new term and on each relocalize
 * event while subscribed.
 */
#include "game/HelpInfo/HelpText.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/text/Localization.h"

SEEKSCAPE_REGISTER_COMPONENT(HelpInfo::HelpText, "HelpInfo.HelpText");

namespace HelpInfo {

void HelpText::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize();
}

void HelpText::OnLocalize() {
  // An empty term leaves the label's existing text alone.
  if (term_.empty()) return;
  Engine::UI::Label* label = label_ ? label_.Get() : GetComponent<Engine::UI::Label>();
  if (!label) return;
  // A term without a translation shows as itself, so a missing text is seen, not blank.
  label->SetText(Engine::Text::Localization::Current().GetTranslation(term_, nullptr).value_or(term_));
}

void HelpText::OnEnable() {
  // The handler holds a reference that it tests before each call.
  const Engine::Ref<HelpText> self(this);
  subscription_ = Engine::Text::Localization::Current().Relocalize.Add([self] {
    if (self) self->OnLocalize();
  });
  // Catches up with a language change that came while the component was disabled and unsubscribed.
  OnLocalize();
}

// Removing the handler here keeps re-enabling from adding a second one.
void HelpText::OnDisable() {
  if (subscription_) Engine::Text::Localization::Current().Relocalize.Remove(*subscription_);
  subscription_.reset();
}

void HelpText::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "term", term_);
  ctx.ReadRef(data, "label", label_);
}

}  // namespace HelpInfo
