#pragma once
// The content of one help tab: illustrated pages side by side, faded in and out as a whole
// through its canvas group. It starts transparent; the help view fades it in.
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/HelpInfo/HelpPage.h"
#include "game/Panekit/UIBehaviour.h"

namespace HelpInfo {

class HelpPanel : public Panekit::UIBehaviour {
 public:
  // Kills the running fade, then fades the alpha to `alpha`.
  Engine::Tweening::Tween Fade(float alpha, float duration, float delay);
  float Alpha() const;
  int PageCount() const { return static_cast<int>(pages.size()); }

  Engine::Tweening::Tween tween;
  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  std::vector<Engine::Ref<HelpPage>> pages;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace HelpInfo
