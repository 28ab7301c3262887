#include "game/UI/NixieDigit.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::NixieDigit, "UI.NixieDigit");

namespace UI {

int NixieDigit::DigitOf(float value, bool tens) {
  return tens ? static_cast<int>(value / 10) : static_cast<int>(std::fmod(value, 10.0f));
}

void NixieDigit::SetDigit(float value) {
  const int index = DigitOf(value, isTens);
  Engine::UI::Image* image = nixie.Get();
  if (!image || index < 0 || index >= static_cast<int>(digits.size())) return;
  image->SetSprite(digits[static_cast<std::size_t>(index)]);
}

void NixieDigit::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "nixie", nixie);
  ctx.ReadAssetList(data, "digits", digits);
  ctx.Read(data, "isTens", isTens);
}

}  // namespace UI
