#pragma once
// Pages a word panel too long for its view: the entries (cells of one size) laid out page by page,
// row by row, with even gaps, then the scroll snap's paging (drags, fast swipes, page buttons
// and marks) over those pages, without a sound. A list that fits one page neither scrolls nor
// shows buttons or marks. Setup makes the pages; before it the scroller has none.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/HorizontalScrollSnap.h"
#include "game/UI/UIButtonContainer.h"

namespace MiniGames::WordSearch {

class WordListScroller : public UI::HorizontalScrollSnap {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  // No sound on the page buttons.
  void Inject(Engine::Di::Container& /*container*/) override {}
  void Setup();
  void GotoPage(int page, bool isImmediate) { GotoScreen(page, isImmediate); }
  int TotalPages() const { return Screens(); }

  Engine::Vector2 cellSize{600, 60};
  Engine::Ref<UI::UIButtonContainer> prevButtonContainer;
  Engine::Ref<UI::UIButtonContainer> nextButtonContainer;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::WordSearch
