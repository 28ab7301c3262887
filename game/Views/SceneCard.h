#pragma once
// A location's card on the world map: its name and picture, the shield and robot counters with
// their all-found marks, the completed and replay marks, the level-progress meter and the button.
// The card object is named like the location; a pop is a scale from 0 to 1 with out-back easing.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Engine {
class Sprite;
}
namespace UI {
class Localize;
}

namespace Views {

class MapButton;
class SceneProgress;

class SceneCard : public Panekit::UIBehaviour {
 public:
  SceneCard& Setup(const std::string& id, const std::string& textId, Engine::Sprite* thumb, bool isCollectorsEdition,
                   bool isUnlimitedMode);
  SceneCard& ShowSpecialItemCount(int count, bool animate);
  SceneCard& ShowBonusItemCount(int count, bool animate);
  SceneCard& ShowAllFoundSpecialItems(bool allFound, bool animate);
  SceneCard& ShowAllFoundBonusItems(bool allFound, bool animate);
  SceneCard& ShowCompleted(bool isCompleted, bool animate);
  SceneCard& ShowReplay(bool isReplay);
  SceneCard& ShowProgress(int count, int total, bool animate, float delay);
  // Hidden, then scaled to 1; the caller sets the start delay.
  Engine::Tweening::Tween ScaleIn();
  void Hide();
  void KillTweens();

  MapButton* Button() const { return button.Get(); }
  SceneProgress* Progress() const { return sceneProgress.Get(); }
  // What the card shows now (for tests and tools).
  bool GetIsCompletedShown() const;
  bool GetIsReplayShown() const;
  bool GetIsAllFoundSpecialItemsShown() const;
  bool GetIsAllFoundBonusItemsShown() const;
  std::string SpecialItemCountText() const;
  std::string BonusItemCountText() const;

  Engine::Ref<UI::Localize> sceneName;
  Engine::Ref<Engine::UI::Label> specialItemCount;
  Engine::Ref<Engine::UI::Label> bonusItemCount;
  Engine::Ref<SceneProgress> sceneProgress;
  Engine::Ref<Engine::UI::Image> scene;
  Engine::Ref<Engine::UI::Image> collectorsEditionBadge;
  Engine::Ref<Engine::UI::Image> completed;
  Engine::Ref<Engine::UI::Image> replay;
  Engine::Ref<Engine::UI::Image> shields;
  Engine::Ref<Engine::UI::Image> robots;
  Engine::Ref<Engine::UI::Image> shieldsAllFound;
  Engine::Ref<Engine::UI::Image> robotsAllFound;
  Engine::Ref<MapButton> button;
  float updateDuration = 0.4f;
  float scaleDuration = 0.35f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override { KillTweens(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  void Pop(const Engine::Component* part);
  void ShowCount(Engine::UI::Label* label, int count, int& last, bool animate);
  void ShowAllFound(Engine::UI::Image* mark, bool allFound, bool animate);

  std::vector<Engine::Tweening::Tween> tweens_;
  int lastSpecialItemCount_ = 0;
  int lastBonusItemCount_ = 0;
  bool lastIsCompleted_ = false;
};

}  // namespace Views
