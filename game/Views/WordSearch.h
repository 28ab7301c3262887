#pragma once
// The word search screen's view: the mini-game bars, the words-left counter, the grid's layers in
// drawing order (cell shadows, clickable cells, lines, letters, highlights) and the word panel,
// and the fade-in of the grid and then the panel.
#include <functional>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/PanelMiniGame.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

class WordSearch : public MiniGameBase {
 public:
  Engine::LayoutRect* Shadows() const { return shadows.Get(); }
  Engine::LayoutRect* Grid() const { return grid.Get(); }
  Engine::LayoutRect* Lines() const { return lines.Get(); }
  Engine::LayoutRect* Tiles() const { return tiles.Get(); }
  Engine::LayoutRect* Highlights() const { return highlights.Get(); }
  Engine::LayoutRect* WordList() const { return wordList.Get(); }

  // The grid fades in, the panel from half-way through: 1.5 x fadeInDuration in all.
  void FadeIn(std::function<void()> onComplete);
  void ShowRemain(int count, int total);
  void SetBackground(Engine::Sprite* sprite);

  Engine::Ref<UI::PanelMiniGame> panelWords;
  Engine::Ref<Engine::LayoutRect> shadows;
  Engine::Ref<Engine::LayoutRect> grid;
  Engine::Ref<Engine::LayoutRect> lines;
  Engine::Ref<Engine::LayoutRect> tiles;
  Engine::Ref<Engine::LayoutRect> highlights;
  Engine::Ref<Engine::LayoutRect> wordList;
  Engine::Ref<Engine::UI::CanvasGroup> gridCanvasGroup;
  Engine::Ref<Engine::UI::CanvasGroup> wordListCanvasGroup;
  Engine::Ref<Engine::UI::Image> background;
  float fadeInDuration = 0.4f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
};

}  // namespace Views
