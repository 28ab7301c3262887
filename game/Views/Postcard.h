#pragma once
// The postcard after a level: the state's name, picture and stamp over its background, its motto,
// and its capital, largest city and admission date in the current language.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game/StateInfo.h"
#include "game/UI/UIControllerView.h"

namespace UI {
class Localize;
}

namespace Views {

class Postcard : public UI::UIControllerView {
 public:
  Engine::Ref<Engine::UI::Image> background;
  Engine::Ref<Engine::UI::Image> state;
  Engine::Ref<Engine::UI::Image> stamp;
  Engine::Ref<Engine::UI::Label> moto;
  Engine::Ref<UI::Localize> stateCapital;
  Engine::Ref<UI::Localize> largestCity;
  Engine::Ref<UI::Localize> adminDate;
  // The state's name ("STATE_" + the name upper-cased).
  Engine::Ref<UI::Localize> stateTitle;
  float waitDuration = 1.5f;

  void Setup(const Game::StateInfo& stateInfo);
  // Alpha to 1 over `duration`, then `waitDuration`. Plays at once.
  Engine::Tweening::Sequence FadeIn();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void PostAwake() override;
};

}  // namespace Views
