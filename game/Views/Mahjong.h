#pragma once
// The Mahjong screen's view: the mini-game bars and buttons, the board (its origin the layout's
// centre) that holds the tiles, the counters of pairs available and tiles left, the reshuffle
// button, the background, and beside the board the two slots that show the selected tiles' faces
// (only on screens of at least 1.6 : 1; on narrower ones they stay hidden and play is the same).
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Panekit/CanvasGroupBehaviour.h"
#include "game/UI/PanelMiniGame.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

// One selected-tile slot: the face appears, fades away when cleared, dissolves on a match.
class SelectedTile : public Panekit::CanvasGroupBehaviour {
 public:
  static constexpr float MinAspect = 1.6f;

  Engine::Ref<Engine::UI::Image> tile;
  float fadeInDuration = 0.3f;
  float dissolveDuration = 0.5f;
  float dissolveDelay = 0.1f;

  // Whether a screen of this size shows the slots.
  static bool GetCanShow(float width, float height) { return height > 0 && width / height >= MinAspect; }
  void FadeIn();
  void UpdateTile(Engine::Sprite* sprite);
  void ClearTile();
  void MatchTile();
  void ClearDissolve();
  void OnPause(bool isPaused);
  float Dissolve() const { return dissolve_; }
  Engine::Sprite* Shown() const;
  bool GetIsShown() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void SetDissolve(float factor);

  float dissolve_ = 0;
  Engine::Tweening::Tween tweener_;
  Engine::Tweening::Tween fade_;
};

class Mahjong : public MiniGameBase {
 public:
  UI::UIButton* ReshuffleButton() const { return reshuffleButtonContainer ? reshuffleButtonContainer->Button() : nullptr; }
  void OnPause(bool isPaused) override;
  void FadeInSelectedTiles();
  void MatchSelected();
  void ShowSelectedTile(Engine::Sprite* sprite, int index);
  void ClearSelectedTile(int index);
  void ShowMatches(int count, bool animate);
  void ShowTilesRemain(int count, bool animate);
  void SetBackground(Engine::Sprite* sprite);
  SelectedTile* Slot(int index) const;

  Engine::Ref<Engine::LayoutRect> board;
  Engine::Ref<UI::PanelMiniGame> panelMatches;
  Engine::Ref<UI::PanelMiniGame> panelTiles;
  Engine::Ref<SelectedTile> selectedTile1;
  Engine::Ref<SelectedTile> selectedTile2;
  Engine::Ref<UI::UIButtonContainer> reshuffleButtonContainer;
  Engine::Ref<Engine::UI::Image> background;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
