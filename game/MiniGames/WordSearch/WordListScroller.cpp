/*
 * Splits the children of a scroll view into pages and places them in a grid on each page. Setup
 * measures how many cells fit the viewport, derives page count and gaps, and passes the base
 * scroll snap a callback that positions the entries. It then adapts page marks and buttons to the
 * page count. The entries must already be children of the content, and the viewport must have its
 * size, before Setup runs.
 */
#include "game/MiniGames/WordSearch/WordListScroller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::WordSearch::WordListScroller, "MiniGames.WordSearch.WordListScroller");

namespace MiniGames::WordSearch {

const std::shared_ptr<Loomlog::ILog> WordListScroller::log = Loomlog::LogManager::GetLogger("WordListScroller");

void WordListScroller::Setup() {
  auto* scroll = GetComponent<Engine::UI::ScrollRect>();
  Engine::LayoutRect* content = scroll ? scroll->Content() : nullptr;
  const Engine::LayoutRect* viewport = scroll ? scroll->Viewport() : nullptr;
  // Positive cell sizes are needed for the divisions below; on this return nothing has been
  // changed.
  if (!content || !viewport || cellSize.x <= 0 || cellSize.y <= 0) return;
  const Engine::Vector2 view = viewport->Size();
  log->Debug("viewport {ViewportRect}", fmt::format("({}, {})", view.x, view.y));
  const int cols = static_cast<int>(std::floor(view.x / cellSize.x));
  const int rows = static_cast<int>(std::floor(view.y / cellSize.y));
  const int perPage = cols * rows;
  Engine::SceneObject* list = content->Owner();
  const int children = list->ChildCount();
  // Rounds up: a 1260 by 374 view with 600 by 60 cells holds 2 columns and 6 rows, so 30 entries
  // at 12 per page need 3 pages.
  const int pages = perPage > 0 ? (children + perPage - 1) / perPage : 0;
  log->Debug("cols {Cols} rows {Rows} totalPerPage {TotalPerPage} totalPages {TotalPages}", {cols, rows, perPage, pages});
  // Reached with no entries or a view too small for one cell; going on would divide by a column
  // count of zero.
  if (pages == 0) return;
  // The base's button fields are filled before its Setup is called.
  if (UI::UIButtonContainer* prev = prevButtonContainer.Get()) prevButton = prev->Button();
  if (UI::UIButtonContainer* next = nextButtonContainer.Get()) nextButton = next->Button();

  // The spare width is shared among the gaps between columns and at both edges: 1260 less 1200
  // over 3 gaps gives 20. The rows likewise get 14 over 7, which is 2.
  const float hGap = (view.x - cellSize.x * static_cast<float>(cols)) / static_cast<float>(cols + 1);
  const float vGap = (view.y - cellSize.y * static_cast<float>(rows)) / static_cast<float>(rows + 1);
  // The callback captures locals by reference, so it must not be kept and run after this method
  // returns.
  HorizontalScrollSnap::Setup(pages, [&] {
    content->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Horizontal, view.x * static_cast<float>(pages));
    int child = 0;
    for (int p = 0; child < children; ++p) {
      log->Debug("childCount {ChildCount} count {Count} p {P}", {children - child, std::min(perPage, children - child), p});
      for (int k = 0; k < perPage && child < children; ++k, ++child) {
        Engine::LayoutRect* cell = list->GetChild(child)->GetLayoutRect();
        // An entry without a layout rect still uses up its slot, leaving a blank place.
        if (!cell) continue;
        const int row = k / cols;
        const int col = k % cols;
        // Anchored and pivoted at the top left, so x grows rightwards from the content's edge and
        // rows go down as negative y. Entries are only moved here, not resized to cellSize.
        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetPivot({0, 1});
        // With the sizes above, child 15 is slot 3 on page 1, so row 1, column 1: x is 1260 + 20 +
        // 620 = 1900 and y is -(2 + 62) = -64.
        cell->SetAnchoredPosition({static_cast<float>(p) * view.x + hGap + static_cast<float>(col) * (hGap + cellSize.x),
                                   -(vGap + static_cast<float>(row) * (vGap + cellSize.y))});
      }
    }
  });
  if (pages == 1) scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
  if (Engine::SceneObject* marks = Pagination()) {
    // The first mark is the template for the copies, so without one the marks are hidden even when
    // there are several pages.
    if (pages > 1 && marks->ChildCount() > 0) {
      marks->SetActive(true);
      while (marks->ChildCount() < pages) {
        if (!Engine::Instantiate(*marks->GetChild(0), marks)) {
          log->Warning("the page mark cannot be copied: {Marks} of {TotalPages} pages have one", marks->ChildCount(), pages);
          // A failed copy leaves the count unchanged, so without the break the loop would never
          // end.
          break;
        }
      }
    } else {
      marks->SetActive(false);
    }
  }
  for (UI::UIButtonContainer* button : {prevButtonContainer.Get(), nextButtonContainer.Get()})
    if (button) button->SetActive(pages > 1);
  // Comes last, once the copied marks exist and can show the current page.
  ChangeBulletsInfo(CurrentScreen());
}

void WordListScroller::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  HorizontalScrollSnap::Deserialize(data, ctx);
  ctx.Read(data, "cellSize", cellSize);
  ctx.ReadRef(data, "prevButtonContainer", prevButtonContainer);
  ctx.ReadRef(data, "nextButtonContainer", nextButtonContainer);
}

}  // namespace MiniGames::WordSearch
