#pragma once
// A label's localization: the term it shows, looked up again whenever the language changes. A
// term without a translation shows as itself, so a missing text is seen, not blank.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace UI {

class Localize : public Engine::Component {
 public:
  // The current language's text of `term` (the term itself when there is none).
  static std::string GetText(const std::string& term);

  const std::string& Term() const { return term_; }
  // Shows the term's text at once.
  void SetTerm(std::string term);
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
  std::optional<Engine::HandlerId> subscription_;
};

}  // namespace UI
