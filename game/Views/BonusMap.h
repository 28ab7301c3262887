#pragma once
// The bonus map's view: the world map's pages, page buttons, counter, score and menu buttons
// (its page parent is authored as "cards"), with the won-levels counter and its fill bar.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Views/Map.h"

namespace Views {

class BonusMap : public Map {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  // Only the achievements button depends on the platform here.
  void Setup(bool isAchievementsSupported);
  // "{0} / {1}" (won, total), shown only for more than one level, and the fill at won / total.
  void ShowTotalLevelsProgress(int count, int total, bool animate);
  // The map's intro with the counter fading in.
  Engine::Tweening::Sequence SetupAnimIn();

  int CurrentTotalLevels() const { return currentTotalLevels; }
  std::string TotalLevelsText() const;
  bool GetIsTotalLevelsShown() const;
  float ProgressFill() const { return progress ? progress->FillAmount() : 0; }

  int currentTotalLevels = 0;
  Engine::Ref<Engine::UI::CanvasGroup> progressCanvasGroup;
  Engine::Ref<Engine::UI::Label> totalLevels;
  Engine::Ref<Engine::UI::Image> progress;
  float progressFadeInDuration = 0.3f;
  float fillDuration = 0.5f;
  float updateDuration = 0.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void PostAwake() override;
  void OnDestroy() override;

 private:
  Engine::Tweening::Tween counter_;
  Engine::Tweening::Tween fill_;
};

}  // namespace Views
