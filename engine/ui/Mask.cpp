#include "engine/ui/Mask.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

namespace Engine::UI {

void Mask::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  ctx.Read(data, "showMaskGraphic", showMaskGraphic_);
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::Mask, "Mask");
SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::RectMask2D, "RectMask2D");
