#pragma once
// Makes the floating score texts of every play screen: at a world position, on the canvas, from an
// authored template; each float then runs and removes itself.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "game/Game/ScoreFloat.h"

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
  // The anchored y that keeps a label of that height inside a canvas of that half height from its
  // start to the top of its rise.
  static float FitY(float y, float labelHeight, float rise, float canvasHalfHeight);
  // The y nearest `wanted` outside every open interval of `taken`: the first free one below it
  // (not under `lowest`), else above it (not over `highest`), else `wanted`.
  static float ClearY(float wanted, float lowest, float highest, const std::vector<std::pair<float, float>>& taken);

  Engine::Ref<Engine::UI::Canvas> canvas;
  Engine::Template* scoreFloat = nullptr;
  Engine::Vector3 speedBonusOffset{0, 0.6f, 0};
  Engine::Vector3 hiddenItemBonusOffset{0.6f, 0.3f, 0};

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  // A float still showing, as a new one keeps clear of it.
  struct Shown {
    Engine::Ref<Views::ScoreFloat> view;
    Engine::Rect box;  // where it started, in canvas units around the canvas's centre
    float bornAt = 0;  // game time
    bool rises = true;
    bool punches = false;
  };

  Views::ScoreFloat* Create(Engine::Vector3 position);
  // A float kept inside the canvas that rises with its text.
  Views::ScoreFloat* Rise(Engine::Vector3 position, const std::string& text, bool doPunchScale);
  // With its text set: kept inside the canvas all the way up its rise, and below (or above) the
  // floats still showing, so that none covers another at any moment of their lives (they rise by
  // one curve, but a punched one sets off later).
  void AdjustPositionToFitOnScreen(Views::ScoreFloat& scoreFloat, bool rises, bool doPunchScale);
  Engine::Vector2 CanvasHalfSize() const;

  Engine::Ref<Engine::LayoutRect> canvasRectTransform_;
  std::vector<Shown> shown_;
  Core::Config* config_ = nullptr;
  Engine::Di::Container* container_ = nullptr;
};

}  // namespace Game
