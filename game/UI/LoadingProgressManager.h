#pragma once
// The loading overlay of the loading screen: a group with a percentage label and a fill bar.
// A new show or hide replaces a fade still running. Bound by the user-interface installer.
#include "engine/core/Object.h"
#include "engine/tween/TweenSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace UI {

class LoadingProgressManager : public Panekit::CanvasGroupBehaviour {
 public:
  void ShowLoading(bool isEnabled);
  // 0 to 1: the label in the current culture's whole percent ("{0:P0}"), the bar's fill.
  void SetLoadingProgress(float progress);

  Engine::Ref<Engine::UI::Label> loadingValue;
  Engine::Ref<Engine::UI::Image> loadingFill;
  Engine::Ref<Engine::UI::CanvasGroup> loadingGroup;
  float loadingGroupFadeDuration = 0.25f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override { fade_.Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::TweenSlot fade_;
};

}  // namespace UI
