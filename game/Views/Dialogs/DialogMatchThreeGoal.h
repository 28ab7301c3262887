#pragma once
// The Match-3 goal dialog shown before play: the goal's top and bottom texts and the target panels
// with their pictures and starting numbers. Its button closes it; play starts then.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"
#include "game/Views/Match3.h"

namespace Views {

class DialogMatchThreeGoal : public Dialog {
 public:
  Engine::Ref<Engine::UI::Label> top;
  Engine::Ref<Engine::UI::Label> bottom;
  std::vector<Engine::Ref<PanelMatch3>> targetPanels;

  // Each label shows only with a text; a score goal's top text (the only one) stands centred.
  void SetTexts(const std::string& topText, const std::string& bottomText, bool centreTop);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
