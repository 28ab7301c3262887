#pragma once
// The view announcing that a location is played again: its name in the title, and one icon per
// shield and per robot of the location, filled for those already found.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/Views/Dialogs/DialogAllFoundBase.h"

namespace Engine {
class Sprite;
}

namespace Views {

class DialogRestartSceneLevels : public DialogAllFoundBase {
 public:
  // The icon at index i shows the filled picture exactly when i < count (its own otherwise).
  void ShowSpecialItems(int specialItemCount);
  void ShowBonusItems(int bonusItemCount);

  std::vector<Engine::Ref<Engine::UI::Image>> bonusItemsFilled;
  std::vector<Engine::Ref<Engine::UI::Image>> specialItemsFilled;
  Engine::Sprite* bonusItemFilledSprite = nullptr;
  Engine::Sprite* specialItemFilledSprite = nullptr;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
