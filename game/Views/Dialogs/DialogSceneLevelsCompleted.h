#pragma once
// The view that closes a location whose levels are all played: its name in the title, the unlock
// notices still ahead (bonus games, unlimited mode), the progress toward the finale, the
// collectible panels of the map's mode and an optional replay button.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/Dialogs/DialogAllFoundBase.h"
#include "game/UI/Localize.h"

namespace Views {

class DialogSceneLevelsCompleted : public DialogAllFoundBase {
 public:
  UI::UIButton* ReplayButton() const { return replayButtonContainer ? replayButtonContainer->Button() : nullptr; }

  Engine::Ref<UI::Localize> bonusGamesMode;
  Engine::Ref<UI::Localize> unlimitedMode;
  Engine::Ref<UI::Localize> finale;
  Engine::Ref<Engine::SceneObject> panelSpecialItems;
  Engine::Ref<Engine::SceneObject> panelBonusItems;
  Engine::Ref<Engine::SceneObject> panelUnlimited;
  Engine::Ref<UI::UIButtonContainer> replayButtonContainer;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
