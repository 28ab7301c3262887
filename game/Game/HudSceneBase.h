#pragma once
// The heads-up display of a location's play screen. It holds no rules: the scene controller calls
// it, and it shows, animates, and answers where the safe, clip and exclusion areas lie in the world
// and whether a screen point lies on the interface. Desktop and mobile variants derive it.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "engine/world/Geometry.h"
#include "game/Game/GameMode.h"
#include "game/Game/ItemListSilhouette.h"
#include "game/Game/ItemListWord.h"
#include "game/Game/PanelScore.h"
#include "game/Game/PanelTime.h"
#include "game/Panekit/CanvasGroupBehaviour.h"
#include "game/UI/Panel.h"
#include "game/UI/StopWatch.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"

namespace Game {

class HudSceneBase : public Panekit::CanvasGroupBehaviour {
 public:
  static constexpr const char* TimeRemainingTerm = "TIMER_TIME_REMAINING";

  virtual bool IsMagnifyActiveAndEnabled() const { return false; }
  virtual float CurrentMagnifyOrthographicSize() const { return 0; }

  // World bounds of the authored areas (the layout's rects through the main camera).
  Engine::Bounds GetSafeAreaBounds() const;
  Engine::Bounds GetClipBounds() const;
  virtual Engine::Bounds GetExclusionBounds();
  // Whether the screen point lies on an image of the display that catches pointer rays (those
  // active when the display started).
  bool GetIsTouched(Engine::Vector2 point) const;

  virtual void SetupMode(bool /*isSilhouette*/) {}
  virtual void SetupSpecialItems(int numSpecialItemsFound, int totalSpecialItems, bool isEnabled) = 0;
  virtual void SetupBonusItems(int numBonusItemsFound, int totalBonusItems, bool isEnabled) = 0;
  virtual void SetupHiddenItems(int numHiddenItemsFound, int totalHiddenItems, bool isEnabled) = 0;
  // The intro, paused: StartAnimIn plays it.
  virtual Engine::Tweening::Sequence SetupAnimIn(SceneMode sceneMode, std::function<void()> onAnimComplete) = 0;
  void StartAnimIn(Engine::Tweening::Sequence& sequence);
  virtual Engine::UI::Image* GetSpecialItemIcon(int specialItemCount) = 0;
  virtual void ShowSpecialItemFound(int specialItemCount, int maxSpecialItemsInScene) = 0;
  virtual void ShowBonusItemFound(int bonusItemCount, int maxBonusItemsInScene) = 0;
  virtual void ShowHiddenItemFound(int hiddenItemCount, int maxHiddenItemsInScene) = 0;
  // itemCount is the number of sets still to find.
  virtual void ShowItemCount(int itemTotal, int itemCount);
  // The hint dials need no pause: they show the session's cool-downs, which stand still then.
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void EnableMagnify(bool /*isEnabled*/) {}
  virtual void SetupMagnify(Engine::Camera* /*magnifyCamera*/, float /*currentOrthographicSize*/) {}
  virtual void UpdateMagnify() {}
  virtual Engine::Task<void> HideMagnify() { return {}; }
  virtual Engine::Task<void> ShowMagnify() { return {}; }
  virtual void OnCompleted() {}
  virtual void OnHintClicked() {}
  virtual void OnItemClicked() {}
  virtual int GetComboScore() const { return 1; }
  virtual Engine::Task<void> ShowSpecialItemAvailable() { return {}; }
  virtual Engine::Task<void> ShowBonusItemAvailable() { return {}; }
  virtual Engine::Task<void> ClearShowSpecialItemAvailable() { return {}; }
  virtual Engine::Task<void> ClearShowBonusItemAvailable() { return {}; }

  // The first display of the timer; without a time limit the dashes stay.
  void SetupTime(float time, bool isEnabled);
  void ShowTime(int min, int sec);
  void ShowScore(int newScore);
  void SetupHint(bool isEnabled);
  void SetupSuperHint(bool isEnabled);
  // The dial of a hint cool-down of `t` seconds that the play session counts, `left` of its span
  // to go; the button is not usable until the controller gives it back at the cool-down's end.
  void ShowHint(float t, float left);
  void ShowSuperHint(float t, float left);
  // How long a cool-down of `t` seconds keeps its button off: the dial's grow-in, count and
  // shrink-out (`t` without a dial).
  float HintCooldownSpan(float t) const;
  float SuperHintCooldownSpan(float t) const;
  void SetHintInteractable(bool isInteractable);
  void SetSuperHintInteractable(bool isInteractable);
  void HideSuperHint();
  // The low-time notice, with the whole seconds left.
  void ShowTimerCountdown(int remaining, std::function<void()> onComplete);

  UI::UIButton* SuperHintButton() const;
  UI::UIButton* HintButton() const;
  UI::UIButton* MenuButton() const;
  UI::UIButton* MagnifyButton() const;
  ItemListWord* GetItemListWord() const { return itemListWord.Get(); }
  ItemListSilhouette* GetItemListSilhouette() const { return itemListSilhouette.Get(); }
  // The list the scene mode uses.
  ItemList* GetItemList(SceneMode sceneMode) const;

  // The counter text: found of total, two digits each.
  static std::string FormatItemCount(int itemTotal, int itemCount);
  // The minutes (at most 59) and seconds SetupTime shows for a time in seconds.
  static void SplitTime(float time, int& min, int& sec);

  Engine::Ref<PanelTime> panelTime;
  Engine::Ref<PanelScore> panelScore;
  Engine::Ref<UI::Panel> panelBottom;
  Engine::Ref<Engine::LayoutRect> safeAreaRect;
  Engine::Ref<Engine::LayoutRect> clipRect;
  Engine::Ref<Engine::LayoutRect> exclusionRect;
  Engine::Ref<ItemListWord> itemListWord;
  Engine::Ref<ItemListSilhouette> itemListSilhouette;
  Engine::Ref<Engine::UI::Label> itemCountLabel;
  Engine::Ref<Engine::UI::Label> timeRemainLabel;
  Engine::Ref<UI::UIButtonContainer> menuButtonContainer;
  Engine::Ref<UI::UIButtonContainer> hintButtonContainer;
  Engine::Ref<UI::UIButtonContainer> superHintButtonContainer;
  Engine::Ref<UI::UIButtonContainer> magnifyButtonContainer;
  Engine::Ref<UI::StopWatch> superHintStopWatch;
  Engine::Ref<UI::StopWatch> hintStopWatch;
  float hideHintDuration = 0.3f;
  float hideHintDelay = 0.2f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  virtual void OnStart() = 0;
  bool GetWantsUpdate() const override { return false; }
  Engine::Camera* MainCamera() const { return mainCamera_.Get(); }

  Engine::Bounds ToWorldBounds(const Engine::LayoutRect* rect) const;

 private:
  std::vector<Engine::Ref<Engine::LayoutRect>> touchedImages_;
  Engine::Vector2 timerLabelPos_{};
  Engine::Ref<Engine::Camera> mainCamera_;
  Engine::Tweening::Sequence timerSequence_;
  Engine::Tweening::Sequence hideSuperHintSequence_;
};

}  // namespace Game
