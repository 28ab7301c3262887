#pragma once
// A picture tile of the swap, rotation and neighbour puzzles: its piece of the picture (cropped
// from the location's picture), its shadow and highlight (kept on layers of their own so they draw
// under and over every tile), a label, an optional hint marker and an optional turning part with
// its angle arc. A move or a turn ends in the landing step: the tile locks when it is home, fades
// and drops its shadow; a locked tile takes no presses.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Loomlog/LogManager.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace MiniGames::Tile {

class TileBase : public Panekit::CanvasGroupBehaviour, public Engine::UI::IPointerClickHandler {
 public:
  static inline const Engine::Color highlightColor{1, 1, 1, 1};

  int Col() const { return col_; }
  void SetCol(int col) { col_ = col; }
  int Row() const { return row_; }
  void SetRow(int row) { row_ = row; }
  bool IsLocked() const { return isLocked_; }
  // Pauses switch presses off.
  void SetIsInteractable(bool isInteractable) { isInteractable_ = isInteractable; }
  bool IsMoving() const { return isMoving_; }
  bool IsRotating() const { return isRotating_; }
  Engine::Vector2 Origin() const { return origin_; }
  Engine::Vector2 AnchoredPosition();

  // The tile's piece of `picture` for its home `position` and the board's crop `offset`; the
  // tile's anchored position becomes `position`.
  void SetupPicture(Engine::Sprite* picture, Engine::Vector2 position, Engine::Vector2 offset);
  // The turning part at `angle` degrees, shown by the label and the arc.
  void SetAngle(float angle);
  float CurrentAngle() const;
  void ShowAngle();

  void SetCallback(std::function<void(TileBase&)> onMouseDown) { onMouseDownAction_ = std::move(onMouseDown); }
  void ShowHighlight();
  void ClearHighlight();
  void ShowShadow(bool isEnabled);
  void ReParentShadow(Engine::LayoutRect* parent);
  void ReParentHighlight(Engine::LayoutRect* parent);
  void ShowHintMarker(bool isEnabled);
  bool GetIsHintShown() const;
  void SetLabel(const std::string& text);
  bool GetIsLabelShown() const;
  virtual void ShowDebug(bool isDebug) = 0;
  virtual void ShowHint(bool isEnabled) = 0;

  // A move to `end` over `time`, the shadow hidden meanwhile and put back at `shadowOffset` from
  // the tile; the landing step follows, then `onComplete`.
  void Move(Engine::Vector2 end, float time, Engine::Tweening::Ease easing, std::function<void()> onComplete);
  // The same without the tween and without the landing step (the start arrangement).
  void MoveImmediate(Engine::Vector2 end);
  // A turn of the turning part straight from its angle to `targetAngle` (not the shorter way);
  // the landing step follows, then `onComplete`.
  void Rotate(float targetAngle, float duration, Engine::Tweening::Ease easing, std::function<void()> onComplete);

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  Engine::Ref<Engine::UI::Label> label;
  Engine::Ref<Engine::UI::Image> shadow;
  Engine::Ref<Engine::UI::Image> background;
  Engine::Ref<Engine::UI::Image> highlight;
  Engine::Ref<Engine::UI::Image> hint;
  Engine::Ref<Engine::LayoutRect> rotationRectTransform;
  Engine::Ref<Engine::UI::Image> arc;
  float highlightDuration = 0.4f;
  float fadeDuration = 0.3f;
  float hintDuration = 0.4f;
  float alpha = 1.0f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  virtual const std::shared_ptr<Loomlog::ILog>& Log() const = 0;
  // The home test of the game's tile.
  virtual bool GetIsHomeNow() = 0;
  // What a press does before the controller hears of it; false refuses it.
  virtual bool OnPressed() { return true; }
  bool GetIsAtOrigin();
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void Land(std::function<void()> onComplete);
  Engine::LayoutRect* Rect();

  int col_ = 0;
  int row_ = 0;
  bool isLocked_ = false;
  bool isInteractable_ = true;
  bool isMoving_ = false;
  bool isRotating_ = false;
  bool hasAngle_ = false;
  Engine::Vector2 origin_{};
  Engine::Vector2 shadowOffset_{};
  std::function<void(TileBase&)> onMouseDownAction_;
  std::unique_ptr<Engine::Sprite> crop_;
  Engine::Tweening::Sequence pulseSequence_;
  Engine::Tweening::Tween hintTween_;
  Engine::Tweening::Tween moveTween_;
  Engine::Tweening::Tween rotateTween_;
  Engine::Tweening::Tween fadeTween_;
};

}  // namespace MiniGames::Tile
