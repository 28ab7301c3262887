#pragma once
// One digit of a number shown as a picture: the tens digit or the units digit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace UI {

class NixieDigit : public Engine::Component {
 public:
  // The tens form serves 0 to 99.
  void SetDigit(float value);
  static int DigitOf(float value, bool isTens);

  Engine::Ref<Engine::UI::Image> nixie;
  std::vector<Engine::Sprite*> digits;  // 0 to 9
  bool isTens = false;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace UI
