#pragma once
// The view telling that all robots of a location are found: how many shields are still missing
// there, and while the bonus games are locked, how many robots unlock them.
#include "engine/core/Object.h"
#include "game/UI/Localize.h"
#include "game/Views/Dialogs/DialogAllFoundBase.h"

namespace Views {

class DialogSceneAllBonusItemsFound : public DialogAllFoundBase {
 public:
  Engine::Ref<UI::Localize> bonusGamesMode;
  Engine::Ref<UI::Localize> shields;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
