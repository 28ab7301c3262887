#pragma once
// Pages a help panel horizontally: one recorded content position per page, glides to a page from
// the page buttons, one page turn on a fast swipe, a settle on the nearest page after a slow drag,
// and a page counter ("2 / 3") with the buttons' states kept in step. Set up again for every
// panel the help dialog shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/UIButtonContainer.h"

namespace HelpInfo {

class HelpPanel;

class HelpPageScroller : public Engine::Component,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IDragHandler,
                         public Engine::UI::IEndDragHandler {
 public:
  // Frames a drag may last and still count as a fast swipe.
  static constexpr int FastSwipeFrames = 30;

  // Called right after the panel was placed inside the scroll content.
  void Setup(HelpPanel& panel);
  void GotoPage(int page, bool isImmediate);
  void NextPage();
  void PreviousPage();
  int CurrentPage() const;
  // The counter and the page buttons for page `page`.
  void ShowPageInfo(int page);

  Engine::UI::ScrollRect* ScrollRect() const { return scrollRect.Get(); }
  int TotalPages() const { return totalPages_; }
  int ContainerSize() const { return containerSize_; }
  Engine::Vector3 GetPosition(int page) const { return positions_.at(static_cast<std::size_t>(page)); }
  bool GetIsGliding() const { return lerp_; }

  void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
  void OnDrag(Engine::UI::PointerEventData& eventData) override;
  void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

  Engine::Ref<Engine::UI::ScrollRect> scrollRect;
  int fastSwipeThreshold = 100;
  bool useFastSwipe = true;
  float speed = 7.5f;
  Engine::Ref<UI::UIButtonContainer> prevButtonContainer;
  Engine::Ref<UI::UIButtonContainer> nextButtonContainer;
  Engine::Ref<Engine::UI::Label> pagesLabel;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Update() override;

 private:
  Engine::LayoutRect* Content() const;
  void BeginDrag();
  void Glide(int page);

  std::vector<Engine::Vector3> positions_;
  int totalPages_ = 0;
  int currentPage_ = 0;
  int glidePage_ = 0;
  int fastSwipeCounter_ = 0;
  int containerSize_ = 0;
  bool fastSwipeTimer_ = false;
  bool lerp_ = false;
  bool startDrag_ = true;
  Engine::Vector3 startPosition_;
  Engine::Vector3 lerpTarget_;
};

}  // namespace HelpInfo
