#pragma once
// One text in several stacked labels (fill, outline, shadow), kept in step.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace UI {

class UIMultiTextGroup : public Engine::Component {
 public:
  void SetText(const std::string& text);

  std::vector<Engine::Ref<Engine::UI::Label>> labels;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace UI
