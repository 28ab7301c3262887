#pragma once
// The loading card's view: the state's name and picture over its background, with one randomly
// coloured set of decorations per visit.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Game/StateInfo.h"
#include "game/UI/UIControllerView.h"

namespace UI {
class Localize;
}

namespace Views {

class Greetings : public UI::UIControllerView {
 public:
  Engine::Ref<Engine::UI::Image> background;
  Engine::Ref<Engine::UI::Image> state;
  // The state's name ("STATE_" + the name upper-cased).
  Engine::Ref<UI::Localize> stateTitle;
  // Each decoration belongs to the colour its object's name contains.
  std::vector<Engine::Ref<Engine::UI::Image>> images;
  // One is drawn per visit; an empty list (a warning when read) shows no decorations.
  std::vector<std::string> colours;
  float waitDuration = 1;

  void Setup(const Game::StateInfo& stateInfo);
  // Alpha to 1 over `duration`, then `waitDuration`. Plays at once.
  Engine::Tweening::Sequence FadeIn();
  // The decorations of the colour at `index` shown, the others hidden.
  void ShowColour(std::size_t index);
  const std::string& ShownColour() const { return shownColour_; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void PostAwake() override;

 private:
  std::string shownColour_;
};

}  // namespace Views
