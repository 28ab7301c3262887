/*
 * Marks found items on two rows of icons by overriding their sprites. Both public methods go
 * through one helper and differ only in the icon list and the filled sprite they pass.
 */
#include "game/Views/Dialogs/DialogRestartSceneLevels.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogRestartSceneLevels, "Views.DialogRestartSceneLevels");

namespace Views {

namespace {

// With three icons and a count of 2, indices 0 and 1 get the filled sprite and index 2 has its
// override cleared. The index is cast to int so that a negative count fills none. An unset entry
// is skipped but still uses up its index.
void Fill(const std::vector<Engine::Ref<Engine::UI::Image>>& images, int count, Engine::Sprite* filled) {
  for (std::size_t i = 0; i < images.size(); ++i)
    if (Engine::UI::Image* image = images[i].Get())
      image->SetOverrideSprite(static_cast<int>(i) < count ? filled : nullptr);
}

}  // namespace

void DialogRestartSceneLevels::ShowSpecialItems(int specialItemCount) {
  Fill(specialItemsFilled, specialItemCount, specialItemFilledSprite);
}

void DialogRestartSceneLevels::ShowBonusItems(int bonusItemCount) {
  Fill(bonusItemsFilled, bonusItemCount, bonusItemFilledSprite);
}

void DialogRestartSceneLevels::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogAllFoundBase::Deserialize(data, ctx);
  ctx.ReadRefList(data, "bonusItemsFilled", bonusItemsFilled);
  ctx.ReadRefList(data, "specialItemsFilled", specialItemsFilled);
  ctx.ReadAsset(data, "bonusItemFilledSprite", bonusItemFilledSprite);
  ctx.ReadAsset(data, "specialItemFilledSprite", specialItemFilledSprite);
}

}  // namespace Views
