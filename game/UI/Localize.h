#pragma once
// A label's localization: the term it shows, looked up again whenever the language changes, with
// its parameters applied ("{[VALUE]} of {[TOTAL]}"): the label's own first, then the
// localization's global providers (the help's sequence timings among them). A term without a
// translation shows as itself, so a missing text is seen, not blank.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace UI {

class Localize : public Engine::Component {
 public:
  // The current language's text of `term` (the term itself when there is none), with the
  // parameters applied.
  static std::string GetText(const std::string& term, const Engine::Text::ILocalizationParams* localParams = nullptr);

  const std::string& Term() const { return term_; }
  // Shows the term's text at once.
  void SetTerm(std::string term);
  // A parameter of this label's own; shows the text again at once.
  void SetParameterValue(std::string name, std::string value);
  // The text this label shows for its term.
  std::string Text() const { return GetText(term_, &params_); }
  Engine::UI::Label* Target() const;
  void OnLocalize();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  std::string term_;
  Engine::Ref<Engine::UI::Label> label_;
  Engine::Text::LocalizationParams params_;
  std::optional<Engine::HandlerId> subscription_;
};

}  // namespace UI
