#pragma once
// Pages a horizontal scroll view: one recorded content position per page, a snap to the nearest
// page after a drag, a page turn on a fast swipe, previous and next buttons, pagination bullets
// and button states kept in step, and a few card layouts.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ScrollRect.h"

namespace UI {

class ISfxPlayer;
class UIButton;

class HorizontalScrollSnap : public Engine::Component,
                             public Engine::UI::IBeginDragHandler,
                             public Engine::UI::IDragHandler,
                             public Engine::UI::IEndDragHandler {
 public:
  // Frames a drag may last and still count as a fast swipe.
  static constexpr int FastSwipeFrames = 30;

  void Inject(Engine::Di::Container& container) override;

  void Setup(int numScreens, const std::function<void()>& distributionSetup);
  void Setup(const std::vector<int>& pages);

  void DistributePages(const std::vector<int>& pages);
  void DistributePages4Languages();
  void DistributePages4Map();
  void Distribute2BonusMap();

  void GotoScreen(int screen, bool isImmediate);
  void NextScreen();
  void PreviousScreen();
  // The page the content is at (the one it is leaving while a turn is on its way).
  int CurrentScreen() const;
  // The page the player sees chosen: the one being turned to while a turn is on its way, else the
  // current one. The page buttons, the bullets and the dialogs' choices go by it, so a press that
  // comes before the last turn has settled still counts.
  int ShownScreen() const;
  Engine::Vector3 GetPosition(int index) const { return positions_.at(static_cast<std::size_t>(index)); }
  void ChangeBulletsInfo(int screen);

  Engine::SceneObject* Pagination() const { return pagination.Get(); }
  int Screens() const { return screens_; }
  bool GetIsApproaching() const { return lerp_; }
  Engine::Vector3 LerpTarget() const { return lerpTarget_; }
  int ContainerSize() const { return containerSize_; }

  void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
  void OnDrag(Engine::UI::PointerEventData& eventData) override;
  void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

  int fastSwipeThreshold = 100;
  bool useFastSwipe = true;
  Engine::Ref<UIButton> prevButton;
  Engine::Ref<UIButton> nextButton;
  Engine::Ref<Engine::SceneObject> pagination;
  int offset = 0;
  float speed = 7.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Update() override;

 private:
  void BeginDrag();
  void Approach(int page);
  void SetContentWidth();
  Engine::LayoutRect* Content() const;

  int containerSize_ = 0;
  int currentScreen_ = 0;
  Engine::Ref<Engine::UI::ScrollRect> scrollRect_;
  bool startDrag_ = true;
  Engine::Vector3 startPosition_;
  int fastSwipeCounter_ = 0;
  int screens_ = 0;
  bool fastSwipeTimer_ = false;
  bool lerp_ = false;
  Engine::Vector3 lerpTarget_;
  int approachedPage_ = 0;
  std::vector<Engine::Vector3> positions_;
  float width_ = 0;
  ISfxPlayer* sfxPlayer_ = nullptr;
};

}  // namespace UI
