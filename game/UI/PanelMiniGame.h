#pragma once
// A mini-game counter (score, pairs left, covered cells): shows a whole number in the current
// language's "N0" form, at once or counted up from the previous target. The minutes-and-seconds
// form derives it.
#include <string>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Core {
class Config;
}

namespace UI {

class PanelMiniGame : public Panekit::UIBehaviour {
 public:
  void Inject(Engine::Di::Container& container) override;

  // Nothing when the count is unchanged (a new panel holds -1, so a first 0 shows). Either form
  // stops a running count-up first, so a count shown at once is never overwritten by an older one.
  void ShowCount(int newCount, bool animate);
  // "{0} / {1}", at once; the count kept for ShowCount stays.
  void ShowCountWithTotal(int count, int total);
  int CurrentCount() const { return currentCount_; }
  bool GetIsCounting() const;
  std::string Format(int value) const;

  Engine::Ref<Engine::UI::Label> countLabel;
  float updateDuration = 0.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }
  void SetLabel(const std::string& text);

 private:
  Engine::Tweening::Tween tweener_;
  int currentCount_ = -1;
  Core::Config* config_ = nullptr;
};

class PanelMiniGameTime : public PanelMiniGame {
 public:
  // Two digits each, in fixed-width digits.
  void ShowTime(int minutes, int seconds);
  static std::string FormatTime(int minutes, int seconds);
};

}  // namespace UI
