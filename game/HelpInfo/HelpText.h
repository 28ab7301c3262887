#pragma once
// A help page's text: a term shown in the current language with its parameters applied (the
// sequence timings of the help's global parameters among them), looked up again whenever the
// language changes.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace HelpInfo {

class HelpText : public Engine::Component {
 public:
  const std::string& Term() const { return term_; }
  void SetTerm(std::string term);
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

}  // namespace HelpInfo
