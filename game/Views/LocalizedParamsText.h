#pragma once
// A label that shows its authored term with parameters of its own ("{[VALUE]} of {[TOTAL]}"),
// looked up again on every language change. Parameters the label does not hold go to the
// localization's global providers.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace Views {

class LocalizedParamsText : public Engine::Component, public Engine::Text::ILocalizationParams {
 public:
  const std::string& Term() const { return term_; }
  void SetTerm(std::string term);
  void SetParameterValue(std::string name, std::string value);
  std::optional<std::string> GetParameterValue(std::string_view name) const override;
  // The term's text with the parameters applied (the term itself when it has no translation).
  std::string Text() const;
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

}  // namespace Views
