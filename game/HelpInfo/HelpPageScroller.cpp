/*
 * Moves the scroll content between recorded page positions, for button presses, direct jumps and
 * drags. Setup has to run first for each panel, since it records the positions and page count that
 * the other calls check against. Button turns, animated jumps and ended drags go through Glide,
 * which only stores a target; Update then moves the content a step per call until it arrives. The
 * current page is worked out from the content's offset each time it is asked for.
 */
#include "game/HelpInfo/HelpPageScroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/HelpInfo/HelpPanel.h"
#include "game/UI/PageSnap.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(HelpInfo::HelpPageScroller, "HelpInfo.HelpPageScroller");

namespace HelpInfo {

namespace {

// Replacing the listeners keeps one page turn per press, however many panels Setup has been run
// for. A container without a button is still shown or hidden.
void Rewire(UI::UIButtonContainer* container, HelpPageScroller* scroller, void (HelpPageScroller::*handler)(),
            bool show) {
  if (!container) return;
  container->SetActive(show);
  if (UI::UIButton* button = container->Button()) {
    button->onClick.ReplaceListeners(scroller, handler);
  }
}

}  // namespace

Engine::LayoutRect* HelpPageScroller::Content() const {
  const Engine::UI::ScrollRect* scroll = scrollRect.Get();
  return scroll ? scroll->Content() : nullptr;
}

void HelpPageScroller::Setup(HelpPanel& panel) {
  // State left from the previous panel is dropped first; a glide still running would pull the new
  // content towards an old target.
  lerp_ = false;
  startDrag_ = true;
  fastSwipeTimer_ = false;
  positions_.clear();
  totalPages_ = panel.PageCount();
  Engine::UI::ScrollRect* scroll = scrollRect.Get();
  Engine::LayoutRect* content = Content();
  if (scroll && content) {
    scroll->StopMovement();
    // The content takes the panel's size before the positions are recorded and containerSize_ is
    // read, because both steps work from the content.
    if (Engine::LayoutRect* panelRect = panel.RectTransform()) {
      const Engine::Vector2 size = panelRect->Size();
      content->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Horizontal, size.x);
      content->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Vertical, size.y);
    }
    // A panel of one page (or none) still has its one position to settle on.
    positions_ = UI::PageSnap::RecordPositions(*scroll, *content, std::max(totalPages_, 1));
    // The cast drops the fraction, so an offset of 1280.6 is kept as 1280.
    containerSize_ = static_cast<int>(content->OffsetMax().x);
    if (totalPages_ <= 1) scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
  }
  const bool paged = totalPages_ > 1;
  Rewire(nextButtonContainer.Get(), this, &HelpPageScroller::NextPage, paged);
  Rewire(prevButtonContainer.Get(), this, &HelpPageScroller::PreviousPage, paged);
  ShowPageInfo(CurrentPage());
}

// The sign of the offset is dropped: -1919.98 is passed on as 1920. During a glide the result
// follows the moving content, not the target page.
int HelpPageScroller::CurrentPage() const {
  const Engine::LayoutRect* content = Content();
  if (!content) return 0;
  // Whole units: a page position recorded through the normalized position lands a hair short of
  // the page, which the integer part would read as the page before.
  return UI::PageSnap::PageAt(std::round(std::fabs(content->OffsetMin().x)), containerSize_, totalPages_);
}

// Takes a zero-based page, so page 1 of 3 reads "2 / 3". The label and both buttons are optional.
void HelpPageScroller::ShowPageInfo(int page) {
  if (Engine::UI::Label* label = pagesLabel.Get())
    label->SetText(std::to_string(page + 1) + " / " + std::to_string(totalPages_));
  const UI::UIButtonContainer* prev = prevButtonContainer.Get();
  const UI::UIButtonContainer* next = nextButtonContainer.Get();
  UI::PageSnap::ShowEnds(prev ? prev->Button() : nullptr, next ? next->Button() : nullptr, page, totalPages_);
}

// The page must have a recorded position, as at() throws otherwise.
void HelpPageScroller::Glide(int page) {
  lerp_ = true;
  glidePage_ = page;
  lerpTarget_ = positions_.at(static_cast<std::size_t>(page));
  // The scroll view's own glide would pull against this one.
  if (Engine::UI::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
}

// With three pages, page 2 is the last and 2 >= 2 ends the call. The second test covers a setup
// without scroll content, where the page count is set but no position exists.
void HelpPageScroller::NextPage() {
  const int page = CurrentPage();
  if (page >= totalPages_ - 1 || page + 1 >= static_cast<int>(positions_.size())) return;
  Glide(page + 1);
  ShowPageInfo(page + 1);
}

void HelpPageScroller::PreviousPage() {
  const int page = CurrentPage();
  // With no positions recorded, page 1 gives 0 >= 0 and returns here, before Glide could throw.
  if (page <= 0 || page - 1 >= static_cast<int>(positions_.size())) return;
  Glide(page - 1);
  ShowPageInfo(page - 1);
}

// Requests for a page without a position, or for the page already shown, are ignored. The counter
// changes at once, even when the content still has to glide.
void HelpPageScroller::GotoPage(int page, bool isImmediate) {
  if (page < 0 || page >= static_cast<int>(positions_.size()) || page == CurrentPage()) return;
  if (isImmediate) {
    // Without this, the next Update would move the content on towards the old target.
    lerp_ = false;
    if (Engine::LayoutRect* content = Content()) content->SetLocalPosition(positions_[static_cast<std::size_t>(page)]);
  } else {
    Glide(page);
  }
  ShowPageInfo(page);
}

// Samples what OnEndDrag later compares against: the start position, the start page and a frame
// count from zero.
void HelpPageScroller::BeginDrag() {
  startDrag_ = false;
  if (const Engine::LayoutRect* content = Content()) startPosition_ = content->LocalPosition();
  fastSwipeCounter_ = 0;
  fastSwipeTimer_ = true;
  currentPage_ = CurrentPage();
}

void HelpPageScroller::OnBeginDrag(Engine::UI::PointerEventData&) { BeginDrag(); }

void HelpPageScroller::OnDrag(Engine::UI::PointerEventData&) {
  // The flag is still set if no begin event came since the last drag ended, so the sample is taken
  // on the first move.
  if (startDrag_) BeginDrag();
  lerp_ = false;
}

void HelpPageScroller::OnEndDrag(Engine::UI::PointerEventData&) {
  // Set ahead of the early return, so the next drag is sampled afresh even when this one settles
  // nowhere.
  startDrag_ = true;
  const Engine::UI::ScrollRect* scroll = scrollRect.Get();
  const Engine::LayoutRect* content = Content();
  if (!scroll || !content || !scroll->Horizontal() || positions_.empty()) return;
  if (useFastSwipe) fastSwipeTimer_ = false;
  const UI::PageSnap::DragEnd end =
      UI::PageSnap::EndDrag(positions_, totalPages_, {FastSwipeFrames, fastSwipeThreshold, useFastSwipe},
                            fastSwipeCounter_, currentPage_, startPosition_, content->LocalPosition());
  if (!end.page) return;
  Glide(*end.page);
  // After a slow drag the counter waits for Update, which refreshes it once the glide is within 10
  // units of its target.
  if (end.isFastSwipe) ShowPageInfo(*end.page);
}

void HelpPageScroller::Update() {
  if (lerp_) {
    if (Engine::LayoutRect* content = Content()) {
      const UI::PageSnap::GlideStep step = UI::PageSnap::Glide(content->LocalPosition(), lerpTarget_, speed);
      // The step's position is still applied below, so the last step is not lost when the glide
      // ends.
      if (step.arrived) lerp_ = false;
      content->SetLocalPosition(step.position);
      // Near the end the counter shows the page being reached, not the one the last pixels still
      // overlap.
      if (step.distance < 10) ShowPageInfo(glidePage_);
    } else {
      lerp_ = false;
    }
  }
  // Counts Update calls, not seconds, which is the unit FastSwipeFrames is given in.
  if (fastSwipeTimer_) ++fastSwipeCounter_;
}

void HelpPageScroller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "scrollRect", scrollRect);
  ctx.Read(data, "fastSwipeThreshold", fastSwipeThreshold);
  ctx.Read(data, "useFastSwipe", useFastSwipe);
  ctx.Read(data, "speed", speed);
  ctx.ReadRef(data, "prevButtonContainer", prevButtonContainer);
  ctx.ReadRef(data, "nextButtonContainer", nextButtonContainer);
  ctx.ReadRef(data, "pagesLabel", pagesLabel);
}

}  // namespace HelpInfo
