#pragma once
// The mobile combo meter: each quick find moves one step up; a step's fill drains and, when it
// runs out, the combo falls one step back, down to none.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Panekit/CanvasGroupBehaviour.h"
#include "game/Panekit/UIBehaviour.h"

namespace Game {

class PanelComboMultiplier : public Panekit::UIBehaviour {
 public:
  int Multiplier() const { return multiplier; }
  // Full and still, shown inactive.
  void Refill();
  // Full, shown active, then drains over its duration and calls back.
  void OnItemClicked(std::function<void()> onMultiplierCompleted);
  void Pause(bool isPaused);
  void Clear();
  bool GetIsDraining() const;

  Engine::Ref<Engine::UI::Image> filled;
  Engine::Ref<Engine::LayoutRect> label;
  int multiplier = 2;
  float duration = 3;
  float scaleInDuration = 0.2f;
  float scaleOutDuration = 0.3f;
  Engine::Vector3 scale{1.3f, 1.3f, 1};

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void ShowActive(bool isActive);

  Engine::Tweening::Tween tweenFill_;
  Engine::Tweening::Tween tweenMultiplier_;
};

class PanelCombo : public Panekit::CanvasGroupBehaviour {
 public:
  // 1 without a combo, else the factor of the active step.
  int GetComboScore() const;
  void OnItemClicked();
  void Pause(bool isPaused);
  void Clear();
  int MultiplierIndex() const { return multiplierIndex_; }

  std::vector<Engine::Ref<PanelComboMultiplier>> multipliers;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  void OnFill();

  int multiplierIndex_ = -1;
};

}  // namespace Game
