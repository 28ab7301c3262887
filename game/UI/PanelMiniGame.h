#pragma once
// A mini-game counter (score, pairs left, covered cells): shows a whole number in the current
// language's "N0" form, at once or counted up from the previous target, and writes it again in
// the new language's form when the language changes. The minutes-and-seconds form derives it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/text/Format.h"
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
  // One value in `pattern` with the number format of the current language.
  std::string FormatNumber(std::string_view pattern, const Engine::Text::FormatArg& value) const;

  Engine::Ref<Engine::UI::Label> countLabel;
  float updateDuration = 0.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }
  // A text that is not the count itself: a language change leaves it alone.
  void SetLabel(const std::string& text);

 private:
  void ShowCountText(int value);
  void OnLanguageChanged();

  Engine::Tweening::Tween tweener_;
  int currentCount_ = -1;
  bool isCountShown_ = false;
  std::optional<Engine::HandlerId> languageChanged_;
  Core::Config* config_ = nullptr;
};

class PanelMiniGameTime : public PanelMiniGame {
 public:
  // Two digits each, in fixed-width digits.
  void ShowTime(int minutes, int seconds);
  static std::string FormatTime(int minutes, int seconds);
};

}  // namespace UI
