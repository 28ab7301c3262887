#pragma once
// The level-progress meter of a location: a filled bar with markers at its start, half-way and
// end, the levels played of the total and the percentage, and a beacon that pulses when the last
// level is reached. The map cards show it animated; the scene-entry dialog resets it and shows it
// at once. The canvas group of the component fades the whole meter.
#include <string>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace Views {

class SceneProgress : public Panekit::CanvasGroupBehaviour {
 public:
  // Empty and transparent: fill 0, alpha 0, the half-way and completed markers hidden, both labels
  // empty. The last shown values are kept, so showing them again shows nothing.
  void Setup();
  // Nothing when total is 0 or the pair is the one shown last. Without animation the end state at
  // once; with it a fade-in after `delay`, marker pops, the fill and count-ups, and two beacon
  // pulses when count reaches total. A sequence started earlier is not stopped.
  void ShowProgress(int count, int total, bool animate, float delay);
  void KillTweens();

  int LastCount() const { return lastCount_; }
  int LastTotal() const { return lastTotal_; }
  // The texts of the two labels for a count of a total, in the current language's number format.
  static std::string FormatLevels(int count, int total);
  static std::string FormatPercent(float fraction);

  Engine::Ref<Engine::UI::Image> progressMeter;
  Engine::Ref<Engine::UI::Image> progressStart;
  Engine::Ref<Engine::UI::Image> progressMid;
  Engine::Ref<Engine::UI::Image> progressEnd;
  Engine::Ref<Engine::UI::Image> progressBeacon;
  Engine::Ref<Engine::LayoutRect> progressCompleted;
  Engine::Ref<Engine::UI::CanvasGroup> progressGroup;
  Engine::Ref<Engine::UI::Label> progressLevelsLabel;
  Engine::Ref<Engine::UI::Label> progressPercentLabel;
  float fadeDuration = 0.25f;
  float scaleDuration = 0.3f;
  float updateDuration = 0.6f;
  float beaconDuration = 0.5f;
  Engine::Vector3 scale{2.f, 2.f, 1.f};
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutBack;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override { KillTweens(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  void ShowLabels(int count, int total, float fraction);

  std::vector<Engine::Tweening::Sequence> sequences_;
  int lastCount_ = 0;
  int lastTotal_ = 0;
};

}  // namespace Views
