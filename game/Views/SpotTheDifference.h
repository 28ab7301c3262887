#pragma once
// The spot-the-difference screen's view: the mini-game bars, the differences-left counter, and the
// two picture areas each showing its camera's view of one copy of the location.
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "game/UI/PanelMiniGame.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

class SpotTheDifference : public MiniGameBase {
 public:
  void ShowRemain(int numRemain, bool animate);

  Engine::Ref<UI::PanelMiniGame> panelMiniGame;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
