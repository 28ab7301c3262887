#include "game/Views/Dialogs/DialogAchievementUnlocked.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogAchievementUnlocked, "Views.DialogAchievementUnlocked");

namespace Views {

void DialogAchievementUnlocked::Setup(const std::string& text, const std::string& iconResourcePath) {
  if (Engine::UI::Label* label = unlocked.Get()) label->SetText(text);
  if (Engine::UI::Image* image = icon.Get())
    image->SetSprite(iconResourcePath.empty() ? nullptr
                                              : Engine::Resources::Load<Engine::Sprite>("Achievements/" + iconResourcePath));
}

void DialogAchievementUnlocked::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "icon", icon);
  ctx.ReadRef(data, "unlocked", unlocked);
}

}  // namespace Views
