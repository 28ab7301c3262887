#pragma once
// An orthographic camera looking along +z from its object's position, turned with its z rotation.
// Its orthographic size is half the view's height in world units; the width follows the aspect of
// the pixel rect it covers: its normalized viewport rect of the screen, or of its target rect (a
// screen area a UI element gives it: a magnifier's lens, one half of a split view). Screen points
// are pixels from the bottom-left; the z of a screen or viewport point is the distance in front
// of the camera.
//
// Cameras draw in layer 0 by depth (lower first): their visible sprites and particles, clipped to
// their pixel rect, over their background colour. A camera that renders to its target draws only
// when the target's owner asks for it (DrawTarget), at that owner's place in the draw order.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/world/Geometry.h"

namespace Engine {

class Camera : public Component, public Render::IDrawSource {
 public:
  enum class ClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

  Camera() = default;
  ~Camera() override;

  // The first enabled camera marked main, or none.
  static Camera* Main();
  // The enabled cameras by depth (lower first; equal depths in the order they were enabled).
  static std::vector<Camera*> AllCameras();

  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Width over height of the pixel rect, unless set.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }
  // Normalized viewport rect of the screen (or of the target rect), clamped to it.
  Rect GetRect() const { return rect_; }
  void SetRect(Rect r) { rect_ = r; }
  float Depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  ClearFlags GetClearFlags() const { return clearFlags_; }
  void SetClearFlags(ClearFlags f) { clearFlags_ = f; }
  float NearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float d) { nearClip_ = d; }
  float FarClipPlane() const { return farClip_; }
  void SetFarClipPlane(float d) { farClip_ = d; }
  // The camera the game knows as main (tagged so).
  bool GetIsMain() const { return isMain_; }
  void SetIsMain(bool v) { isMain_ = v; }
  // Pointer messages go through the main camera and every camera that asks for them.
  bool GetIsReceivingPointer() const { return receivesPointer_; }
  void SetReceivingPointer(bool v) { receivesPointer_ = v; }

  // The screen area (pixels) the camera covers instead of the whole screen; none for the screen.
  std::optional<Rect> TargetRect() const { return targetRect_; }
  void SetTargetRect(std::optional<Rect> r) { targetRect_ = r; }
  bool GetIsRenderingToTarget() const { return rendersToTarget_; }
  void SetRenderingToTarget(bool v) { rendersToTarget_ = v; }

  // Pixels of the screen this camera covers now.
  Rect PixelRect() const;
  Rect PixelRectFor(Vector2 screenSize) const;
  float PixelWidth() const { return PixelRect().width; }
  float PixelHeight() const { return PixelRect().height; }
  // The world area in view (flat at z 0 of the camera's depth range; turned cameras: its box).
  Bounds ViewBounds() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane at the screen point, along the view.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
  // World x, y to pixels of `pixelRect` (z is left to the caller).
  Affine2D WorldToScreenMatrix(Rect pixelRect) const;

  // --- drawing
  int DrawLayer() const override { return 0; }
  int DrawOrder() const override;
  bool GetIsDrawing() const override;
  void Draw(Render::DrawList& list, Vector2 screenSize) override;
  // Draws into the target rect now (the target's owner calls it while it draws).
  void DrawTarget(Render::DrawList& list);
  // Draws what the camera sees into `pixelRect`.
  void DrawInto(Render::DrawList& list, Rect pixelRect) const;

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  float AspectFor(Rect pixelRect) const;
  Vector2 ScreenSize() const;

  float orthographicSize_ = 5;
  std::optional<float> aspect_;
  Rect rect_{0, 0, 1, 1};
  float depth_ = 0;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
  ClearFlags clearFlags_ = ClearFlags::SolidColor;
  float nearClip_ = 0.3f;
  float farClip_ = 1000;
  bool isMain_ = false;
  bool receivesPointer_ = false;
  std::optional<Rect> targetRect_;
  bool rendersToTarget_ = false;
  bool registered_ = false;
};

}  // namespace Engine
