#pragma once
// The view of the result tally that closes a finished level: the end bonuses, the time and the
// score against the level's best (with a new-best mark each), the running total, and the shields
// and robots of the location, counted up one row after the other.
#include <string>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"

namespace Core {
class Config;
}

namespace Views {

class DialogSceneComplete : public Dialog {
 public:
  // The values of one tally. The two previous values are -1 when the level has no earlier result.
  struct Values {
    int hintBonusValue = 0;
    int timeBonusValue = 0;
    int accuracyBonusValue = 0;
    float timePreviousValue = -1;
    float timeNowValue = 0;
    int scorePreviousValue = -1;
    int scoreNowValue = 0;
    int totalScoreValue = 0;
    int specialItemCount = 0;
    int bonusItemCount = 0;
    bool isHintUsed = false;
    bool isHintBonusAvailable = false;
    bool isTimeBonusAvailable = false;
    bool isItemsAvailable = false;
    bool isSpecialItemFound = false;
    bool isBonusItemFound = false;
    bool isSpecialItemAllFound = false;
    bool isBonusItemAllFound = false;
  };

  static constexpr const char* RewardsSfx = "rewards";
  static constexpr const char* EmptyValue = "-";

  void Inject(Engine::Di::Container& container) override;

  // Every label to "-" and the marks hidden, then a paused sequence that counts each row up in
  // turn; it is kept and killed with the view.
  Engine::Tweening::Sequence UpdateValues(const Values& values);

  // The row formats: whole numbers in the language's grouping, times as mm:ss (minutes at most 59).
  std::string FormatNumber(int value) const;
  static std::string FormatTime(float seconds);

  Engine::Ref<Engine::SceneObject> raysFx;
  Engine::Ref<Engine::SceneObject> itemsPanel;
  Engine::Ref<Engine::UI::Label> specialItemsAllFound;
  Engine::Ref<Engine::UI::Label> bonusItemsAllFound;
  std::vector<Engine::Ref<Engine::UI::Image>> specialItemsFilled;
  std::vector<Engine::Ref<Engine::UI::Image>> bonusItems;
  std::vector<Engine::Ref<Engine::UI::Image>> bonusItemsFilled;
  Engine::Ref<Engine::UI::Label> hintBonus;
  Engine::Ref<Engine::UI::Label> timeBonus;
  Engine::Ref<Engine::UI::Label> accuracyBonus;
  Engine::Ref<Engine::UI::Label> timePrevious;
  Engine::Ref<Engine::UI::Label> timeNow;
  Engine::Ref<Engine::UI::Label> scorePrevious;
  Engine::Ref<Engine::UI::Label> scoreNow;
  Engine::Ref<Engine::LayoutRect> newBestTime;
  Engine::Ref<Engine::LayoutRect> newBestScore;
  Engine::Ref<Engine::UI::Label> totalScore;
  float updateDuration = 0.4f;
  float updateDelay = 0.15f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::Linear;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  void OnBeforeClose() override;

 private:
  std::vector<Engine::Tweening::Sequence> sequences_;
  Core::Config* config_ = nullptr;
};

}  // namespace Views
