#pragma once
// The paging rules every horizontal pager shares (the dialogs' scroll snap, the help's page
// scroller and its tab strip): the arrows at the ends, recorded page positions, the page under the content, where a drag lets go, and one
// frame of the glide to a page.
#include <optional>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/ui/ScrollRect.h"

namespace UI {
class UIButton;
}

namespace UI::PageSnap {

// The one rule of every pager's arrows: at the first page the previous arrow, at the last the
// next arrow, is not interactable (and shows its disabled look); either may be missing.
void ShowEnds(UIButton* previous, UIButton* next, int page, int pages);

// The content's local position at each of `pages` evenly spread normalized positions (one page
// sits at the start), then back to the first page.
std::vector<Engine::Vector3> RecordPositions(Engine::UI::ScrollRect& scroll, const Engine::LayoutRect& content,
                                             int pages);

// The page under a content scrolled `offset` units (positive) into a content `containerSize` wide.
int PageAt(float offset, int containerSize, int pages);

struct DragEnd {
  std::optional<int> page;  // none: a fast swipe off the first or last page leaves the content be
  bool isFastSwipe = false;
};

struct DragRules {
  int fastSwipeFrames = 30;
  int fastSwipeThreshold = 100;
  bool useFastSwipe = true;
};

// Where a drag from `start` to `now` goes: a fast swipe (short and far enough) turns one page from
// `dragStartPage`; any other drag settles on the nearest recorded position.
DragEnd EndDrag(const std::vector<Engine::Vector3>& positions, int pages, const DragRules& rules, int dragFrames,
                int dragStartPage, Engine::Vector3 start, Engine::Vector3 now);

struct GlideStep {
  Engine::Vector3 position;
  float distance = 0;  // left to the target before snapping onto it
  bool arrived = false;
};

// One frame of the glide from `from` toward `target` at `speed` per second of game time.
GlideStep Glide(Engine::Vector3 from, Engine::Vector3 target, float speed);

}  // namespace UI::PageSnap
