#pragma once
// A screen-space canvas: the root of a UI tree, drawn over the world cameras in order of its
// sorting order. Its rect is the screen in layout units: the screen size over the scale factor,
// which either is set directly or follows the screen against a reference resolution (the game
// lays out against 2560 x 1600). The canvas places its root so that the UI's world space is
// screen pixels (origin bottom-left): world corners of any rect under it are screen positions.
// A root rect has no parent rect, so its size delta is its size and its anchored position its
// place; the canvas drives those (and the scale) rather than giving the rect a fixed root size,
// so that a canvas later put under another one can get its own placement back.
//
// A canvas under another canvas is part of that canvas's drawing, unless it overrides the sorting
// order; then it draws (and takes raycasts) by its own order.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Canvas : public UIBehaviour, public Render::IDrawSource {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  Canvas();
  ~Canvas() override;

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  // Every mode draws as an overlay; a camera canvas keeps its camera for the game to read.
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m) { renderMode_ = m; }
  Component* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Component* camera) { worldCamera_ = camera; }

  ScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode m) { scaleMode_ = m; }
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
  // 0 follows the width, 1 the height, between blends the two (logarithmically).
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = Mathf::Clamp01(m); }
  // The scale in use: screen pixels per layout unit.
  float ScaleFactor() const;
  // Sets the constant scale (ConstantPixelSize).
  void SetScaleFactor(float s) { constantScale_ = s > 0 ? s : 1; }
  // Sprite pixels per layout unit at a sprite's own pixels per unit of 100.
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }

  bool GetIsRootCanvas() const;
  Canvas* RootCanvas();
  // The screen area the root canvas covers, in pixels.
  Rect PixelRect() const;
  // Sizes and places a root canvas for a screen (the frame does it; tests may call it).
  void UpdateRoot(Vector2 screenSize);
  // Runs the layout of every canvas now.
  static void ForceUpdateCanvases();

  // Whether the event system raycasts this canvas (a disabled GraphicRaycaster turns it off).
  bool GetIsRaycasting() const;

  // --- drawing
  int DrawLayer() const override { return 1; }
  int DrawOrder() const override { return sortingOrder_; }
  bool GetIsDrawing() const override;
  void Draw(Render::DrawList& list, Vector2 screenSize) override;
  // Whether it draws (and raycasts) by its own order.
  bool GetIsSortingItself() const { return GetIsRootCanvas() || overrideSorting_; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A root canvas put under another canvas gets back the placement it had before it was driven.
  void OnTransformParentChanged() override;

 private:
  float ScaleFor(Vector2 screen) const;

  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Component> worldCamera_;
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{2560, 1600};
  float matchWidthOrHeight_ = 1;
  float constantScale_ = 1;
  float referencePixelsPerUnit_ = 100;
  Vector2 screen_{};
  bool registered_ = false;
  // The rect's own placement, kept while the canvas drives it as a root.
  bool driven_ = false;
  Vector2 ownAnchoredPosition_, ownSizeDelta_;
  Vector3 ownScale_{1, 1, 1};
  float ownRotation_ = 0;
};

// Raycasts are on for every canvas; disabling a raycaster component on the canvas turns them off.
class GraphicRaycaster : public UIBehaviour {};

}  // namespace Engine::UI
