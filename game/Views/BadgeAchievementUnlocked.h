#pragma once
// The notice of a newly unlocked achievement: its text and its icon.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Views/Badge.h"

namespace Views {

class BadgeAchievementUnlocked : public Badge {
 public:
  // The icon is the picture at "Achievements/" + iconResourcePath; a missing one leaves the image
  // without a picture.
  void Setup(const std::string& text, const std::string& iconResourcePath);

  Engine::Ref<Engine::UI::Label> description;
  Engine::Ref<Engine::UI::Image> icon;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
