#pragma once
// The reward notice of one achievement: its icon and its unlocked text.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"

namespace Views {

class DialogAchievementUnlocked : public Dialog {
 public:
  Engine::Ref<Engine::UI::Image> icon;
  Engine::Ref<Engine::UI::Label> unlocked;

  // The icon is the picture "Achievements/" + iconResourcePath, loaded at once.
  void Setup(const std::string& text, const std::string& iconResourcePath);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
