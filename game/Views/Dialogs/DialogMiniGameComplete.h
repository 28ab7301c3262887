#pragma once
// The win dialog of every mini-game: counts up the previous best of the level (when there is
// one), the score just made and the new total, and pops the new-best badge when the previous best
// was beaten. Setup builds the count-up paused; the controller plays it once the view has opened.
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"

namespace Core {
class Config;
}

namespace Views {

class DialogMiniGameComplete : public Dialog {
 public:
  static constexpr const char* EmptyValue = "-";

  void Inject(Engine::Di::Container& container) override;

  // previous -1: no previous best (the bonus map, or no stored result).
  Engine::Tweening::Sequence Setup(int scorePreviousValue, int scoreNowValue, int totalScoreValue);
  std::string FormatNumber(int value) const;

  Engine::Ref<Engine::UI::Label> scorePrevious;
  Engine::Ref<Engine::UI::Label> scoreNow;
  Engine::Ref<Engine::LayoutRect> newBestScore;
  Engine::Ref<Engine::UI::Label> totalScore;
  float updateDuration = 0.4f;
  float updateDelay = 0.15f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::Linear;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;

 private:
  std::vector<Engine::Tweening::Sequence> sequences_;
  Core::Config* config_ = nullptr;
};

}  // namespace Views
