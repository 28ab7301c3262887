#include "game/Views/BadgeAchievementUnlocked.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::BadgeAchievementUnlocked, "Views.BadgeAchievementUnlocked");

namespace Views {

void BadgeAchievementUnlocked::Setup(const std::string& text, const std::string& iconResourcePath) {
  if (Engine::UI::Label* label = description.Get()) label->SetText(text);
  if (Engine::UI::Image* image = icon.Get())
    image->SetSprite(iconResourcePath.empty() ? nullptr
                                              : Engine::Resources::Load<Engine::Sprite>("Achievements/" + iconResourcePath));
}

void BadgeAchievementUnlocked::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Badge::Deserialize(data, ctx);
  ctx.ReadRef(data, "description", description);
  ctx.ReadRef(data, "icon", icon);
}

}  // namespace Views
