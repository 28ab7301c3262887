#pragma once
// Makes the floating score texts of every play screen: at a world position, on the canvas, from an
// authored template; each float then runs and removes itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "game/Views/ScoreFloat.h"

namespace Core {
class Config;
}

namespace Game {

class ScoreFloatManager : public Engine::Component {
 public:
  void Inject(Engine::Di::Container& container) override;

  // Each takes the score and the world position of the event; they return the float made, or none.
  Views::ScoreFloat* ShowScore(int score, Engine::Vector3 position);
  Views::ScoreFloat* ShowHiddenBonus(int score, Engine::Vector3 position);
  Views::ScoreFloat* ShowPenalty(int score, Engine::Vector3 position);
  Views::ScoreFloat* ShowSpeedBonus(int speedBonus, Engine::Vector3 position);
  Views::ScoreFloat* ShowComboBonus(int comboBonus, Engine::Vector3 position);
  Views::ScoreFloat* ShowScoreWithColor(int score, Engine::Color color, Engine::Vector3 position);
  Views::ScoreFloat* ShowScoreWithColorAndFadeOut(int score, Engine::Color color, Engine::Vector3 position);

  // "N0" in the configured number format.
  std::string GetNumberString(int score);
  // The anchored x that keeps a label of that width inside a canvas of that half width.
  static float FitX(float x, float labelWidth, float canvasHalfWidth);

  Engine::Ref<Engine::UI::Canvas> canvas;
  Engine::Template* scoreFloat = nullptr;
  Engine::Vector3 speedBonusOffset{0, 0.6f, 0};
  Engine::Vector3 hiddenItemBonusOffset{0.6f, 0.3f, 0};

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Views::ScoreFloat* Create(Engine::Vector3 position);
  // A float kept inside the canvas that rises with its text.
  Views::ScoreFloat* Rise(Engine::Vector3 position, const std::string& text, bool doPunchScale);
  void AdjustPositionToFitOnScreen(Views::ScoreFloat& scoreFloat);

  Engine::Ref<Engine::LayoutRect> canvasRectTransform_;
  Core::Config* config_ = nullptr;
  Engine::Di::Container* container_ = nullptr;
};

}  // namespace Game
