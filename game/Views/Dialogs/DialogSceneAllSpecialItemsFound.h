#pragma once
// The view telling that all shields of a location are found: how many robots are still missing
// there, and while the unlimited mode is locked, how many shields unlock it.
#include "engine/core/Object.h"
#include "game/UI/Localize.h"
#include "game/Views/Dialogs/DialogAllFoundBase.h"

namespace Views {

class DialogSceneAllSpecialItemsFound : public DialogAllFoundBase {
 public:
  Engine::Ref<UI::Localize> unlimitedMode;
  Engine::Ref<UI::Localize> robots;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
